/*
 * Sorts the device's tagged item texts into description fields and pictures by comparing the start
 * of each text. The read functions walk the items and pass them to the parse functions, which
 * touch no device and work on any list of strings.
 */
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
        // Only the text is folded to upper case, so a prefix with a lower-case letter would never
        // match when any_case is set.
        if (any_case && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i])
            return false;
    }
    return true;
}

std::string after(const std::string& text, const char* prefix)
{
    // Call only after starts_with has matched: substr throws when the text is shorter than the
    // prefix.
    return text.substr(std::strlen(prefix));
}

}  // namespace

DeviceItemList parse_device_items(const std::vector<std::string>& items)
{
    DeviceItemList list;
    for (const std::string& item : items) {
        // The two link tags must match in exact case; the others match in any case. A link tag
        // with nothing after it empties the field.
        if (starts_with(item, DEVICE_ITEM_LINK_TEXT_PREFIX, false))
            list.description_texts[0] = after(item, DEVICE_ITEM_LINK_TEXT_PREFIX);
        else if (starts_with(item, DEVICE_ITEM_LINK_ADDRESS_PREFIX, false))
            list.description_texts[1] = after(item, DEVICE_ITEM_LINK_ADDRESS_PREFIX);
        else if (starts_with(item, DEVICE_ITEM_PICTURE_PREFIX, true))
            list.picture_texts.push_back(item);
        else if (starts_with(item, DEVICE_ITEM_MODEL_PREFIX, true)) {
            // A bare tag is passed over, so a model text from an earlier item stays.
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
    // The parser knows nothing of the walk and leaves complete true, so the walk's own result is
    // copied in afterwards.
    DeviceItemList list = parse_device_items(read_device_items(source, &complete));
    list.complete = complete;
    return list;
}

std::string read_model_text(const DeviceItemSource& source)
{
    return find_model_text(read_device_items(source));
}
