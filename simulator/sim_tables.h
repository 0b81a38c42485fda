#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// The device's numbered parameters (per-axis offsets by their real numbers) and its table of 254
// tool records (numbered fields and one text each), with demo values. Writes are kept and read
// back; the device tells of every parameter change with event 1028.
struct SimTables {
    static constexpr int32_t RECORD_COUNT = 254;
    static constexpr int32_t RECORD_TEXT_LIMIT = 1023;

    SimTables();
    // The numbers the device has: 5110-5115, 5201-5206, 5221-5326 and 7001-9386 (six per row of 20).
    static bool is_parameter(int32_t number);
    static bool is_record(int32_t record) { return record >= 1 && record <= RECORD_COUNT; }
    static bool is_field(int32_t field) { return field >= 0 && field <= 9; }

    std::map<int32_t, double> parameters;  // only the ones that are not 0
    std::map<std::pair<int32_t, int32_t>, double> record_fields;  // (record, field); not 0
    std::map<int32_t, std::string> record_texts;
    int32_t kind = 0;           // 0 and 3: a five-column table; other kinds: eight columns
    int32_t diameter_mode = 0;  // the halving flag of entry 73
};

// The device event that names a changed parameter (value: its number).
constexpr int32_t SIM_EVENT_PARAMETER = 1028;
