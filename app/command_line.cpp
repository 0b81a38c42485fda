#include "app/command_line.h"

#include <wx/cmdline.h>
#include <wx/intl.h>

#include <cstdio>

#include "ui/text/path_component.h"
#include "ui/text/utf8_text.h"

namespace {

const char* const START_FOLDER_OPTION = "f";
const char* const ADD_ENTRY_OPTION = "a";
const char* const REMOVE_ENTRY_OPTION = "r";

}  // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) : argument_count(argc)
{
    // Invalid bytes are replaced first because FromUTF8 gives an empty string for malformed input,
    // which would lose the whole argument.
    for (int index = 0; index < argc; ++index)
        texts.push_back(wxString::FromUTF8(utf8_replacing_invalid(argv[index])).ToStdWstring());
    // A second loop, because a growing vector may move its strings and leave earlier pointers
    // dangling. For the same reason texts must not change afterwards.
    for (std::wstring& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
}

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
    // Found leaves the text untouched when the option is absent, so the flag is what tells a
    // missing option from one given with empty text.
    values.start_folder_given = parser.Found(START_FOLDER_OPTION, &values.start_folder);
    values.add_entry_given = parser.Found(ADD_ENTRY_OPTION, &values.add_entry_file);
    values.remove_entry_given = parser.Found(REMOVE_ENTRY_OPTION, &values.remove_entry_name);
}

// Reports the first problem only, in the order folder, add, remove. The empty folder name is
// tested ahead of the path test so that it gets its own message.
wxString command_line_problem(const CommandLineValues& values)
{
    if (values.start_folder_given && values.start_folder.empty())
        return _("--folder needs the name of a configuration folder.");
    if (values.start_folder_given && !is_single_path_component(values.start_folder.utf8_string()))
        return wxString::Format(_("--folder: \"%s\" is not the name of a configuration folder below "
                                  "configurations/ (one name, without \"/\")."),
                                values.start_folder);
    if (values.add_entry_given && values.add_entry_file.empty())
        return _("--add-entry needs the name of a file.");
    if (values.remove_entry_given && values.remove_entry_name.empty())
        return _("--remove-entry needs the name of an entry.");
    return wxString();
}

void print_command_line_error(const wxString& text)
{
    std::fprintf(stderr, "operator_station: %s\n", static_cast<const char*>(text.utf8_str()));
}
