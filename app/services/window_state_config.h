#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>

class wxConfigBase;
class wxFileConfig;
class wxTopLevelWindow;

// The program's window-state file: the main window's geometry, the skip-exit-prompt flag and the
// sizes of other windows, in the per-user configuration folder. Flushing writes a temporary
// file and renames it, so a crash while writing leaves the old file whole.
std::unique_ptr<wxFileConfig> open_window_state_file(bool record_defaults);

// The group of the main window's geometry.
constexpr const char* MAIN_WINDOW_GEOMETRY_GROUP = "MainFrame";

// 3 full screen, 2 iconised, 1 maximised, 0 normal.
int window_state_code(const wxTopLevelWindow& window);

// Under "/<group>": the state, and only for the normal state (0) the position and size, so that
// the last normal geometry survives a close in another state.
void write_window_geometry(wxConfigBase& config, const wxString& group, int state, const wxRect& rect);
// Position -1 where none is stored; the size defaults to current_size.
wxRect read_window_geometry(wxConfigBase& config, const wxString& group, const wxSize& current_size);

bool read_skip_exit_prompt(wxConfigBase& config);
void write_skip_exit_prompt(wxConfigBase& config, bool skip);

// Under "/<group>" for windows other than the main one: their width and height (-1 when none).
wxSize read_other_window_size(wxConfigBase& config, const wxString& group);
void write_other_window_size(wxConfigBase& config, const wxString& group, const wxSize& size);
