#pragma once

#include <wx/string.h>

// The one format of an axis position or distance on screen (C locale, three decimals); the main
// window's position fields use it too.
wxString format_axis_position(double value);

// Distances below this are treated as reached.
constexpr double LIVE_DISTANCE_TOLERANCE = 0.001;

// Whether an axis may be moved by distance: at least the tolerance, and a finite number (a move
// by a distance that is not a number, or is infinite, never goes to the device).
bool live_distance_movable(double distance);

