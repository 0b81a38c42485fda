/*
 * Turns raw bytes from the device into text that can be shown or stored, stopping at the first
 * zero byte or the buffer's end and repairing invalid UTF-8 on the way.
 */
#include "ui/controls/device_text.h"

#include <cstring>
#include <string>
#include <vector>

#include "ui/text/utf8_text.h"

wxString decode_device_text(const char* buffer, std::size_t capacity)
{
    const std::string text = utf8_latin1_for_invalid(std::string_view(buffer, strnlen(buffer, capacity)));
    return wxString::FromUTF8(text.data(), text.size());
}

wxString escape_html(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    // Each source character is replaced once, so the ampersands of entities just written are not
    // escaped again.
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

std::string read_device_text(const std::function<void(char* buffer, int32_t read_limit)>& read, int32_t read_limit)
{
    if (read_limit < 0)
        read_limit = 0;
    // The extra byte starts as zero, so a reader that fills the whole limit still leaves a
    // terminated text, and one that writes nothing gives an empty string.
    std::vector<char> buffer(static_cast<std::size_t>(read_limit) + 1, '\0');
    read(buffer.data(), read_limit);
    return utf8_replacing_invalid(std::string_view(buffer.data(), strnlen(buffer.data(), buffer.size())));
}
