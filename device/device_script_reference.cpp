#include "device/device_script_reference.h"

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "device/device_api_binding.h"
#include "device/device_entry_numbers.h"
#include "device/device_entry_use.h"
#include "device/device_script_folder.h"
#include "device/device_script_functions.h"
#include "device/device_script_globals.h"

namespace {

const char* const INTRODUCTION = R"TEXT(### Calling a device function

Every `device_` function below calls one entry of the device library: it takes the entry's inputs in order
and returns its outputs in order, then the status, last. The status is 0 on success; -17
(`dev.DEVICE_API_NOT_LOADED`) when the device library could not be loaded, -13
(`dev.DEVICE_API_ENTRY_MISSING`) when it lacks the entry; other values are the device's. The
outputs come back whatever the status: after a failure they hold 0, `false` or an empty text.

```lua
local position, status = dev.device_get_position(0, 2)  -- axis 2 of device 0
if status ~= 0 then wx.wxLogError("axis 2: status " .. status) end
```

- `device` is the device index: 0 for the device the program opened. Axes are numbered from 0.
  Positions, distances and speeds are in the device's own units; `device_get_value_unit` and
  `device_get_display_unit` give their unit codes.
- An integer argument is truncated toward zero to 32 bits; a number argument must be finite (NaN
  and infinities are refused); a handle is a number from 0 to 4294967295 (a negative one wraps
  to the same 32 bits); a boolean argument also takes a number (not 0 is true). An unsigned result
  is never negative.
- A wrong argument raises an error that names the function and the argument, for example
  "bad argument #3 to 'dev.device_jog_start' (number expected, got string)", and no device call is
  made. The arguments are checked from the last to the first.

### Axes, lists, objects and records

- No function counts the axes. A position read of an axis the device does not have returns a
  status that is not 0 (the simulated device has axes 0 to 5), so count up from 0, with a bound:
  `local axes = 0; while axes < 64 and select(2, dev.device_get_position(0, axes)) == 0 do axes = axes + 1 end`.
- The device's entries (the main window's Device menu) are not listed to scripts;
  `device_select_by_index` selects one by its place in that menu, from 0.
- Objects: `device_next_object(0, kind, cursor)` gives the object after the cursor and status 0
  while one follows; start with cursor 0 and pass each result back. `device_next_child` lists an
  object's children the same way, `device_find_object_by_id` finds one by its number.
- Item texts: `device_get_item_text_length(0, index)` has status 0 while the index exists; count
  the index up from 0 and read each with `device_get_item_text(0, index, "")`.
- Messages and output lines: `device_read_message(0)` and `device_read_output_line(0)` give one
  each while their status is 0.
- Every such loop needs a bound of its own: a device that never ends a list would keep the
  script running until its time limit stops it.
- Records: no function returns a record; the entries that fill records are the windows' own. The
  record classes below say what each record holds, and `dev.<class name>` is its table of methods.

### Folders

`dev.configuration_folder()` gives the configuration folder the program opened (below
`configurations/` of its working directory): scripts keep files of their own there, for example
`io.open(dev.configuration_folder() .. "/my_settings.txt", "w")`. `device_get_path_text(0)` gives
the device's folder.

### What `print`, an error and Stop all do

- `print` shows nothing on screen: its text is kept as the script's last message only. For a line
  the operator can read in the message-log window, use `wx.wxLogMessage(text)`, or `wx.wxLogError(text)`
  for an error.
- An error in a script (a raised error, a wrong argument, the time or memory limit) ends the run
  it happened in, stops all axes and shows the file, line and text in a box. An error in the main
  script's tick function also ends the ticking until the main script is run again after an edit.
- Stop all (the main window's button or the space key) stops every axis. After it, the script
  functions that move an axis are refused, with no device call, until the operator presses Start
  or runs a script again.

### Functions
)TEXT";

// One parameter of an entry's C parameter list: its type and name.
struct Param {
    std::string type;
    std::string name;
};

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" ");
    const std::size_t last = text.find_last_not_of(" ");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// "(int32_t device, double* value)" as its parameters.
std::vector<Param> parse_params(const char* text)
{
    std::string list(text);
    list = trimmed(list.substr(1, list.size() - 2));
    std::vector<Param> params;
    std::size_t from = 0;
    while (!list.empty() && from <= list.size()) {
        std::size_t comma = list.find(',', from);
        if (comma == std::string::npos)
            comma = list.size();
        const std::string param = trimmed(list.substr(from, comma - from));
        const std::size_t space = param.find_last_of(" *");
        params.push_back({trimmed(param.substr(0, space + 1)), param.substr(space + 1)});
        from = comma + 1;
    }
    return params;
}

const char* input_type(char letter)
{
    switch (letter) {
    case 'i': return "integer";
    case 'u': return "unsigned integer";
    case 'h': return "handle";
    case 'd': return "number";
    case 's': return "string";
    case 'b': return "boolean";
    case 'e': return "whole number";
    default: return "?";
    }
}

const char* output_type(char letter)
{
    switch (letter) {
    case 'i': return "integer";
    case 'u': return "unsigned integer";
    case 'd': case 'q': return "number";
    case 's': return "string";
    case 'b': return "boolean";
    default: return "?";
    }
}

// The generic names of the table (in2, out1) say nothing: only the type is shown for them.
std::string described(const std::string& name, const char* type)
{
    const bool generic = (name.rfind("in", 0) == 0 && name.size() > 2 && std::isdigit(static_cast<unsigned char>(name[2]))) ||
                         (name.rfind("out", 0) == 0 && name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[3])));
    if (generic)
        return type;
    return (name == "default_value" ? std::string("default") : name) + ": " + type;
}

void append(std::string& list, const std::string& item)
{
    list += (list.empty() ? "" : ", ") + item;
}

// The note of one script entry, from its row of the entry table.
ScriptFunctionNote entry_note(const char* name, const char* params_text, const char* inputs, const char* outputs,
                              const char* marshal, const std::map<std::string, std::string>& summaries)
{
    const std::vector<Param> params = parse_params(params_text);
    const std::string how(marshal);
    const bool default_last = how.rfind("SETTING_", 0) == 0;
    const int input_count = static_cast<int>(std::strlen(inputs));
    ScriptFunctionNote note{name, "", "", ""};
    for (int k = 0; k < input_count; ++k) {
        const int place = default_last && k == input_count - 1 ? static_cast<int>(params.size()) - 1 : k;
        const Param& param = params[static_cast<std::size_t>(place)];
        if (inputs[k] == 'p') {  // storage the function provides: no argument
            if (param.type == "uint32_t*")
                append(note.results, described(param.name, "handle"));
        } else if (how == "ITEM_TEXT" && inputs[k] == 's') {
            append(note.arguments, "unused: string");
        } else {
            append(note.arguments, described(param.name, input_type(inputs[k])));
        }
    }
    std::size_t place = static_cast<std::size_t>(default_last ? input_count - 1 : input_count);
    if (how == "ITEM_TEXT")
        place = 2;  // the text buffer follows the index
    for (const char* letter = outputs; *letter && place < params.size(); ++letter) {
        append(note.results, described(params[place].name, output_type(*letter)));
        place += *letter == 's' ? 2 : 1;  // a text output is followed by its size
    }
    append(note.results, "status");
    const auto summary = summaries.find(name);
    if (summary != summaries.end())
        note.summary = summary->second;
    return note;
}

}  // namespace

ScriptModuleNotes device_script_reference_notes()
{
    const std::map<std::string, std::string> summaries = {
#define DEVICE_DESCRIPTION(name, text) {(static_cast<void>(ENTRY_##name), #name), text},
#include "device/entry_descriptions.def"
    };
    ScriptModuleNotes notes{DEVICE_API_NAMESPACE, INTRODUCTION, {}};
#define DEVICE_ENTRY(number, name, params, args, use, inputs, outputs, marshal) \
    DEVICE_IF_SCRIPT_##use(notes.functions.push_back(entry_note(#name, #params, inputs, outputs, #marshal, summaries));)
#include "device/entries.def"
    notes.functions.push_back({DEVICE_SCRIPT_GET_RUN_FLAG, "", "value",
                               std::string("The global `") + DEVICE_SCRIPT_RUN_FLAG_GLOBAL +
                                   "`, which the program sets to 0 before every tick and every run of a chosen script."});
    notes.functions.push_back({DEVICE_SCRIPT_GET_USER_VALUE, "", "value",
                               std::string("The global `") + DEVICE_SCRIPT_USER_GLOBAL + "`, which only scripts set."});
    notes.functions.push_back({DEVICE_SCRIPT_CONFIGURATION_FOLDER, "", "path: string",
                               "The configuration folder the program opened, where scripts keep their own files; an "
                               "empty text when none was opened."});
    return notes;
}
