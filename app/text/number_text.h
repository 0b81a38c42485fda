#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/text/translatable_text.h"

// Numbers shown and read back in the C locale (a decimal point) whatever the interface language,
// so a value typed or shown reads back exactly.

// Whole text: false on empty text, junk, a decimal comma, white space or a value that is not
// finite (value untouched).
bool parse_number(std::string_view text, double& value);

// Leading number, as typed and stored texts are read: leading white space is skipped, one sign
// is allowed, and the number at the start counts whatever follows it ("1.5mm" is 1.5, "1.2.3" is
// 1.2, "1,5" is 1). False when the text starts with no number or the number is out of range or
// not finite ("inf", "nan", "1e999"; value untouched).
bool parse_leading_number(std::string_view text, double& value);

// Leading decimal integer as typed in a line or value field: leading white space, one sign, the
// digits at the start; a text that starts with no number counts as 0. Empty when the number does
// not fit 32 bits, so a huge number is never wrapped into a small one.
std::optional<int32_t> parse_leading_int32(std::string_view text);

// Shortest text that reads back as exactly the same double ("0.1", "-0", "1e+21").
std::string format_number(double value);

// Shortest text that reads back as the same double, in plain decimals for the values a position
// can take ("100000", "0.25") and with an exponent only far outside them (below 1e-5 or from
// 1e15 on). The append form adds to text, for callers that reuse one string.
void append_plain_number(std::string& text, double value);
std::string format_plain_number(double value);

void append_integer(std::string& text, int64_t value);
std::string format_integer(int64_t value);

// value with exactly decimals digits after a decimal point.
std::string format_fixed(double value, int decimals);

// What a readout shows for a value that is not finite, untranslated: never "inf" or "-nan".
constexpr const char* NOT_A_NUMBER_TEXT = TRANSLATABLE_TEXT("not a number");

// The one format of axis positions, in the main window and in the tool windows alike.
std::string format_axis_position_text(double value);

// The decimals a step is first written with; trailing zeros are dropped from them.
constexpr int STEP_TEXT_FIRST_DECIMALS = 8;

// A jog step as its label shows it: at least four decimals, five or six when the step has that
// many, all of them (up to STEP_TEXT_FIRST_DECIMALS) when it has more.
std::string step_text(double step);
