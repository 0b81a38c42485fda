#pragma once

#include <cstdint>

// The calling convention of the device library's entries; the platform's default on Linux.
#define DEVICE_CALL

// The 32-bit signed result of every device entry and forwarding function.
using DeviceStatus = int32_t;

constexpr DeviceStatus DEVICE_OK = 0;  // for enumerations: another element follows
constexpr DeviceStatus DEVICE_API_ENTRY_MISSING = -13;
constexpr DeviceStatus DEVICE_ITEM_NOT_PREPARED = -16;
constexpr DeviceStatus DEVICE_API_NOT_LOADED = -17;

// Called by the device library, possibly from a thread of its own: code, two values, source.
using DeviceEventCallback = int32_t(DEVICE_CALL*)(int32_t, int32_t, int32_t, int32_t);
