#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "device/device_records.h"

// How the settings dialog shows a slot record in its fields and stores what the operator types:
// velocity, acceleration and the fourth value are kept per scale by the device and shown per
// unit. No wx here, so the arithmetic is tested without a display.

constexpr double VELOCITY_TIME_FACTOR = 60;     // stored per second, shown per minute
constexpr double ACCEL_DISPLAY_FACTOR = 1000;   // with the divisor 1000: the converted unit as it stands
constexpr double SHORT_RAMP_LIMIT = 2.5;        // seconds: a ramp this short fits the short span
constexpr double SHORT_PROFILE_SPAN = 5;
constexpr double PROFILE_LONG_SPAN = 20;

// A value as a field or cell shows it: the shortest text that reads back exactly; empty when the
// value is not finite, so no such value is ever read back and sent.
std::string value_text(double value);

// A field's number read whole ('.' or ','), for what is shown from it; 0 when it is refused.
double field_number(std::string_view text);
// The integer at the start of a text (the slot labels' number); 0 when it starts with none or
// it is out of range.
int32_t field_integer(std::string_view text);

// The texts of the slot fields for record: scale, velocity, acceleration, converted
// acceleration, the fourth value and the integer. A value divided by a scale of 0, or one that is
// not finite, shows as an empty field.
struct SlotFieldTexts {
    std::string scale;
    std::string velocity;
    std::string acceleration;
    std::string converted_acceleration;
    std::string value_4;
    std::string integer;
};
SlotFieldTexts slot_field_texts(const DeviceSlotRecord& record);

// The converted acceleration shown beside an acceleration field text.
std::string converted_acceleration_text(std::string_view acceleration_text);

// The record fields that a typed field text gives, with the scale typed in the scale field. Each
// returns false, and leaves the record alone, when a text is refused as a number (read whole,
// '.' or ',') or the result would not be finite.
bool store_scale(DeviceSlotRecord& record, std::string_view scale_text);
bool store_velocity(DeviceSlotRecord& record, std::string_view velocity_text, std::string_view scale_text);
bool store_acceleration(DeviceSlotRecord& record, std::string_view acceleration_text, std::string_view scale_text);
bool store_value_4(DeviceSlotRecord& record, std::string_view value_text, std::string_view scale_text);
bool store_integer(DeviceSlotRecord& record, std::string_view integer_text);

// The velocity profile of typed velocity and acceleration texts: ramp up, constant velocity, ramp
// down; a triangle up to the speed reached at mid-span when the ramps would take longer than the
// span. Empty when the acceleration is 0 or a value or the ramp time is not finite.
struct ProfilePoints {
    std::vector<double> x;
    std::vector<double> y;
};
ProfilePoints slot_profile(std::string_view velocity_text, std::string_view acceleration_text);

// A choice list for one grid cell: all without the first occurrence of each of used (a used text
// that is not in the list is reported in missing), current in front when not empty, sorted, and an
// empty text first, so a cell can keep its value, take a free one or be cleared.
std::vector<std::string> free_choices(std::vector<std::string> all, const std::vector<std::string>& used,
                                      const std::string& current, std::vector<std::string>* missing = nullptr);
