#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "simulator/sim_clock.h"
#include "simulator/sim_demo.h"
#include "simulator/sim_events.h"
#include "simulator/sim_motion.h"
#include "simulator/sim_records.h"
#include "simulator/sim_settings.h"
#include "simulator/sim_tables.h"

// Statuses of the simulated device besides DEVICE_OK.
constexpr int32_t SIM_INVALID_ARGUMENT = -1;  // an axis, index, handle or name the device has not
constexpr int32_t SIM_END = 1;                // a queue or an enumeration has nothing more
constexpr int32_t SIM_FOLDER_MISSING = -2;
constexpr const char* SIM_IMPORT_FILE_TYPES = "dxf|svg|";  // what entry 301 reports
constexpr int32_t SIM_LOAD_MISSING = -5;        // no such file
constexpr int32_t SIM_LOAD_FOLDER = -6;         // a folder, not a file
constexpr int32_t SIM_LOAD_WHILE_RUNNING = -7;
constexpr int32_t SIM_LOAD_UNREADABLE = -8;     // the file cannot be read
constexpr int32_t SIM_LOAD_EMPTY = -18;         // the file holds no row

// Event codes the device reports.
constexpr int32_t SIM_EVENT_ACTIVE = 1008;      // value: 1 active, 0 not
constexpr int32_t SIM_EVENT_ROW = 1009;         // value: the current row
constexpr int32_t SIM_EVENT_FIRST_ROW = 1017;
constexpr int32_t SIM_EVENT_SIGNAL = 1018;      // value: key, value2: state
constexpr int32_t SIM_EVENT_OUTPUT = 1026;      // output lines are queued
constexpr int32_t SIM_EVENT_LOADED = 1029;      // the rows of a loaded file are ready

constexpr int SIM_BLOCK_COUNT = 12;
constexpr int SIM_BLOCK_WORDS = 32;

// The folder device_open names: an absolute path, or one configuration name below the
// configuration root of the working directory; none when it is no existing folder.
std::optional<std::string> sim_resolve_folder(const std::string& folder);

// The state of the one simulated device. Entries lock `mutex` for their whole work; events go
// to the device thread, which calls back with no lock of the device held.
struct SimDevice {
    static SimDevice& instance();
    static constexpr double ROW_SECONDS = 0.5;  // a running program advances one row per this time
    static constexpr const char* CONFIGURATION_ROOT = "configurations";
    static constexpr const char* ENTRIES_FILE_NAME = "device-entries.txt";

    std::mutex mutex;
    SimClock clock;
    SimAxes axes;
    SimSettings settings;
    SimEventThread events;
    SimTables tables;

    bool opened = false;
    std::string configuration_folder;  // the folder device_open resolved: settings and entries
    std::string device_folder;         // the folder that holds the configuration root

    std::deque<std::string> messages;
    std::deque<std::string> output_lines;
    std::optional<int32_t> forced_state;
    std::string forced_state_text;

    std::vector<std::string> items = sim_demo_items();
    std::array<std::array<int32_t, SIM_BLOCK_WORDS>, SIM_BLOCK_COUNT> blocks = initial_blocks();
    std::vector<SimObject> objects = sim_demo_objects();
    SimRecords records = sim_demo_records();
    std::vector<SimDeviceEntry> entries;
    std::string entries_folder;  // where the entry list was read from

    bool active = false;
    // The display unit of the settings the device was opened with: a change counts from the next opening.
    int32_t display_unit = DEVICE_UNIT_VALUE;
    std::string loaded_file;
    std::vector<std::string> rows;
    int32_t current_row = -1;
    bool running = false;
    double run_started = 0;
    int32_t run_first_row = 0;

    // All of these expect `mutex` to be held. open takes a folder from sim_resolve_folder.
    int32_t open(const std::string& path);
    void close();
    void reset();
    int32_t load_file(const std::string& path);
    void clear_loaded();
    void update_program();
    int32_t state_code();
    std::string state_text(int32_t code);
    void post(int32_t code, int32_t value, int32_t value2 = 0);
    void message(const std::string& text) { messages.push_back(text); }
    void output(const std::string& text);
    void set_current_row(int32_t row);
    // The entry list of the device folder, or, while no device is open, of the working directory.
    std::vector<SimDeviceEntry>& entry_list();
    void save_entries();
    SimObject* object(uint32_t handle);
    SimDeviceEntry* entry(uint32_t handle);

private:
    static std::array<std::array<int32_t, SIM_BLOCK_WORDS>, SIM_BLOCK_COUNT> initial_blocks();
    void read_entries(const std::string& folder, bool demo_when_missing);
};

// The device with its mutex held for the life of this object.
class SimDeviceLock {
public:
    SimDeviceLock() : device(SimDevice::instance()), guard(device.mutex) {}
    SimDevice* operator->() { return &device; }
    SimDevice& operator*() { return device; }

private:
    SimDevice& device;
    std::lock_guard<std::mutex> guard;
};
