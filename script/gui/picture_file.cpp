#include "script/gui/picture_file.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/regular_file.h"

namespace {

uint32_t byte_at(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

uint32_t big16(std::string_view bytes, std::size_t at)
{
    return (byte_at(bytes, at) << 8) | byte_at(bytes, at + 1);
}

uint32_t big32(std::string_view bytes, std::size_t at)
{
    return (big16(bytes, at) << 16) | big16(bytes, at + 2);
}

uint32_t little16(std::string_view bytes, std::size_t at)
{
    return byte_at(bytes, at) | (byte_at(bytes, at + 1) << 8);
}

uint32_t little32(std::string_view bytes, std::size_t at)
{
    return little16(bytes, at) | (little16(bytes, at + 2) << 16);
}

// a + b, or the largest value where the sum would not fit (both are counts, never negative).
int64_t saturated_sum(int64_t a, int64_t b)
{
    return b > INT64_MAX - a ? INT64_MAX : a + b;
}

PictureHeader sized(PictureFormat format, int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return PictureHeader();
    // Sides of up to 2^32 - 1 (a PNG's) would overflow the product: it stops at the largest value.
    const int64_t pixels = width > INT64_MAX / height ? INT64_MAX : width * height;
    return {format, width, height, pixels};
}

// Signature, then the IHDR chunk, which must come first: width and height, 4 bytes each.
PictureHeader png_header(std::string_view bytes)
{
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return PictureHeader();
    return sized(PictureFormat::PNG, big32(bytes, 16), big32(bytes, 20));
}

bool is_jpeg_frame_marker(uint32_t marker)
{
    // SOF0 to SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments after SOI up to the first frame header, which holds height and width. Bytes
// between segments are skipped up to the next marker, as the decoder skips them.
PictureHeader jpeg_header(std::string_view bytes)
{
    std::size_t at = 2;
    while (at < bytes.size()) {  // every turn moves on by at least one byte
        if (byte_at(bytes, at) != 0xFF) {
            ++at;
            continue;
        }
        while (at < bytes.size() && byte_at(bytes, at) == 0xFF)
            ++at;  // fill bytes
        if (at >= bytes.size())
            break;
        const uint32_t marker = byte_at(bytes, at++);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;  // markers without a segment
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size())
            break;  // the image's end or its data before any frame header
        const std::size_t length = big16(bytes, at);
        if (is_jpeg_frame_marker(marker)) {
            if (length < 8 || at + 7 > bytes.size())
                break;
            return sized(PictureFormat::JPEG, big16(bytes, at + 5), big16(bytes, at + 3));
        }
        if (length < 2)
            break;
        at += length;
    }
    return PictureHeader();
}

// Skips a GIF's data sub-blocks from at, up to and past the empty one that ends them.
bool skip_gif_sub_blocks(std::string_view bytes, std::size_t& at)
{
    while (at < bytes.size()) {
        const std::size_t size = byte_at(bytes, at);
        at += 1 + size;
        if (size == 0)
            return true;
    }
    return false;
}

// The logical screen, then every block: the decoder decodes every frame, so their sizes are summed.
PictureHeader gif_header(std::string_view bytes)
{
    constexpr std::size_t SCREEN_END = 13;
    if (bytes.size() < SCREEN_END)
        return PictureHeader();
    PictureHeader header = sized(PictureFormat::GIF, little16(bytes, 6), little16(bytes, 8));
    if (header.format == PictureFormat::NONE)
        return header;
    const auto colour_table = [&](std::size_t flags_at) {
        const uint32_t flags = byte_at(bytes, flags_at);
        return (flags & 0x80) ? std::size_t{3} << ((flags & 7) + 1) : std::size_t{0};
    };
    header.pixels = 0;
    std::size_t at = SCREEN_END + colour_table(10);
    while (at < bytes.size()) {  // every turn moves on by at least one byte
        const uint32_t block = byte_at(bytes, at++);
        if (block == 0x3B)
            break;  // the trailer
        if (block == 0x21) {  // an extension: its label, then sub-blocks
            ++at;
            if (!skip_gif_sub_blocks(bytes, at))
                break;
        } else if (block == 0x2C) {  // a frame: position, size, flags, its colours, code size, data
            if (at + 9 > bytes.size())
                break;
            const int64_t frame = int64_t{little16(bytes, at + 4)} * little16(bytes, at + 6);
            header.pixels = saturated_sum(header.pixels, frame);
            at += 9 + colour_table(at + 8) + 1;
            if (!skip_gif_sub_blocks(bytes, at))
                break;
        } else {
            return PictureHeader();  // no block the decoder knows
        }
    }
    header.pixels = std::max(header.pixels, header.width * header.height);  // the frames are placed on the screen
    return header;
}

// "/* XPM */", then C text whose first string (comments skipped) starts "width height".
PictureHeader xpm_header(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size() && bytes[at] != '"') {
        if (bytes.compare(at, 2, "/*") == 0) {
            const std::size_t end = bytes.find("*/", at + 2);
            if (end == std::string_view::npos)
                return PictureHeader();
            at = end + 2;
        } else {
            ++at;
        }
    }
    int64_t values[2] = {0, 0};
    ++at;
    for (int64_t& value : values) {
        while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t'))
            ++at;
        std::size_t digits = 0;
        for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at, ++digits) {
            if (digits == 9)
                return PictureHeader();  // a billion pixels a side: refused anyway
            value = value * 10 + (bytes[at] - '0');
        }
        if (digits == 0)
            return PictureHeader();
    }
    return sized(PictureFormat::XPM, values[0], values[1]);
}

// "BM", the file header, then the info header: an OS/2 one of 12 bytes with 16-bit sides, any
// later one with signed 32-bit sides (a negative height stores the rows from the top).
PictureHeader bmp_header(std::string_view bytes)
{
    if (bytes.size() < 26)
        return PictureHeader();
    if (little32(bytes, 14) == 12)
        return sized(PictureFormat::BMP, little16(bytes, 18), little16(bytes, 20));
    const auto side = [&](std::size_t at) {
        const int64_t value = static_cast<int32_t>(little32(bytes, at));
        return value < 0 ? -value : value;
    };
    return sized(PictureFormat::BMP, side(18), side(22));
}

wxBitmapType toolkit_type(PictureFormat format)
{
    switch (format) {
    case PictureFormat::PNG:
        return wxBITMAP_TYPE_PNG;
    case PictureFormat::JPEG:
        return wxBITMAP_TYPE_JPEG;
    case PictureFormat::GIF:
        return wxBITMAP_TYPE_GIF;
    case PictureFormat::XPM:
        return wxBITMAP_TYPE_XPM;
    case PictureFormat::BMP:
        return wxBITMAP_TYPE_BMP;
    case PictureFormat::NONE:
        break;
    }
    return wxBITMAP_TYPE_INVALID;
}

}  // namespace

PictureHeader read_picture_header(std::string_view bytes)
{
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8))
        return png_header(bytes);
    if (bytes.substr(0, 3) == "\xFF\xD8\xFF")
        return jpeg_header(bytes);
    if (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a")
        return gif_header(bytes);
    if (bytes.substr(0, 9) == "/* XPM */")
        return xpm_header(bytes.substr(9));
    if (bytes.substr(0, 2) == "BM")
        return bmp_header(bytes);
    return PictureHeader();
}

PictureLoad read_picture_file(const wxString& path, std::string& bytes, PictureHeader& header)
{
    bytes.clear();
    header = PictureHeader();
    // A pipe would block the read until something writes to it.
    if (!platform_is_regular_file(path.utf8_str()))
        return PictureLoad::NO_FILE;
    const wxLogNull quiet;  // the caller says what went wrong; no message box of the toolkit
    const wxULongLong size = wxFileName::GetSize(path);
    if (size == wxInvalidSize)
        return PictureLoad::NO_FILE;
    if (size.GetValue() > MAX_PICTURE_FILE_BYTES)
        return PictureLoad::FILE_TOO_LARGE;
    bytes.resize(static_cast<std::size_t>(size.GetValue()));
    {
        wxFFile file(path, "rb");
        if (!file.IsOpened())
            return PictureLoad::NO_FILE;
        bytes.resize(file.Read(bytes.data(), bytes.size()));  // a file that shrank meanwhile is read as it is now
    }
    header = read_picture_header(bytes);
    if (header.format == PictureFormat::NONE)
        return PictureLoad::NOT_A_PICTURE;
    if (header.pixels > MAX_PICTURE_PIXELS)
        return PictureLoad::TOO_MANY_PIXELS;
    return PictureLoad::LOADED;
}

PictureLoad decode_picture(const std::string& bytes, PictureFormat format, wxImage& image)
{
    const wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage loaded;
    if (format == PictureFormat::NONE || !loaded.LoadFile(stream, toolkit_type(format)) || !loaded.IsOk())
        return PictureLoad::NOT_A_PICTURE;
    image = loaded;
    return PictureLoad::LOADED;
}

PictureLoad load_picture_file(const wxString& path, wxImage& image)
{
    std::string bytes;
    PictureHeader header;
    const PictureLoad read = read_picture_file(path, bytes, header);
    // The bytes judged are the bytes decoded: the file cannot change in between.
    return read == PictureLoad::LOADED ? decode_picture(bytes, header.format, image) : read;
}
