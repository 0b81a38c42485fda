#include "app/command_line.h"

#include <wx/cmdline.h>
#include <wx/intl.h>

namespace {

const char* const START_FOLDER_OPTION = "f";
const char* const ADD_ENTRY_OPTION = "a";
const char* const REMOVE_ENTRY_OPTION = "r";

}  // namespace

void declare_command_line(wxCmdLineParser& parser)
{
    // No catalog is loaded yet, so these stay as written; no positional parameter is declared.
    const wxCmdLineEntryDesc entries[] = {
        {wxCMD_LINE_SWITCH, "d", "debug", _("accepted; has no effect"), wxCMD_LINE_VAL_NONE, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_OPTION, START_FOLDER_OPTION, "folder", _("the configuration folder the device starts in"),
         wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_OPTION, ADD_ENTRY_OPTION, "add-entry",
         _("add the device entry described in the given file, then exit"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_OPTION, REMOVE_ENTRY_OPTION, "remove-entry", _("remove the named device entry, then exit"),
         wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL},
        {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
    };
    parser.SetDesc(entries);
}

void read_command_line(const wxCmdLineParser& parser, CommandLineValues& values)
{
    parser.Found(START_FOLDER_OPTION, &values.start_folder);
    parser.Found(ADD_ENTRY_OPTION, &values.add_entry_file);
    parser.Found(REMOVE_ENTRY_OPTION, &values.remove_entry_name);
}
