/*
 * Defines the script event types and their constructor, and turns script bytes into wxString text.
 * The converter walks the bytes in maximal runs of valid UTF-8, using the sequence checker to find
 * where each run ends, and puts U+FFFD between runs for each byte that fits none.
 */
#include "script/script_event.h"

wxDEFINE_EVENT(SCRIPT_PRINT_EVENT, ScriptEvent);
wxDEFINE_EVENT(SCRIPT_ERROR_EVENT, ScriptEvent);
wxDEFINE_EVENT(SCRIPT_LOG_MESSAGE_EVENT, ScriptEvent);
wxDEFINE_EVENT(SCRIPT_LOG_ERROR_EVENT, ScriptEvent);

ScriptEvent::ScriptEvent(wxEventType type, int id, const wxString& text, int line)
    : wxCommandEvent(type, id)
{
    SetString(text);
    SetInt(line);
}

namespace {

// Length of the valid UTF-8 sequence at text[at], 0 when it is not one.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    if (lead < 0x80)
        return 1;
    // 0x80 to 0xC1 can't lead: they are continuation bytes or would start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else
        return 0;
    // The size test must come first, as it keeps the reads of later bytes inside the text.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

}  // namespace

wxString script_text_to_wx(std::string_view text)
{
    wxString result;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size()) {
            const std::size_t length = utf8_sequence_length(text, end);
            if (length == 0)
                break;
            end += length;
        }
        // FromUTF8 yields an empty string for invalid input, so it is given checked runs only.
        result += wxString::FromUTF8(text.data() + at, end - at);
        if (end < text.size()) {
            result += wxUniChar(0xFFFD);
            // Skips one byte, not a whole broken sequence: a text ending in E2 82 gives two
            // U+FFFD.
            ++end;
        }
        at = end;
    }
    return result;
}
