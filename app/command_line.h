#pragma once

#include <wx/string.h>

class wxCmdLineParser;

// What the command line asks for; an absent option leaves its text empty.
struct CommandLineValues {
    wxString start_folder;
    wxString add_entry_file;
    wxString remove_entry_name;
};

// One switch (accepted, no effect) and three options, declared and read in this order.
void declare_command_line(wxCmdLineParser& parser);
void read_command_line(const wxCmdLineParser& parser, CommandLineValues& values);
