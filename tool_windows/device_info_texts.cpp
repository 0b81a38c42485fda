#include "tool_windows/device_info_texts.h"

#include <wx/translation.h>

#include <filesystem>
#include <system_error>

#include "device/device_literals.h"

const char* const DEFAULT_MODEL_TEXT = wxTRANSLATE("Multi-axis motion device");
const char* const FIRST_MODEL_TEXT = wxTRANSLATE("Motion device with three axes");

namespace {

const struct {
    DeviceInfoTag tag;
    const char* text;
} DEVICE_INFO_TAGS[] = {
    {DeviceInfoTag::SECOND_LINK, DEVICE_ITEM_LINK_TEXT_PREFIX},
    {DeviceInfoTag::FIRST_LINK, DEVICE_ITEM_LINK_ADDRESS_PREFIX},
    {DeviceInfoTag::PICTURE, DEVICE_ITEM_PICTURE_PREFIX},
    {DeviceInfoTag::MODEL, DEVICE_ITEM_MODEL_PREFIX},
    {DeviceInfoTag::NOTE, DEVICE_ITEM_NOTE_PREFIX},
};

const struct {
    uint64_t bit;
    const char* text;
} MODEL_TEXTS[] = {
    {0x40000, FIRST_MODEL_TEXT},
    {0x80000, wxTRANSLATE("Motion device with four axes")},
    {0x100000, wxTRANSLATE("Motion device with five axes")},
    {0x200000, wxTRANSLATE("Motion device with six axes")},
};

const char* const SCHEME_SEPARATOR = "://";

const struct {
    PictureFormat format;
    const char* file_name;
} PICTURE_FILE_NAMES[] = {
    {PictureFormat::PNG, "device.png"},
    {PictureFormat::JPEG, "device.jpg"},  // JFIF and Exif files alike
    {PictureFormat::GIF, "device.gif"},
    {PictureFormat::XPM, "device.xpm"},
};

// The text after the first occurrence of c; empty when c does not occur.
wxString after_first(const wxString& text, wxUniChar c)
{
    const int at = text.Find(c);
    return at == wxNOT_FOUND ? wxString() : text.Mid(static_cast<size_t>(at) + 1);
}

}  // namespace

DeviceInfoItem match_device_info_item(const wxString& item)
{
    for (const auto& tag : DEVICE_INFO_TAGS) {
        const wxString text = wxString(tag.text).Lower();
        // The value is cut from the original item, so it keeps its case.
        if (item.length() >= text.length() && item.Left(text.length()).Lower() == text)
            return {tag.tag, item.Mid(text.length())};
    }
    return {DeviceInfoTag::NONE, wxString()};
}

const char* device_model_text(uint64_t flags)
{
    // For 0xC0000 both 0x40000 and 0x80000 are set, and the three-axis text wins by its earlier
    // row.
    for (const auto& model : MODEL_TEXTS)
        if ((flags & 0xFFFFFFFFu & model.bit) != 0)
            return model.text;
    return DEFAULT_MODEL_TEXT;
}

wxString first_link_label(const wxString& value)
{
    if (value.Find(SCHEME_SEPARATOR) == wxNOT_FOUND)
        return value;
    return after_first(after_first(after_first(value, ':'), '/'), '/');
}

wxString fill_placeholder(const wxString& format, const wxString& value)
{
    const int at = format.Find("%s");
    if (at == wxNOT_FOUND)
        return format;
    return format.Left(static_cast<size_t>(at)) + value + format.Mid(static_cast<size_t>(at) + 2);
}

wxString picture_target_name(PictureFormat format)
{
    for (const auto& picture : PICTURE_FILE_NAMES)
        if (picture.format == format)
            return picture.file_name;
    return wxString();
}

wxString newest_chosen_picture(const wxString& picture_folder)
{
    // The file system's own times, to the nanosecond: two pictures chosen within a second still differ.
    namespace fs = std::filesystem;
    const fs::path folder(picture_folder.utf8_string());
    fs::path newest;
    fs::file_time_type newest_time;
    for (const auto& picture : PICTURE_FILE_NAMES) {
        const fs::path file = folder / picture.file_name;
        std::error_code error;
        if (!fs::is_regular_file(file, error))
            continue;
        const fs::file_time_type time = fs::last_write_time(file, error);
        if (!error && (newest.empty() || time > newest_time)) {
            newest = file;
            newest_time = time;
        }
    }
    return wxString::FromUTF8(newest.string());
}
