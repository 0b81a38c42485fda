#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class wxImage;
class wxString;

// Pictures read from files: the one way every picture file is loaded. A small compressed file can
// unpack to gigabytes, so a picture's size is read from its header and a picture larger than the
// bound is refused before anything of it is decoded.

// At most this many pixels (the sum over a GIF's frames, which are all decoded), and a file of at
// most this many bytes.
constexpr int64_t MAX_PICTURE_PIXELS = 16LL * 1024 * 1024;
constexpr uint64_t MAX_PICTURE_FILE_BYTES = 64ULL * 1024 * 1024;

// The formats the program reads (the toolkit's handlers it installs, and BMP, which it always has).
enum class PictureFormat { NONE, PNG, JPEG, GIF, XPM, BMP };

struct PictureHeader {
    PictureFormat format = PictureFormat::NONE;  // NONE: no header of a format the program reads
    int64_t width = 0;
    int64_t height = 0;
    int64_t pixels = 0;  // what decoding allocates pixels for: width x height, a GIF's frames summed
};

// The format and size the bytes of a picture file declare, read from the headers only (for a GIF,
// from every frame's header, walking past the data). NONE when the bytes start with no format's
// signature, or its header is cut short, malformed or declares no pixels.
PictureHeader read_picture_header(std::string_view bytes);

enum class PictureLoad {
    LOADED,
    NO_FILE,          // no readable regular file at the path
    FILE_TOO_LARGE,   // more than MAX_PICTURE_FILE_BYTES
    NOT_A_PICTURE,    // no header the program reads, or the decoder refused the data
    TOO_MANY_PIXELS,  // the header declares more than MAX_PICTURE_PIXELS: nothing was decoded
};

// Reads the file at path whole into bytes and judges its header, decoding nothing: LOADED when
// the header is one the program reads and within the bounds.
PictureLoad read_picture_file(const wxString& path, std::string& bytes, PictureHeader& header);

// Decodes bytes that read_picture_file judged LOADED, as the header's format, into image (left
// untouched unless LOADED). The toolkit's own messages are kept quiet: the caller says what went wrong.
PictureLoad decode_picture(const std::string& bytes, PictureFormat format, wxImage& image);

// read_picture_file, and only then decode_picture of those same bytes.
PictureLoad load_picture_file(const wxString& path, wxImage& image);
