#include "app/controls/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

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
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), result);
    if (error != std::errc() || !std::isfinite(result))
        return 0;
    value = result;
    return static_cast<std::size_t>(end - text.data());
}

bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string format_number(double value)
{
    std::array<char, 32> buffer;  // the shortest form of any double takes at most 24 characters
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

bool parse_number(std::string_view text, double& value)
{
    double result = 0;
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
