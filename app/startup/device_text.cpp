/*
 * Repairs and reads text that comes from the device. device_text_from_utf8 walks the bytes and
 * lets sequence_length decide at each position whether to copy a whole sequence or put in U+FFFD.
 * parse_leading_number works on its own and does not depend on that repair.
 */
#include "app/startup/device_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

const char REPLACEMENT[] = "\xEF\xBF\xBD";

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence at bytes[at], 0 when there is none (RFC 3629 table).
std::size_t sequence_length(std::string_view bytes, std::size_t at)
{
    // The cast matters where char is signed: a byte such as 0xC2 would otherwise be negative and
    // fail the range comparisons below.
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const unsigned char lead = byte(0);
    const std::size_t left = bytes.size() - at;
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;   // no overlong forms
        if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else
        return 0;
    // The length is tested first so that byte(1) is not read past the end of a cut-off sequence.
    if (left < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t offset = 2; offset < length; ++offset)
        if (!is_continuation(byte(offset)))
            return 0;
    return length;
}

}  // namespace

std::string device_text_from_utf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequence_length(bytes, at);
        if (length == 0) {
            text += REPLACEMENT;
            // Only one byte is skipped, so the bytes after a faulty one are examined again: E2 82
            // 41 becomes two replacements and then 'A'.
            ++at;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}

bool parse_leading_number(std::string_view text, double& value)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    // The sign is taken here because from_chars accepts no plus; a second sign, as in "+-5", then
    // fails the digit test.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // Digits first (or a point and a digit): from_chars alone would also take "inf" and "nan".
    const auto is_digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    if (!is_digit(at) && !(at < text.size() && text[at] == '.' && is_digit(at + 1)))
        return false;
    double number = 0;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), number);
    // A number beyond the range of double, such as "1e999", ends here, before value is written.
    if (result.ec != std::errc() || !std::isfinite(number))
        return false;
    value = negative ? -number : number;
    return true;
}
