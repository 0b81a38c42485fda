#pragma once

#include <wx/bitmap.h>

// The pictures built into the program for its own controls, drawn in code with transparent
// surroundings so that they sit on any background.

constexpr int INDICATOR_LOOK_COUNT = 7;
constexpr int INDICATOR_PICTURE_SIZE = 16;

// Look 0 to 6 of the indicator light: the lit lamp (first) or the dark one (second).
wxBitmap indicator_picture(int look, bool first);

// The check box pictures of boolean cells: ticked for true, empty for false.
constexpr int CHECK_PICTURE_SIZE = 16;
wxBitmap check_picture(bool value);
