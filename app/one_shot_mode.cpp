#include "app/one_shot_mode.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "app/startup/device_status_text.h"
#include "device/device_entries.h"

namespace {

std::optional<int> requested_exit_status;  // GUI thread only

}  // namespace

namespace {

// A path that is absolute already keeps its folder; "a.txt" given in "/home/op" becomes
// "/home/op/a.txt".
wxString absolute_entry_file(const wxString& add_entry_file, const wxString& working_folder)
{
    wxFileName entry_file(add_entry_file);
    entry_file.MakeAbsolute(working_folder);
    return entry_file.GetFullPath();
}

}  // namespace

wxString program_folder_of(const wxString& first_argument, const wxString& working_folder)
{
    wxFileName program(first_argument);
    if (first_argument.empty() || program.GetPath().empty())
        return working_folder;
    program.MakeAbsolute(working_folder);  // no normalisation of links
    return program.GetPath();
}

std::optional<DeviceStatus> run_one_shot_mode(const wxString& add_entry_file, const wxString& remove_entry_name,
                                              const wxString& program_folder, const wxString& working_folder)
{
    if (add_entry_file.empty() && remove_entry_name.empty())
        return std::nullopt;
    const wxString entry_file = absolute_entry_file(add_entry_file, working_folder);
    // On failure wx logs the system error and the call is made in the working folder.
    wxSetWorkingDirectory(program_folder);
    // Tests the add text first, the same order as one_shot_failure_text, so that the message names
    // the mode that ran.
    const DeviceStatus status = !add_entry_file.empty() ? device_e264_s(entry_file.utf8_str())
                                                        : device_e266_s(remove_entry_name.utf8_str());
    wxSetWorkingDirectory(working_folder);
    return status;
}

wxString one_shot_failure_text(const wxString& add_entry_file, const wxString& remove_entry_name,
                               const wxString& working_folder, DeviceStatus status)
{
    if (add_entry_file.empty())
        return wxString::Format(_("--remove-entry \"%s\" failed: "), remove_entry_name) + device_status_reason(status);
    const wxString file = absolute_entry_file(add_entry_file, working_folder);
    wxString text = wxString::Format(_("--add-entry \"%s\" failed: "), file);
    if (!wxFileExists(file))
        text += _("the file does not exist.") + " ";
    return text + device_status_reason(status);
}

void request_exit_status(int status)
{
    requested_exit_status = status;
}

int program_exit_status(int wx_status)
{
    // The optional tells a requested 0 from no request: 0 is returned as it is, and only without a
    // request does wx_status count.
    return requested_exit_status.value_or(wx_status);
}
