#include "app/one_shot_mode.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include "device/device_entries.h"

namespace {

std::optional<int> requested_exit_status;  // GUI thread only

}  // namespace

std::optional<DeviceStatus> run_one_shot_mode(const wxString& add_entry_file, const wxString& remove_entry_name,
                                              const wxString& program_folder, const wxString& working_folder)
{
    if (add_entry_file.empty() && remove_entry_name.empty())
        return std::nullopt;
    wxFileName entry_file(add_entry_file);
    entry_file.MakeAbsolute(working_folder);
    // On failure wx logs the system error and the call is made in the working folder.
    wxSetWorkingDirectory(program_folder);
    const DeviceStatus status = !add_entry_file.empty() ? device_e264_s(entry_file.GetFullPath().utf8_str())
                                                        : device_e266_s(remove_entry_name.utf8_str());
    wxSetWorkingDirectory(working_folder);
    return status;
}

void request_exit_status(int status)
{
    requested_exit_status = status;
}

int program_exit_status(int wx_status)
{
    return requested_exit_status.value_or(wx_status);
}
