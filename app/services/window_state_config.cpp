/*
 * Keeps window geometry and the skip-exit flag as integers in a wxFileConfig, one group per
 * window. Callers open the file once and hand the configuration to the read and write functions.
 * Each of these moves to its group through at_path and leaves the current path as it found it, so
 * calls can come in any order. Writes go to the configuration object only; none of these functions
 * flushes it.
 */
#include "app/services/window_state_config.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/toplevel.h>

#include "app/services/checked_file_config.h"

namespace {

const char* const WINDOW_STATE_APP_NAME = "operator_station_windows";
const char* const STATE_KEY = "state";
const char* const X_KEY = "left";
const char* const Y_KEY = "top";
const char* const WIDTH_KEY = "width";
const char* const HEIGHT_KEY = "height";
const char* const EXIT_GROUP = "/ExitConfirm";
const char* const SKIP_EXIT_KEY = "SkipExitMessage";

// Runs use with the configuration at "/<group>" (or at path), then puts the previous path back.
template <typename Use>
auto at_path(wxConfigBase& config, const wxString& path, Use use)
{
    // A copy, since SetPath changes the string that GetPath refers to.
    const wxString previous = config.GetPath();
    config.SetPath(path);
    struct Restore {
        wxConfigBase& config;
        const wxString& previous;
        ~Restore() { config.SetPath(previous); }
    } restore{config, previous};
    // The result is built before restore is destroyed, so use still reads in its own group; the
    // path also goes back if use throws.
    return use();
}

int read_int(wxConfigBase& config, const char* key, int default_value)
{
    return static_cast<int>(config.ReadLong(key, default_value));
}

}  // namespace

std::unique_ptr<wxFileConfig> open_window_state_file(bool record_defaults)
{
    // A file that does not read cleanly is moved aside and the defaults are used.
    std::unique_ptr<wxFileConfig> config = open_checked_file_config(
        WINDOW_STATE_APP_NAME, wxEmptyString, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    // With recording on, a read that finds no key also writes its default.
    config->SetRecordDefaults(record_defaults);
    // The configuration folder may not exist yet on a fresh account.
    wxFileName::Mkdir(wxFileConfig::GetLocalFile(WINDOW_STATE_APP_NAME).GetPath(), wxS_DIR_DEFAULT,
                      wxPATH_MKDIR_FULL);
    return config;
}

int window_state_code(const wxTopLevelWindow& window)
{
    // The first test that holds decides: a maximised window that is now iconised gives 2, not 1.
    if (window.IsFullScreen())
        return 3;
    if (window.IsIconized())
        return 2;
    if (window.IsMaximized())
        return 1;
    return 0;
}

void write_window_geometry(wxConfigBase& config, const wxString& group, int state, const wxRect& rect)
{
    at_path(config, "/" + group, [&] {
        config.Write(STATE_KEY, state);
        if (state != 0)
            return;
        config.Write(X_KEY, rect.x);
        config.Write(Y_KEY, rect.y);
        config.Write(WIDTH_KEY, rect.width);
        config.Write(HEIGHT_KEY, rect.height);
    });
}

wxRect read_window_geometry(wxConfigBase& config, const wxString& group, const wxSize& current_size)
{
    return at_path(config, "/" + group, [&] {
        read_int(config, STATE_KEY, 0);  // read, so a first start records it, but not applied
        const int x = read_int(config, X_KEY, -1);
        const int y = read_int(config, Y_KEY, -1);
        // With recording on, a first read for an 800x600 window stores -1, -1, 800 and 600; later
        // reads return those, whatever current_size is then.
        const int width = read_int(config, WIDTH_KEY, current_size.x);
        const int height = read_int(config, HEIGHT_KEY, current_size.y);
        return wxRect(x, y, width, height);
    });
}

bool read_skip_exit_prompt(wxConfigBase& config)
{
    return at_path(config, EXIT_GROUP, [&] { return read_int(config, SKIP_EXIT_KEY, 0) != 0; });
}

void write_skip_exit_prompt(wxConfigBase& config, bool skip)
{
    at_path(config, EXIT_GROUP, [&] { config.Write(SKIP_EXIT_KEY, skip ? 1 : 0); });
}

wxSize read_other_window_size(wxConfigBase& config, const wxString& group)
{
    // Here -1 stands for a missing size, where read_window_geometry falls back on the current one.
    return at_path(config, "/" + group,
                   [&] { return wxSize(read_int(config, WIDTH_KEY, -1), read_int(config, HEIGHT_KEY, -1)); });
}

void write_other_window_size(wxConfigBase& config, const wxString& group, const wxSize& size)
{
    at_path(config, "/" + group, [&] {
        config.Write(WIDTH_KEY, size.x);
        config.Write(HEIGHT_KEY, size.y);
    });
}
