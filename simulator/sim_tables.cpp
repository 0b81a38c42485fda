/*
 * Fills a fresh device's tables with demo values and decides which parameter numbers exist.
 */
#include "simulator/sim_tables.h"

SimTables::SimTables()
{
    // A work offset and two tools, so a fresh device shows something.
    parameters[5221] = 125.5;
    parameters[5222] = -40.25;
    parameters[5223] = -12;
    record_fields[{1, 4}] = 42.5;
    record_fields[{1, 7}] = 3;
    record_texts[1] = "Drill 6 mm";
    record_fields[{2, 4}] = 57.125;
    record_fields[{2, 7}] = 5;
    record_texts[2] = "End mill 10 mm";
}

bool SimTables::is_parameter(int32_t number)
{
    const auto in_row = [number](int32_t first) { return number >= first && number < first + 6; };
    if (in_row(5110) || in_row(5201))
        return true;
    // 5241 leaves remainder 0 and exists, 5227 leaves 6 and does not. The bound 5326 is 5221 + 5 *
    // 20 + 5, the last number of the sixth row.
    if (number >= 5221 && number <= 5326)
        return (number - 5221) % 20 < 6;
    if (number >= 7001 && number <= 9386)
        return (number - 7001) % 20 < 6;
    return false;
}
