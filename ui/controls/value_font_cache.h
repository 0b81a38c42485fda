#pragma once

#include <wx/font.h>

// What a value label's font is built from: its pixel height and the look set on the entry.
struct ValueFontKey {
    int pixel_height;
    wxFontFamily family;
    wxFontStyle style;
    wxFontWeight weight;
    bool underlined;
};

// The value labels' font for key, built once and shared by every entry that asks for it: a window
// lays out dozens of entries at a handful of heights, and each new pixel-height font costs the
// toolkit a font lookup. GUI thread only.
wxFont value_label_font(const ValueFontKey& key);
