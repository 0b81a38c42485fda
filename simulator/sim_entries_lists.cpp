// Enumerations of the device's objects, children and entries. Cursor 0 starts; each element's
// handle is the cursor for the next; a non-zero status ends the enumeration.
#include <algorithm>
#include <cstring>

#include "simulator/sim_behaviour.h"
#include "simulator/sim_device.h"
#include "simulator/sim_files.h"
#include "simulator/sim_generic.h"
#include "simulator/sim_text.h"

namespace {

// The first element after cursor (handles ascend) for which matches holds.
template <typename Element, typename Matches>
DeviceStatus next_handle(const std::vector<Element>& elements, uint32_t cursor, uint32_t* next, Matches matches)
{
    // Elements are tested in stored order, so the result is the smallest matching handle only
    // while the vector stays sorted by handle. The test is greater-than, not equality, so a cursor
    // whose element has since been removed still finds its successor: with 0x301 and 0x303 left,
    // cursor 0x302 gives 0x303.
    for (const Element& element : elements)
        if (element.handle > cursor && matches(element)) {
            // A null next turns the call into a plain question of whether another element exists.
            if (next)
                *next = element.handle;
            return DEVICE_OK;
        }
    // At the end *next keeps its old value, so a caller must look at the status before using the
    // handle.
    return SIM_END;
}

// Shared by both object enumerations, so a handle from one is a valid cursor for the other.
DeviceStatus next_object(int32_t kind, uint32_t cursor, uint32_t* next)
{
    SimDeviceLock locked;
    // A kind of -1 takes in every object; other values must equal the object's kind exactly.
    return next_handle(locked->objects, cursor, next,
                       [kind](const SimObject& object) { return kind == -1 || object.kind == kind; });
}

// Works for any record with name and display_text arrays. The record comes by reference so that
// sizeof gives the length of its own arrays, which may differ between record types.
template <typename Record>
void fill_names(Record& record, const std::string& name, const std::string& label)
{
    // Clearing must come first, since it wipes the whole record. Fields the caller doesn't set
    // afterwards then read as zero.
    std::memset(&record, 0, sizeof record);
    sim_write_field(record.name, sizeof record.name, name);
    sim_write_field(record.display_text, sizeof record.display_text, label);
}

// Cuts the folder and then the last extension: "jobs/part.v2.txt" gives "part.v2", and ".setup"
// stays ".setup".
std::string file_stem(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is looked for after the folder is gone, so "a.b/part" gives "part" and isn't cut
    // inside the folder name.
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

DeviceStatus SimBehaviour<ENTRY_device_next_object>::run(int32_t, int32_t kind, uint32_t cursor, uint32_t* next)
{
    return next_object(kind, cursor, next);
}

DeviceStatus SimBehaviour<ENTRY_device_next_object_b>::run(int32_t, int32_t kind, uint32_t cursor, uint32_t* next)
{
    return next_object(kind, cursor, next);
}

DeviceStatus SimBehaviour<ENTRY_device_get_object_info>::run(uint32_t handle, DeviceTextPairRecord* record)
{
    SimDeviceLock locked;
    const SimObject* object = locked->object(handle);
    // An unknown handle and a null record get the same status, and in both cases nothing is
    // written.
    if (object == nullptr || record == nullptr)
        return SIM_INVALID_ARGUMENT;
    fill_names(*record, object->name, object->label);
    record->flags = object->flags;
    record->value = object->id;
    return DEVICE_OK;
}

// Works like device_get_object_info but fills another record layout. Here record->kind carries the
// object's flag, not the kind that the enumerations filter on, and option carries its secondary
// value.
DeviceStatus SimBehaviour<ENTRY_device_get_object_info_b>::run(uint32_t handle, DeviceTextPairRecordC* record)
{
    SimDeviceLock locked;
    const SimObject* object = locked->object(handle);
    if (object == nullptr || record == nullptr)
        return SIM_INVALID_ARGUMENT;
    fill_names(*record, object->name, object->label);
    record->kind = object->flag;
    record->option = static_cast<uint32_t>(object->secondary);
    record->child = object->child;
    record->value = object->id;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_find_object_by_id>::run(int32_t, int32_t id, uint32_t* handle)
{
    SimDeviceLock locked;
    // An id of 0 means that the object has none, so a search for 0 fails even when such objects
    // exist.
    for (const SimObject& object : locked->objects)
        if (object.id != 0 && object.id == id) {
            if (handle)
                *handle = object.handle;
            return DEVICE_OK;
        }
    return SIM_INVALID_ARGUMENT;
}

DeviceStatus SimBehaviour<ENTRY_device_object_get_flag>::run(uint32_t handle, int32_t* flag)
{
    SimDeviceLock locked;
    const SimObject* object = locked->object(handle);
    if (object == nullptr)
        return SIM_INVALID_ARGUMENT;
    if (flag)
        *flag = object->flag;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_object_set_flag>::run(uint32_t handle, int32_t flag)
{
    SimDeviceLock locked;
    SimObject* object = locked->object(handle);
    if (object == nullptr)
        return SIM_INVALID_ARGUMENT;
    // Any non-zero flag is stored as 1, so 5 becomes 1 and the event below carries only 0 or 1.
    object->flag = flag != 0 ? 1 : 0;
    // The object's id is the key of the event, so an object without an id changes silently. Unlike
    // entry 302, this call doesn't save the records; the new flag is written with the next save
    // that another entry makes.
    if (object->id != 0)
        locked->post(SIM_EVENT_SIGNAL, object->id, object->flag);  // the switch's signal light
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_next_child>::run(uint32_t object, uint32_t cursor, uint32_t* next)
{
    SimDeviceLock locked;
    // The children of all objects share one list, and the filter skips those of other objects.
    // With the demo records, object 0x203 gives 0x304, 0x305 and 0x306 in turn, then SIM_END.
    return next_handle(locked->records.children, cursor, next,
                       [object](const SimChild& child) { return child.object == object; });
}

DeviceStatus SimBehaviour<ENTRY_device_get_child_info>::run(uint32_t handle, DeviceTextPairRecordD* record)
{
    SimDeviceLock locked;
    // The null test is part of the match, so a null record runs through the list and ends in the
    // same error as an unknown handle.
    for (const SimChild& child : locked->records.children)
        if (child.handle == handle && record != nullptr) {
            std::memset(record, 0, sizeof *record);
            sim_write_field(record->name, sizeof record->name, child.name);
            sim_write_field(record->second_text, sizeof record->second_text, child.label);
            record->object = child.object;
            record->group = child.group;
            return DEVICE_OK;
        }
    return SIM_INVALID_ARGUMENT;
}

// An entry is listed when it has every flag of the filter; filter 0 lists all.
DeviceStatus SimBehaviour<ENTRY_device_next_entry>::run(int32_t filter, uint32_t cursor, uint32_t* next)
{
    SimDeviceLock locked;
    // The comparison with filter demands all of its bits: filter 6 accepts flags 7 but not flags
    // 4, which a plain non-zero test would let through.
    return next_handle(locked->entry_list(), cursor, next,
                       [filter](const SimDeviceEntry& entry) { return (entry.flags & filter) == filter; });
}

DeviceStatus SimBehaviour<ENTRY_device_get_entry_info>::run(uint32_t handle, DeviceEntryInfo* record)
{
    SimDeviceLock locked;
    const SimDeviceEntry* entry = locked->entry(handle);
    if (entry == nullptr || record == nullptr)
        return SIM_INVALID_ARGUMENT;
    // Zeroing before the texts are written leaves no old bytes of the caller's buffer in the
    // record.
    std::memset(record, 0, sizeof *record);
    sim_write_field(record->path, sizeof record->path, entry->path);
    sim_write_field(record->name, sizeof record->name, entry->name);
    sim_write_field(record->description, sizeof record->description, entry->description);
    sim_write_field(record->label, sizeof record->label, entry->label);
    record->flags = entry->flags;
    record->entry_number = entry->number;
    record->visible = entry->visible;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_entry_item>::run(uint32_t handle, int32_t index, char* text, int32_t size,
    int32_t* value)
{
    SimDeviceLock locked;
    const SimDeviceEntry* entry = locked->entry(handle);
    if (entry == nullptr)
        return SIM_INVALID_ARGUMENT;
    const auto items = sim_entry_items(*entry);
    // Both a negative index and one past the last item give SIM_END, so a caller can count up from
    // 0 until the status changes. The size is cast to signed because a negative index compared
    // with an unsigned size would turn into a huge number.
    if (index < 0 || index >= static_cast<int32_t>(items.size()))
        return SIM_END;
    sim_write_text(text, size, items[index].first);
    if (value)
        *value = items[index].second;
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_get_entry_kind>::run(uint32_t handle, int32_t* kind)
{
    SimDeviceLock locked;
    const SimDeviceEntry* entry = locked->entry(handle);
    if (entry == nullptr)
        return SIM_INVALID_ARGUMENT;
    if (kind)
        *kind = entry->kind;
    return DEVICE_OK;
}

namespace {

// Runs the entry of number as a device does: a message, and an output line the operator sees.
DeviceStatus run_entry(int32_t number, const char* how)
{
    SimDeviceLock locked;
    for (const SimDeviceEntry& entry : locked->entry_list())
        if (entry.number == number) {
            locked->message(how + entry.label);
            locked->output(entry.label + " started");
            return DEVICE_OK;
        }
    return SIM_INVALID_ARGUMENT;
}

}  // namespace

DeviceStatus SimBehaviour<ENTRY_device_select_by_index>::run(int32_t, int32_t number)
{
    return run_entry(number, "Entry selected: ");
}

DeviceStatus SimBehaviour<ENTRY_device_e254_ii>::run(int32_t, int32_t number)
{
    return run_entry(number, "Entry run: ");
}

// Adds the entry that a file describes; its name is the file's name without the extension.
DeviceStatus SimBehaviour<ENTRY_device_e264_s>::run(const char* path)
{
    SimDeviceLock locked;
    // A null path becomes an empty string, so the file check below can refuse it like any other
    // bad path.
    const std::string file = path ? path : "";
    if (!sim_is_file(file))
        return SIM_INVALID_ARGUMENT;
    std::vector<SimDeviceEntry>& entries = locked->entry_list();
    const std::string name = file_stem(file);
    // Names must be unique because entry 266 removes by name. Two files that differ only in folder
    // or extension, such as "a/part.txt" and "b/part.dat", therefore can't both be added.
    if (std::any_of(entries.begin(), entries.end(), [&](const SimDeviceEntry& e) { return e.name == name; }))
        return SIM_INVALID_ARGUMENT;
    // The new entry gets one more than the highest handle and number in use. An empty list gives
    // handle 0x1001 and number 1. Going above the maximum keeps the handles ascending, which
    // next_handle relies on.
    uint32_t handle = 0x1000;
    int32_t number = 0;
    for (const SimDeviceEntry& entry : entries) {
        handle = std::max(handle, entry.handle);
        number = std::max(number, entry.number);
    }
    // A relative path is completed with the current working directory, so the stored path keeps
    // its meaning if that directory changes later.
    const std::string absolute = file[0] == '/' ? file : sim_detail::working_directory() + "/" + file;
    // Both flags are set, so a filter for either one or for the two together lists the entry. The
    // file's stem serves as name and as label.
    entries.push_back({handle + 1, absolute, name, "Added from a file", name,
                       SIM_ENTRY_MENU_FLAG | SIM_ENTRY_ACTION_FLAG, number + 1, 1, 1});
    locked->save_entries();
    return DEVICE_OK;
}

DeviceStatus SimBehaviour<ENTRY_device_e266_s>::run(const char* name)
{
    SimDeviceLock locked;
    std::vector<SimDeviceEntry>& entries = locked->entry_list();
    // The null test sits inside the match, so a null name finds nothing and ends in the error
    // below.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const SimDeviceEntry& e) { return name && e.name == name; });
    if (found == entries.end())
        return SIM_INVALID_ARGUMENT;
    // Later entries move up but keep their handles and numbers, so handles that callers hold stay
    // valid. If the last entry goes, its handle is given out again by the next addition.
    entries.erase(found);
    locked->save_entries();
    return DEVICE_OK;
}
