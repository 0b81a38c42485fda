#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

class wxCmdLineParser;

// What the command line asks for; an absent option leaves its text empty.
struct CommandLineValues {
    wxString start_folder;
    wxString add_entry_file;
    wxString remove_entry_name;
    bool start_folder_given = false;  // also when its text is empty ("--folder=")
    bool add_entry_given = false;
    bool remove_entry_given = false;
};

// The program's arguments decoded as UTF-8 whatever the locale (under the C locale the toolkit
// would read them as Latin-1); invalid bytes become U+FFFD. In the form wxEntry takes.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;

    int& count() { return argument_count; }
    wxChar** values() { return pointers.data(); }

private:
    std::vector<std::wstring> texts;
    std::vector<wxChar*> pointers;  // into texts, null-terminated
    int argument_count;
};

// One switch (accepted, no effect) and three options, declared and read in this order.
void declare_command_line(wxCmdLineParser& parser);
void read_command_line(const wxCmdLineParser& parser, CommandLineValues& values);

// What is wrong with values, for the operator; empty when nothing is. The start folder is a
// configuration folder name below configurations/: one path component, never a path.
wxString command_line_problem(const CommandLineValues& values);

// Writes "operator_station: <text>" to stderr: the command line's failures are said there.
void print_command_line_error(const wxString& text);
