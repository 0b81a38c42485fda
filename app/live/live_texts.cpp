#include "app/live/live_texts.h"

#include <charconv>

namespace {

template <typename Number>
void append_chars(std::string& text, Number value)
{
    char digits[32];  // the longest shortest form of a double is 24 characters
    const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

}  // namespace

void append_number(std::string& text, double value) { append_chars(text, value); }

void append_integer(std::string& text, int64_t value) { append_chars(text, value); }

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
