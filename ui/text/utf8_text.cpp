#include "ui/text/utf8_text.h"

namespace {

const char REPLACEMENT[] = "\xEF\xBF\xBD";  // U+FFFD

// Length of the well-formed sequence at bytes[at], 0 when there is none (RFC 3629 table).
std::size_t sequence_length(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const unsigned char lead = byte(0);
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
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t offset = 2; offset < length; ++offset)
        if ((byte(offset) & 0xC0) != 0x80)
            return 0;
    return length;
}

template <typename Invalid>
std::string decode(std::string_view bytes, Invalid&& invalid)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequence_length(bytes, at);
        if (length == 0) {
            invalid(text, static_cast<unsigned char>(bytes[at]));
            ++at;
        } else {
            text.append(bytes.substr(at, length));
            at += length;
        }
    }
    return text;
}

}  // namespace

std::string utf8_replacing_invalid(std::string_view bytes)
{
    return decode(bytes, [](std::string& text, unsigned char) { text += REPLACEMENT; });
}

std::string utf8_latin1_for_invalid(std::string_view bytes)
{
    // A faulty byte is at least 0x80, so its Latin-1 character takes two bytes in UTF-8.
    return decode(bytes, [](std::string& text, unsigned char byte) {
        text += static_cast<char>(0xC0 | byte >> 6);
        text += static_cast<char>(0x80 | (byte & 0x3F));
    });
}
