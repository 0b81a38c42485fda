#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the device information dialog makes of the device's flags and items: plain functions, so
// they are tested without a window.

// The device items the dialog reads, in the order their tags are tested.
enum class DeviceInfoTag { NONE, SECOND_LINK, FIRST_LINK, PICTURE, MODEL, NOTE };

struct DeviceInfoItem {
    DeviceInfoTag tag;
    wxString value;  // what follows the tag
};

// The first tag that the item's first characters match, whatever their case.
DeviceInfoItem match_device_info_item(const wxString& item);

// The model text (untranslated) that the low flag bits choose: the first of 0x40000, 0x80000,
// 0x100000 and 0x200000 that is set, else the default model text.
const char* device_model_text(uint64_t flags);
extern const char* const DEFAULT_MODEL_TEXT;
extern const char* const FIRST_MODEL_TEXT;

// The first link's label: the value without a leading scheme ("scheme://host/path" shows as
// "host/path"); a value without the scheme separator is shown as it is.
wxString first_link_label(const wxString& value);

// The format with its first "%s" replaced by value. Device texts are never used as a format, so
// a '%' in them is shown as it stands.
wxString fill_placeholder(const wxString& format, const wxString& value);

// The file name a chosen picture is stored under, from the leading signature of its bytes (PNG,
// JPEG, GIF, XPM); empty when the file starts with none of them.
wxString picture_target_name(std::string_view file_start);
// How many leading bytes picture_target_name needs at most.
constexpr size_t PICTURE_SIGNATURE_BYTES = 16;

// The picture the operator chose last in picture_folder: the newest of the files picture_target_name
// names there; empty when there is none.
wxString newest_chosen_picture(const wxString& picture_folder);
