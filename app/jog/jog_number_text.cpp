/*
 * Converts between numbers and text with from_chars and to_chars, so the decimal mark is a point
 * whatever locale is set, and reports failure by an empty optional or an empty string.
 */
#include "app/jog/jog_number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

std::optional<double> leading_number(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    // from_chars takes a minus sign but no plus sign; "+-1" stays no number.
    if (start + 1 < text.size() && text[start] == '+' && text[start + 1] != '-')
        ++start;
    double value = 0;
    const char* first = text.data() + start;
    const std::from_chars_result result = std::from_chars(first, text.data() + text.size(), value);
    // Overflow such as "1e999" fails by the error code, while "inf" parses and is refused by the
    // finite check.
    if (result.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string format_fixed(double value, int decimals)
{
    char buffer[400];  // room for the largest double in fixed notation
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string();
}

std::string step_text(double step)
{
    // Trimming the zeros shows how many decimals count: 0.5 leaves one and is shown as 0.5000,
    // 0.00125 leaves five and stays 0.00125.
    std::string text = format_fixed(step, 10);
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
