/*
 * Keeps the state of the one simulated device and the rules for changing it. Opening a folder
 * restores its settings, entries and last loaded program; loading a file replaces the rows and
 * stores the path for the next opening. No thread drives a running program: its row is worked out
 * from the clock when update_program() is called, so code that depends on progress must call that
 * first. The methods take no lock themselves and rely on the caller holding the mutex, while
 * events are handed to the event thread.
 */
#include "simulator/sim_device.h"

#include <cmath>
#include <sstream>

#include "simulator/sim_files.h"
#include "simulator/sim_generic.h"
#include "simulator/sim_text.h"

namespace {

constexpr const char* DEVICE_SECTION = "device";
constexpr const char* LOADED_FILE_KEY = "loaded_file";

std::string absolute(const std::string& path)
{
    return !path.empty() && path[0] == '/' ? path : sim_detail::working_directory() + "/" + path;
}

// "/a/b" gives "/a"; "/a" and a path without a slash give "/".
std::string parent_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string base_name(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SimDevice& SimDevice::instance()
{
    static SimDevice* device = new SimDevice;  // never destroyed: entries may run at exit
    return *device;
}

std::array<std::array<int32_t, SIM_BLOCK_WORDS>, SIM_BLOCK_COUNT> SimDevice::initial_blocks()
{
    std::array<std::array<int32_t, SIM_BLOCK_WORDS>, SIM_BLOCK_COUNT> initial{};
    // Block n belongs to axis n, so the axis count must not exceed SIM_BLOCK_COUNT. The function
    // is static because it also initialises a member while the device is being constructed.
    for (int axis = 0; axis < SimAxes::AXIS_COUNT; ++axis)
        initial[axis][6] = 1;  // word 6: the axis can be jogged
    sim_demo_item_blocks(initial);
    return initial;
}

std::optional<std::string> sim_resolve_folder(const std::string& folder)
{
    std::string path;
    if (!folder.empty() && folder[0] == '/') {
        path = folder;
    } else {
        // A configuration name is one path component below the configuration root.
        if (folder.empty() || folder == "." || folder == ".." || folder.find('/') != std::string::npos)
            return std::nullopt;
        path = sim_detail::working_directory() + "/" + SimDevice::CONFIGURATION_ROOT + "/" + folder;
    }
    // open() splits the path at its last slash, so a trailing one would hide the folder's name and
    // its parent. The size check keeps "/" itself.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    if (!sim_is_folder(path))
        return std::nullopt;
    return path;
}

int32_t SimDevice::open(const std::string& path)
{
    configuration_folder = path;
    const std::string parent = parent_of(path);
    // "/w/configurations/mill" gives "/w"; a folder whose parent has another name gives the
    // working directory.
    device_folder = base_name(parent) == CONFIGURATION_ROOT ? parent_of(parent) : sim_detail::working_directory();

    // A folder is fresh while it has no settings file, which is tested before the settings are
    // opened. A program file already there is kept, and its path becomes the one to load.
    const bool fresh = !sim_is_file(path + "/" + SimSettings::FILE_NAME);
    settings.open(path);
    if (fresh) {
        const std::string program = path + "/" + SIM_DEMO_PROGRAM_NAME;
        if (!sim_is_file(program))
            sim_replace_file(program, sim_demo_program());
        auto demo = sim_demo_settings();
        demo[{DEVICE_SECTION, LOADED_FILE_KEY}] = program;
        settings.add_missing(demo);
    }
    read_entries(path, true);
    sim_load_records(*this);
    // A missing, unreadable or unknown unit leaves this default in place.
    display_unit = DEVICE_UNIT_VALUE;
    int32_t unit = 0;
    if (const std::optional<std::string> text = settings.read(DEVICE_SECTION_MAIN, DEVICE_KEY_UNITS);
        text && sim_parse_int(*text, unit) && (unit == DEVICE_UNIT_VALUE || unit == DEVICE_UNIT_DISPLAY))
        display_unit = unit;

    opened = true;
    active = false;
    // Starts from no program, so a stored file that is gone, unreadable or empty leaves the device
    // open without rows, and opening still returns 0.
    clear_loaded();
    if (const std::optional<std::string> file = settings.read(DEVICE_SECTION, LOADED_FILE_KEY); file && !file->empty()) {
        std::vector<std::string> lines;
        if (sim_read_lines(*file, lines) && !lines.empty()) {
            loaded_file = *file;
            rows = lines;
            current_row = 0;
        }
    }
    events.start();
    message("Device opened: " + path);
    return 0;
}

void SimDevice::close()
{
    if (!opened)
        return;
    // A second close returns above and saves nothing. The loaded rows stay in memory, and the
    // event thread is not stopped here.
    save_entries();
    axes.stop_all(clock.now());
    running = false;
    active = false;
    opened = false;
    // The settings file stays the target: windows save their geometry after the close.
}

void SimDevice::reset()
{
    // Drops the state in memory without saving the entries, unlike close(). The event thread is
    // left alone, so sim_reset() stops it before calling this.
    opened = false;
    configuration_folder.clear();
    device_folder.clear();
    settings.clear();
    axes.reset();
    clock.reset();
    messages.clear();
    output_lines.clear();
    forced_state.reset();
    forced_state_text.clear();
    items = sim_demo_items();
    blocks = initial_blocks();
    objects = sim_demo_objects();
    tables = SimTables();
    records = sim_demo_records();
    entries.clear();
    entries_folder.clear();
    active = false;
    display_unit = DEVICE_UNIT_VALUE;
    clear_loaded();
}

void SimDevice::clear_loaded()
{
    loaded_file.clear();
    rows.clear();
    current_row = -1;
    running = false;
}

int32_t SimDevice::load_file(const std::string& path)
{
    // Without this, a program whose last row has already passed would still count as running and
    // the load would be refused.
    update_program();
    if (running)
        return SIM_LOAD_WHILE_RUNNING;
    // All checks come before the first change, so a failed load keeps the current program. The
    // folder test comes first to give a folder its own status instead of "missing".
    if (sim_is_folder(path))
        return SIM_LOAD_FOLDER;
    if (path.empty() || !sim_is_file(path))
        return SIM_LOAD_MISSING;
    std::vector<std::string> lines;
    if (!sim_read_lines(path, lines))
        return SIM_LOAD_UNREADABLE;
    if (lines.empty())
        return SIM_LOAD_EMPTY;
    // Stored as an absolute path, so the next opening finds the file from another working
    // directory too.
    loaded_file = absolute(path);
    rows = std::move(lines);
    current_row = 0;
    settings.write(DEVICE_SECTION, LOADED_FILE_KEY, loaded_file);
    message("Loaded " + std::to_string(rows.size()) + " rows from " + loaded_file);
    post(SIM_EVENT_LOADED, static_cast<int32_t>(rows.size()));
    output("Loaded " + base_name(loaded_file));
    return 0;
}

void SimDevice::update_program()
{
    if (!running)
        return;
    const double elapsed = clock.now() - run_started;
    // Started at 10 s on row 2, at 11.3 s the elapsed 1.3 s make two whole steps of 0.5 s, so the
    // row is 4. With five rows the program ends at 11.5 s and the row stays at 4, the last one.
    // The row remains a double until it is known to be in range, so a long elapsed time cannot
    // overflow the conversion.
    const double row = run_first_row + std::floor(elapsed / ROW_SECONDS);
    if (row >= static_cast<double>(rows.size())) {
        running = false;
        current_row = static_cast<int32_t>(rows.size()) - 1;
        message("Program finished");
        output("Program finished");
    } else {
        current_row = static_cast<int32_t>(row);
    }
}

int32_t SimDevice::state_code()
{
    // Progress is updated even under a forced state, so the finish is still noticed. A forced code
    // then wins over a running program, and that over moving axes.
    update_program();
    if (forced_state)
        return *forced_state;
    if (running)
        return 2;
    return axes.any_busy(clock.now()) ? 3 : 0;
}

std::string SimDevice::state_text(int32_t code)
{
    // Comes before the built-in texts, so a forced code 0 shows its own text and not "Ready".
    if (forced_state && code == *forced_state)
        return forced_state_text;
    switch (code) {
    case 0: return "Ready";
    case 2: return "Running program";
    case 3: return "Moving";
    default: return "State " + std::to_string(code);
    }
}

void SimDevice::post(int32_t code, int32_t value, int32_t value2)
{
    events.post(SimEvent{0, code, value, value2});
}

void SimDevice::output(const std::string& text)
{
    // The line is queued before its event is posted, so a callback that fetches output on the
    // event finds it.
    output_lines.push_back(text);
    post(SIM_EVENT_OUTPUT, 0);
}

void SimDevice::set_current_row(int32_t row)
{
    current_row = row;
    post(SIM_EVENT_ROW, row);
}

void SimDevice::read_entries(const std::string& folder, bool demo_when_missing)
{
    entries_folder = folder;
    entries.clear();
    std::vector<std::string> lines;
    if (!sim_read_lines(folder + "/" + ENTRIES_FILE_NAME, lines)) {
        // Only open() asks for the demo list. Elsewhere a missing file leaves the list empty, and
        // the folder is already remembered, so it is not read again on each call.
        if (demo_when_missing) {
            entries = sim_demo_entries(folder);
            save_entries();
        }
        return;
    }
    uint32_t handle = 0x1001;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = sim_split_fields(line);
        // Lines without exactly eight fields are skipped and use up no handle: with a bad second
        // line, the first and third get 0x1001 and 0x1002. Handles follow the position in the file
        // and are not saved in it.
        if (f.size() != 8)
            continue;
        SimDeviceEntry entry{handle++, f[0], f[1], f[2], f[3], 0, 0, 0, 0};
        sim_parse_int(f[4], entry.flags);
        sim_parse_int(f[5], entry.number);
        sim_parse_int(f[6], entry.visible);
        sim_parse_int(f[7], entry.kind);
        entries.push_back(entry);
    }
}

std::vector<SimDeviceEntry>& SimDevice::entry_list()
{
    const std::string folder = opened ? configuration_folder : sim_detail::working_directory();
    // After a close, or a change of working directory while closed, the list is read anew. That
    // discards unsaved changes and invalidates pointers obtained from entry().
    if (folder != entries_folder)
        read_entries(folder, false);
    return entries;
}

void SimDevice::save_entries()
{
    // No list has been read yet; going on would write an empty one to the root folder.
    if (entries_folder.empty())
        return;
    std::ostringstream text;
    // The order and number of fields must match what read_entries() expects, or the lines are
    // skipped at the next opening.
    for (const SimDeviceEntry& e : entries)
        text << sim_join_fields({e.path, e.name, e.description, e.label, std::to_string(e.flags),
                                 std::to_string(e.number), std::to_string(e.visible), std::to_string(e.kind)})
             << '\n';
    sim_replace_file(entries_folder + "/" + ENTRIES_FILE_NAME, text.str());
}

// Returns null for an unknown handle. The pointer leads into the vector, so it is good only until
// the objects are replaced, as reset() does.
SimObject* SimDevice::object(uint32_t handle)
{
    for (SimObject& candidate : objects)
        if (candidate.handle == handle)
            return &candidate;
    return nullptr;
}

SimDeviceEntry* SimDevice::entry(uint32_t handle)
{
    for (SimDeviceEntry& candidate : entry_list())
        if (candidate.handle == handle)
            return &candidate;
    return nullptr;
}
