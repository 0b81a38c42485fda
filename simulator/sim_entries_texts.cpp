// The text queues, the state and the settings.
#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_text.h"

namespace {

// The queue comes as a pointer to member, so that it is looked up in the device only once the lock
// is held; output lines and messages share this one body.
DeviceStatus drain(std::deque<std::string> SimDevice::*queue, char* text, int32_t size)
{
    SimDeviceLock locked;
    std::deque<std::string>& lines = (*locked).*queue;
    // An empty queue is reported by the status alone; text is not written.
    if (lines.empty())
        return SIM_END;
    // The copy comes first because pop_front() destroys the line. The line goes whatever size was,
    // so a second call with a larger buffer gets the next line, not this one again.
    sim_write_text(text, size, lines.front());
    lines.pop_front();
    return DEVICE_OK;
}

std::string text_of(const char* text)
{
    // A std::string must not be built from a null pointer, so null counts as an empty text.
    return text ? std::string(text) : std::string();
}

std::optional<std::string> stored(const char* section, const char* key)
{
    // The lock covers just the read; the caller gets its own copy and parses it unlocked.
    SimDeviceLock locked;
    return locked->settings.read(text_of(section), text_of(key));
}

void store(const char* section, const char* key, const std::string& value)
{
    SimDeviceLock locked;
    locked->settings.write(text_of(section), text_of(key), value);
}

}  // namespace

DeviceStatus SimBehaviour<ENTRY_device_read_output_line>::run(int32_t, char* text, int32_t size)
{
    return drain(&SimDevice::output_lines, text, size);
}

DeviceStatus SimBehaviour<ENTRY_device_read_message>::run(int32_t, char* text, int32_t size)
{
    return drain(&SimDevice::messages, text, size);
}

DeviceStatus SimBehaviour<ENTRY_device_get_state_code>::run(int32_t, int32_t* code)
{
    SimDeviceLock locked;
    // Null is accepted here and still gives DEVICE_OK.
    if (code)
        *code = locked->state_code();
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_state_text>::run(int32_t, int32_t code, char* text, int32_t size)
{
    SimDeviceLock locked;
    sim_write_text(text, size, locked->state_text(code));
    return DEVICE_OK;
}

// A stored value that does not read as the type asked for gives the default, as a missing one.
DeviceStatus SimBehaviour<ENTRY_device_read_setting_double>::run(int32_t, const char* section, const char* key,
    double* value, double fallback)
{
    // Starts as the fallback, because the outcome of the parse is not looked at: with a fallback
    // of 2.5, a missing key leaves 2.5.
    double result = fallback;
    if (const std::optional<std::string> text = stored(section, key))
        sim_parse_double(*text, result);
    if (value)
        *value = result;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_read_setting_int>::run(int32_t, const char* section, const char* key,
    int32_t* value, int32_t fallback)
{
    int32_t result = fallback;
    if (const std::optional<std::string> text = stored(section, key))
        sim_parse_int(*text, result);
    if (value)
        *value = result;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_read_setting_text>::run(int32_t, const char* section, const char* key,
    char* value, int32_t size,
                                    const char* fallback)
{
    const std::optional<std::string> text = stored(section, key);
    // The choice depends on whether stored() returned a text, not on what it holds: an empty one
    // is handed out instead of the fallback.
    sim_write_text(value, size, text ? *text : text_of(fallback));
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_write_setting_double>::run(int32_t, const char* section, const char* key,
    double value)
{
    store(section, key, sim_format_double(value));
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_write_setting_int>::run(int32_t, const char* section, const char* key,
    int32_t value)
{
    // Numbers are stored as text, so 12 goes in as "12" and the int entry parses it back.
    store(section, key, std::to_string(value));
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_write_setting_text>::run(int32_t, const char* section, const char* key,
    const char* value)
{
    store(section, key, text_of(value));
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e117_is>::run(int32_t, const char* command)
{
    SimDeviceLock locked;
    // The command is echoed, not interpreted: "abc" gives "> abc" and then "ok". Both are put out
    // under one lock, so that another thread taking it cannot get between them.
    locked->output("> " + text_of(command));
    locked->output("ok");
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e301_h_to_s>::run(uint32_t, char* text, int32_t size)
{
    sim_write_text(text, size, SIM_IMPORT_FILE_TYPES);
    return DEVICE_OK;
}
