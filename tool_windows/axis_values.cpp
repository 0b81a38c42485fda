#include "tool_windows/axis_values.h"

#include <cmath>

#include "app/text/number_text.h"

wxString format_axis_position(double value)
{
    return wxString(format_axis_position_text(value));
}

bool live_distance_movable(double distance)
{
    return std::isfinite(distance) && std::fabs(distance) >= LIVE_DISTANCE_TOLERANCE;
}
