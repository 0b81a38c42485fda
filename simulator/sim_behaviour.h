#pragma once

#include <cstdint>

#include "device/device_records.h"
#include "device/device_status.h"

// The entries whose role the device fixes. SimBehaviour<N>::run does entry N's work; every other
// entry only records its call and answers from the presets (simulator/sim_generic.h). The
// signatures are checked against the entry table where the entries are exported.
template <int Number>
struct SimBehaviour {
    static constexpr bool DEFINED = false;
};

#define SIM_BEHAVIOUR(number, params)            \
    template <>                                  \
    struct SimBehaviour<number> {                \
        static constexpr bool DEFINED = true;    \
        static DeviceStatus run params;          \
    }

// Session: open, close, callback, folder, items, feature flags, blocks, busy state.
SIM_BEHAVIOUR(9, (int32_t device, int32_t block_number, int32_t* block));
SIM_BEHAVIOUR(52, (int32_t device));
SIM_BEHAVIOUR(60, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(70, (int32_t device, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(72, (int32_t device, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(82, (int32_t device, int32_t index, char* text, int32_t text_size));
SIM_BEHAVIOUR(83, (int32_t device, int32_t index, uint32_t* length));
SIM_BEHAVIOUR(84, (int32_t device, uint64_t* flags));
SIM_BEHAVIOUR(88, (int32_t device, char* text, int32_t text_size));
SIM_BEHAVIOUR(107, (const char* folder, int32_t zero));
SIM_BEHAVIOUR(155, (int32_t device, DeviceEventCallback callback));

// Motion and readouts.
SIM_BEHAVIOUR(10, (int32_t device, int32_t axis, double* value));
SIM_BEHAVIOUR(13, (int32_t device, int32_t axis, double* value));
SIM_BEHAVIOUR(39, (int32_t device, int32_t channel, double value));
SIM_BEHAVIOUR(41, (int32_t device, int32_t axis, double value));
SIM_BEHAVIOUR(62, (int32_t device));
SIM_BEHAVIOUR(74, (int32_t device, int32_t axis, double* value));
SIM_BEHAVIOUR(102, (int32_t device, int32_t* unit));
SIM_BEHAVIOUR(103, (int32_t device, int32_t* unit));
SIM_BEHAVIOUR(178, (int32_t device, int32_t axis, double distance));
SIM_BEHAVIOUR(180, (int32_t device, int32_t axis, int32_t* busy));
SIM_BEHAVIOUR(186, (int32_t device, int32_t axis, double speed));
SIM_BEHAVIOUR(187, (int32_t device, int32_t axis));

// Parameters by number, tool records, the table kind and the halving flag.
SIM_BEHAVIOUR(73, (int32_t device, int32_t* flag));
SIM_BEHAVIOUR(91, (int32_t device, int32_t* kind));
SIM_BEHAVIOUR(94, (int32_t device, int32_t number, double* value));
SIM_BEHAVIOUR(132, (int32_t device, int32_t number, double value));
SIM_BEHAVIOUR(352, (int32_t device, int32_t field, int32_t record, double* value));
SIM_BEHAVIOUR(353, (int32_t device, int32_t record, char* text, int32_t text_size));
SIM_BEHAVIOUR(386, (int32_t device, int32_t field, int32_t record, double value));
SIM_BEHAVIOUR(387, (int32_t device, int32_t record, const char* text));

// Text queues, state and settings.
SIM_BEHAVIOUR(80, (int32_t device, char* text, int32_t text_size));
SIM_BEHAVIOUR(81, (int32_t device, char* text, int32_t text_size));
SIM_BEHAVIOUR(98, (int32_t device, int32_t* code));
SIM_BEHAVIOUR(99, (int32_t device, int32_t code, char* text, int32_t text_size));
SIM_BEHAVIOUR(270, (int32_t device, const char* section, const char* key, double* value, double default_value));
SIM_BEHAVIOUR(271, (int32_t device, const char* section, const char* key, int32_t* value, int32_t default_value));
SIM_BEHAVIOUR(273, (int32_t device, const char* section, const char* key, char* value, int32_t value_size,
                    const char* default_value));
SIM_BEHAVIOUR(275, (int32_t device, const char* section, const char* key, double value));
SIM_BEHAVIOUR(276, (int32_t device, const char* section, const char* key, int32_t value));
SIM_BEHAVIOUR(277, (int32_t device, const char* section, const char* key, const char* value));
// A command line: the device answers on its output lines.
SIM_BEHAVIOUR(117, (int32_t device, const char* command));
// The file types the device imports, each followed by the type separator.
SIM_BEHAVIOUR(301, (uint32_t device, char* text, int32_t text_size));

// The loaded file, its rows and the program run.
SIM_BEHAVIOUR(53, (int32_t device));
SIM_BEHAVIOUR(57, (int32_t device));
SIM_BEHAVIOUR(59, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(76, (int32_t device, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(77, (int32_t device, int32_t in2, char* out1, int32_t out1_size));
SIM_BEHAVIOUR(78, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(79, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(109, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(111, (int32_t device, const char* in2));
SIM_BEHAVIOUR(121, (int32_t device));
SIM_BEHAVIOUR(126, (int32_t device, double in2));

// Enumerations: objects, children, entries.
SIM_BEHAVIOUR(146, (uint32_t object, DeviceTextPairRecord* record));
SIM_BEHAVIOUR(147, (int32_t device, int32_t kind, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(160, (uint32_t child, DeviceTextPairRecordD* record));
SIM_BEHAVIOUR(161, (uint32_t object, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(257, (int32_t device, int32_t index));
SIM_BEHAVIOUR(260, (uint32_t entry, DeviceEntryInfo* record));
SIM_BEHAVIOUR(261, (uint32_t entry, int32_t index, char* text, int32_t text_size, int32_t* value));
SIM_BEHAVIOUR(262, (int32_t kind_filter, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(263, (uint32_t entry, int32_t* kind));
SIM_BEHAVIOUR(264, (const char* in1));
SIM_BEHAVIOUR(266, (const char* in1));
SIM_BEHAVIOUR(303, (int32_t device, int32_t id, uint32_t* handle));
SIM_BEHAVIOUR(305, (uint32_t object, DeviceTextPairRecordC* record));
SIM_BEHAVIOUR(306, (int32_t device, int32_t kind, uint32_t cursor, uint32_t* next));
SIM_BEHAVIOUR(307, (uint32_t object, int32_t* flag));
SIM_BEHAVIOUR(310, (uint32_t object, int32_t flag));

// The settings dialog's records: slots, items, linked children, the row table and the colours.
SIM_BEHAVIOUR(3, (int32_t device, int32_t item, int32_t flag));
SIM_BEHAVIOUR(30, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(31, (int32_t device, int32_t item));
SIM_BEHAVIOUR(33, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(34, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(35, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(36, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(37, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(43, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(44, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(45, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(46, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(49, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(158, (int32_t device, const char* in2, uint32_t* out1));
SIM_BEHAVIOUR(216, (int32_t device, int32_t slot, DeviceSlotRecord* record));
SIM_BEHAVIOUR(237, (int32_t device, int32_t slot, const DeviceSlotRecord* record));
SIM_BEHAVIOUR(302, (uint32_t in1, int32_t in2));
SIM_BEHAVIOUR(308, (uint32_t in1, uint32_t in2));
SIM_BEHAVIOUR(309, (uint32_t in1, int32_t in2));
SIM_BEHAVIOUR(311, (uint32_t in1));
SIM_BEHAVIOUR(317, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(320, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(322, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(323, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(324, (int32_t device, int32_t in2, double* out1));
SIM_BEHAVIOUR(326, (int32_t device, double* out1));
SIM_BEHAVIOUR(329, (int32_t device, int32_t in2, int32_t* out1));
SIM_BEHAVIOUR(334, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(336, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(339, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(340, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(341, (int32_t device, int32_t in2, double in3));
SIM_BEHAVIOUR(346, (int32_t device, int32_t in2, int32_t in3));
SIM_BEHAVIOUR(363, (int32_t device, uint32_t* out1, uint32_t* out2));
SIM_BEHAVIOUR(364, (int32_t device, uint32_t* out1, uint32_t* out2));
SIM_BEHAVIOUR(365, (int32_t device, int32_t* out1));
SIM_BEHAVIOUR(371, (int32_t device, uint32_t* out1, uint32_t* out2, uint32_t* out3, uint32_t* out4));
SIM_BEHAVIOUR(375, (int32_t device, uint32_t in2, uint32_t in3));
SIM_BEHAVIOUR(376, (int32_t device, uint32_t in2, uint32_t in3));
SIM_BEHAVIOUR(377, (int32_t device, int32_t in2));
SIM_BEHAVIOUR(379, (int32_t device, uint32_t in2, uint32_t in3, uint32_t in4, uint32_t in5));

#undef SIM_BEHAVIOUR
