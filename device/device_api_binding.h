#pragma once

#include <cstring>
#include <new>

#include "device/device_records.h"
#include "script/script_binding.h"

// The device API as a script binding module: the device functions, the record classes and the
// numeric constants of the device interface, all in the namespace table DEVICE_API_NAMESPACE.
constexpr const char* DEVICE_API_NAMESPACE = "dev";
constexpr std::size_t DEVICE_API_CLASS_COUNT = 14;

class DeviceApiLuaBinding : public ScriptBinding {
public:
    DeviceApiLuaBinding();
};

// The one binding object of the process, made on first use.
DeviceApiLuaBinding& device_api_binding();
// Adds the module to the process's binding list unless it is there; true when it was added.
bool device_api_binding_init();

// The fourteen record classes, in their fixed order, and a zero entry after them.
const ScriptClass* device_api_class_list(int& count);

// The collector of every record class: frees the record with the standard deallocation.
void device_record_delete(void** object);
// The accessor of the fields scripts cannot read: the number 0, whatever its arguments.
int device_record_get_unexposed(lua_State* state);

// The record class of Record and a copy of a record pushed as a script object of it (the
// module must be installed in the state).
template <typename Record>
const ScriptClass& device_record_class();

template <typename Record>
void device_push_record(lua_State* state, const Record& record)
{
    void* copy = ::operator new(sizeof(Record));
    std::memcpy(copy, &record, sizeof(Record));
    script_push_object(state, device_record_class<Record>(), copy);
}
