#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/controls/bitmap_text_parse.h"

// Any bytes as a picture text: the parser never reads outside the text, and a picture it accepts
// holds exactly its pixels and stays within the size limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto picture = parse_bitmap_text(text);
    if (picture) {
        const int64_t pixels = int64_t(picture->width) * picture->height;
        if (picture->width < 1 || picture->height < 1 || pixels > BITMAP_TEXT_MAX_PIXELS ||
            picture->rgb.size() != static_cast<size_t>(pixels) * 3)
            std::abort();
    }
    return 0;
}
