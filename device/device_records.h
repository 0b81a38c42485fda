#pragma once

// The fixed-layout records that device entries fill.
struct DeviceEntryInfo;
struct DeviceTextPairRecord;
struct DeviceTextPairRecordC;
struct DeviceTextPairRecordD;
struct DeviceSlotRecord;
