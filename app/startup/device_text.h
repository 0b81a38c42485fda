#pragma once

#include <string>
#include <string_view>

// Texts from the device are UTF-8 by contract, but a faulty byte must cost one character, not
// the whole text: each byte that does not start a well-formed sequence becomes U+FFFD.
std::string device_text_from_utf8(std::string_view bytes);

// The number at the start of text in the C locale, whatever the interface language: leading
// blanks and a sign, then digits with an optional point and exponent; the rest is ignored.
// False (value untouched) when the text does not begin with a finite number.
bool parse_leading_number(std::string_view text, double& value);
