#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/device_status.h"

// The device's item walk: from index 0 while the length query returns 0. The program reads
// through the forwarding functions with device 0; tests hand in a sequence of their own.
struct DeviceItemSource {
    std::function<DeviceStatus(int32_t index, uint32_t& length)> text_length;
    std::function<DeviceStatus(int32_t index, char* text, int32_t text_size)> text;
};

DeviceItemSource device_item_source();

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

struct DeviceItemList {
    // link text, link address, model, note: what follows the item's tag; empty when none came
    std::array<std::string, 4> description_texts;
    // the whole texts of the picture items in order; the caller decodes them and keeps the
    // last one that decodes to a valid picture
    std::vector<std::string> picture_texts;
    bool complete = true;  // false when the item walk was cut at its bound
};

// The first tag that matches decides; a later item of the same kind overwrites the earlier.
DeviceItemList parse_device_items(const std::vector<std::string>& items);

// The text after the model tag of the last item that has a non-empty one; empty when none.
std::string find_model_text(const std::vector<std::string>& items);

// The walk and its parse: what the frame keeps as its description texts and picture.
DeviceItemList read_device_item_list(const DeviceItemSource& source = device_item_source());
// A walk of its own for the title's model text.
std::string read_model_text(const DeviceItemSource& source = device_item_source());
