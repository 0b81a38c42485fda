#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The picture a device text item carries: "tag:width,height,has_mask,mask_red,mask_green,
// mask_blue,has_alpha,alpha,data" with the RGB pixels in padded standard Base64. Plain data and no
// window library here, so the decoder runs (and is fuzzed) without a display.

// Pictures larger than this many pixels are refused: no device item needs one, and the image
// would take hundreds of megabytes.
constexpr int64_t BITMAP_TEXT_MAX_PIXELS = 4096 * 4096;

struct BitmapTextPicture {
    int32_t width = 0;
    int32_t height = 0;
    bool has_mask = false;
    uint8_t mask_red = 0;
    uint8_t mask_green = 0;
    uint8_t mask_blue = 0;
    bool has_alpha = false;
    uint8_t alpha = 0;
    std::vector<uint8_t> rgb;  // exactly width * height * 3 bytes, rows top to bottom
};

// The picture, or nothing for a text that holds none (no colon, bad sizes, bad or short data).
std::optional<BitmapTextPicture> parse_bitmap_text(std::string_view text);

// A field read as strtol reads it: white space skipped, sign and digits taken, the rest ignored,
// 0 without digits, out-of-range values clamped to the 32-bit limits.
int32_t parse_bitmap_text_field(std::string_view field);

// Strict padded Base64: false for any character outside the alphabet, misplaced padding or a
// last group of fewer than four characters.
bool decode_base64_strict(std::string_view text, std::vector<uint8_t>& bytes);
