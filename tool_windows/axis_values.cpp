/*
 * Turns axis positions into display text and decides whether a distance is worth a move, treating
 * non-finite numbers apart in both.
 */
#include "tool_windows/axis_values.h"

#include <wx/intl.h>

#include <cmath>

#include "ui/text/number_text.h"

wxString format_axis_position(double value)
{
    if (!std::isfinite(value))
        return wxGetTranslation(NOT_A_NUMBER_TEXT);
    return wxString(format_axis_position_text(value));
}

bool live_distance_movable(double distance)
{
    // The limit itself counts: 0.001 and -0.001 move, 0.0009 does not.
    return std::isfinite(distance) && std::fabs(distance) >= LIVE_DISTANCE_TOLERANCE;
}
