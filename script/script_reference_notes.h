#pragma once

#include <string>
#include <vector>

// What the script authors' reference page says of a module beyond the names its tables hold:
// a text of its own and, per function, how it is called and what it gives back.
struct ScriptFunctionNote {
    std::string name;
    std::string arguments;  // "axis: integer, speed: number"; empty for none
    std::string results;    // in order, the status last: "value: number, status"
    std::string summary;    // one line of what it does; empty where nothing is known beyond the types
};

struct ScriptModuleNotes {
    std::string space;         // the module's namespace table
    std::string introduction;  // Markdown, placed before the module's function list
    std::vector<ScriptFunctionNote> functions;
};
