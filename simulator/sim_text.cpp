/*
 * Cuts texts to fit fixed buffers and turns field lists into single lines and back. Joining
 * escapes backslash, tab, newline and carriage return, so a raw tab in a joined line is always a
 * separator. Splitting restores the fields, except that an empty list comes back as one empty
 * field.
 */
#include "simulator/sim_text.h"

#include <cstring>

namespace {

// The length of text cut to at most limit bytes without splitting a character.
std::size_t utf8_cut(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // text[length] is the first byte left out, and it exists because the text is longer than
    // limit. For "aé" (3 bytes) and limit 2 it is a continuation byte, so length drops to 1 and
    // the whole é goes.
    std::size_t length = limit;
    // Step back over continuation bytes so that no character is cut in half.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

}  // namespace

void sim_write_text(char* buffer, int32_t size, std::string_view text)
{
    if (buffer == nullptr || size < 1)
        return;
    // One byte is kept for the closing zero; a size of 1 gives limit 0 and an empty string.
    const std::size_t length = utf8_cut(text, static_cast<std::size_t>(size) - 1);
    if (length > 0)  // an empty view may have no data pointer at all
        std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void sim_write_field(char* field, std::size_t width, std::string_view text)
{
    std::memset(field, 0, width);
    if (const std::size_t length = utf8_cut(text, width); length > 0)
        std::memcpy(field, text.data(), length);
}

std::string sim_join_fields(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0)
            line += '\t';
        for (char c : fields[index]) {
            switch (c) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            default: line += c;
            }
        }
    }
    return line;
}

std::vector<std::string> sim_split_fields(const std::string& line)
{
    // One field exists from the start, so a line with n raw tabs gives n + 1 fields.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            // Taking the next byte along with the backslash keeps an escaped backslash from
            // starting another escape. An unknown escape yields its second byte; a lone backslash
            // at the end of the line stays as text.
            const char next = line[++i];
            fields.back() += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}
