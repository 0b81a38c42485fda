#pragma once

#include <wx/gdicmn.h>

#include <functional>

// Where the keypad opens beside a value field: the first of below-left, below-right, above-left and
// above-right at which the keypad lies wholly inside the frame; the frame's top-left corner when
// none does. All rectangles are in screen coordinates.
wxPoint place_keypad(const wxRect& frame, const wxRect& label, const wxSize& keypad);

// The pixel height of the label's font for the label's client height; 0 when no font of a
// positive height fits (the label then keeps the font it has).
int value_label_font_height(int client_height);

// The smallest font height a value is ever drawn with.
constexpr int VALUE_LABEL_MIN_FONT_HEIGHT = 6;

// The pixel height, at most full_height, at which a value's text fits width: text_width(height)
// gives the text's width in a font of that height. A text that does not fit is drawn smaller
// rather than cut; below VALUE_LABEL_MIN_FONT_HEIGHT it is not shrunk further.
int fitting_font_height(int full_height, int width, const std::function<int(int)>& text_width);
