/*
 * Decides the lamp's picture, blinking, look and icon position from plain values, so these rules
 * keep no state of their own.
 */
#include "ui/controls/indicator_logic.h"

#include <algorithm>

#include "ui/controls/control_pictures.h"

IndicatorIcon indicator_shown_icon(bool enabled, bool switched_on, int phase)
{
    if (!enabled)
        return IndicatorIcon::SECOND;
    // A stopped blink can leave phase at 1, so phase counts only while switched on.
    if (switched_on && phase != 0)
        return IndicatorIcon::SECOND;
    return IndicatorIcon::FIRST;
}

bool indicator_blinks(bool enabled, bool switched_on)
{
    return enabled && switched_on;
}

int indicator_valid_look(int look)
{
    return look >= 0 && look < INDICATOR_LOOK_COUNT ? look : INDICATOR_DEFAULT_LOOK;
}

wxPoint indicator_draw_offset(const wxSize& client, const wxSize& icon, const wxPoint& current)
{
    // One roomier direction is enough to centre both: client 20x10 with a 16x16 icon gives (2,
    // -3), where indicator_size_offset gives (2, 0).
    if (client.x > icon.x || client.y > icon.y)
        return wxPoint((client.x - icon.x) / 2, (client.y - icon.y) / 2);
    return current;
}

wxPoint indicator_size_offset(const wxSize& client, const wxSize& icon)
{
    return wxPoint(std::max(0, (client.x - icon.x) / 2), std::max(0, (client.y - icon.y) / 2));
}
