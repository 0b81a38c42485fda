#pragma once

#include <cstdint>

#include "device/device_literals.h"  // UNIT_FACTOR

// The device's unit codes: values in millimetres, shown in inches, or the other way round.
constexpr int32_t UNIT_MILLIMETRE = 200;
constexpr int32_t UNIT_INCH = 210;

// Multiplies by UNIT_FACTOR from 200 to a display unit 210, divides for any other value unit
// shown in 200, else leaves the value unchanged.
double convert_units(double value, int32_t value_unit, int32_t display_unit);

// The device's value and display units (device 0), read once for the values they convert.
struct DeviceUnits {
    int32_t value_unit = 0;
    int32_t display_unit = 0;

    static DeviceUnits read();
    double convert(double value) const { return convert_units(value, value_unit, display_unit); }
};
