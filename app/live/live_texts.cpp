#include "app/live/live_texts.h"

#include <charconv>
#include <cmath>

void append_number(std::string& text, double value)
{
    // Plain decimals for the values a position can take; exponents only far outside them.
    const double size = std::fabs(value);
    const bool plain = size == 0.0 || (size >= 1e-5 && size < 1e15);
    char digits[64];  // a plain decimal below 1e15 takes at most 15 + 1 + 25 characters and a sign
    const std::to_chars_result result = std::to_chars(
        digits, digits + sizeof digits, value, plain ? std::chars_format::fixed : std::chars_format::scientific);
    text.append(digits, result.ptr);
}

void append_integer(std::string& text, int64_t value)
{
    char digits[24];
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

std::string format_number(double value)
{
    std::string text;
    append_number(text, value);
    return text;
}

std::string format_integer(int64_t value)
{
    std::string text;
    append_integer(text, value);
    return text;
}
