#pragma once

#include <wx/string.h>

#include <cstdint>

#include "script/gui/picture_file.h"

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

// The file name a chosen picture of that format is stored under (PNG, JPEG, GIF, XPM); empty for
// a format the device keeps no picture of.
wxString picture_target_name(PictureFormat format);

// The picture the operator chose last in picture_folder: the newest of the files picture_target_name
// names there; empty when there is none.
wxString newest_chosen_picture(const wxString& picture_folder);
