/*
 * Turns texts into numbers and back without depending on the interface's locale. The strict
 * readers, parse_number and parse_int32, trim the text, check its whole shape and refuse anything
 * left over, while parse_leading_number stops at the first character that does not fit. Both ways
 * of reading a double end in read_double, and the formatters all write through append_chars.
 * could_become_number walks the strict readers' shape again for half-typed text, so a change to
 * what they accept has to be made there too.
 */
#include "ui/text/number_text.h"

#include "ui/text/translatable_text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// from_chars, except that a value too small for a double reads as the nearest one (0 or a
// subnormal), as any value is rounded to one the double holds; too large stays out of range.
std::from_chars_result read_double(const char* first, const char* last, double& value)
{
    // from_chars reports too large and too small alike and leaves value alone; strtod tells them
    // apart. "1e-400" comes back as 0 and is accepted, "1e999" comes back as HUGE_VAL and stays an
    // error. If the locale could not be made, HUGE_VAL keeps the error as well.
    std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);  // a '.', whatever the interface's
        // strtod needs a terminated string, which a slice of a longer text is not; ptr marks the
        // end of the number even when it is out of range.
        const std::string matched(first, result.ptr);
        const double rounded = c_locale ? strtod_l(matched.c_str(), nullptr, c_locale) : HUGE_VAL;
        if (std::isfinite(rounded)) {
            value = rounded;
            result.ec = std::errc();
        }
    }
    return result;
}

// Reads the number at the start of text; the count of characters it took, 0 when none.
std::size_t read_number(std::string_view text, double& value)
{
    std::size_t start = 0;
    // from_chars takes no plus sign; strtod does, but not one before another sign.
    if (!text.empty() && text[0] == '+') {
        if (text.size() > 1 && (text[1] == '-' || text[1] == '+'))
            return 0;
        start = 1;
    }
    double result = 0;
    const char* first = text.data() + start;
    const auto [end, error] = read_double(first, text.data() + text.size(), result);
    if (error != std::errc() || !std::isfinite(result))
        return 0;
    value = result;
    // Counted from the start of text, so a skipped plus is included: "+1.5mm" gives 4.
    return static_cast<std::size_t>(end - text.data());
}

// White space as the C locale has it, whatever locale the interface runs in.
bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A result that does not fit is dropped and text stays as it was. In fixed notation the largest
// negative double takes a sign, 309 digits and a point, which leaves room for 89 decimals.
template <typename... Format>
void append_chars(std::string& text, Format... format)
{
    char digits[400];  // room for the largest double in fixed notation (309 digits before the point)
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, format...);
    if (result.ec == std::errc())
        text.append(digits, result.ptr);
}

}  // namespace

const char* const NUMBER_REFUSED_REASON =
    TRANSLATABLE_TEXT("Not a number: type digits with at most one '.' or ',' and an optional exponent, such as 1.5 or 2,5e3.");
const char* const INTEGER_REFUSED_REASON =
    TRANSLATABLE_TEXT("Not a whole number: type digits only, from -2147483648 to 2147483647.");
// The limits in this text are written by hand and have to follow MIN_JOG_STEP and MAX_JOG_STEP.
const char* const STEP_REFUSED_REASON =
    TRANSLATABLE_TEXT("Not a jog step: type a number from 0.00000001 to 10000, such as 0.1 or 0,5.");

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// text without the C locale's white space at either end.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_c_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_c_space(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

bool parse_number(std::string_view text, double& value)
{
    text = trimmed(text);
    // The accepted shape is checked here; from_chars then reads a copy with a decimal point (it
    // would take "inf", "nan" and hexadecimal digits after "0x" on its own terms).
    std::string number;
    number.reserve(text.size());
    std::size_t i = 0;
    // A leading plus is stepped over but not copied, since from_chars refuses it there; the
    // exponent's plus is copied because from_chars takes that one.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    std::size_t digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) {
            number += text[i];
            ++digits;
        } else if ((text[i] == '.' || text[i] == ',') && !separator) {
            // A second separator ends the loop and then fails the length check below. So "2,5"
            // reads as 2.5 and "1,234.5" is refused, while "1,234" is 1.234: there is no thousands
            // separator.
            number += '.';
            separator = true;
        } else {
            break;
        }
    }
    // Digits on one side of the separator are enough: "5." and ".5" pass, "." does not.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            number += text[i++];
        std::size_t exponent_digits = 0;
        for (; i < text.size() && is_digit(text[i]); ++i, ++exponent_digits)
            number += text[i];
        if (exponent_digits == 0)
            return false;
    }
    if (i != text.size())
        return false;
    double result = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = read_double(number.data(), end, result);
    if (error != std::errc() || stop != end || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

bool parse_int32(std::string_view text, int32_t& value)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // The loop lets this magnitude through so that "-2147483648" can be read; the check after the
    // loop refuses the same digits without the minus. Testing after each digit also keeps
    // magnitude far from overflowing, however long the text is.
    constexpr int64_t LIMIT = int64_t{INT32_MAX} + 1;  // the magnitude of INT32_MIN
    int64_t magnitude = 0;
    for (char c : text) {
        if (!is_digit(c))
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > LIMIT)
            return false;
    }
    const int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX)
        return false;
    value = static_cast<int32_t>(result);
    return true;
}

// Each part may still be incomplete, so "", "-" and, for a real number, "2e-" pass. An exponent
// letter needs a digit before it, which refuses "e5", and "1 2" is refused because the walk stops
// at the 2.
bool could_become_number(std::string_view text, bool whole_only)
{
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        if (is_digit(text[i]))
            ++digits;
        else if ((text[i] == '.' || text[i] == ',') && !separator && !whole_only)
            separator = true;
        else
            break;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && digits > 0 && !whole_only) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        while (i < text.size() && is_digit(text[i]))
            ++i;
    }
    // White space may follow a number, never stand inside one.
    const bool number_before = i > 0 && is_digit(text[i - 1]);
    while (number_before && i < text.size() && is_c_space(text[i]))
        ++i;
    return i == text.size();
}

bool is_usable_jog_step(double step)
{
    // NaN fails both comparisons, so it is refused along with the values outside the range.
    return step >= MIN_JOG_STEP && step <= MAX_JOG_STEP;
}

bool parse_jog_step(std::string_view text, double& value)
{
    double step = 0;
    if (!parse_number(text, step) || !is_usable_jog_step(step))
        return false;
    value = step;
    return true;
}

bool can_be_in_number(char32_t character)
{
    // The test against 128 has to come before the cast: U+0120 would otherwise narrow to 0x20 and
    // pass as a space.
    return (character >= '0' && character <= '9') || character == '+' || character == '-' || character == '.' ||
           character == ',' || character == 'e' || character == 'E' ||
           (character < 128 && is_c_space(static_cast<char>(character)));
}

bool parse_leading_number(std::string_view text, double& value)
{
    std::size_t start = 0;
    while (start < text.size() && is_c_space(text[start]))
        ++start;
    return read_number(text.substr(start), value) != 0;
}

std::string format_number(double value)
{
    std::string text;
    append_chars(text, value);
    return text;
}

void append_plain_number(std::string& text, double value)
{
    const double size = std::fabs(value);
    // Zero needs its own case because it lies below 1e-5. The value 1e-5 itself is still written
    // plainly, while 1e15 becomes "1e+15".
    const bool plain = size == 0.0 || (size >= 1e-5 && size < 1e15);
    append_chars(text, value, plain ? std::chars_format::fixed : std::chars_format::scientific);
}

std::string format_plain_number(double value)
{
    std::string text;
    append_plain_number(text, value);
    return text;
}

void append_integer(std::string& text, int64_t value)
{
    append_chars(text, value);
}

std::string format_integer(int64_t value)
{
    std::string text;
    append_integer(text, value);
    return text;
}

std::string format_fixed(double value, int decimals)
{
    std::string text;
    append_chars(text, value, std::chars_format::fixed, decimals);
    return text;
}

// For 0.1 the text "0.10000000" is cut to "0.1"; that is one decimal, so the label is "0.1000".
// The step 0.00125 keeps its five decimals and 0.0000125 its seven. For 10 the cut stops at the
// point, so "10." counts no decimals and gives "10.0000".
std::string step_text(double step)
{
    std::string text = format_fixed(step, STEP_TEXT_FIRST_DECIMALS);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    const std::size_t point = text.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    if (decimals <= 4)
        return format_fixed(step, 4);
    if (decimals <= 6)
        return format_fixed(step, static_cast<int>(decimals));
    return text;
}

std::string format_axis_position_text(double value)
{
    return format_fixed(value, 3);
}
