#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/text/translatable_text.h"

// Numbers shown and read back in the C locale (a decimal point) whatever the interface language,
// so a value typed or shown reads back exactly.

// A number the operator typed, read whole: white space around it, one optional sign, digits with
// at most one decimal separator ('.' or ',', whatever the interface language) and an optional
// exponent. False for anything else (empty, letters, units, hexadecimal, two separators, a lone
// sign) and for a value that is not finite or out of range; value untouched then.
bool parse_number(std::string_view text, double& value);

// The same for a 32-bit integer field: white space around, one optional sign, decimal digits
// only, within the range of int32_t.
bool parse_int32(std::string_view text, int32_t& value);

// True when text is what typing can have made of a number so far: a start of a text that
// parse_number (or, with whole_only, parse_int32) takes, such as "-", "1," or "2e". The
// character filters of number fields let a key through only when this holds for the result.
bool could_become_number(std::string_view text, bool whole_only);

// True for a character that can stand in some number text: a digit, a sign, a separator ('.' or
// ','), an exponent letter or white space. A key filter drops only the others: dropping a digit or
// a separator would turn the typed text into another number.
bool can_be_in_number(char32_t character);

// The jog steps the device is given: positive, with a label that shows them (at most
// STEP_TEXT_FIRST_DECIMALS decimals) and fits beside the jog buttons.
constexpr double MIN_JOG_STEP = 1e-8;
constexpr double MAX_JOG_STEP = 10000;
bool is_usable_jog_step(double step);
// A typed jog step: parse_number, then is_usable_jog_step; false (value untouched) otherwise.
bool parse_jog_step(std::string_view text, double& value);

// Why parse_number, parse_int32 or parse_jog_step refused a text, as the operator is told
// (English, for the translation lookup).
extern const char* const NUMBER_REFUSED_REASON;
extern const char* const INTEGER_REFUSED_REASON;
extern const char* const STEP_REFUSED_REASON;

// Leading number, as stored texts are read: leading white space is skipped, one sign is allowed,
// and the number at the start counts whatever follows it ("1.5mm" is 1.5, "1.2.3" is 1.2, "1,5"
// is 1). False when the text starts with no number or the number is out of range or not finite
// ("inf", "nan", "1e999"; value untouched).
bool parse_leading_number(std::string_view text, double& value);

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
