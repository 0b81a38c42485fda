/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * locale. The parsers share read_number, which reports how many characters it used: parse_number
 * demands all of them, parse_leading_number at least one. The formatters go through append_chars,
 * and step_text builds on format_fixed.
 */
#include "app/text/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Reads the number at the start of text; the count of characters it took, 0 when none.
std::size_t read_number(std::string_view text, double& value)
{
    std::size_t start = 0;
    // from_chars takes no plus sign; strtod does, but not one before another sign.
    if (!text.empty() && text[0] == '+') {
        // Once the plus is skipped, from_chars would accept the minus and read "+-5" as -5.
        if (text.size() > 1 && (text[1] == '-' || text[1] == '+'))
            return 0;
        start = 1;
    }
    double result = 0;
    const char* first = text.data() + start;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), result);
    // from_chars also accepts "inf" and "nan", hence the second test. value is written only after
    // both pass.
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

template <typename... Format>
void append_chars(std::string& text, Format... format)
{
    char digits[400];  // room for the largest double in fixed notation (309 digits before the point)
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, format...);
    // to_chars writes no terminating null, so the end pointer sets the length. If the result does
    // not fit, text stays unchanged.
    if (result.ec == std::errc())
        text.append(digits, result.ptr);
}

}  // namespace

bool parse_number(std::string_view text, double& value)
{
    double result = 0;
    // The empty test is needed because read_number returns 0 there, which would equal the size.
    if (text.empty() || read_number(text, result) != text.size())
        return false;
    value = result;
    return true;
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
    // Zero is tested on its own, as it lies below 1e-5 but must still print as "0".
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

std::string step_text(double step)
{
    std::string text = format_fixed(step, STEP_TEXT_FIRST_DECIMALS);
    // Stops at the point, so the zeros of a whole number survive: 10 goes from "10.00000000" to
    // "10." and counts no decimals.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    const std::size_t point = text.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    // 0.5 has one decimal left and becomes "0.5000"; 0.00125 has five and stays "0.00125".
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

std::optional<int32_t> parse_leading_int32(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && is_c_space(text[start]))
        ++start;
    bool negative = false;
    if (start < text.size() && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    constexpr int64_t LIMIT = int64_t{INT32_MAX} + 1;  // the magnitude of INT32_MIN
    int64_t magnitude = 0;
    for (std::size_t i = start; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checked after each digit, so magnitude cannot overflow 64 bits however long the text is.
        if (magnitude > LIMIT)
            return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // 2147483648 passes the loop for the sake of -2147483648; without a minus it is rejected here.
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}
