#include "app/controls/device_text.h"

#include <cstring>
#include <string>

#include "app/text/utf8_text.h"

wxString decode_device_text(const char* buffer, std::size_t capacity)
{
    const std::string text = utf8_latin1_for_invalid(std::string_view(buffer, strnlen(buffer, capacity)));
    return wxString::FromUTF8(text.data(), text.size());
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
