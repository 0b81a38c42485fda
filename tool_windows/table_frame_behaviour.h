#pragma once

#include <wx/frame.h>
#include <wx/icon.h>

#include <cstdint>
#include <functional>

#include "tool_windows/window_geometry.h"

class wxIdleEvent;

// What the parameter and record table frames do alike as frames: how they are created and
// placed, their close box and Exit button, their idle refresh, and their silence towards a
// closed device. Each frame keeps one as a member and forwards its handlers to it.
class TableFrameBehaviour {
public:
    // Whether the idle refresh also runs while the frame is hidden.
    enum class IdleRefresh { WHILE_SHOWN, SHOWN_OR_HIDDEN };

    // frame: the frame that holds this member; refresh: its non-forced refresh.
    TableFrameBehaviour(wxFrame& frame, const wxString& geometry_section, const wxSize& default_size,
                        IdleRefresh idle_refresh, std::function<void()> refresh);

    // The frame itself, before its controls: the table frames' style, idle events on request too.
    void create_frame(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size);
    // After the controls: the icon, centred, then the stored geometry over that.
    void finish_create(const wxIcon& icon, int32_t device_index);

    void save_geometry(int32_t device_index);
    void restore_geometry(int32_t device_index);

    // The close box and the Exit button: the geometry is saved and the frame only hidden.
    void close(int32_t device_index);
    // Refreshes as the idle rule says, never towards a closed device; the event travels on.
    void on_idle(wxIdleEvent& event);

    // After the device is closed the frame asks it nothing and writes it nothing; only its
    // geometry is still saved.
    void stop_device_reads() { device_closed = true; }
    // Every handler that reads or writes the device asks this first, before it touches a cell.
    bool device_open() const { return !device_closed; }

private:
    wxFrame& frame;
    WindowGeometryKeeper geometry;
    IdleRefresh idle_refresh;
    std::function<void()> refresh;
    bool device_closed = false;
};
