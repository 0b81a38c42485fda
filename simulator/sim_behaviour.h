#pragma once

#include <cstdint>

#include "device/device_entry_numbers.h"
#include "device/device_records.h"
#include "device/device_status.h"

// The entries whose role the device fixes. SimBehaviour<N>::run does entry N's work; every other
// entry only records its call and answers from the presets (simulator/sim_generic.h). The
// signatures are checked against the entry table where the entries are exported.
template <int Number>
struct SimBehaviour {
    // There is no run in the primary template, so a call for an entry without a specialisation
    // fails to compile; generic code has to discard that branch, for instance with if constexpr on
    // DEFINED.
    static constexpr bool DEFINED = false;
};

// params is the whole parenthesised list: the outer parentheses keep its commas from splitting the
// macro arguments, and pasted behind run they become the function's parameter list. The closing
// semicolon comes from the line that uses the macro. Listing a number twice is a compile error, as
// a specialisation can be defined only once. Each specialisation also has to be seen before
// anything instantiates the template for that number. A definition of run is written without
// template <>, because it is a member of a full specialisation.
#define SIM_BEHAVIOUR(number, params)            \
    template <>                                  \
    struct SimBehaviour<number> {                \
        static constexpr bool DEFINED = true;    \
        static DeviceStatus run params;          \
    }

// Session: open, close, callback, folder, items, feature flags, blocks, busy state.
SIM_BEHAVIOUR(ENTRY_device_read_int_block, (int32_t device, int32_t block_number, int32_t* block));
SIM_BEHAVIOUR(ENTRY_device_close, (int32_t device));
// The letters behind an entry's number spell its parameters: i and b are int32_t, h and u are
// uint32_t, d is double and s is text. Letters after "to" are outputs passed by pointer, and an
// output s also brings its buffer size. So e070_i_to_s takes the device, a char buffer and an
// int32_t size.
SIM_BEHAVIOUR(ENTRY_device_e060_ii, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(ENTRY_device_e070_i_to_s, (int32_t device, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(ENTRY_device_e072_i_to_s, (int32_t device, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(ENTRY_device_get_item_text, (int32_t device, int32_t index, char* text, int32_t text_size));
// The length comes back unsigned, while text_size in the call above is signed; a caller that sizes
// its buffer from it has to convert, and has to allow for a terminator if the length leaves it
// out.
SIM_BEHAVIOUR(ENTRY_device_get_item_text_length, (int32_t device, int32_t index, uint32_t* length));
// The flags are 64 bits wide, so a test of a high bit needs a 64-bit mask; shifting a plain int
// would not reach it.
SIM_BEHAVIOUR(ENTRY_device_get_feature_flags, (int32_t device, uint64_t* flags));
SIM_BEHAVIOUR(ENTRY_device_get_path_text, (int32_t device, char* text, int32_t text_size));
// Takes no device and has no output pointer, so the returned DeviceStatus is the only result a
// caller gets.
SIM_BEHAVIOUR(ENTRY_device_open, (const char* folder, int32_t zero));
SIM_BEHAVIOUR(ENTRY_device_set_event_callback, (int32_t device, DeviceEventCallback callback));

// Motion and readouts.
SIM_BEHAVIOUR(ENTRY_device_get_position_b, (int32_t device, int32_t axis, double* value));
// Shares its signature with the b and c variants, so a mix-up between the three still compiles;
// only the entry number tells them apart.
SIM_BEHAVIOUR(ENTRY_device_get_position, (int32_t device, int32_t axis, double* value));
SIM_BEHAVIOUR(ENTRY_device_set_position_b, (int32_t device, int32_t channel, double value));
SIM_BEHAVIOUR(ENTRY_device_set_position, (int32_t device, int32_t axis, double value));
SIM_BEHAVIOUR(ENTRY_device_stop_all, (int32_t device));
SIM_BEHAVIOUR(ENTRY_device_get_position_c, (int32_t device, int32_t axis, double* value));
SIM_BEHAVIOUR(ENTRY_device_get_display_unit, (int32_t device, int32_t* unit));
SIM_BEHAVIOUR(ENTRY_device_get_value_unit, (int32_t device, int32_t* unit));
SIM_BEHAVIOUR(ENTRY_device_move_relative, (int32_t device, int32_t axis, double distance));
SIM_BEHAVIOUR(ENTRY_device_get_axis_busy, (int32_t device, int32_t axis, int32_t* busy));
// The third argument is a speed, whereas move_relative takes a distance in the same place and with
// the same type, so the compiler cannot catch a swap of the two.
SIM_BEHAVIOUR(ENTRY_device_jog_start, (int32_t device, int32_t axis, double speed));
SIM_BEHAVIOUR(ENTRY_device_jog_stop, (int32_t device, int32_t axis));

// Parameters by number, tool records, the table kind and the halving flag.
SIM_BEHAVIOUR(ENTRY_device_e073_i_to_i, (int32_t device, int32_t* flag));
SIM_BEHAVIOUR(ENTRY_device_e091_i_to_i, (int32_t device, int32_t* kind));
SIM_BEHAVIOUR(ENTRY_device_e094_ii_to_d, (int32_t device, int32_t number, double* value));
SIM_BEHAVIOUR(ENTRY_device_e132_iid, (int32_t device, int32_t number, double value));
// field comes before record. Both are int32_t, so exchanged arguments compile and address another
// value; e386 keeps the same order for writing.
SIM_BEHAVIOUR(ENTRY_device_e352_iii_to_d, (int32_t device, int32_t field, int32_t record, double* value));
// The text pair, e353 and e387, takes only a record number and no field.
SIM_BEHAVIOUR(ENTRY_device_e353_ii_to_s, (int32_t device, int32_t record, char* text, int32_t text_size));
SIM_BEHAVIOUR(ENTRY_device_e386_iiid, (int32_t device, int32_t field, int32_t record, double value));
SIM_BEHAVIOUR(ENTRY_device_e387_iis, (int32_t device, int32_t record, const char* text));

// Text queues, state and settings.
SIM_BEHAVIOUR(ENTRY_device_read_output_line, (int32_t device, char* text, int32_t text_size));
SIM_BEHAVIOUR(ENTRY_device_read_message, (int32_t device, char* text, int32_t text_size));
SIM_BEHAVIOUR(ENTRY_device_get_state_code, (int32_t device, int32_t* code));
SIM_BEHAVIOUR(ENTRY_device_get_state_text, (int32_t device, int32_t code, char* text, int32_t text_size));
// default_value comes last, behind the output pointer, and has the type of the value read, so each
// of the three readers needs a default of its own type.
SIM_BEHAVIOUR(ENTRY_device_read_setting_double, (int32_t device, const char* section, const char* key, double* value,
    double default_value));
SIM_BEHAVIOUR(ENTRY_device_read_setting_int, (int32_t device, const char* section, const char* key, int32_t* value,
    int32_t default_value));
// Here the buffer size stands between the output and the default, unlike in the two numeric
// readers.
SIM_BEHAVIOUR(ENTRY_device_read_setting_text, (int32_t device, const char* section, const char* key, char* value,
    int32_t value_size,
                    const char* default_value));
// The writers take section and key in the same order as the readers, so one pair of constants,
// such as COLOUR_SECTION with an element of COLOUR_KEYS, serves both directions.
SIM_BEHAVIOUR(ENTRY_device_write_setting_double, (int32_t device, const char* section, const char* key, double value));
SIM_BEHAVIOUR(ENTRY_device_write_setting_int, (int32_t device, const char* section, const char* key, int32_t value));
SIM_BEHAVIOUR(ENTRY_device_write_setting_text, (int32_t device, const char* section, const char* key,
    const char* value));
// A command line: the device answers on its output lines.
SIM_BEHAVIOUR(ENTRY_device_e117_is, (int32_t device, const char* command));
// The file types the device imports, each followed by the type separator.
SIM_BEHAVIOUR(ENTRY_device_e301_h_to_s, (uint32_t device, char* text, int32_t text_size));

// The loaded file, its rows and the program run.
SIM_BEHAVIOUR(ENTRY_device_e053_i, (int32_t device));
SIM_BEHAVIOUR(ENTRY_device_e057_i, (int32_t device));
SIM_BEHAVIOUR(ENTRY_device_e059_ii, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(ENTRY_device_e076_i_to_s, (int32_t device, char* out1, int32_t out1_size));
// Takes one more int32_t than e076 ahead of the buffer; the two are not interchangeable although
// both return text.
SIM_BEHAVIOUR(ENTRY_device_e077_ii_to_s, (int32_t device, int32_t in2, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(ENTRY_device_e078_i_to_i, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(ENTRY_device_e079_i_to_i, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(ENTRY_device_e109_i_to_i, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(ENTRY_device_e111_is, (int32_t device, const char* in2));
SIM_BEHAVIOUR(ENTRY_device_e121_i, (int32_t device));
SIM_BEHAVIOUR(ENTRY_device_e126_id, (int32_t device, double in2));

// Enumerations: objects, children, entries.
SIM_BEHAVIOUR(ENTRY_device_get_object_info, (uint32_t object, DeviceTextPairRecord* record));
SIM_BEHAVIOUR(ENTRY_device_next_object, (int32_t device, int32_t kind, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(ENTRY_device_get_child_info, (uint32_t child, DeviceTextPairRecordD* record));
SIM_BEHAVIOUR(ENTRY_device_next_child, (uint32_t object, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(ENTRY_device_select_by_index, (int32_t device, int32_t index));
// The action of an entry by its number: the device says on its output lines that it runs it.
SIM_BEHAVIOUR(ENTRY_device_e254_ii, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(ENTRY_device_get_entry_info, (uint32_t entry, DeviceEntryInfo* record));
SIM_BEHAVIOUR(ENTRY_device_get_entry_item, (uint32_t entry, int32_t index, char* text, int32_t text_size,
    int32_t* value));
SIM_BEHAVIOUR(ENTRY_device_next_entry, (int32_t kind_filter, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(ENTRY_device_get_entry_kind, (uint32_t entry, int32_t* kind));
SIM_BEHAVIOUR(ENTRY_device_e264_s, (const char* in1));
SIM_BEHAVIOUR(ENTRY_device_e266_s, (const char* in1));
SIM_BEHAVIOUR(ENTRY_device_find_object_by_id, (int32_t device, int32_t id, uint32_t* handle));
SIM_BEHAVIOUR(ENTRY_device_get_object_info_b, (uint32_t object, DeviceTextPairRecordC* record));
SIM_BEHAVIOUR(ENTRY_device_next_object_b, (int32_t device, int32_t kind, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(ENTRY_device_object_get_flag, (uint32_t object, int32_t* flag));
SIM_BEHAVIOUR(ENTRY_device_object_set_flag, (uint32_t object, int32_t flag));

// The settings dialog's records: slots, items, linked children, the row table and the colours.
SIM_BEHAVIOUR(ENTRY_device_set_item_flag, (int32_t device, int32_t item, int32_t flag));
SIM_BEHAVIOUR(ENTRY_device_e030_iii, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(ENTRY_device_prepare_item, (int32_t device, int32_t item));
SIM_BEHAVIOUR(ENTRY_device_e033_iii, (int32_t device, int32_t in2, int32_t in3));
// The b parameter is an int32_t, as it is in e043, e346 and e377; declaring it bool would change
// the signature.
SIM_BEHAVIOUR(ENTRY_device_e034_iib, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e035_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e036_iii, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e037_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e043_iib, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e044_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e045_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e046_iii, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e049_ii, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(ENTRY_device_e158_is_to_u, (int32_t device, const char* in2, uint32_t* out1));
// Fills the record that slot_field_texts turns into field texts; velocity and acceleration in it
// are still multiplied by the scale.
SIM_BEHAVIOUR(ENTRY_device_read_slot_record, (int32_t device, int32_t slot, DeviceSlotRecord* record));
// Takes the whole record through a const pointer, so changing one field means reading the record,
// altering that field and writing everything back.
SIM_BEHAVIOUR(ENTRY_device_write_slot_record, (int32_t device, int32_t slot, const DeviceSlotRecord* record));
SIM_BEHAVIOUR(ENTRY_device_e302_hi, (uint32_t in1, int32_t in2));
// Two uint32_t handles in a row: swapped arguments compile, so their order needs care.
SIM_BEHAVIOUR(ENTRY_device_e308_hh, (uint32_t in1, uint32_t in2));
SIM_BEHAVIOUR(ENTRY_device_e309_hi, (uint32_t in1, int32_t in2));
SIM_BEHAVIOUR(ENTRY_device_e311_h, (uint32_t in1));
SIM_BEHAVIOUR(ENTRY_device_e317_ii_to_d, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(ENTRY_device_e320_ii_to_d, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(ENTRY_device_e322_ii_to_d, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(ENTRY_device_e323_ii_to_d, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(ENTRY_device_e324_ii_to_d, (int32_t device, int32_t in2, double* out1));
// Has no in2, unlike the ii_to_d entries above it; the device alone selects the value.
SIM_BEHAVIOUR(ENTRY_device_e326_i_to_d, (int32_t device, double* out1));
SIM_BEHAVIOUR(ENTRY_device_e329_ii_to_i, (int32_t device, int32_t in2, int32_t* out1));
SIM_BEHAVIOUR(ENTRY_device_e334_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e336_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e339_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e340_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e341_iid, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(ENTRY_device_e346_iib, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e363_i_to_uu, (int32_t device, uint32_t* out1, uint32_t* out2));
SIM_BEHAVIOUR(ENTRY_device_e364_i_to_uu, (int32_t device, uint32_t* out1, uint32_t* out2));
SIM_BEHAVIOUR(ENTRY_device_e365_i_to_i, (int32_t device, int32_t* out1));
// Four outputs of one type, told apart by position alone; e379 takes four uint32_t inputs in the
// same manner.
SIM_BEHAVIOUR(ENTRY_device_e371_i_to_uuuu, (int32_t device, uint32_t* out1, uint32_t* out2, uint32_t* out3,
    uint32_t* out4));
SIM_BEHAVIOUR(ENTRY_device_e375_iuu, (int32_t device, uint32_t in2, uint32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e376_iuu, (int32_t device, uint32_t in2, uint32_t in3));
SIM_BEHAVIOUR(ENTRY_device_e377_ib, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(ENTRY_device_e379_iuuuu, (int32_t device, uint32_t in2, uint32_t in3, uint32_t in4, uint32_t in5));

#undef SIM_BEHAVIOUR
