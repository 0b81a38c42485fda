/*
 * Builds a wxBitmap from the picture text of a device item: the parser checks sizes and data, and
 * the image is filled only from a result it accepted.
 */
#include "ui/controls/decode_bitmap_text.h"

#include <wx/image.h>

#include <cstring>

wxBitmap build_bitmap_text_picture(const BitmapTextPicture& picture)
{
    // The pixels are left uncleared because the copy overwrites them all; this relies on rgb
    // holding exactly width * height * 3 bytes.
    wxImage image(picture.width, picture.height, false);
    std::memcpy(image.GetData(), picture.rgb.data(), picture.rgb.size());
    if (picture.has_mask)
        image.SetMaskColour(picture.mask_red, picture.mask_green, picture.mask_blue);
    if (picture.has_alpha) {
        // Creates the alpha channel that GetAlpha then returns; one value fills it for the whole
        // picture.
        image.SetAlpha();
        std::memset(image.GetAlpha(), picture.alpha, std::size_t(picture.width) * std::size_t(picture.height));
    }
    return wxBitmap(image, wxBITMAP_SCREEN_DEPTH);
}

wxBitmap decode_bitmap_text(const wxString& text)
{
    // Every character that matters is ASCII; others end a number or spoil the Base64 either way.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    const std::optional<BitmapTextPicture> picture = parse_bitmap_text(std::string_view(utf8.data(), utf8.length()));
    return picture ? build_bitmap_text_picture(*picture) : wxNullBitmap;
}
