// A picture file's size is read from its header, before anything of it is decoded.
#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <string>

#include "script/gui/picture_file.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/sim_workspace.h"

namespace {

// Low byte first, and the casts drop whatever lies above 16 bits: 20000 is 0x4E20 and becomes 20
// 4E.
std::string little16(uint32_t value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

std::string little32(uint32_t value)
{
    return little16(value & 0xFFFF) + little16(value >> 16);
}

// A GIF with a 2-colour global table and one frame of each size (one data sub-block each).
std::string gif_of(uint32_t width, uint32_t height, std::initializer_list<std::pair<uint32_t, uint32_t>> frames,
                   char after_frames = ';')
{
    // Literals with zero bytes are given an explicit length, since a conversion from a plain C
    // string would stop at the first zero.
    std::string bytes = "GIF89a" + little16(width) + little16(height) + std::string("\x80\x00\x00", 3) +
                        std::string(6, '\0');
    bytes += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);  // a graphic control extension
    // The frame size is written independently of the fixed few data bytes, so a tiny file can
    // declare frames of 4096 x 4096.
    for (const auto& [frame_width, frame_height] : frames)
        bytes += "\x2C" + little32(0) + little16(frame_width) + little16(frame_height) +
                 std::string("\x00\x02\x02\x4C\x01\x00", 6);
    // The last byte is ';', the GIF trailer, unless a case passes another to place an unknown
    // block after the frames.
    return bytes + after_frames;
}

// Puts the given segments between the start marker and the frame header, so a reader has to step
// over them to find the size. JPEG numbers are big-endian, and the height comes before the width.
std::string jpeg_of(const std::string& before_frame, uint32_t width, uint32_t height)
{
    const auto big16 = [](uint32_t value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
    return std::string("\xFF\xD8", 2) + before_frame + std::string("\xFF\xC2\x00\x11\x08", 5) + big16(height) +
           big16(width) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

// The casts keep the bit pattern of a negative height, which is how a BMP marks rows stored
// top-down. The pixel offset 54 is the 14-byte file header plus the 40-byte info header.
std::string bmp_of(int32_t width, int32_t height)
{
    return "BM" + little32(0) + little32(0) + little32(54) + little32(40) + little32(static_cast<uint32_t>(width)) +
           little32(static_cast<uint32_t>(height)) + little16(1) + little16(24);
}

}  // namespace

TEST(PictureFile, HeadersDeclareFormatAndSize)
{
    const std::string app0 = std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    // The pixel count is separate from width and height because it is not always their product:
    // two GIF frames of 4000 x 3000 give 24000000 on a 10 x 10 canvas.
    struct Case {
        const char* label;
        std::string bytes;
        PictureFormat format;
        int64_t width, height, pixels;
    };
    // A rejected header must report NONE with zeros in the other fields, even if part of the size
    // was readable: the PNG cut to 20 bytes still has its width but no height. At the top end,
    // (2^32 - 1) squared does not fit into 64 signed bits, so the count stays at INT64_MAX. The
    // top-down BMP's height is -2^31, whose magnitude needs more than 32 signed bits.
    const Case cases[] = {
        {"a PNG of 20000 x 20000", png_header_bytes(20000, 20000), PictureFormat::PNG, 20000, 20000, 400000000},
        {"a PNG at the bound", png_header_bytes(4096, 4096), PictureFormat::PNG, 4096, 4096, 4096 * 4096},
        {"a PNG of 2^32 - 1 a side", png_header_bytes(0xFFFFFFFF, 0xFFFFFFFF), PictureFormat::PNG, 0xFFFFFFFF,
         0xFFFFFFFF, INT64_MAX},
        {"a PNG without pixels", png_header_bytes(0, 5), PictureFormat::NONE, 0, 0, 0},
        {"a PNG cut in its header", png_header_bytes(9, 9).substr(0, 20), PictureFormat::NONE, 0, 0, 0},
        {"a PNG whose first chunk is no IHDR", std::string("\x89PNG\r\n\x1A\n", 8) + big_endian32(13) + "IDAT" +
                                                    std::string(13, '\0'), PictureFormat::NONE, 0, 0, 0},
        {"a JPEG's frame after other segments", jpeg_of(app0 + "\xFF\xFF", 30000, 20000), PictureFormat::JPEG, 30000,
         20000, 600000000},
        {"a camera's JPEG, Exif and no JFIF", jpeg_of(std::string("\xFF\xE1\x00\x08" "Exif\x00\x00", 10), 640, 480),
         PictureFormat::JPEG, 640, 480, 640 * 480},
        {"a JPEG whose data comes before a frame", jpeg_of(std::string("\xFF\xDA\x00\x02", 4), 5, 5),
         PictureFormat::NONE, 0, 0, 0},
        {"a JPEG of height 0 (DNL)", jpeg_of(app0, 100, 0), PictureFormat::NONE, 0, 0, 0},
        {"a JPEG cut short", jpeg_of(app0, 100, 100).substr(0, 24), PictureFormat::NONE, 0, 0, 0},
        {"a GIF's frames are summed", gif_of(10, 10, {{4000, 3000}, {4000, 3000}}), PictureFormat::GIF, 10, 10,
         24000000},
        {"a small GIF", gif_of(64, 32, {{64, 32}}), PictureFormat::GIF, 64, 32, 64 * 32},
        {"a GIF with an unknown block", gif_of(8, 8, {{8, 8}}, '\x01'), PictureFormat::NONE, 0, 0, 0},
        {"an XPM, a string in a comment skipped",
         "/* XPM */\nstatic const char* x[] = {\n/* \"1 1 1 1\" */\n\"20000  20000 1 1\",\n\"a c #000000\"};",
         PictureFormat::XPM, 20000, 20000, 400000000},
        {"an XPM without its values", "/* XPM */\nstatic const char* x[] = {\n\"a b\"};", PictureFormat::NONE, 0, 0,
         0},
        {"a bottom-up BMP", bmp_of(5000, 4000), PictureFormat::BMP, 5000, 4000, 20000000},
        {"a top-down BMP", bmp_of(3, -2147483647 - 1), PictureFormat::BMP, 3, 2147483648LL, 3 * 2147483648LL},
        {"no picture", "The PNG and JFIF notes", PictureFormat::NONE, 0, 0, 0},
        {"nothing", "", PictureFormat::NONE, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const PictureHeader header = read_picture_header(c.bytes);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(header.pixels, c.pixels);
    }
}

// The file is judged by its header: a header alone is refused by size, not as undecodable.
TEST(PictureFile, ATooLargePictureIsRefusedByItsHeader)
{
    TempWorkspace workspace;
    const auto file = [&](const std::string& name, const std::string& bytes) {
        const wxString path = wxString::FromUTF8(workspace.path() + "/" + name);
        // The temporary wxFFile closes the file at the end of this statement, so the bytes are
        // written out before the path is read back.
        wxFFile(path, "wb").Write(bytes.data(), bytes.size());
        return path;
    };
    std::string bytes;
    PictureHeader header;
    EXPECT_EQ(read_picture_file(file("big.png", png_header_bytes(20000, 20000)), bytes, header),
              PictureLoad::TOO_MANY_PIXELS);
    // The header is filled in even when the picture is refused, so a caller can still tell how
    // large it claimed to be.
    EXPECT_EQ(header.pixels, 400000000);
    // The frames add up to 4096 * 4096 + 1 = 16777217 pixels; the 16 x 16 canvas alone would pass.
    EXPECT_EQ(read_picture_file(file("frames.gif", gif_of(16, 16, {{4096, 4096}, {1, 1}})), bytes, header),
              PictureLoad::TOO_MANY_PIXELS);
    // A bare header counts as loaded, because this step only judges the size and hands over the
    // file's bytes unchanged; nothing is decoded.
    EXPECT_EQ(read_picture_file(file("small.png", png_header_bytes(64, 64)), bytes, header), PictureLoad::LOADED);
    EXPECT_EQ(bytes, png_header_bytes(64, 64));
    EXPECT_EQ(read_picture_file(file("notes.txt", "notes"), bytes, header), PictureLoad::NOT_A_PICTURE);
    EXPECT_EQ(read_picture_file(wxString::FromUTF8(workspace.path() + "/missing.png"), bytes, header),
              PictureLoad::NO_FILE);
    // A directory exists but cannot be read as a file, and gives the same result as a missing
    // path.
    EXPECT_EQ(read_picture_file(wxString::FromUTF8(workspace.path()), bytes, header), PictureLoad::NO_FILE);
}
