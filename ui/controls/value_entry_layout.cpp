/*
 * Works out where a keypad opens and how tall a field's text is drawn. Nothing is kept between
 * calls. Text is measured only through the caller's text_width, possibly several times per fit.
 */
#include "ui/controls/value_entry_layout.h"

#include <algorithm>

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
        // Contains leaves out the far edge, so the last covered pixel is tested: a keypad 100 wide
        // at x 0 ends at 99 and fits a frame 100 wide.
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

int fitting_font_height(int full_height, int width, const std::function<int(int)>& text_width)
{
    if (full_height <= VALUE_LABEL_MIN_FONT_HEIGHT)
        return full_height;
    const int full_width = text_width(full_height);
    if (full_width <= width)
        return full_height;
    // Text widths grow about in proportion to the height: start from that estimate, then step
    // down until the text fits (bounded by the heights between).
    int height = full_width > 0 ? static_cast<int>(static_cast<long long>(full_height) * width / full_width) : full_height;
    // full_height is at least 7 here, so the bounds stay in order. A text 200 wide at height 40
    // starts at 30 for a width of 150.
    height = std::clamp(height, VALUE_LABEL_MIN_FONT_HEIGHT, full_height - 1);
    while (height > VALUE_LABEL_MIN_FONT_HEIGHT && text_width(height) > width)
        --height;
    return height;
}
