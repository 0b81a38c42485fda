#pragma once

#include <wx/string.h>

#include "device/device_status.h"

// Why a device call failed, in a sentence for the operator: the loader's own text when the device
// control library could not be loaded, else the status the device answered.
wxString device_status_reason(DeviceStatus status);

// The message of a failed device start: what failed, the folder and the reason.
wxString device_open_failure_text(const wxString& folder, DeviceStatus status);
