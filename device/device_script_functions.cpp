#include "device/device_script_functions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>

#include "device/device_api_constants.h"
#include "device/device_entries.h"
#include "device/device_records.h"
#include "device/device_script_folder.h"
#include "device/device_script_globals.h"
#include "device/device_script_motion.h"
#include "script/script_arguments.h"

// Every script-callable entry gets one script function made by one template from the entry's
// argument letters: inputs are fetched from the last argument to the first, outputs start at
// their initial values, and the outputs come back in entry order with the status last, whatever
// the status. The marshal column of the entry table names the text buffers and the few entries
// treated apart.
namespace {

enum class Marshal {
    NONE, PLAIN, TEXT_STACK_260, TEXT_STACK_260_SIZE_259, TEXT_STACK_1024, TEXT_STACK_4096, TEXT_HEAP_1024,
    TEXT_HEAP_128, TEXT_HEAP_WHOLE_1024, ITEM_TEXT, STATE_TEXT, SETTING_DOUBLE, SETTING_INT, SETTING_TEXT,
    START_MINUS_ONE, NEXT_CURSOR, NEXT_POINTER, POINTER
};

// The text output buffers of an entry: size, the size passed to the device, where they live.
struct TextSpec {
    int size;
    int passed;
    bool heap;  // allocated (and zero-filled) per call; else on the stack, an empty text
    bool zero;  // zero-filled
    bool whole; // pushed as the whole buffer
};

constexpr TextSpec text_spec(Marshal marshal)
{
    switch (marshal) {
    case Marshal::TEXT_STACK_260: return {260, 260, false, false, false};
    case Marshal::TEXT_STACK_260_SIZE_259:
    case Marshal::SETTING_TEXT: return {260, 259, false, true, false};
    case Marshal::TEXT_STACK_1024: return {1024, 1024, false, false, false};
    case Marshal::TEXT_STACK_4096: return {4096, 4096, false, false, false};
    case Marshal::TEXT_HEAP_1024: return {1024, 1023, true, true, false};
    case Marshal::TEXT_HEAP_WHOLE_1024: return {1024, 1023, true, true, true};
    case Marshal::TEXT_HEAP_128: return {128, 127, true, true, false};
    default: return {0, 0, false, false, false};
    }
}

// The longest item text entry 82 allocates a buffer for; a longer reported length is refused.
constexpr uint32_t ITEM_TEXT_LENGTH_LIMIT = 1u << 24;

// The storage entry 246 writes through: as large as the largest record the device fills.
constexpr std::size_t POINTER_STORAGE_SIZE = sizeof(DeviceLargeRecordD);

// What the device argument at a position is: an input (letter k), an output (letter k), the size
// of text output k, or storage the function provides for an input letter p.
enum class Role { INPUT, OUTPUT, SIZE, STORAGE, UNKNOWN };
struct ParamRole {
    Role role;
    int letter;
};

constexpr int length(const char* text)
{
    int n = 0;
    while (text[n])
        ++n;
    return n;
}

// The settings readers take their default after the output; every other entry inputs first.
constexpr bool default_last(Marshal marshal)
{
    return marshal == Marshal::SETTING_DOUBLE || marshal == Marshal::SETTING_INT || marshal == Marshal::SETTING_TEXT;
}

constexpr ParamRole param_role(const char* inputs, const char* outputs, Marshal marshal, int param)
{
    const int input_count = length(inputs);
    const int leading_inputs = default_last(marshal) ? input_count - 1 : input_count;
    int position = 0;
    for (int k = 0; k < leading_inputs; ++k, ++position)
        if (position == param)
            return {inputs[k] == 'p' ? Role::STORAGE : Role::INPUT, k};
    for (int k = 0; outputs[k]; ++k, ++position) {
        if (position == param)
            return {Role::OUTPUT, k};
        if (outputs[k] == 's' && ++position == param)
            return {Role::SIZE, k};
    }
    if (default_last(marshal) && position == param)
        return {Role::INPUT, input_count - 1};
    return {Role::UNKNOWN, -1};
}

// The number of text outputs before output letter k.
constexpr int text_index(const char* outputs, int k)
{
    int n = 0;
    for (int i = 0; i < k; ++i)
        n += outputs[i] == 's';
    return n;
}

// Up to two text buffers of one call. Trivially destructible: a Lua error while results are
// pushed may unwind past it, so heap buffers are freed by hand.
template <Marshal M, int Count>
struct TextBuffers {
    static constexpr TextSpec Spec = text_spec(M);
    static constexpr bool on_stack = !Spec.heap && Count > 0;
    char stack[on_stack ? Count : 1][on_stack ? Spec.size : 1];
    char* buffer[Count > 0 ? Count : 1];

    bool prepare()
    {
        for (int i = 0; i < Count; ++i) {
            if constexpr (Spec.heap) {
                buffer[i] = static_cast<char*>(std::calloc(static_cast<std::size_t>(Spec.size), 1));
                if (!buffer[i]) {
                    release();
                    return false;
                }
            } else {
                buffer[i] = stack[i];
                if (Spec.zero)
                    std::memset(stack[i], 0, sizeof stack[i]);
                else
                    stack[i][0] = '\0';
            }
        }
        return true;
    }
    void release()
    {
        if constexpr (Spec.heap)
            for (int i = 0; i < Count; ++i)
                std::free(std::exchange(buffer[i], nullptr));
    }
    void push(lua_State* state, int i) const
    {
        const std::size_t size = static_cast<std::size_t>(Spec.size);
        // Within the buffer even when the device wrote no terminator.
        lua_pushlstring(state, buffer[i], Spec.whole ? size : strnlen(buffer[i], size));  // push the text
    }
};

template <typename F>
struct Signature;
template <typename... Params>
struct Signature<DeviceStatus (*)(Params...)> {
    using Tuple = std::tuple<Params...>;
    static constexpr std::size_t count = sizeof...(Params);
};

template <typename T>
T fetch_input(lua_State* state, int position, char letter)
{
    switch (letter) {
    case 's':
        if constexpr (std::is_same_v<T, const char*>)
            return script_get_text(state, position);
        break;
    case 'd':
        if constexpr (std::is_same_v<T, double>) {
            const double value = script_get_number(state, position);
            if (!std::isfinite(value))  // a device must never be told to go to or at NaN or infinity
                script_argument_problem(state, position, std::isnan(value) ? "finite number expected, got nan"
                                                          : value > 0 ? "finite number expected, got inf"
                                                                      : "finite number expected, got -inf");
            return value;
        }
        break;
    case 'h':
    case 'u':
        if constexpr (std::is_same_v<T, uint32_t>)
            return script_get_unsigned(state, position);
        break;
    case 'b':
        if constexpr (std::is_same_v<T, int32_t>)
            return script_get_boolean(state, position) ? 1 : 0;
        break;
    case 'e':
        if constexpr (std::is_same_v<T, int32_t>)
            return script_get_enum(state, position);
        break;
    case 'i':  // also the settings reader's double default, truncated toward zero first
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(script_get_integer(state, position));
        break;
    }
    throw std::logic_error("an entry's letters do not match its parameters");
}

template <typename T>
void push_number_output(lua_State* state, char letter, T value)
{
    if (letter == 'b')
        lua_pushboolean(state, value != 0);  // push the truth value
    else if (letter == 'i')
        lua_pushnumber(state, static_cast<int32_t>(value));  // push the signed 32 bits
    else
        lua_pushnumber(state, static_cast<lua_Number>(value));  // push unsigned, double or 64-bit flags
}

// One device argument of a call: its value, or the storage it points to.
template <typename P, Role R>
struct Slot {
    P value;
    P argument() { return value; }
};
template <typename T>
struct Slot<T*, Role::OUTPUT> {
    T value;
    T* argument() { return &value; }
};
template <>
struct Slot<char*, Role::OUTPUT> {
    char* value;
    char* argument() { return value; }
};
template <>
struct Slot<uint32_t*, Role::STORAGE> {
    uint32_t value;
    uint32_t* argument() { return &value; }
};
template <>
struct Slot<void*, Role::STORAGE> {
    alignas(8) unsigned char value[POINTER_STORAGE_SIZE];
    void* argument() { return value; }
};

template <int Number, auto Function, const char* Inputs, const char* Outputs, Marshal M>
struct ScriptEntry {
    using Sig = Signature<decltype(Function)>;
    template <std::size_t I>
    using Param = std::tuple_element_t<I, typename Sig::Tuple>;
    template <std::size_t I>
    static constexpr ParamRole role = param_role(Inputs, Outputs, M, static_cast<int>(I));
    static constexpr TextSpec TEXT = text_spec(M);
    static constexpr int TEXT_COUNT = text_index(Outputs, length(Outputs));
    static_assert(TEXT_COUNT == 0 || TEXT.size > 0, "a text output needs a buffer size in the marshal column");

    template <std::size_t... I>
    static int call(lua_State* state, std::index_sequence<I...>)
    {
        static_assert(((role<I>.role != Role::UNKNOWN) && ...), "the letters do not cover the parameters");
        std::tuple<Slot<Param<I>, role<I>.role>...> slots{};
        // Inputs from the last script argument to the first, so an error names the last wrong one.
        constexpr std::size_t count = sizeof...(I);
        (fetch<count - 1 - I>(state, std::get<count - 1 - I>(slots)), ...);
        TextBuffers<M, TEXT_COUNT> texts;
        if (!texts.prepare()) {
            lua_pushliteral(state, "");                              // push the empty text
            lua_pushinteger(state, SCRIPT_DEVICE_ALLOCATION_FAILED);  // push the failure number
            return 2;
        }
        (prepare<I>(std::get<I>(slots), texts), ...);
        const DeviceStatus status = device_script_call<Number, Function>(state, std::get<I>(slots).argument()...);
        int results = 0;
        (push<I>(state, std::get<I>(slots), texts, results), ...);
        texts.release();
        lua_pushinteger(state, status);  // push the status, last
        return results + 1;
    }

    template <std::size_t I, typename S>
    static void fetch(lua_State* state, S& slot)
    {
        constexpr ParamRole r = role<I>;
        if constexpr (r.role == Role::INPUT) {
            slot.value = fetch_input<Param<I>>(state, r.letter + 1, Inputs[r.letter]);
        } else if constexpr (r.role == Role::STORAGE) {
            // The function provides this storage: a script cannot hand the device an address.
            if (!lua_isnone(state, r.letter + 1))
                script_argument_error(state, r.letter + 1, "no value");
        }
    }

    template <std::size_t I, typename S, typename Texts>
    static void prepare(S& slot, Texts& texts)
    {
        constexpr ParamRole r = role<I>;
        if constexpr (r.role == Role::OUTPUT && std::is_same_v<Param<I>, char*>)
            slot.value = texts.buffer[text_index(Outputs, r.letter)];
        else if constexpr (r.role == Role::OUTPUT)
            slot.value = static_cast<decltype(slot.value)>(M == Marshal::START_MINUS_ONE ? -1 : 0);
        else if constexpr (r.role == Role::SIZE)
            slot.value = TEXT.passed;
        else if constexpr (r.role == Role::STORAGE)
            std::memset(&slot.value, 0, sizeof slot.value);
    }

    template <std::size_t I, typename S, typename Texts>
    static void push(lua_State* state, S& slot, const Texts& texts, int& results)
    {
        constexpr ParamRole r = role<I>;
        if constexpr (r.role == Role::OUTPUT && std::is_same_v<Param<I>, char*>) {
            texts.push(state, text_index(Outputs, r.letter));
            ++results;
        } else if constexpr (r.role == Role::OUTPUT) {
            push_number_output(state, Outputs[r.letter], slot.value);
            ++results;
        } else if constexpr (r.role == Role::STORAGE && std::is_same_v<Param<I>, uint32_t*>) {
            lua_pushnumber(state, slot.value);  // push the next element the device wrote
            ++results;
        }
    }

    static int body(lua_State* state) { return call(state, std::make_index_sequence<Sig::count>{}); }
};

// Entry 82 asks entry 83 for the length first and reads the text into a buffer of that size.
int script_device_get_item_text(lua_State* state)
{
    script_get_text(state, 3);  // must be a text, not used
    const int32_t index = script_get_integer(state, 2);
    const int32_t device = script_get_integer(state, 1);
    uint32_t length = 0;
    DeviceStatus status = device_get_item_text_length(device, index, &length);
    char* text = nullptr;
    if (status == DEVICE_OK) {
        // A length that would wrap the size or ask for an absurd buffer is refused, not allocated.
        if (length >= ITEM_TEXT_LENGTH_LIMIT)
            status = SCRIPT_DEVICE_TEXT_TOO_LONG;
        else if (!(text = static_cast<char*>(std::calloc(length + 1, 1))))
            status = SCRIPT_DEVICE_ALLOCATION_FAILED;
        else
            status = device_get_item_text(device, index, text, static_cast<int32_t>(length + 1));
    }
    lua_pushlstring(state, text ? text : "", text ? strnlen(text, length + 1) : 0);  // push the text
    std::free(text);
    lua_pushinteger(state, status);  // push the status
    return 2;
}

// Entry 99 gets a buffer for its text but returns only the status.
int script_device_get_state_text(lua_State* state)
{
    const int32_t code = script_get_enum(state, 2);
    const int32_t device = script_get_integer(state, 1);
    char text[1024];
    text[0] = '\0';
    lua_pushinteger(state, device_get_state_text(device, code, text, sizeof text));  // push the status
    return 1;
}

template <const char* Name>
int get_global(lua_State* state)
{
    lua_getglobal(state, Name);  // push the global's value
    return 1;
}

template <int Number, auto Function, const char* Inputs, const char* Outputs, Marshal M>
constexpr lua_CFunction script_function()
{
    if constexpr (M == Marshal::ITEM_TEXT)
        return script_boundary<script_device_get_item_text>;
    else if constexpr (M == Marshal::STATE_TEXT)
        return script_boundary<script_device_get_state_text>;
    else
        return script_boundary<ScriptEntry<Number, Function, Inputs, Outputs, M>::body>;
}

#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    DEVICE_IF_SCRIPT_##use(constexpr char name##_inputs[] = inputs; constexpr char name##_outputs[] = outputs;)
#include "device/entries.def"

}  // namespace

int device_api_get_global_a(lua_State* state)
{
    return get_global<DEVICE_SCRIPT_RUN_FLAG_GLOBAL>(state);
}

int device_api_get_global_b(lua_State* state)
{
    return get_global<DEVICE_SCRIPT_USER_GLOBAL>(state);
}

const std::vector<ScriptFunction>& device_script_functions()
{
    static const std::vector<ScriptFunction> functions = {
#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    DEVICE_IF_SCRIPT_##use({#name, script_function<number, &name, name##_inputs, name##_outputs, Marshal::marshal>()},)
#include "device/entries.def"
        {DEVICE_SCRIPT_GET_RUN_FLAG, device_api_get_global_a},
        {DEVICE_SCRIPT_GET_USER_VALUE, device_api_get_global_b},
        {DEVICE_SCRIPT_CONFIGURATION_FOLDER, device_script_configuration_folder},
    };
    return functions;
}
