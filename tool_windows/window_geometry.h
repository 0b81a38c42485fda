#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include <cstdint>
#include <memory>
#include <optional>

// Position, size and stay-on-top of a secondary window, kept in the device settings under a
// section of the window's own and five keys shared by all windows.
struct window_geometry {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t stay_on_top;  // 1 when the window's style has wxSTAY_ON_TOP
};

// The keys, in the order they are always read and written.
extern const char* const WINDOW_GEOMETRY_KEYS[5];

// One section per window: two windows never share one.
extern const char* const MESSAGE_LOG_GEOMETRY_SECTION;
extern const char* const PARAMETER_TABLE_GEOMETRY_SECTION;
extern const char* const RECORD_TABLE_GEOMETRY_SECTION;
extern const char* const INVENTORY_GEOMETRY_SECTION;

// What is read back when nothing is stored: the current coordinates (-1) at the default size.
window_geometry window_geometry_defaults(const wxSize& default_size);
// What a window with this outer rectangle and style stores.
window_geometry window_geometry_from_window(const wxRect& outer, long style);
// The rectangle for SetSize(rect, wxSIZE_AUTO): -1 keeps a coordinate, or gives the best size.
wxRect window_geometry_rect(const window_geometry& geometry);
// The style after a restore: the stay-on-top bit is added when stored, never cleared.
long window_geometry_style(const window_geometry& geometry, long current_style);

// The device settings calls; statuses are not examined, and a read that fails leaves 0.
window_geometry read_window_geometry(int32_t device_index, const wxString& section, const wxSize& default_size);
void write_window_geometry(int32_t device_index, const wxString& section, const window_geometry& geometry);

// Reads the stored geometry and applies it to the window.
void restore_window_geometry(wxTopLevelWindow& window, int32_t device_index, const wxString& section,
                             const wxSize& default_size);
// Writes the window's current geometry.
void save_window_geometry(const wxTopLevelWindow& window, int32_t device_index, const wxString& section);

// The geometry of one window: its section and default size, and whether it was restored yet.
// Saving before the first restore writes nothing, so a window that was never shown keeps the
// geometry stored by an earlier run instead of overwriting it with defaults. A hidden window's
// size is not what it had on screen (the toolkit forgets the frame's decorations once the window
// manager lets go of it), so saving a hidden window writes the geometry it last had on screen.
class WindowGeometryKeeper {
public:
    WindowGeometryKeeper(const wxString& section, const wxSize& default_size);

    void restore(wxTopLevelWindow& window, int32_t device_index);
    // Restores only the first time (for windows that restore once per run).
    void restore_once(wxTopLevelWindow& window, int32_t device_index);
    void save(const wxTopLevelWindow& window, int32_t device_index);
    bool restored() const { return was_restored; }
    // The size a window without a stored geometry gets, for windows that measure their content.
    void set_default_size(const wxSize& size) { default_size = size; }

private:
    void watch_placement(wxTopLevelWindow& window, const wxSize& stored_size);

    wxString section;
    wxSize default_size;
    bool was_restored = false;
    std::optional<window_geometry> on_screen;  // taken at the last save while shown
    std::optional<wxSize> on_screen_decorations;  // outer minus client size, then
    // Where the last restore put the window, until the window manager has mapped it there.
    struct PendingPlacement {
        wxRect rect;
        bool first_mapping;  // never on screen before: its size is exact too
        bool activated;
        int tries_left;
    };
    std::shared_ptr<std::optional<PendingPlacement>> pending_position =
        std::make_shared<std::optional<PendingPlacement>>();
    bool placement_watched = false;
};

// Handlers of a window's stay-on-top on/off item (bind with EVT_SHARED_HANDLER): the toggle sets
// or clears wxSTAY_ON_TOP as the item reports and repaints the window; the update handler ticks
// the item exactly when the window has the bit. Neither skips the event.
void on_toggle_stay_on_top(wxWindow& receiver, wxCommandEvent& event);
void on_update_stay_on_top(wxWindow& receiver, wxUpdateUIEvent& event);
