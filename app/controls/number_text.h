#pragma once

#include <string>
#include <string_view>

// Numbers shown in fields and read back: the C locale (a decimal point) whatever the interface
// language, so a value typed or shown reads back exactly.

// Shortest text that reads back as exactly the same double ("0.1", "-0", "1e+21").
std::string format_number(double value);

// Whole field: false on empty text, junk, a decimal comma, white space or a value that is not
// finite (value untouched).
bool parse_number(std::string_view text, double& value);

// Leading number, as operators' texts are read: leading white space is skipped and the number at
// the start counts whatever follows it ("1.5mm" is 1.5, "1.2.3" is 1.2). False when the text
// starts with no number or the number is not finite (value untouched).
bool parse_leading_number(std::string_view text, double& value);
