// The loaded file: its rows, the current row and the run of the program it holds.
#include <cmath>

#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_text.h"

namespace {

// Loads and clears a file, hands out its rows and runs it as a program. A run is not stepped here:
// the start entry records the clock time and the first row, and update_program derives progress
// from them. Entries that depend on the running state or the current row therefore call
// update_program first, under the device lock. Rows count from 0 in the interface and from 1 in
// messages, and the current row can't be moved during a run.
int32_t row_count(const SimDevice& device)
{
    return static_cast<int32_t>(device.rows.size());
}

DeviceStatus go_to_row(int32_t row)
{
    SimDeviceLock locked;
    locked->update_program();
    // With three rows, 0 to 2 are accepted; with no file loaded, every row is refused. The upper
    // bound needs the lock, since another thread could load a shorter file.
    if (locked->running || row < 0 || row >= row_count(*locked))
        return SIM_INVALID_ARGUMENT;
    locked->set_current_row(row);
    return DEVICE_OK;
}

}  // namespace

DeviceStatus SimBehaviour<ENTRY_device_e111_is>::run(int32_t, const char* path)
{
    SimDeviceLock locked;
    // A null path is passed on as an empty one, and load_file decides the status.
    return locked->load_file(path ? path : "");
}

DeviceStatus SimBehaviour<ENTRY_device_e053_i>::run(int32_t)
{
    SimDeviceLock locked;
    locked->clear_loaded();
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e076_i_to_s>::run(int32_t, char* text, int32_t size)
{
    SimDeviceLock locked;
    sim_write_text(text, size, locked->loaded_file);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e077_ii_to_s>::run(int32_t, int32_t row, char* text, int32_t size)
{
    SimDeviceLock locked;
    if (row < 0 || row >= row_count(*locked)) {
        // The text is emptied on a bad row, so the caller doesn't go on showing the previous row.
        sim_write_text(text, size, "");
        return SIM_INVALID_ARGUMENT;
    }
    sim_write_text(text, size, locked->rows[row]);
    return DEVICE_OK;
}

// The last row's index: the lists show this plus one rows.
DeviceStatus SimBehaviour<ENTRY_device_e078_i_to_i>::run(int32_t, int32_t* last_row)
{
    SimDeviceLock locked;
    // With no rows this gives -1, so a list that shows this plus one rows is empty.
    if (last_row)
        *last_row = row_count(*locked) - 1;
    return DEVICE_OK;
}

// The current row from 0, -1 when no file is loaded.
DeviceStatus SimBehaviour<ENTRY_device_e079_i_to_i>::run(int32_t, int32_t* row)
{
    SimDeviceLock locked;
    locked->update_program();
    if (row)
        *row = locked->current_row;
    return DEVICE_OK;
}

// 1 while the program runs.
DeviceStatus SimBehaviour<ENTRY_device_e109_i_to_i>::run(int32_t, int32_t* running)
{
    SimDeviceLock locked;
    locked->update_program();
    if (running)
        *running = locked->running ? 1 : 0;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e057_i>::run(int32_t)
{
    SimDeviceLock locked;
    locked->update_program();
    // A second start during a run is refused, because it would overwrite the start time and first
    // row of the run in progress.
    if (locked->rows.empty() || locked->running)
        return SIM_INVALID_ARGUMENT;
    locked->running = true;
    locked->run_started = locked->clock.now();
    // A current row of -1 starts at row 0. The message counts from 1, so a start at row 4 is
    // announced as row 5.
    locked->run_first_row = locked->current_row < 0 ? 0 : locked->current_row;
    locked->message("Program started at row " + std::to_string(locked->run_first_row + 1));
    locked->output("Program started");
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e059_ii>::run(int32_t, int32_t row)
{
    return go_to_row(row);
}

DeviceStatus SimBehaviour<ENTRY_device_e126_id>::run(int32_t, double row)
{
    // NaN and infinities are refused before the conversion, since casting them to an integer is
    // undefined.
    if (!std::isfinite(row))
        return SIM_INVALID_ARGUMENT;
    // Clamping keeps the cast in range, and go_to_row then refuses what lies outside the file: -7
    // becomes -1 and 1e12 becomes 2147483647. Fractions are cut towards zero, so 3.9 means row 3.
    return go_to_row(static_cast<int32_t>(std::fmax(-1, std::fmin(row, 2147483647.0))));
}

DeviceStatus SimBehaviour<ENTRY_device_e121_i>::run(int32_t)
{
    SimDeviceLock locked;
    locked->update_program();
    if (locked->running || locked->rows.empty())
        return SIM_INVALID_ARGUMENT;
    // The row is set directly and announced with its own event, not through set_current_row.
    locked->current_row = 0;
    locked->post(SIM_EVENT_FIRST_ROW, 0);
    return DEVICE_OK;
}
