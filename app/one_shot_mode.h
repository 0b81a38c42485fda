#pragma once

#include <wx/string.h>

#include <optional>

#include "device/device_status.h"

// The two command-line modes that hand one text to the device and end the program: the add mode
// wins over the remove mode. The call runs with program_folder as the working directory (the
// device library is loaded from there) and working_folder is made current again afterwards. A
// relative add-entry path names a file in working_folder, where the operator gave it.
// Returns the entry's status, or nothing when neither mode is asked for.
std::optional<DeviceStatus> run_one_shot_mode(const wxString& add_entry_file, const wxString& remove_entry_name,
                                              const wxString& program_folder, const wxString& working_folder);

// The program's folder as the operator started it: the folder of the first argument, made absolute
// against working_folder and never through its symbolic links (a link to the program names the
// folder the link lies in, where the device library is). A bare name, found on the search path,
// names no folder: the call stays in working_folder.
wxString program_folder_of(const wxString& first_argument, const wxString& working_folder);

// Why a one-shot mode failed with status, for stderr: the mode, its text and the reason (the
// file to add not existing, when it does not).
wxString one_shot_failure_text(const wxString& add_entry_file, const wxString& remove_entry_name,
                               const wxString& working_folder, DeviceStatus status);

// The program's exit status: a one-shot mode ends with 0 only when its entry returned 0.
void request_exit_status(int status);
int program_exit_status(int wx_status);
