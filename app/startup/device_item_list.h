#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/device_items.h"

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
