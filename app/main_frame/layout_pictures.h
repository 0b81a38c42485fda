#pragma once

#include <wx/bitmap.h>

// The main window's built-in pictures, drawn in code (16x16, with a
// mask so that they sit on any background).

// The names under which the main window finds the command-line history buttons' pictures.
extern const char* const HISTORY_PREVIOUS_BITMAP_NAME;
extern const char* const HISTORY_NEXT_BITMAP_NAME;

// An arrow up (the previous command line) or down (the next one).
wxBitmap history_arrow_picture(bool previous);
