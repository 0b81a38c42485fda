#pragma once

#include <string>
#include <vector>

#include "script/script_reference_notes.h"

class ScriptBinding;

// The script authors' reference page (Markdown): what every module in the list offers, read from
// the modules' own tables, what the notes say of a module (by its namespace) and of each of its
// functions, and the example scripts of the folder (each file name with its text).
struct ScriptExample {
    std::string title;
    std::string file_name;
    std::string text;
};
std::string script_reference_text(const std::vector<const ScriptBinding*>& modules,
                                  const std::vector<ScriptExample>& examples,
                                  const std::vector<ScriptModuleNotes>& notes);

// The examples the page shows, read from the folder of the demo scripts; a file that cannot be
// read gives an empty text.
std::vector<ScriptExample> script_reference_examples(const std::string& folder);
