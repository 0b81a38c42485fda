#include "script/script_state.h"

#include <time.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "script/script_arguments.h"
#include "script/script_binding.h"
#include "script/script_event.h"
#include "script/script_motion.h"
#include "script/script_patterns.h"

// What the state's C functions need of their owner; its address never changes while the state
// lives (the state holds it by pointer, moves keep it).
struct ScriptContext {
    wxEvtHandler* owner;
    wxWindowID id;
    int error_line = 0;  // the line of the last run-time error, from the stack
    std::size_t memory_used = 0;
    std::size_t memory_limit = 0;  // 0: none
    double run_time_limit = 0;     // seconds of processor time; 0: none
    int run_depth = 0;             // protected calls in progress
    double run_started = 0;        // thread processor time when the outermost one started
    int modal_dialogs = 0;         // opened since the operator last started a script
    bool time_exceeded = false;
    bool memory_exceeded = false;
    bool modal_exceeded = false;
    bool last_run_hit_limit = false;
    std::uint64_t runs_started = 0;  // every protected call gets the next number
    std::uint64_t current_run = 0;   // the innermost protected call in progress, 0 outside
    std::vector<ScriptRunEndHook> end_hooks{};
    ScriptMotion motion{};
};

namespace {

// Instructions between two looks at the clock: rare enough to cost nothing measurable.
constexpr int LIMIT_HOOK_INSTRUCTIONS = 10000;

const char* const MODAL_LIMIT_TEXT = "script stopped: it opened more than 100 modal dialogs since it was started";
static_assert(MAX_MODAL_DIALOGS_PER_START == 100, "the stop's text names the bound");

double thread_processor_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The state's allocator: its user data is the context, which counts every byte it holds.
void* limited_allocator(void* user_data, void* block, std::size_t old_size, std::size_t new_size)
{
    auto& context = *static_cast<ScriptContext*>(user_data);
    const std::size_t held = block != nullptr ? old_size : 0;
    if (new_size == 0) {
        std::free(block);
        context.memory_used -= held;
        return nullptr;
    }
    if (new_size > held && context.memory_limit != 0 && context.memory_used - held + new_size > context.memory_limit) {
        context.memory_exceeded = true;
        return nullptr;  // Lua raises its memory error
    }
    void* moved = std::realloc(block, new_size);
    if (moved != nullptr)
        context.memory_used = context.memory_used - held + new_size;
    return moved;
}

ScriptContext& state_context(lua_State* state)
{
    void* user_data = nullptr;
    lua_getallocf(state, &user_data);
    return *static_cast<ScriptContext*>(user_data);
}

// Registry key of every state's message handler, made once so that a protected call allocates
// nothing before it is protected (a call from a window's event may come when memory is short).
const char ERROR_HANDLER_KEY = 0;

void limit_hook(lua_State* state, lua_Debug*);

// Raises the time limit's error once the run is past its time; from then on every instruction
// raises, so a script that catches the error with pcall cannot go on running.
void check_run_time(lua_State* state, ScriptContext& context)
{
    if (context.run_depth == 0 || context.run_time_limit <= 0)
        return;
    if (!context.time_exceeded && thread_processor_seconds() - context.run_started <= context.run_time_limit)
        return;
    context.time_exceeded = true;
    lua_sethook(state, limit_hook, LUA_MASKCOUNT, 1);
    char text[96];
    std::snprintf(text, sizeof text, "script stopped: it ran longer than its time limit of %g s", context.run_time_limit);
    luaL_error(state, "%s", text);
}

// Past the run's time, or past its modal dialogs, every instruction raises.
void limit_hook(lua_State* state, lua_Debug*)
{
    ScriptContext& context = state_context(state);
    if (context.run_depth == 0)
        return;
    if (context.modal_exceeded) {
        lua_sethook(state, limit_hook, LUA_MASKCOUNT, 1);
        luaL_error(state, "%s", MODAL_LIMIT_TEXT);
    }
    check_run_time(state, context);
}

void send_event(const ScriptContext& context, wxEventType type, std::string_view text, int line)
{
    if (!context.owner)
        return;
    ScriptEvent event(type, context.id, script_text_to_wx(text), line);
    context.owner->ProcessEvent(event);
}

// The line of the first Lua function on the stack, from the function that raised upwards.
int current_script_line(lua_State* state)
{
    lua_Debug info;
    for (int level = 1; lua_getstack(state, level, &info); ++level)
        if (lua_getinfo(state, "l", &info) && info.currentline > 0)
            return info.currentline;
    return 0;
}

ScriptContext& context_upvalue(lua_State* state)
{
    return *static_cast<ScriptContext*>(lua_touserdata(state, lua_upvalueindex(1)));
}

// print: its arguments' texts joined by tabs, as Lua's own print makes them, sent to the owner.
// Only Lua calls may raise before the event is built, and no C++ object is alive then.
int print_body(lua_State* state)
{
    const int count = lua_gettop(state);
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            luaL_addchar(&buffer, '\t');
        luaL_tolstring(state, i, nullptr);  // push the argument's text
        luaL_addvalue(&buffer);             // pop it into the buffer
    }
    luaL_pushresult(&buffer);  // push the joined text
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    send_event(context_upvalue(state), SCRIPT_PRINT_EVENT, std::string_view(text, length), current_script_line(state));
    return 0;
}

// Message handler of every protected call: remembers the line and makes the error a text.
int error_handler(lua_State* state)
{
    context_upvalue(state).error_line = current_script_line(state);
    if (lua_type(state, 1) == LUA_TSTRING || lua_type(state, 1) == LUA_TNUMBER)
        return 1;
    if (luaL_callmeta(state, 1, "__tostring") && lua_type(state, -1) == LUA_TSTRING)
        return 1;  // the object's own text
    lua_pushfstring(state, "(error object is a %s value)", luaL_typename(state, 1));
    return 1;
}

// The run's time limit lives in the state's hook: a script may neither remove nor replace it.
int refused_sethook(lua_State* state)
{
    return luaL_error(state, "debug.sethook is not available: the hook keeps the script's time limit");
}

int no_script_hook(lua_State*)
{
    return 0;  // no hook of the script's is ever set
}

// Set-up of a new state, run in protected mode. Argument 1: the context.
int set_up_state(lua_State* state)
{
    luaL_openlibs(state);
    script_install_patterns(state);
    lua_getglobal(state, "debug");                     // push the debug library (package.loaded holds the same)
    lua_pushcfunction(state, refused_sethook);         // push the refusal
    lua_setfield(state, -2, "sethook");                // pop it: debug.sethook
    lua_pushcfunction(state, no_script_hook);          // push the empty getter
    lua_setfield(state, -2, "gethook");                // pop it: debug.gethook
    lua_pop(state, 1);                                 // pop the library
    lua_pushvalue(state, 1);                                   // push the context
    lua_pushcclosure(state, error_handler, 1);                 // pop it as upvalue, push the handler
    lua_rawsetp(state, LUA_REGISTRYINDEX, &ERROR_HANDLER_KEY); // pop it into the registry
    lua_pushvalue(state, 1);                                   // push the context
    lua_pushcclosure(state, script_boundary<print_body>, 1);   // pop it as upvalue, push print
    lua_setglobal(state, "print");                             // pop print into the global
    for (const ScriptBinding* binding : script_registered_bindings())
        script_install_binding(state, *binding);
    return 0;
}

int get_global(lua_State* state)  // argument 1: the name
{
    lua_getglobal(state, lua_tostring(state, 1));  // push the global's value
    return 1;
}

int set_global(lua_State* state)  // arguments: the name, the value
{
    lua_setglobal(state, lua_tostring(state, 1));  // pop the value into the global
    return 0;
}

// Restores the stack depth when it goes out of scope; lua_settop never raises.
class StackGuard {
public:
    explicit StackGuard(lua_State* s) : state(s), top(lua_gettop(s)) {}
    ~StackGuard() { lua_settop(state, top); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* state;
    int top;
};

}  // namespace

int script_error_line(const std::string& message)
{
    std::size_t from = 0;
    if (message.rfind("[string \"", 0) == 0) {  // the chunk's own text may hold ":1:"
        from = message.find("\"]");
        if (from == std::string::npos)
            return 0;
    }
    for (std::size_t colon = message.find(':', from); colon != std::string::npos; colon = message.find(':', colon + 1)) {
        std::size_t end = colon + 1;
        long line = 0;
        while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])) && line < 100000000)
            line = line * 10 + (message[end++] - '0');
        if (end > colon + 1 && end < message.size() && message[end] == ':')
            return static_cast<int>(line);
    }
    return 0;
}

namespace {

// Sends the error text on top of the stack as the error event; line is used when the text names none.
void send_error_event(lua_State* state, const ScriptContext& context, int line)
{
    std::size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    const std::string message = text ? std::string(text, length) : std::string("(error object is not a string)");
    const int named_line = script_error_line(message);
    send_event(context, SCRIPT_ERROR_EVENT, message, named_line ? named_line : line);
}

int protected_call_with(lua_State* state, ScriptContext& context, int arguments, int results)
{
    const int function_index = lua_gettop(state) - arguments;
    lua_rawgetp(state, LUA_REGISTRYINDEX, &ERROR_HANDLER_KEY);  // push the handler
    lua_insert(state, function_index);            // move the handler below the function
    context.error_line = 0;
    if (context.run_depth++ == 0) {
        context.run_started = thread_processor_seconds();
        context.time_exceeded = context.memory_exceeded = context.modal_exceeded = false;
    }
    const std::uint64_t outer_run = context.current_run;
    const std::uint64_t run = context.current_run = ++context.runs_started;
    const int status = lua_pcall(state, arguments, results, function_index);  // pops function and arguments
    context.current_run = outer_run;
    const bool outermost = --context.run_depth == 0;
    const bool hit_limit = outermost && (context.time_exceeded || context.modal_exceeded ||
                                         (context.memory_exceeded && status != LUA_OK));
    if (outermost) {
        context.last_run_hit_limit = hit_limit;
        if (context.time_exceeded || context.modal_exceeded)
            lua_sethook(state, limit_hook, LUA_MASKCOUNT, LIMIT_HOOK_INSTRUCTIONS);
    }
    lua_remove(state, function_index);            // pop the handler
    if (status == LUA_OK) {
        for (const ScriptRunEndHook hook : context.end_hooks)
            hook(state, run, false);
        return status;
    }
    if (status == LUA_ERRMEM && context.memory_exceeded) {
        lua_pop(state, 1);  // Lua's own text does not say which limit
        lua_pushfstring(state, "script stopped: it needed more than its memory limit of %d MiB",
                        static_cast<int>(context.memory_limit >> 20));
    }
    const int line = context.error_line;
    for (const ScriptRunEndHook hook : context.end_hooks)
        hook(state, run, true);
    send_error_event(state, context, line);
    if (hit_limit)
        context.last_run_hit_limit = true;  // a run inside the hooks or the error event must not hide the stop
    return status;
}

}  // namespace

void script_check_run_time(lua_State* state)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) == limited_allocator)
        check_run_time(state, *static_cast<ScriptContext*>(user_data));
}

bool script_allow_modal_dialog(lua_State* state)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) != limited_allocator)
        return true;
    ScriptContext& context = *static_cast<ScriptContext*>(user_data);
    if (context.modal_exceeded || ++context.modal_dialogs > MAX_MODAL_DIALOGS_PER_START) {
        context.modal_exceeded = true;
        lua_sethook(state, limit_hook, LUA_MASKCOUNT, 1);  // a caught stop raises again at once
    }
    return !context.modal_exceeded;
}

const char* script_modal_limit_text()
{
    return MODAL_LIMIT_TEXT;
}

int script_protected_call(lua_State* state, int arguments, int results)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) != limited_allocator) {  // not a state of ours: a plain call
        const int status = lua_pcall(state, arguments, results, 0);
        if (status != LUA_OK)
            lua_pop(state, 1);  // pop the error
        return status;
    }
    const int status = protected_call_with(state, *static_cast<ScriptContext*>(user_data), arguments, results);
    if (status != LUA_OK)
        lua_pop(state, 1);  // pop the error
    return status;
}

std::uint64_t script_current_run(lua_State* state)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) != limited_allocator)
        return 0;
    return static_cast<ScriptContext*>(user_data)->current_run;
}

void script_on_run_end(lua_State* state, ScriptRunEndHook hook)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) == limited_allocator)
        static_cast<ScriptContext*>(user_data)->end_hooks.push_back(hook);
}

ScriptMotion* script_motion(lua_State* state)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) != limited_allocator)
        return nullptr;
    return &static_cast<ScriptContext*>(user_data)->motion;
}

void script_send_to_owner(lua_State* state, wxEventType type, std::string_view text)
{
    void* user_data = nullptr;
    if (lua_getallocf(state, &user_data) == limited_allocator)
        send_event(*static_cast<ScriptContext*>(user_data), type, text, current_script_line(state));
}

ScriptState::ScriptState(wxEvtHandler* owner, wxWindowID id)
    : context(new ScriptContext{owner, id})
{
    state = lua_newstate(limited_allocator, context.get());
    if (!state)
        return;
    lua_atpanic(state, [](lua_State*) -> int { std::abort(); });  // unprotected errors never happen here
    lua_sethook(state, limit_hook, LUA_MASKCOUNT, LIMIT_HOOK_INSTRUCTIONS);
    lua_pushcfunction(state, set_up_state);       // push the set-up
    lua_pushlightuserdata(state, context.get());  // push its argument
    if (lua_pcall(state, 1, 0, 0) != LUA_OK)      // pops both (and pushes the error)
        close();
}

ScriptState::ScriptState() = default;

ScriptState::~ScriptState()
{
    close();
}

ScriptState::ScriptState(ScriptState&& other) noexcept
    : context(std::move(other.context)), state(std::exchange(other.state, nullptr))
{
}

ScriptState& ScriptState::operator=(ScriptState&& other) noexcept
{
    if (this != &other) {
        close();
        context = std::move(other.context);
        state = std::exchange(other.state, nullptr);
    }
    return *this;
}

void ScriptState::close()
{
    if (state)
        lua_close(state);
    state = nullptr;
}

void ScriptState::send_error(int line)
{
    send_error_event(state, *context, line);
}

int ScriptState::protected_call(int arguments, int results)
{
    return protected_call_with(state, *context, arguments, results);
}

int ScriptState::run_loaded(int load_status)
{
    if (load_status != LUA_OK) {  // a syntax error: the text names its line
        send_error(0);
        return load_status;
    }
    return protected_call(0, 0);
}

int ScriptState::run_string(const std::string& code, const std::string& chunk_name)
{
    if (!state)
        return LUA_ERRRUN;
    StackGuard guard(state);
    const std::string& name = chunk_name.empty() ? code : chunk_name;
    return run_loaded(luaL_loadbuffer(state, code.data(), code.size(), name.c_str()));
}

int ScriptState::run_file(const std::string& path)
{
    if (!state)
        return LUA_ERRRUN;
    StackGuard guard(state);
    return run_loaded(luaL_loadfile(state, path.c_str()));
}

bool ScriptState::set_global_integer(const std::string& name, lua_Integer value)
{
    if (!state)
        return false;
    StackGuard guard(state);
    lua_pushcfunction(state, set_global);  // push the setter
    lua_pushstring(state, name.c_str());   // push the name
    lua_pushinteger(state, value);         // push the value
    return protected_call(2, 0) == LUA_OK;
}

ScriptCallResult ScriptState::call_global_function(const std::string& name)
{
    if (!state)
        return ScriptCallResult::FAILED;
    StackGuard guard(state);
    lua_pushcfunction(state, get_global);  // push the getter
    lua_pushstring(state, name.c_str());   // push the name
    if (protected_call(1, 1) != LUA_OK)    // pops both, pushes the value
        return ScriptCallResult::FAILED;
    if (lua_isnil(state, -1))
        return ScriptCallResult::MISSING;
    return protected_call(0, 0) == LUA_OK ? ScriptCallResult::RAN : ScriptCallResult::FAILED;
}

void ScriptState::set_run_time_limit(double seconds)
{
    if (context)
        context->run_time_limit = seconds > 0 ? seconds : 0;
}

void ScriptState::set_memory_limit(std::size_t bytes)
{
    if (context)
        context->memory_limit = bytes;
}

bool ScriptState::last_run_hit_limit() const
{
    return context && context->last_run_hit_limit;
}

void ScriptState::restart_modal_count()
{
    if (context)
        context->modal_dialogs = 0;
}
