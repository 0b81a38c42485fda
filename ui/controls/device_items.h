#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/device_status.h"

// The device's item walk: from index 0 while the length query returns 0. The program reads
// through the forwarding functions; tests hand in a sequence of their own.
struct DeviceItemSource {
    std::function<DeviceStatus(int32_t index, uint32_t& length)> text_length;
    std::function<DeviceStatus(int32_t index, char* text, int32_t text_size)> text;
};

// Through the forwarding functions with this device index.
DeviceItemSource device_item_source(int32_t device = 0);

// Larger item texts end the walk instead of asking for the buffer (a picture of a few hundred
// pixels square stays far below it).
constexpr uint32_t MAX_DEVICE_ITEM_TEXT_LENGTH = 16u << 20;

// Bounds on the whole walk: a device whose length query never fails must not hold the start-up.
constexpr int32_t MAX_DEVICE_ITEMS = 100000;
constexpr uint64_t MAX_DEVICE_ITEM_BYTES = 64u << 20;

// Every item text, in index order, decoded leniently from UTF-8. A length at or above the limit
// (the length + 1 buffer would wrap or be absurd) ends the walk there; so does reaching either
// bound of the whole walk, which clears *complete when given.
std::vector<std::string> read_device_items(const DeviceItemSource& source = device_item_source(),
                                           bool* complete = nullptr);
