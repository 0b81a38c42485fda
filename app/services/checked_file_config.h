#pragma once

#include <wx/string.h>

#include <memory>

class wxFileConfig;

// Opens one of the program's own configuration files (wxFileConfig in the per-user place). A local
// file that does not read cleanly (the library reports an error or an assertion while parsing it) is
// moved aside as "<file>.broken", the operator is told once, and the defaults are used.
std::unique_ptr<wxFileConfig> open_checked_file_config(const wxString& app_name, const wxString& local_file,
                                                       long style);
