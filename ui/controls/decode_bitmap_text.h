#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "ui/controls/bitmap_text_parse.h"

// The bitmap of a parsed picture: its mask colour and alpha applied, at the screen's depth.
wxBitmap build_bitmap_text_picture(const BitmapTextPicture& picture);

// The picture a device text item carries, or wxNullBitmap when it holds none; callers test IsOk().
wxBitmap decode_bitmap_text(const wxString& text);
