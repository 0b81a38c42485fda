#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>
#include <vector>

struct ScriptFunction {
    const char* name;
    lua_CFunction function;
};

struct ScriptConstant {
    const char* name;
    double value;
};

// A read-only class of C++ objects: scripts hold them as userdata whose methods are the class's
// functions; delete_object frees the object when the userdata is collected.
struct ScriptClass {
    const char* name;
    const ScriptFunction* methods;
    std::size_t method_count;
    int* type_id;  // 0 until the binding is initialised, then unique in the process
    void (*delete_object)(void** object);
};

// A binding module: functions, numeric constants and classes that every script state created
// after its registration finds in the module's namespace table.
class ScriptBinding {
public:
    virtual ~ScriptBinding() = default;

    const std::string& namespace_name() const { return space; }
    const ScriptFunction* functions() const { return function_table; }
    std::size_t function_count() const { return function_table_size; }
    const ScriptConstant* constants() const { return constant_table; }
    std::size_t constant_count() const { return constant_table_size; }
    const ScriptClass* classes() const { return class_table; }
    std::size_t class_count() const { return class_table_size; }
    // What a module puts into a new state beyond its tables (values that are not numbers, the
    // module's own registry entries); runs last, in protected mode, the namespace at the index.
    virtual void install_values(lua_State* state, int namespace_index) const;

protected:
    ScriptBinding() = default;
    void set_names(const std::string& binding, const std::string& namespace_table);
    void set_functions(const ScriptFunction* table, std::size_t count);
    void set_constants(const ScriptConstant* table, std::size_t count);
    void set_classes(const ScriptClass* table, std::size_t count);
    // Gives each class that has no type id yet a new one; the constructor calls it last.
    void init_binding();

private:
    std::string name;
    std::string space;
    const ScriptFunction* function_table = nullptr;
    std::size_t function_table_size = 0;
    const ScriptConstant* constant_table = nullptr;
    std::size_t constant_table_size = 0;
    const ScriptClass* class_table = nullptr;
    std::size_t class_table_size = 0;
};

// The process-wide list of modules, in registration order (GUI thread only). Appends the binding
// when it is not in the list yet; true when it was appended.
bool script_register_binding(ScriptBinding& binding);
const std::vector<ScriptBinding*>& script_registered_bindings();

// Puts the binding into the state's namespace table (created when missing), which is also the
// module require(namespace) returns. Raises a Lua error on failure, so callers run it in
// protected mode.
void script_install_binding(lua_State* state, const ScriptBinding& binding);

// Pushes a userdata of the class that owns object (freed by the class's delete function when the
// userdata is collected). The binding must be installed in the state.
void script_push_object(lua_State* state, const ScriptClass& script_class, void* object);

// The object of the userdata at index when it is of the class; otherwise throws the argument
// error (nil, another type, another class, or an object already freed). Reads no object memory.
void* script_get_object(lua_State* state, int index, const ScriptClass& script_class);
