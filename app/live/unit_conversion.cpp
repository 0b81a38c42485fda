/*
 * Converts a value between two units with one factor, multiplying or dividing by the unit codes
 * the device reports.
 */
#include "app/live/unit_conversion.h"

#include "device/device_entries.h"

double convert_units(double value, int32_t value_unit, int32_t display_unit)
{
    if (value_unit == UNIT_MILLIMETRE && display_unit == UNIT_INCH)
        return value * UNIT_FACTOR;
    if (value_unit != UNIT_MILLIMETRE && display_unit == UNIT_MILLIMETRE)
        return value / UNIT_FACTOR;
    return value;
}

DeviceUnits DeviceUnits::read()
{
    DeviceUnits units;
    // If neither read writes, both codes stay 0 and convert returns values unchanged.
    device_get_value_unit(0, &units.value_unit);
    device_get_display_unit(0, &units.display_unit);
    return units;
}
