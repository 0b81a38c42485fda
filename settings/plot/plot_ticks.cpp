/*
 * Computes where axis ticks lie and how their values are written. plot_tick_step picks a power of
 * ten from the scale, plot_tick_start and plot_ticks turn it into tick values, and its exponent
 * sets the decimal places in the pattern functions. These fill a template to get a pattern, which
 * is then formatted again with the value itself. Nothing is remembered between calls.
 */
#include "settings/plot/plot_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

const char* const PLOT_WHOLE_NUMBER_PATTERN = "%.0f";
// Formatted twice: each "%%" leaves one "%" for the second pass, so precision 2 turns this into
// "%1.2f".
const char* const PLOT_PRECISION_TEMPLATE = "%%1.%df";
const char* const PLOT_MINUTES_TEMPLATE = "%%.0f:%%0%d.%df";
const char* const PLOT_HOURS_TEMPLATE = "%%.0f:%%02.0f:%%0%d.%df";
const char* const PLOT_DATE_PATTERN = "%04.0f-%02.0f-%02.0f";
const char* const PLOT_DATE_TIME_PATTERN = "%04.0f-%02.0f-%02.0f %02.0f:%02.0f:%02.0f";
const char* const PLOT_DIGITS_TEMPLATE = "%%.%dg";

bool plot_tick_step(double scale, double& step, int& exponent)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale > 0) || !std::isfinite(scale))
        return false;
    // Scale 3 gives 33.3, so e is 1, the step is 10 and the ticks lie 30 pixels apart.
    const double e = std::floor(std::log10(PLOT_TICK_SPACING / scale));
    const double s = std::pow(10.0, e);
    if (!std::isfinite(e) || !(s > 0) || !std::isfinite(s))
        return false;
    step = s;
    exponent = static_cast<int>(e);
    return true;
}

double plot_tick_start(double value, double step)
{
    return std::floor(value / step) * step;
}

std::vector<double> plot_ticks(double first, double end, double step)
{
    std::vector<double> ticks;
    if (!std::isfinite(first) || !std::isfinite(end) || !(step > 0) || !std::isfinite(step) || !(first + step > first))
        return ticks;
    // A difference too large for a double makes the count infinite, which fails the next test
    // before the cast to int.
    const double count = std::ceil((end - first) / step);
    if (!(count <= PLOT_MAX_TICKS))
        return ticks;
    // The extra turn covers a quotient that was rounded down; the test against end stops the list.
    // From 0 to 25 by 10 it yields 0, 10 and 20, and 30 breaks off.
    for (int i = 0; i < static_cast<int>(count) + 1; ++i) {
        const double v = first + i * step;
        if (!(v < end))
            break;
        // Next to a huge first value a small step may round to the same double twice.
        if (!ticks.empty() && !(v > ticks.back()))
            return {};
        ticks.push_back(v);
    }
    return ticks;
}

double plot_label_step(int widest, double scale, double step)
{
    // Rounding up to whole steps puts each label on a tick: widest 40, scale 3 and step 10 give
    // 104 / 30, rounded up to 4, so labels come every 40 units or 120 pixels.
    return std::ceil((widest + PLOT_LABEL_SPACING) / (scale * step)) * step;
}

namespace {

// |v| broken into whole hours, whole minutes and seconds with their fraction.
PlotDuration duration_parts(double v)
{
    const double a = std::fabs(v);
    // 3725.5 gives 1 hour, 2 minutes and 5.5 seconds.
    const double hours = std::floor(a / 3600.0), rest = a - hours * 3600.0;
    const double minutes = std::floor(rest / 60.0);
    return {hours, minutes, rest - minutes * 60.0};
}

}  // namespace

PlotDuration plot_hours_parts(double v)
{
    const PlotDuration d = duration_parts(v);
    // Only the hours carry the sign. Between -3600 and 0 they are -0.0, which "%.0f" writes as
    // "-0", so the sign still shows.
    return {v >= 0 ? d.hours : -d.hours, d.minutes, std::floor(d.seconds)};
}

PlotDuration plot_minutes_parts(double v)
{
    const PlotDuration d = duration_parts(v);
    // Whole hours are not added to the minutes, so only durations under an hour keep their full
    // value here.
    return {0.0, v >= 0 ? d.minutes : -d.minutes, d.seconds};
}

int plot_label_precision(int exponent)
{
    // Exponent -2 gives 2 places, 3 gives none and -12 is held at 9.
    return std::clamp(-exponent, 0, PLOT_MAX_LABEL_PRECISION);
}

wxString plot_fixed_pattern(int exponent)
{
    const int precision = plot_label_precision(exponent);
    return precision == 0 ? wxString(PLOT_WHOLE_NUMBER_PATTERN) : wxString::Format(PLOT_PRECISION_TEMPLATE, precision);
}

namespace {

// Two whole digits of seconds, then the point and the places.
int seconds_width(int precision)
{
    // Precision 2 gives width 5, as in 05.25; the templates pad with zeros.
    return precision > 0 ? 3 + precision : 2;
}

}  // namespace

wxString plot_minutes_pattern(int exponent)
{
    const int precision = plot_label_precision(exponent);
    return wxString::Format(PLOT_MINUTES_TEMPLATE, seconds_width(precision), precision);
}

wxString plot_hours_pattern(int exponent)
{
    const int precision = plot_label_precision(exponent);
    return wxString::Format(PLOT_HOURS_TEMPLATE, seconds_width(precision), precision);
}

std::vector<wxString> plot_value_patterns(double magnitude, int exponent)
{
    std::vector<wxString> patterns;
    if (magnitude > PLOT_SMALL_MAGNITUDE && magnitude < PLOT_LARGE_MAGNITUDE)
        patterns.push_back(plot_fixed_pattern(exponent));
    // The digits from the largest value's first one down to the step's.
    int digits = 3;
    // Magnitude 2500000 with exponent 3 gives 6 - 3 + 1 = 4 digits. The upper limit of 15 is what
    // a double holds reliably in decimal.
    if (magnitude > 0 && std::isfinite(magnitude))
        digits = static_cast<int>(std::clamp(std::floor(std::log10(magnitude)) - exponent + 1, 1.0, 15.0));
    patterns.push_back(wxString::Format(PLOT_DIGITS_TEMPLATE, digits));
    // The shortest, for a room too narrow for the others.
    if (digits > 2)
        patterns.push_back(wxString::Format(PLOT_DIGITS_TEMPLATE, 2));
    return patterns;
}

// A pattern that takes an int or two numbers would not match the one double it is formatted with.
// "%.1f s" passes; "%d", "%*f" and "%f %f" do not.
bool plot_is_number_pattern(const wxString& pattern)
{
    int conversions = 0;
    for (auto it = pattern.begin(); it != pattern.end(); ++it) {
        if (*it != '%')
            continue;
        if (++it == pattern.end())
            return false;
        if (*it == '%')
            continue;
        while (it != pattern.end() && wxString("-+ #0").Find(*it) != wxNOT_FOUND)
            ++it;
        while (it != pattern.end() && (*it >= '0' && *it <= '9'))
            ++it;
        if (it != pattern.end() && *it == '.') {
            ++it;
            while (it != pattern.end() && (*it >= '0' && *it <= '9'))
                ++it;
        }
        if (it == pattern.end() || wxString("fFeEgGaA").Find(*it) == wxNOT_FOUND)
            return false;
        ++conversions;
    }
    return conversions == 1;
}

wxString plot_number_text(const wxString& pattern, double v)
{
    return wxString::Format(pattern, v);
}

wxString plot_date_text(double v, bool with_time)
{
    // Outside this range the cut to a 64-bit time would be undefined, and no calendar knows it.
    constexpr double LIMIT = 1e15;
    if (!(v > -LIMIT && v < LIMIT))
        return wxString();
    // The fraction is cut toward zero: 59.9 shows second 59.
    const std::time_t time = static_cast<std::time_t>(static_cast<int64_t>(v));
    std::tm parts{};
    if (localtime_r(&time, &parts) == nullptr)
        return wxString();
    // std::tm counts years from 1900 and months from 0. The parts become doubles because the date
    // patterns use "%f" conversions.
    const double year = parts.tm_year + 1900.0, month = parts.tm_mon + 1.0, day = parts.tm_mday;
    if (!with_time)
        return wxString::Format(PLOT_DATE_PATTERN, year, month, day);
    return wxString::Format(PLOT_DATE_TIME_PATTERN, year, month, day, static_cast<double>(parts.tm_hour),
                            static_cast<double>(parts.tm_min), static_cast<double>(parts.tm_sec));
}
