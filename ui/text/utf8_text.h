#pragma once

#include <string>
#include <string_view>

// Texts from the device and from scripts are UTF-8 by contract, but a faulty byte must cost one
// character, not the whole text. Both functions return well-formed UTF-8; every byte that does
// not belong to a well-formed sequence (overlong forms, surrogates, values past U+10FFFF and cut
// sequences included) becomes one character.

// Each faulty byte becomes U+FFFD.
std::string utf8_replacing_invalid(std::string_view bytes);

// Each faulty byte is taken as Latin-1 (the byte is the code point), so old 8-bit texts still
// read as written.
std::string utf8_latin1_for_invalid(std::string_view bytes);
