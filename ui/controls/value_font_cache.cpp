#include "ui/controls/value_font_cache.h"

#include <map>
#include <tuple>

namespace {

// Enough for every height and look of a few windows; a window resized through many heights
// starts the cache afresh rather than letting it grow.
constexpr std::size_t MAX_CACHED_FONTS = 64;

using FontKey = std::tuple<int, int, int, int, bool>;

}  // namespace

wxFont value_label_font(const ValueFontKey& key)
{
    static std::map<FontKey, wxFont> fonts;
    const FontKey index{key.pixel_height, key.family, key.style, key.weight, key.underlined};
    const auto found = fonts.find(index);
    if (found != fonts.end())
        return found->second;
    if (fonts.size() >= MAX_CACHED_FONTS)
        fonts.clear();  // the labels keep the fonts they have: fonts are shared by reference
    const wxFont font(wxSize(0, key.pixel_height), key.family, key.style, key.weight, key.underlined);
    fonts.emplace(index, font);
    return font;
}
