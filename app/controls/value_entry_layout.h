#pragma once

#include <wx/gdicmn.h>

// Where the keypad opens beside a value field: the first of below-left, below-right, above-left and
// above-right at which the keypad lies wholly inside the frame; the frame's top-left corner when
// none does. All rectangles are in screen coordinates.
wxPoint place_keypad(const wxRect& frame, const wxRect& label, const wxSize& keypad);

// The pixel height of the label's font for the label's client height; 0 when no font of a
// positive height fits (the label then keeps the font it has).
int value_label_font_height(int client_height);
