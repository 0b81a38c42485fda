#include "app/controls/device_text.h"

#include <cstring>
#include <string>

namespace {

// The length of the valid UTF-8 sequence at text[0], or 0 when it is not one (overlong forms,
// surrogates and values past U+10FFFF included); code receives its value.
std::size_t utf8_sequence(const unsigned char* text, std::size_t available, char32_t& code)
{
    const unsigned char lead = text[0];
    std::size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (length > available)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (text[i] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

wxString decode_device_text(const char* buffer, std::size_t capacity)
{
    const auto* text = reinterpret_cast<const unsigned char*>(buffer);
    const std::size_t length = strnlen(buffer, capacity);
    std::wstring result;
    result.reserve(length);
    for (std::size_t at = 0; at < length;) {
        char32_t code = 0;
        const std::size_t taken = utf8_sequence(text + at, length - at, code);
        if (taken == 0) {
            code = text[at];  // Latin-1: the byte is the code point
            at += 1;
        } else {
            at += taken;
        }
        result += static_cast<wchar_t>(code);
    }
    return wxString(result);
}

wxString escape_html(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        default: result += c;
        }
    }
    return result;
}
