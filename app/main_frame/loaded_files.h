#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "device/device_status.h"

// The logic of handing files to the device: the recent files, the load messages, the device's
// own file types and the outside editor's command.

constexpr int RECENT_FILE_LIMIT = 10;

// Puts a path not yet listed at the top, dropping the oldest beyond the limit; a listed path
// leaves the list as it is (its order too).
void remember_recent_file(wxArrayString& recent_files, const wxString& path);

// The translated message of a failed load of file; empty for DEVICE_OK.
wxString load_failure_message(DeviceStatus status, const wxString& file);
// The caption of every load message.
wxString load_failure_caption();

// The file-dialog types of the device's type list ("txt|nc|"): one entry per type, upper-case
// description first, joined without a trailing separator.
wxString typed_file_types(const wxString& device_types);

// The outside program's arguments (program, then the file when there is one) and the command
// text the device's log gets for them.
std::vector<wxString> editor_arguments(const wxString& program, const wxString& file);
wxString editor_log_text(const wxString& program, const wxString& file);
// The log entry's source name and number: a file edited, or the program run alone.
constexpr const char* EDITOR_LOG_SOURCE = "operator";
constexpr int32_t EDITOR_LOG_FILE_NUMBER = 3897;
constexpr int32_t EDITOR_LOG_PROGRAM_NUMBER = 3907;
// The outside program's file name in the device's folder.
constexpr const char* EDITOR_PROGRAM_NAME = "editor";
