// Parameters by number, the tool records, the table kind and the halving flag.
#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_text.h"

DeviceStatus SimBehaviour<ENTRY_device_e073_i_to_i>::run(int32_t, int32_t* flag)
{
    // The device tables are reached through locked, which holds the lock until the function
    // returns.
    SimDeviceLock locked;
    if (flag == nullptr)
        return SIM_INVALID_ARGUMENT;
    *flag = locked->tables.diameter_mode;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e091_i_to_i>::run(int32_t, int32_t* kind)
{
    SimDeviceLock locked;
    if (kind == nullptr)
        return SIM_INVALID_ARGUMENT;
    *kind = locked->tables.kind;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e094_ii_to_d>::run(int32_t, int32_t number, double* value)
{
    SimDeviceLock locked;
    if (value == nullptr || !SimTables::is_parameter(number))
        return SIM_INVALID_ARGUMENT;
    // find() rather than operator[] keeps a read from adding an entry. A valid number that nobody
    // wrote gives 0.0 with DEVICE_OK, not an error.
    const auto found = locked->tables.parameters.find(number);
    *value = found == locked->tables.parameters.end() ? 0.0 : found->second;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e132_iid>::run(int32_t, int32_t number, double value)
{
    SimDeviceLock locked;
    if (!SimTables::is_parameter(number))
        return SIM_INVALID_ARGUMENT;
    // Adds the entry on the first write and overwrites it later. The event below is posted even
    // when the value stays the same.
    locked->tables.parameters[number] = value;
    locked->post(SIM_EVENT_PARAMETER, number);  // whoever wrote it, an open table shows it
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e352_iii_to_d>::run(int32_t, int32_t field, int32_t record, double* value)
{
    SimDeviceLock locked;
    if (value == nullptr || !SimTables::is_field(field) || !SimTables::is_record(record))
        return SIM_INVALID_ARGUMENT;
    // The key is {record, field} although the arguments come field first: field 2 of record 5 is
    // looked up as {5, 2}. The e386 entry must build it in the same order, or its values would not
    // be found here.
    const auto found = locked->tables.record_fields.find({record, field});
    *value = found == locked->tables.record_fields.end() ? 0.0 : found->second;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e353_ii_to_s>::run(int32_t, int32_t record, char* text, int32_t text_size)
{
    SimDeviceLock locked;
    if (!SimTables::is_record(record))
        return SIM_INVALID_ARGUMENT;
    const auto found = locked->tables.record_texts.find(record);
    sim_write_text(text, text_size, found == locked->tables.record_texts.end() ? std::string() : found->second);
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e386_iiid>::run(int32_t, int32_t field, int32_t record, double value)
{
    SimDeviceLock locked;
    if (!SimTables::is_field(field) || !SimTables::is_record(record))
        return SIM_INVALID_ARGUMENT;
    // Unlike the parameter write, this one posts no event.
    locked->tables.record_fields[{record, field}] = value;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e387_iis>::run(int32_t, int32_t record, const char* text)
{
    SimDeviceLock locked;
    // Null is refused, but an empty text is accepted and then reads like a record that has none.
    if (!SimTables::is_record(record) || text == nullptr)
        return SIM_INVALID_ARGUMENT;
    // One char more than the limit, for the terminating zero that the assignment from kept relies
    // on.
    char kept[SimTables::RECORD_TEXT_LIMIT + 1];
    sim_write_text(kept, sizeof kept, text);  // what a 1024-byte record text can hold
    locked->tables.record_texts[record] = kept;
    return DEVICE_OK;
}
