#include "app/controls/value_entry_layout.h"

namespace {

constexpr int LABEL_FONT_MARGIN = 4;

}  // namespace

wxPoint place_keypad(const wxRect& frame, const wxRect& label, const wxSize& keypad)
{
    const int left = label.x;
    const int right = label.x + label.width - keypad.x;
    const int below = label.y + label.height;
    const int above = label.y - keypad.y;
    const wxPoint candidates[] = {{left, below}, {right, below}, {left, above}, {right, above}};
    for (const wxPoint& spot : candidates) {
        // The far corner is position plus size minus one, because Contains counts pixels; a keypad
        // flush with the frame's edge still fits.
        const wxPoint last_pixel(spot.x + keypad.x - 1, spot.y + keypad.y - 1);
        if (frame.Contains(spot) && frame.Contains(last_pixel))
            return spot;
    }
    return frame.GetTopLeft();
}

int value_label_font_height(int client_height)
{
    return client_height > LABEL_FONT_MARGIN ? client_height - LABEL_FONT_MARGIN : 0;
}
