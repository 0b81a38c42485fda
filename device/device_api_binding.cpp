/*
 * Exposes the device's records, functions and constants to Lua scripts. A readable record field
 * becomes a script method: read_field gets the record from argument 1 and push_field turns the
 * member into a Lua value. One macro list ties record types, method tables and type id slots
 * together, so a record type leads to its class entry at compile time. The constructor of the
 * binding gathers classes, constants and functions, and device_api_binding_init registers that one
 * object.
 */
#include "device/device_api_binding.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "device/device_api_constants.h"
#include "device/device_script_functions.h"
#include "script/script_arguments.h"

namespace {

// The C++ type of a member does not settle its script form: int32_t serves INT and FLAG, uint32_t
// serves UNSIGNED and POINTER. Only TEXT, POINTER and FLAG are tested below; the other kinds take
// the else branch of their type.
enum class FieldKind { TEXT, TEXT_UP_TO_ZERO, INT, UNSIGNED, DOUBLE, FLAG, POINTER };

// The member's type picks the branch at compile time and kind chooses within it: an int32_t of 5
// is pushed as true for FLAG and as 5 for INT.
template <typename Value>
void push_field(lua_State* state, const Value& value, FieldKind kind)
{
    // Value is deduced through a reference, so a char array keeps its array type and sizeof gives
    // the field's length, not a pointer's.
    if constexpr (std::is_array_v<Value>) {
        // With TEXT a short name followed by zeros reaches the script at full field length, so it
        // does not compare equal to the bare name.
        if (kind == FieldKind::TEXT)
            lua_pushlstring(state, value, sizeof value);  // push the whole field, zeros included
        else
            lua_pushlstring(state, value, device_field_text(value).size());  // push the text
    } else if constexpr (std::is_same_v<Value, double>) {
        lua_pushnumber(state, value);  // push the double
    } else if constexpr (std::is_same_v<Value, uint32_t>) {
        // The 32-bit value is widened before the cast to a pointer, which leaves the upper half
        // zero on a 64-bit build. Light userdata is a plain value that Lua never frees.
        if (kind == FieldKind::POINTER)
            lua_pushlightuserdata(state, reinterpret_cast<void*>(static_cast<uintptr_t>(value)));  // push the pointer value
        else
            lua_pushnumber(state, value);  // push 0 to 4294967295
    } else {
        // A member of another type stops the build here instead of being converted unnoticed.
        static_assert(std::is_same_v<Value, int32_t>);
        if (kind == FieldKind::FLAG)
            lua_pushboolean(state, value != 0);  // push the truth value
        else
            lua_pushnumber(state, value);  // push the number
    }
}

// Each field gets its own instantiation, so the table entry is a plain function that needs no
// upvalue to know its member.
template <typename Record, auto Member, FieldKind Kind>
int read_field(lua_State* state)
{
    const auto* record = static_cast<const Record*>(script_get_object(state, 1, device_record_class<Record>()));
    push_field(state, record->*Member, Kind);
    return 1;
}

// The twelve unsigned values of DeviceTextPairRecordD, one per call; argument 2 is the index.
int read_child_value(lua_State* state)
{
    const auto* record =
        static_cast<const DeviceTextPairRecordD*>(script_get_object(state, 1, device_record_class<DeviceTextPairRecordD>()));
    // The fraction is dropped before the range test: 11.9 reads element 11, 12 is refused, and
    // -0.5 becomes negative zero and reads element 0.
    const double index = std::trunc(script_get_number(state, 2));
    // The test comes before the cast to int, which is undefined for a double out of int's range.
    // The access below relies on script_argument_error not returning.
    if (!(index >= 0 && index < 12))  // also refuses NaN
        script_argument_error(state, 2, "index from 0 to 11");
    lua_pushnumber(state, record->values[static_cast<int>(index)]);  // push the element
    return 1;
}

// The member's own name becomes the script method's name, so renaming a record member changes what
// scripts must call. The comma is part of the macro, hence no separators in the tables.
#define FIELD(record, member, kind) {#member, script_boundary<read_field<record, &record::member, FieldKind::kind>>},
// Keeps the field's name callable from scripts, but the method yields 0 without looking at the
// record.
#define UNEXPOSED(member) {#member, device_record_get_unexposed},

const ScriptFunction VALUE_RECORD_E_METHODS[] = {
    UNEXPOSED(opaque)
    FIELD(DeviceValueRecordE, value_a, DOUBLE) FIELD(DeviceValueRecordE, value_b, DOUBLE)
    FIELD(DeviceValueRecordE, int_a, INT) FIELD(DeviceValueRecordE, flag_a, FLAG)
    FIELD(DeviceValueRecordE, flag_b, FLAG) FIELD(DeviceValueRecordE, int_b, INT)
    FIELD(DeviceValueRecordE, int_c, INT) FIELD(DeviceValueRecordE, int_d, INT)
};
const ScriptFunction VALUE_RECORD_D_METHODS[] = {
    FIELD(DeviceValueRecordD, flag_a, FLAG) FIELD(DeviceValueRecordD, flag_b, FLAG)
    FIELD(DeviceValueRecordD, flag_c, FLAG) FIELD(DeviceValueRecordD, flag_d, FLAG)
    FIELD(DeviceValueRecordD, int_a, INT) FIELD(DeviceValueRecordD, flag_e, FLAG)
    FIELD(DeviceValueRecordD, flag_f, FLAG) FIELD(DeviceValueRecordD, flag_g, FLAG)
    FIELD(DeviceValueRecordD, value_a, DOUBLE) FIELD(DeviceValueRecordD, value_b, DOUBLE)
    FIELD(DeviceValueRecordD, flag_h, FLAG) FIELD(DeviceValueRecordD, flag_i, FLAG)
    FIELD(DeviceValueRecordD, value_c, DOUBLE) FIELD(DeviceValueRecordD, value_d, DOUBLE)
    FIELD(DeviceValueRecordD, int_b, INT) FIELD(DeviceValueRecordD, int_c, INT)
    FIELD(DeviceValueRecordD, value_e, DOUBLE) FIELD(DeviceValueRecordD, value_f, DOUBLE)
    FIELD(DeviceValueRecordD, flag_j, FLAG) FIELD(DeviceValueRecordD, flag_k, FLAG)
    UNEXPOSED(opaque)
};
const ScriptFunction TEXT_PAIR_RECORD_METHODS[] = {
    FIELD(DeviceTextPairRecord, name, TEXT) FIELD(DeviceTextPairRecord, display_text, TEXT)
    FIELD(DeviceTextPairRecord, flags, INT) FIELD(DeviceTextPairRecord, value, INT)
};
const ScriptFunction LARGE_RECORD_A_METHODS[] = {
    UNEXPOSED(opaque_a) UNEXPOSED(opaque_b) UNEXPOSED(opaque_c) UNEXPOSED(opaque_d)
    FIELD(DeviceLargeRecordA, value_a, DOUBLE) FIELD(DeviceLargeRecordA, int_a, INT)
    FIELD(DeviceLargeRecordA, unsigned_a, UNSIGNED) FIELD(DeviceLargeRecordA, int_b, INT)
};
// The values entry is written out because read_child_value takes an index, which read_field has no
// way to accept.
const ScriptFunction TEXT_PAIR_RECORD_D_METHODS[] = {
    FIELD(DeviceTextPairRecordD, name, TEXT) FIELD(DeviceTextPairRecordD, second_text, TEXT)
    FIELD(DeviceTextPairRecordD, value, INT) FIELD(DeviceTextPairRecordD, object, UNSIGNED)
    {"values", script_boundary<read_child_value>},
    FIELD(DeviceTextPairRecordD, pointer, POINTER) FIELD(DeviceTextPairRecordD, group, INT)
};
const ScriptFunction VALUE_RECORD_A_METHODS[] = {
    FIELD(DeviceValueRecordA, value_a, DOUBLE) FIELD(DeviceValueRecordA, value_b, DOUBLE)
    FIELD(DeviceValueRecordA, value_c, DOUBLE) FIELD(DeviceValueRecordA, flag_a, FLAG)
    FIELD(DeviceValueRecordA, value_d, DOUBLE) FIELD(DeviceValueRecordA, value_e, DOUBLE)
    FIELD(DeviceValueRecordA, int_a, INT) FIELD(DeviceValueRecordA, flag_b, FLAG)
    FIELD(DeviceValueRecordA, int_b, INT) FIELD(DeviceValueRecordA, int_c, INT)
    FIELD(DeviceValueRecordA, flag_c, FLAG) FIELD(DeviceValueRecordA, flag_d, FLAG)
    FIELD(DeviceValueRecordA, int_d, INT) FIELD(DeviceValueRecordA, int_e, INT)
};
const ScriptFunction VALUE_RECORD_B_METHODS[] = {
    FIELD(DeviceValueRecordB, flag_a, FLAG) FIELD(DeviceValueRecordB, int_a, INT)
    FIELD(DeviceValueRecordB, value_a, DOUBLE) FIELD(DeviceValueRecordB, int_b, INT)
    FIELD(DeviceValueRecordB, value_b, DOUBLE) FIELD(DeviceValueRecordB, int_c, INT)
    FIELD(DeviceValueRecordB, value_c, DOUBLE) FIELD(DeviceValueRecordB, int_d, INT)
    FIELD(DeviceValueRecordB, value_d, DOUBLE) FIELD(DeviceValueRecordB, int_e, INT)
    FIELD(DeviceValueRecordB, int_f, INT) FIELD(DeviceValueRecordB, flag_b, FLAG)
    FIELD(DeviceValueRecordB, flag_c, FLAG)
};
const ScriptFunction VALUE_RECORD_C_METHODS[] = {
    FIELD(DeviceValueRecordC, int_a, INT) FIELD(DeviceValueRecordC, int_b, INT)
    FIELD(DeviceValueRecordC, value_a, DOUBLE) FIELD(DeviceValueRecordC, value_b, DOUBLE)
    FIELD(DeviceValueRecordC, value_c, DOUBLE) FIELD(DeviceValueRecordC, int_c, INT)
    FIELD(DeviceValueRecordC, int_d, INT) FIELD(DeviceValueRecordC, int_e, INT)
    FIELD(DeviceValueRecordC, value_d, DOUBLE) FIELD(DeviceValueRecordC, value_e, DOUBLE)
    FIELD(DeviceValueRecordC, value_f, DOUBLE) FIELD(DeviceValueRecordC, value_g, DOUBLE)
    FIELD(DeviceValueRecordC, value_h, DOUBLE) FIELD(DeviceValueRecordC, value_i, DOUBLE)
};
const ScriptFunction ENTRY_INFO_METHODS[] = {
    FIELD(DeviceEntryInfo, path, TEXT) FIELD(DeviceEntryInfo, name, TEXT)
    FIELD(DeviceEntryInfo, description, TEXT) FIELD(DeviceEntryInfo, label, TEXT)
    FIELD(DeviceEntryInfo, flags, INT) FIELD(DeviceEntryInfo, entry_number, INT)
    FIELD(DeviceEntryInfo, visible, FLAG)
};
const ScriptFunction LARGE_RECORD_B_METHODS[] = {
    UNEXPOSED(opaque_a) UNEXPOSED(opaque_b) FIELD(DeviceLargeRecordB, value_a, DOUBLE)
};
// The texts here use TEXT_UP_TO_ZERO, unlike those of the other tables, so scripts get them
// without the rest of the field.
const ScriptFunction TEXT_PAIR_RECORD_C_METHODS[] = {
    FIELD(DeviceTextPairRecordC, name, TEXT_UP_TO_ZERO) FIELD(DeviceTextPairRecordC, display_text, TEXT_UP_TO_ZERO)
    FIELD(DeviceTextPairRecordC, kind, INT) FIELD(DeviceTextPairRecordC, option, UNSIGNED)
    FIELD(DeviceTextPairRecordC, child, POINTER) FIELD(DeviceTextPairRecordC, value, INT)
};
const ScriptFunction TEXT_PAIR_RECORD_B_METHODS[] = {
    FIELD(DeviceTextPairRecordB, name, TEXT) FIELD(DeviceTextPairRecordB, display_text, TEXT)
    FIELD(DeviceTextPairRecordB, value_a, INT) FIELD(DeviceTextPairRecordB, value_b, INT)
    FIELD(DeviceTextPairRecordB, value_c, UNSIGNED) FIELD(DeviceTextPairRecordB, value_d, INT)
};
const ScriptFunction LARGE_RECORD_D_METHODS[] = {
    UNEXPOSED(opaque_a) UNEXPOSED(opaque_b) UNEXPOSED(opaque_c)
    FIELD(DeviceLargeRecordD, value_a, DOUBLE) FIELD(DeviceLargeRecordD, value_b, DOUBLE)
    UNEXPOSED(opaque_d) UNEXPOSED(opaque_e)
    FIELD(DeviceLargeRecordD, int_a, INT) FIELD(DeviceLargeRecordD, value_c, DOUBLE)
    FIELD(DeviceLargeRecordD, value_d, DOUBLE)
};
const ScriptFunction LARGE_RECORD_C_METHODS[] = {
    UNEXPOSED(opaque_a) UNEXPOSED(opaque_b) FIELD(DeviceLargeRecordC, value_a, DOUBLE)
};

#undef FIELD
#undef UNEXPOSED

// The class order is fixed; RecordPlace gives each record type its place in it.
template <typename Record> struct RecordPlace;
// The single list of record classes, expanded three times below: for places, class entries and
// instantiations. Places must count up from 0 in listing order, because the class array is filled
// by order but read by place; swapping two items without renumbering them would give records the
// wrong class. A new class also needs a larger DEVICE_API_CLASS_COUNT.
#define DEVICE_RECORD_CLASSES(X)                                                                       \
    X(0, DeviceValueRecordE, VALUE_RECORD_E_METHODS) X(1, DeviceValueRecordD, VALUE_RECORD_D_METHODS)  \
    X(2, DeviceTextPairRecord, TEXT_PAIR_RECORD_METHODS) X(3, DeviceLargeRecordA, LARGE_RECORD_A_METHODS) \
    X(4, DeviceTextPairRecordD, TEXT_PAIR_RECORD_D_METHODS) X(5, DeviceValueRecordA, VALUE_RECORD_A_METHODS) \
    X(6, DeviceValueRecordB, VALUE_RECORD_B_METHODS) X(7, DeviceValueRecordC, VALUE_RECORD_C_METHODS)  \
    X(8, DeviceEntryInfo, ENTRY_INFO_METHODS) X(9, DeviceLargeRecordB, LARGE_RECORD_B_METHODS)        \
    X(10, DeviceTextPairRecordC, TEXT_PAIR_RECORD_C_METHODS) X(11, DeviceTextPairRecordB, TEXT_PAIR_RECORD_B_METHODS) \
    X(12, DeviceLargeRecordD, LARGE_RECORD_D_METHODS) X(13, DeviceLargeRecordC, LARGE_RECORD_C_METHODS)
// The general RecordPlace has no definition, so asking for the class of an unlisted record type
// fails to compile.
#define DEVICE_RECORD_PLACE(place, record, methods) \
    template <> struct RecordPlace<record> { static constexpr int value = place; };
DEVICE_RECORD_CLASSES(DEVICE_RECORD_PLACE)
#undef DEVICE_RECORD_PLACE

int record_type_ids[DEVICE_API_CLASS_COUNT];

// The method count comes from the array itself: ENTRY_INFO_METHODS gives 7. The id is held by
// pointer, so it can be written although the class list is const.
#define DEVICE_RECORD_CLASS(place, record, methods) \
    {#record, methods, sizeof(methods) / sizeof(methods[0]), &record_type_ids[place], device_record_delete},
// Holds 15 elements for 14 classes; the closing zero entry is not part of the count that
// device_api_class_list reports.
const ScriptClass DEVICE_API_CLASS_LIST[DEVICE_API_CLASS_COUNT + 1] = {
    DEVICE_RECORD_CLASSES(DEVICE_RECORD_CLASS)
    {nullptr, nullptr, 0, nullptr, nullptr},
};
#undef DEVICE_RECORD_CLASS

}  // namespace

// Defined here and not in the header because RecordPlace and the class list are local to this
// file.
template <typename Record>
const ScriptClass& device_record_class()
{
    return DEVICE_API_CLASS_LIST[RecordPlace<Record>::value];
}

// These explicit instantiations let other files link device_push_record, which calls
// device_record_class, for each listed record type.
#define DEVICE_RECORD_INSTANCE(place, record, methods) template const ScriptClass& device_record_class<record>();
DEVICE_RECORD_CLASSES(DEVICE_RECORD_INSTANCE)
#undef DEVICE_RECORD_INSTANCE

const ScriptClass* device_api_class_list(int& count)
{
    count = static_cast<int>(DEVICE_API_CLASS_COUNT);
    return DEVICE_API_CLASS_LIST;
}

// Matches the ::operator new in device_push_record. No destructor runs, which suits records copied
// as raw bytes. Clearing the pointer makes a second call harmless, since deleting null does
// nothing.
void device_record_delete(void** object)
{
    ::operator delete(*object);
    *object = nullptr;
}

int device_record_get_unexposed(lua_State* state)
{
    // One result is left on the stack, as with a readable field, so a script can use the call in
    // the same way.
    lua_pushinteger(state, 0);  // push 0
    return 1;
}

DeviceApiLuaBinding::DeviceApiLuaBinding()
{
    // The namespace text serves as both names.
    set_names(DEVICE_API_NAMESPACE, DEVICE_API_NAMESPACE);
    int class_count = 0;
    const ScriptClass* classes = device_api_class_list(class_count);
    set_classes(classes, static_cast<std::size_t>(class_count));
    const std::vector<ScriptConstant>& constants = device_api_constants();
    // Only a pointer and a size are passed on; the constants live in a function static that is
    // never changed, so the pointer stays valid.
    set_constants(constants.data(), constants.size());
    const std::vector<ScriptFunction>& functions = device_script_functions();
    set_functions(functions.data(), functions.size());
    // Runs last, once names, classes, constants and functions are all set.
    init_binding();
}

DeviceApiLuaBinding& device_api_binding()
{
    // Built on the first call, so the constants and functions are gathered only when needed, not
    // during static initialisation. The language makes this first construction safe across
    // threads.
    static DeviceApiLuaBinding binding;
    return binding;
}

bool device_api_binding_init()
{
    // May be called repeatedly, as the benchmark does once per run; the binding object is the same
    // each time.
    return script_register_binding(device_api_binding());
}
