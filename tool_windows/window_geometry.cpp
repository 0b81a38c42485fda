/*
 * Moves a window's position, size and stay-on-top bit between the window and five integer device
 * settings. The free functions convert, read, write and apply them without memory.
 * WindowGeometryKeeper adds state: it saves nothing before a restore, remembers the last geometry
 * saved while shown, and after restoring a hidden window follows its activation and size events to
 * correct the placement. Those event handlers share the pending placement with the keeper through
 * a shared pointer, so a later restore gives handlers already bound a new target.
 */
#include "tool_windows/window_geometry.h"

#include "device/device_entries.h"

namespace {

// Bounds the corrections after one restore, so a window manager that insists on its own placement
// is not fought without end.
constexpr int PLACEMENT_TRIES = 8;

}  // namespace

// The order must match the value arrays in the read and write functions, which pair key and value
// by index: index 2 is the width in both.
const char* const WINDOW_GEOMETRY_KEYS[5] = {"x", "y", "width", "height", "ontop"};

const char* const MESSAGE_LOG_GEOMETRY_SECTION = "LogWindow";
const char* const PARAMETER_TABLE_GEOMETRY_SECTION = "ParameterView";
const char* const RECORD_TABLE_GEOMETRY_SECTION = "RecordView";
const char* const INVENTORY_GEOMETRY_SECTION = "InventoryView";

window_geometry window_geometry_defaults(const wxSize& default_size)
{
    return {-1, -1, default_size.x, default_size.y, 0};
}

window_geometry window_geometry_from_window(const wxRect& outer, long style)
{
    return {outer.x, outer.y, outer.width, outer.height, (style & wxSTAY_ON_TOP) ? 1 : 0};
}

wxRect window_geometry_rect(const window_geometry& geometry)
{
    return wxRect(geometry.x, geometry.y, geometry.width, geometry.height);
}

long window_geometry_style(const window_geometry& geometry, long current_style)
{
    return geometry.stay_on_top != 0 ? current_style | wxSTAY_ON_TOP : current_style;
}

window_geometry read_window_geometry(int32_t device_index, const wxString& section, const wxSize& default_size)
{
    const window_geometry defaults = window_geometry_defaults(default_size);
    const int32_t default_values[5] = {defaults.x, defaults.y, defaults.width, defaults.height, defaults.stay_on_top};
    int32_t values[5] = {};
    // Held in a local so that the pointer passed to all five calls stays valid. The write function
    // does the same.
    const wxScopedCharBuffer section_text = section.utf8_str();
    for (int i = 0; i < 5; ++i)
        device_read_setting_int(device_index, section_text.data(), WINDOW_GEOMETRY_KEYS[i], &values[i],
                                default_values[i]);
    return {values[0], values[1], values[2], values[3], values[4]};
}

void write_window_geometry(int32_t device_index, const wxString& section, const window_geometry& geometry)
{
    const int32_t values[5] = {geometry.x, geometry.y, geometry.width, geometry.height, geometry.stay_on_top};
    const wxScopedCharBuffer section_text = section.utf8_str();
    for (int i = 0; i < 5; ++i)
        device_write_setting_int(device_index, section_text.data(), WINDOW_GEOMETRY_KEYS[i], values[i]);
}

void restore_window_geometry(wxTopLevelWindow& window, int32_t device_index, const wxString& section,
                             const wxSize& default_size)
{
    const window_geometry geometry = read_window_geometry(device_index, section, default_size);
    window.SetSize(window_geometry_rect(geometry), wxSIZE_AUTO);
    const long style = window.GetWindowStyleFlag();
    // The style is set only when the stored bit would change it.
    if (window_geometry_style(geometry, style) != style)
        window.SetWindowStyleFlag(window_geometry_style(geometry, style));
}

void save_window_geometry(const wxTopLevelWindow& window, int32_t device_index, const wxString& section)
{
    write_window_geometry(device_index, section, window_geometry_from_window(window.GetRect(), window.GetWindowStyleFlag()));
}

WindowGeometryKeeper::WindowGeometryKeeper(const wxString& section, const wxSize& default_size)
    : section(section), default_size(default_size)
{
}

void WindowGeometryKeeper::restore(wxTopLevelWindow& window, int32_t device_index)
{
    window_geometry geometry = read_window_geometry(device_index, section, default_size);
    // Kept before the correction below, because watch_placement compares it with the outer size of
    // the framed window.
    const wxSize stored_size(geometry.width, geometry.height);
    if (!window.IsShown() && on_screen_decorations) {
        // The toolkit sizes a hidden window with the decorations it believes in now, and keeps
        // the client size when the window manager frames it again: aim at the client size that
        // gives the stored outer size once framed.
        const wxSize missing = *on_screen_decorations - (window.GetSize() - window.GetClientSize());
        // A -1 asks for the best size and is no measure, so nothing may be subtracted from it.
        if (geometry.width != -1)
            geometry.width -= missing.x;
        if (geometry.height != -1)
            geometry.height -= missing.y;
    }
    window.SetSize(window_geometry_rect(geometry), wxSIZE_AUTO);
    const long style = window.GetWindowStyleFlag();
    if (window_geometry_style(geometry, style) != style)
        window.SetWindowStyleFlag(window_geometry_style(geometry, style));
    // From here on save may write.
    was_restored = true;
    watch_placement(window, stored_size);
}

void WindowGeometryKeeper::watch_placement(wxTopLevelWindow& window, const wxSize& stored_size)
{
    // A window already on screen has been placed, so there is no mapping to wait for.
    if (window.IsShown())
        return;
    // Stands in for a stored -1, which gives no size to compare with. The position too is taken
    // from the window after SetSize, where a -1 has become a real coordinate. The mapping counts
    // as the first as long as no save has happened while the window was shown.
    const wxSize size = window.GetSize();
    *pending_position = PendingPlacement{wxRect(window.GetPosition(), wxSize(stored_size.x == -1 ? size.x : stored_size.x,
                                                                             stored_size.y == -1 ? size.y : stored_size.y)),
                                         !on_screen_decorations.has_value(), false, PLACEMENT_TRIES};
    // The handlers are bound once; binding at each restore would add another pair each time. They
    // capture this window by reference, so the keeper has to be used with the same window
    // throughout.
    if (placement_watched)
        return;
    placement_watched = true;
    // A window manager may place a window mapped for the first time where it likes (openbox
    // sometimes at 0,0), and the toolkit lays a new window out at a tiny size while it learns the
    // window manager's frame, and may keep that size. From its first activation on, the window is
    // put back where the restore put it until it is seen there (a bounded number of tries). A
    // window that was on screen before keeps its size: only its place is put back.
    auto place = [&window, pending = pending_position] {
        // A maximized window is left as it is, and the placement stays pending.
        if (!pending->has_value() || window.IsMaximized())
            return;
        PendingPlacement& placement = **pending;
        const wxRect wanted = placement.rect;
        const bool there = placement.first_mapping ? window.GetRect() == wanted
                                                   : window.GetPosition() == wanted.GetPosition();
        // The count drops only when the window is not in place: starting from 8, eight corrections
        // are asked for and the ninth failed check gives up.
        if (there || placement.tries_left-- <= 0) {
            if (placement.activated)
                pending->reset();
            return;
        }
        // Put off until the current event has been handled, so the window is not resized from
        // inside its own size event. The target is copied, since the pending placement may be gone
        // or replaced by then.
        window.CallAfter([&window, wanted, whole = placement.first_mapping] {
            // For a window that was on screen before, -1 with this flag keeps the present width
            // and height.
            window.SetSize(wanted.x, wanted.y, whole ? wanted.width : -1, whole ? wanted.height : -1,
                           wxSIZE_USE_EXISTING);
        });
    };
    window.Bind(wxEVT_ACTIVATE, [place, pending = pending_position](wxActivateEvent& event) {
        // Skipped first, so wx's own activation handling still runs when the handler returns
        // early.
        event.Skip();
        if (!event.GetActive() || !pending->has_value())
            return;
        (*pending)->activated = true;
        place();
    });
    window.Bind(wxEVT_SIZE, [place, pending = pending_position](wxSizeEvent& event) {
        event.Skip();
        // Size events before the first activation are ignored, so the layouts done while the
        // window is being mapped use up no tries.
        if (pending->has_value() && (*pending)->activated)
            place();
    });
}

void WindowGeometryKeeper::restore_once(wxTopLevelWindow& window, int32_t device_index)
{
    // A plain restore sets the flag too, so after one this does nothing.
    if (!was_restored)
        restore(window, device_index);
}

void WindowGeometryKeeper::save(const wxTopLevelWindow& window, int32_t device_index)
{
    if (!was_restored)
        return;
    window_geometry geometry = window_geometry_from_window(window.GetRect(), window.GetWindowStyleFlag());
    // The only place where on-screen geometry and decorations are recorded; later hidden saves and
    // restores rely on them.
    if (window.IsShown()) {
        on_screen = geometry;
        on_screen_decorations = window.GetSize() - window.GetClientSize();
    }
    else if (on_screen) {
        // The stay-on-top bit is taken from the window even while hidden, since its style stays
        // current; position and size come from the last save while shown. Without such a save, the
        // hidden window's own geometry is written.
        const int32_t stay_on_top = geometry.stay_on_top;
        geometry = *on_screen;
        geometry.stay_on_top = stay_on_top;
    }
    write_window_geometry(device_index, section, geometry);
}

void on_toggle_stay_on_top(wxWindow& receiver, wxCommandEvent& event)
{
    const long style = receiver.GetWindowStyleFlag();
    receiver.SetWindowStyleFlag(event.GetInt() != 0 ? style | wxSTAY_ON_TOP : style & ~long{wxSTAY_ON_TOP});
    receiver.Refresh(true);
}

void on_update_stay_on_top(wxWindow& receiver, wxUpdateUIEvent& event)
{
    // Read from the style itself, so the tick also follows a bit that a restore has set.
    event.Check((receiver.GetWindowStyleFlag() & wxSTAY_ON_TOP) != 0);
}
