#pragma once

#include <wx/gdicmn.h>

// What an indicator light shows, apart from its window.

constexpr int INDICATOR_DEFAULT_LOOK = 3;
// The blink period of a light that was never given one.
constexpr int INDICATOR_DEFAULT_BLINK_PERIOD = 500;

enum class IndicatorIcon { FIRST, SECOND };

// Disabled: the second icon; enabled and switched on: first and second by blink phase; enabled
// and off: the first.
IndicatorIcon indicator_shown_icon(bool enabled, bool switched_on, int phase);

// The blink timer runs only for a light that is enabled and switched on.
bool indicator_blinks(bool enabled, bool switched_on);

// Looks outside 0 to 6 fall back to the default look.
int indicator_valid_look(int look);

// The icon's offset when drawing: centred (possibly cut on both sides) when the client area is
// larger than the icon in either direction, else the current offset stays.
wxPoint indicator_draw_offset(const wxSize& client, const wxSize& icon, const wxPoint& current);

// The icon's offset after a resize: centred, but never negative.
wxPoint indicator_size_offset(const wxSize& client, const wxSize& icon);
