/*
 * Collects the device's item texts by asking for each length and then the text, until a length
 * query fails or a limit is reached. The calls go through a pair of functions, so the walk itself
 * does not depend on where the items come from.
 */
#include "ui/controls/device_items.h"

#include "ui/controls/device_text.h"
#include "device/device_entries.h"

DeviceItemSource device_item_source(int32_t device)
{
    return {[device](int32_t index, uint32_t& length) { return device_get_item_text_length(device, index, &length); },
            [device](int32_t index, char* text, int32_t size) { return device_get_item_text(device, index, text, size); }};
}

std::vector<std::string> read_device_items(const DeviceItemSource& source, bool* complete)
{
    std::vector<std::string> items;
    uint64_t bytes = 0;
    for (int32_t index = 0;; ++index) {
        uint32_t length = 0;
        if (source.text_length(index, length) != DEVICE_OK || length >= MAX_DEVICE_ITEM_TEXT_LENGTH)
            break;
        // The length was bounded just above, so adding the terminator cannot wrap.
        bytes += length + 1u;
        if (index == MAX_DEVICE_ITEMS || bytes > MAX_DEVICE_ITEM_BYTES) {
            // Only ever set to false, so the caller must start it at true. An ordinary end, or one
            // caused by an overlong item, leaves it untouched.
            if (complete != nullptr)
                *complete = false;
            break;
        }
        const int32_t size = static_cast<int32_t>(length) + 1;
        items.push_back(read_device_text([&](char* buffer, int32_t) { source.text(index, buffer, size); }, size));
    }
    return items;
}
