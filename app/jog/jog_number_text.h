#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The number a typed text starts with, read in the C locale whatever the interface language:
// leading spaces and a sign are allowed and anything after the number is ignored. No value for a
// text that does not start with a number, or whose number is out of range or not finite.
std::optional<double> leading_number(std::string_view text);

// value with exactly decimals digits after a decimal point (C locale).
std::string format_fixed(double value, int decimals);

// The jog step as its label shows it: at least four decimals, more only when the step has them.
std::string step_text(double step);
