/*
 * Turns the text of a picture item into raw RGB pixels with mask and alpha settings, or into
 * nothing when the text cannot fill the picture it announces. parse_bitmap_text drops everything
 * up to the first colon, cuts eight numbers off the front, checks the size, and only then gives
 * the remainder to the Base64 decoder. The helpers keep no state between calls, so the result
 * depends on the text alone.
 */
#include "ui/controls/bitmap_text_parse.h"

#include <limits>

namespace {

constexpr int NUMERIC_FIELD_COUNT = 8;

// Spelled out because isspace follows the C locale and is undefined for a negative char, which a
// byte above 127 is where char is signed.
bool is_c_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The field before the next comma; rest becomes what follows that comma (empty without one).
std::string_view cut_field(std::string_view& rest)
{
    const std::size_t comma = rest.find(',');
    // Without a comma the npos length takes all of rest, so a final field is not lost; later cuts
    // then give empty fields, which parse as 0.
    const std::string_view field = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return field;
}

int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Keeps the value modulo 256: 256 becomes 0 and -1 becomes 255.
uint8_t low_byte(int32_t value)
{
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}

}  // namespace

int32_t parse_bitmap_text_field(std::string_view field)
{
    std::size_t at = 0;
    while (at < field.size() && is_c_space(field[at]))
        ++at;
    bool negative = false;
    if (at < field.size() && (field[at] == '+' || field[at] == '-'))
        negative = field[at++] == '-';
    // Accumulate the magnitude in 64 bits and stop growing once it is past every 32-bit value.
    constexpr int64_t LIMIT = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    // The limit is 2^31 so that -2147483648 is still read exactly. It is tested before each
    // multiplication, so the magnitude stays below about 2.2e10 and cannot overflow 64 bits;
    // further digits are consumed but no longer counted.
    int64_t magnitude = 0;
    for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at)
        if (magnitude <= LIMIT)
            magnitude = magnitude * 10 + (field[at] - '0');
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

bool decode_base64_strict(std::string_view text, std::vector<uint8_t>& bytes)
{
    // Empty text succeeds with no bytes. After a false result the vector may hold the groups
    // decoded before the bad one, so callers must not use it.
    bytes.clear();
    if (text.size() % 4 != 0)
        return false;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t group = 0; group < text.size(); group += 4) {
        const bool last = group + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[group + i];
            if (c == '=') {
                // Padding only closes the last group, in its last one or two places.
                if (!last || i < 2)
                    return false;
                ++padding;
                values[i] = 0;
                continue;
            }
            if (padding > 0)
                return false;  // a character after padding
            values[i] = base64_value(c);
            if (values[i] < 0)
                return false;
        }
        // Four 6-bit values make 24 bits, which split into three bytes, less one per padding
        // character. For "TWE=" the values 19, 22, 4 and 0 give 0x4D6100, and the single padding
        // leaves the two bytes 0x4D and 0x61.
        const uint32_t bits = uint32_t(values[0]) << 18 | uint32_t(values[1]) << 12 | uint32_t(values[2]) << 6 |
                              uint32_t(values[3]);
        bytes.push_back(static_cast<uint8_t>(bits >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<uint8_t>(bits >> 8));
        if (padding < 1)
            bytes.push_back(static_cast<uint8_t>(bits));
    }
    return true;
}

std::optional<BitmapTextPicture> parse_bitmap_text(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 == text.size())
        return std::nullopt;
    std::string_view rest = text.substr(colon + 1);
    int32_t fields[NUMERIC_FIELD_COUNT];
    // Eight cuts are made whatever the text holds. Missing numbers read as 0, and after the eighth
    // cut rest is the Base64 data; a further comma in it makes the strict decoder fail.
    for (int32_t& field : fields)
        field = parse_bitmap_text_field(cut_field(rest));

    BitmapTextPicture picture;
    picture.width = fields[0];
    picture.height = fields[1];
    if (picture.width < 1 || picture.height < 1)
        return std::nullopt;
    const int64_t pixels = int64_t(picture.width) * int64_t(picture.height);  // both below 2^31
    if (pixels > BITMAP_TEXT_MAX_PIXELS)
        return std::nullopt;
    std::vector<uint8_t> data;
    // Three bytes per pixel: a 2 by 2 picture needs 12 bytes, so at least 16 Base64 characters.
    const std::size_t needed = static_cast<std::size_t>(pixels) * 3;
    if (!decode_base64_strict(rest, data) || data.size() < needed)
        return std::nullopt;
    data.resize(needed);  // bytes past the picture are ignored
    picture.rgb = std::move(data);
    picture.has_mask = fields[2] != 0;
    picture.mask_red = low_byte(fields[3]);
    picture.mask_green = low_byte(fields[4]);
    picture.mask_blue = low_byte(fields[5]);
    picture.has_alpha = fields[6] != 0;
    picture.alpha = low_byte(fields[7]);
    return picture;
}
