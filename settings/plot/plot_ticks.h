#pragma once

#include <wx/string.h>

#include <vector>

// Ticks lie at least this many pixels apart: the step is the largest power of ten not above
// PLOT_TICK_SPACING / scale.
constexpr double PLOT_TICK_SPACING = 100.0;
// More ticks than this in one pass draw none: the range or step is not what a plot can show.
constexpr int PLOT_MAX_TICKS = 400;

// The tick step 10^exponent for a scale in pixels per data unit; false (both untouched) when the
// scale is not a finite positive number or the step is not a finite positive double.
bool plot_tick_step(double scale, double& step, int& exponent);

// The multiple of step at or below value.
double plot_tick_start(double value, double step);

// first, first + step, ... while below end, computed as first + i * step so that the error does
// not grow along the axis. Empty when a value is not finite, the step does not advance the
// values, or there would be more than PLOT_MAX_TICKS.
std::vector<double> plot_ticks(double first, double end, double step);

// The step between labelled ticks: a multiple of step that keeps labels of width widest at least
// PLOT_LABEL_SPACING pixels apart.
constexpr int PLOT_LABEL_SPACING = 64;
double plot_label_step(int widest, double scale, double step);

// The duration v in seconds as the hours pattern takes it (hours with v's sign, minutes, whole
// seconds) and as the minutes pattern takes it (minutes with the sign, seconds with their fraction).
struct PlotDuration {
    double hours, minutes, seconds;
};
PlotDuration plot_hours_parts(double v);
PlotDuration plot_minutes_parts(double v);

// The label patterns and templates; each pattern gets its numbers as doubles.
extern const char* const PLOT_WHOLE_NUMBER_PATTERN;
extern const char* const PLOT_PRECISION_TEMPLATE;   // gets the precision as an int
extern const char* const PLOT_MINUTES_TEMPLATE;     // gets the seconds' width and precision
extern const char* const PLOT_HOURS_TEMPLATE;       // gets the seconds' width and precision
extern const char* const PLOT_DATE_PATTERN;         // year, month, day
extern const char* const PLOT_DATE_TIME_PATTERN;    // year, month, day, hour, minute, second
extern const char* const PLOT_DIGITS_TEMPLATE;      // gets the significant digits as an int
// Ticks closer than this many decimal places are more than a label can tell apart.
constexpr int PLOT_MAX_LABEL_PRECISION = 9;
// Below this many minutes at the right edge, durations read as minutes and seconds.
constexpr double PLOT_MINUTES_LIMIT = 60.0;
// Between these magnitudes the vertical axis writes its ordinary pattern.
constexpr double PLOT_SMALL_MAGNITUDE = 1e-3;
constexpr double PLOT_LARGE_MAGNITUDE = 1e6;

// The decimal places that tell ticks of step 10^exponent apart: none for whole steps.
int plot_label_precision(int exponent);
// Plain numbers (label mode 0 without a caller's pattern): whole numbers, or as many decimal
// places as the step has.
wxString plot_fixed_pattern(int exponent);
// Durations: minutes and seconds (minutes, seconds), or hours, minutes and seconds (hours,
// minutes, seconds), the seconds with two digits and as many decimal places as the step has.
wxString plot_minutes_pattern(int exponent);
wxString plot_hours_pattern(int exponent);
// The vertical axis's patterns for a view reaching magnitude, best first: plain numbers with the
// step's decimal places (only between the small and large magnitudes), then as many significant
// digits as the step leaves. The axis takes the first whose labels fit beside it.
std::vector<wxString> plot_value_patterns(double magnitude, int exponent);

// True when pattern takes exactly one floating-point number (and any number of "%%"): only such
// a pattern set by a caller is handed a value.
bool plot_is_number_pattern(const wxString& pattern);

// v through pattern, which must take one double.
wxString plot_number_text(const wxString& pattern, double v);
// v in seconds since the epoch in local time: the date, or the date and time; empty when the
// value is not a time the platform can break down.
wxString plot_date_text(double v, bool with_time);
