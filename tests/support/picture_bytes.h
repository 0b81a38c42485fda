#pragma once

#include <cstdint>
#include <string>

// The first bytes of picture files, as tests need them: a header that declares a size, and no
// pixel data after it (decoding such a file fails, so a refusal by size shows that none was tried).
inline std::string big_endian32(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A PNG's signature and IHDR chunk (8-bit RGB) declaring width x height; its CRC is not checked
// before the size is.
inline std::string png_header_bytes(uint32_t width, uint32_t height)
{
    return std::string("\x89PNG\r\n\x1A\n", 8) + big_endian32(13) + "IHDR" + big_endian32(width) +
           big_endian32(height) + std::string("\x08\x02\x00\x00\x00", 5) + big_endian32(0);
}
