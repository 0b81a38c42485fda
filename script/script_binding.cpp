#include "script/script_binding.h"

#include <wx/debug.h>

#include <algorithm>

#include "script/script_arguments.h"

namespace {

// Registry key of the table that maps type ids to class metatables.
const char CLASS_METATABLES_KEY = 0;

// A script can put a class's metatable on any userdata (debug.setmetatable), so an object is known by
// its block: its size and a tag that only this file writes.
const char OBJECT_TAG = 0;

struct ScriptObject {
    const void* tag;
    void* object;
};

ScriptObject* to_script_object(lua_State* state, int index)
{
    if (lua_type(state, index) != LUA_TUSERDATA || lua_rawlen(state, index) != sizeof(ScriptObject))
        return nullptr;
    auto* holder = static_cast<ScriptObject*>(lua_touserdata(state, index));
    return holder->tag == &OBJECT_TAG ? holder : nullptr;
}

int next_type_id = 0;

int collect_object(lua_State* state)
{
    const auto* script_class = static_cast<const ScriptClass*>(lua_touserdata(state, lua_upvalueindex(1)));
    ScriptObject* holder = to_script_object(state, 1);
    if (holder && holder->object && script_class->delete_object)
        script_class->delete_object(&holder->object);
    if (holder)
        holder->object = nullptr;  // a second call (the collector called by hand) deletes nothing
    return 0;
}

// Pushes the table of class metatables, creating it on first use.
void push_class_metatables(lua_State* state)
{
    lua_rawgetp(state, LUA_REGISTRYINDEX, &CLASS_METATABLES_KEY);  // push the table or nil
    if (lua_istable(state, -1))
        return;
    lua_pop(state, 1);                                           // pop the nil
    lua_newtable(state);                                         // push the new table
    lua_pushvalue(state, -1);                                    // push a copy
    lua_rawsetp(state, LUA_REGISTRYINDEX, &CLASS_METATABLES_KEY); // pop the copy into the registry
}

void install_class(lua_State* state, const ScriptClass& script_class, int namespace_index)
{
    lua_createtable(state, 0, static_cast<int>(script_class.method_count));  // push the methods
    for (std::size_t i = 0; i < script_class.method_count; ++i) {
        lua_pushcfunction(state, script_class.methods[i].function);         // push a method
        lua_setfield(state, -2, script_class.methods[i].name);              // pop it into methods
    }
    lua_pushvalue(state, -1);                                 // push the methods again
    lua_setfield(state, namespace_index, script_class.name);  // pop: namespace[class] = methods

    lua_createtable(state, 0, 3);                   // push the metatable
    lua_insert(state, -2);                          // below the methods
    lua_setfield(state, -2, "__index");             // pop the methods: metatable.__index
    lua_pushlightuserdata(state, const_cast<ScriptClass*>(&script_class));  // push the class
    lua_pushcclosure(state, collect_object, 1);     // pop it as upvalue, push the collector
    lua_setfield(state, -2, "__gc");                // pop it: metatable.__gc
    lua_pushstring(state, script_class.name);       // push the class name
    lua_setfield(state, -2, "__metatable");         // pop it: scripts cannot change the metatable

    push_class_metatables(state);                   // push the metatables table
    lua_insert(state, -2);                          // below the metatable
    lua_rawseti(state, -2, *script_class.type_id);  // pop the metatable into it
    lua_pop(state, 1);                              // pop the metatables table
}

// Pushes the metatable of the class, or nil when the class is not installed in this state.
void push_class_metatable(lua_State* state, const ScriptClass& script_class)
{
    push_class_metatables(state);                      // push the metatables table
    lua_rawgeti(state, -1, *script_class.type_id);     // push the class's metatable or nil
    lua_remove(state, -2);                             // pop the metatables table
}

// A name the module does not have is named where it is read ("wx.wxSOLID is not part of the wx
// module"), instead of a nil that fails later in a call that does not say which name was wrong.
// Plain C: luaL_error longjmps, and no C++ object is alive here.
int refuse_missing_name(lua_State* state)
{
    if (lua_type(state, 2) != LUA_TSTRING)
        return 0;  // no result: nil, as for a table without the metatable
    const char* space = lua_tostring(state, lua_upvalueindex(1));
    return luaL_error(state, "%s.%s is not part of the %s module", space, lua_tostring(state, 2), space);
}

}  // namespace

void ScriptBinding::set_names(const std::string& binding, const std::string& namespace_table)
{
    name = binding;
    space = namespace_table;
}

void ScriptBinding::set_functions(const ScriptFunction* table, std::size_t count)
{
    function_table = table;
    function_table_size = count;
}

void ScriptBinding::set_constants(const ScriptConstant* table, std::size_t count)
{
    constant_table = table;
    constant_table_size = count;
}

void ScriptBinding::set_classes(const ScriptClass* table, std::size_t count)
{
    class_table = table;
    class_table_size = count;
}

void ScriptBinding::install_values(lua_State*, int) const {}

void ScriptBinding::init_binding()
{
    for (std::size_t i = 0; i < class_table_size; ++i)
        if (*class_table[i].type_id == 0)
            *class_table[i].type_id = ++next_type_id;
}

namespace {
std::vector<ScriptBinding*>& binding_list()
{
    static std::vector<ScriptBinding*> list;
    return list;
}
}  // namespace

bool script_register_binding(ScriptBinding& binding)
{
    std::vector<ScriptBinding*>& list = binding_list();
    if (std::find(list.begin(), list.end(), &binding) != list.end())
        return false;
    list.push_back(&binding);
    return true;
}

const std::vector<ScriptBinding*>& script_registered_bindings()
{
    return binding_list();
}

void script_install_binding(lua_State* state, const ScriptBinding& binding)
{
    const int top = lua_gettop(state);
    lua_getglobal(state, binding.namespace_name().c_str());  // push the namespace or nil
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);                                    // pop the non-table
        lua_newtable(state);                                  // push a new namespace
        lua_pushvalue(state, -1);                             // push a copy
        lua_setglobal(state, binding.namespace_name().c_str()); // pop the copy into the global
    }
    const int namespace_index = lua_gettop(state);
    // require("dev") returns the table too, as scripts of other programs load their modules.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, "_LOADED");                // push package.loaded
    lua_pushvalue(state, namespace_index);                                // push the namespace
    lua_setfield(state, -2, binding.namespace_name().c_str());            // pop it into package.loaded
    lua_pop(state, 1);                                                    // pop package.loaded
    for (std::size_t i = 0; i < binding.function_count(); ++i) {
        lua_pushcfunction(state, binding.functions()[i].function);  // push the function
        lua_setfield(state, namespace_index, binding.functions()[i].name);  // pop it into the namespace
    }
    for (std::size_t i = 0; i < binding.constant_count(); ++i) {
        lua_pushnumber(state, binding.constants()[i].value);                // push the value
        lua_setfield(state, namespace_index, binding.constants()[i].name);  // pop it into the namespace
    }
    for (std::size_t i = 0; i < binding.class_count(); ++i)
        install_class(state, binding.classes()[i], namespace_index);
    binding.install_values(state, namespace_index);
    if (!lua_getmetatable(state, namespace_index)) {                  // push its metatable, if it has one
        lua_createtable(state, 0, 1);                                 // push a new metatable
        lua_pushstring(state, binding.namespace_name().c_str());      // push the module name
        lua_pushcclosure(state, refuse_missing_name, 1);              // pop it as upvalue, push the function
        lua_setfield(state, -2, "__index");                           // pop it into the metatable
        lua_setmetatable(state, namespace_index);                     // pop the metatable onto the namespace
    }
    lua_settop(state, top);  // pop the namespace
}

void script_push_object(lua_State* state, const ScriptClass& script_class, void* object)
{
    auto* holder = static_cast<ScriptObject*>(lua_newuserdata(state, sizeof(ScriptObject)));  // push it
    holder->tag = &OBJECT_TAG;
    holder->object = object;
    push_class_metatable(state, script_class);  // push the metatable
    wxASSERT_MSG(lua_istable(state, -1), "the class's binding is not installed in this state");
    lua_setmetatable(state, -2);                // pop it onto the userdata
}

void* script_get_object(lua_State* state, int index, const ScriptClass& script_class)
{
    ScriptObject* holder = to_script_object(state, index);
    bool same_class = false;
    if (holder && lua_getmetatable(state, index)) {  // push its metatable
        push_class_metatable(state, script_class);  // push the class's metatable
        same_class = lua_rawequal(state, -1, -2) != 0;
        lua_pop(state, 2);                          // pop both
    }
    void* object = same_class ? holder->object : nullptr;
    if (!object)
        script_argument_error(state, index, script_class.name);
    return object;
}
