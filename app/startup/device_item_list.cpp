#include "app/startup/device_item_list.h"

#include <cstring>
#include <limits>

#include "app/startup/device_settings_reader.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

namespace {

// The tags are upper-case ASCII, so the comparison of bytes is the comparison of characters.
bool starts_with(const std::string& text, const char* prefix, bool any_case)
{
    const std::size_t length = std::strlen(prefix);
    if (text.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (any_case && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::string after(const std::string& text, const char* prefix)
{
    return text.substr(std::strlen(prefix));
}

}  // namespace

DeviceItemSource device_item_source()
{
    return {[](int32_t index, uint32_t& length) { return device_get_item_text_length(0, index, &length); },
            [](int32_t index, char* text, int32_t size) { return device_get_item_text(0, index, text, size); }};
}

std::vector<std::string> read_device_items(const DeviceItemSource& source, bool* complete)
{
    std::vector<std::string> items;
    uint64_t bytes = 0;
    for (int32_t index = 0;; ++index) {
        uint32_t length = 0;
        if (source.text_length(index, length) != DEVICE_OK || length >= MAX_DEVICE_ITEM_TEXT_LENGTH)
            break;
        bytes += length + 1u;
        if (index == MAX_DEVICE_ITEMS || bytes > MAX_DEVICE_ITEM_BYTES) {
            if (complete != nullptr)
                *complete = false;
            break;
        }
        const int32_t size = static_cast<int32_t>(length) + 1;
        items.push_back(read_device_text([&](char* buffer, int32_t) { source.text(index, buffer, size); }, size));
    }
    return items;
}

DeviceItemList parse_device_items(const std::vector<std::string>& items)
{
    DeviceItemList list;
    for (const std::string& item : items) {
        if (starts_with(item, DEVICE_ITEM_LINK_TEXT_PREFIX, false))
            list.description_texts[0] = after(item, DEVICE_ITEM_LINK_TEXT_PREFIX);
        else if (starts_with(item, DEVICE_ITEM_LINK_ADDRESS_PREFIX, false))
            list.description_texts[1] = after(item, DEVICE_ITEM_LINK_ADDRESS_PREFIX);
        else if (starts_with(item, DEVICE_ITEM_PICTURE_PREFIX, true))
            list.picture_texts.push_back(item);
        else if (starts_with(item, DEVICE_ITEM_MODEL_PREFIX, true)) {
            if (item.size() > std::strlen(DEVICE_ITEM_MODEL_PREFIX))
                list.description_texts[2] = after(item, DEVICE_ITEM_MODEL_PREFIX);
        } else if (starts_with(item, DEVICE_ITEM_NOTE_PREFIX, true)) {
            if (item.size() > std::strlen(DEVICE_ITEM_NOTE_PREFIX))
                list.description_texts[3] = after(item, DEVICE_ITEM_NOTE_PREFIX);
        }
    }
    return list;
}

std::string find_model_text(const std::vector<std::string>& items)
{
    std::string model;
    for (const std::string& item : items)
        if (starts_with(item, DEVICE_ITEM_MODEL_PREFIX, true) && item.size() > std::strlen(DEVICE_ITEM_MODEL_PREFIX))
            model = after(item, DEVICE_ITEM_MODEL_PREFIX);
    return model;
}

DeviceItemList read_device_item_list(const DeviceItemSource& source)
{
    bool complete = true;
    DeviceItemList list = parse_device_items(read_device_items(source, &complete));
    list.complete = complete;
    return list;
}

std::string read_model_text(const DeviceItemSource& source)
{
    return find_model_text(read_device_items(source));
}
