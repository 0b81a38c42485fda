// The six axes: jogs, relative moves, readouts and units.
#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"

namespace {

// Values are in millimetres; they are shown in the display unit of the device's settings.
constexpr int32_t VALUE_UNIT = DEVICE_UNIT_VALUE;

// Serves the three readouts of an axis, which differ only in the Readout passed on. The clock is
// read under the device lock, so the time and the axis state belong together.
DeviceStatus read_position(int32_t axis, SimAxes::Readout readout, double* value)
{
    SimDeviceLock locked;
    // Unlike the unit queries below, a null output is an error here, since a position has no use
    // without it.
    if (!SimAxes::valid(axis) || value == nullptr)
        return SIM_INVALID_ARGUMENT;
    *value = locked->axes.position(locked->clock.now(), axis, readout);
    return DEVICE_OK;
}

// Counterpart of read_position for readouts A and B. The axis is checked before it reaches
// SimAxes, and the value goes in together with the time at which it holds.
DeviceStatus set_position(int32_t axis, SimAxes::Readout readout, double value)
{
    SimDeviceLock locked;
    if (!SimAxes::valid(axis))
        return SIM_INVALID_ARGUMENT;
    locked->axes.set_position(locked->clock.now(), axis, readout, value);
    return DEVICE_OK;
}

}  // namespace

DeviceStatus SimBehaviour<ENTRY_device_get_position>::run(int32_t, int32_t axis, double* value)
{
    return read_position(axis, SimAxes::Readout::A, value);
}

DeviceStatus SimBehaviour<ENTRY_device_get_position_b>::run(int32_t, int32_t axis, double* value)
{
    return read_position(axis, SimAxes::Readout::B, value);
}

DeviceStatus SimBehaviour<ENTRY_device_get_position_c>::run(int32_t, int32_t axis, double* value)
{
    return read_position(axis, SimAxes::Readout::C, value);
}

DeviceStatus SimBehaviour<ENTRY_device_set_position>::run(int32_t, int32_t axis, double value)
{
    return set_position(axis, SimAxes::Readout::A, value);
}

DeviceStatus SimBehaviour<ENTRY_device_set_position_b>::run(int32_t, int32_t channel, double value)
{
    // The channel is an axis number: it passes the same validity check as the axis in the other
    // entries.
    return set_position(channel, SimAxes::Readout::B, value);
}

DeviceStatus SimBehaviour<ENTRY_device_jog_start>::run(int32_t, int32_t axis, double speed)
{
    SimDeviceLock locked;
    if (!SimAxes::valid(axis))
        return SIM_INVALID_ARGUMENT;
    // The start time goes in with the speed, because the axes are driven by the device's clock:
    // the later stop, busy and position calls each pass their own time.
    locked->axes.jog(locked->clock.now(), axis, speed);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_jog_stop>::run(int32_t, int32_t axis)
{
    SimDeviceLock locked;
    if (!SimAxes::valid(axis))
        return SIM_INVALID_ARGUMENT;
    locked->axes.stop(locked->clock.now(), axis);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_move_relative>::run(int32_t, int32_t axis, double distance)
{
    SimDeviceLock locked;
    if (!SimAxes::valid(axis))
        return SIM_INVALID_ARGUMENT;
    locked->axes.move_relative(locked->clock.now(), axis, distance);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_axis_busy>::run(int32_t, int32_t axis, int32_t* busy)
{
    SimDeviceLock locked;
    // The output is checked along with the axis, so the line below can write without a test of its
    // own.
    if (!SimAxes::valid(axis) || busy == nullptr)
        return SIM_INVALID_ARGUMENT;
    *busy = locked->axes.busy(locked->clock.now(), axis) ? 1 : 0;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_stop_all>::run(int32_t)
{
    SimDeviceLock locked;
    locked->axes.stop_all(locked->clock.now());
    // The program state is brought up to date before running is tested, so a program that has
    // already reached its end isn't reported as stopped by this call.
    locked->update_program();
    // The program's output line appears only if a run was really cut short, while the message
    // about the axes is sent on each call.
    if (locked->running) {
        locked->running = false;
        locked->output("Program stopped");
    }
    locked->message("All axes stopped");
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_display_unit>::run(int32_t, int32_t* unit)
{
    SimDeviceLock locked;
    // This unit is for display only. Positions keep the unit that device_get_value_unit reports,
    // so a caller converts between the two.
    if (unit)
        *unit = locked->display_unit;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_value_unit>::run(int32_t, int32_t* unit)
{
    // The unit is a compile-time constant, so no lock is needed.
    if (unit)
        *unit = VALUE_UNIT;
    return DEVICE_OK;
}
