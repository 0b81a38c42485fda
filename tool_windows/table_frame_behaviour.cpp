#include "tool_windows/table_frame_behaviour.h"

#include <wx/event.h>

#include <utility>

#include "ui/toolkit/update_ui_windows.h"

namespace {

constexpr long TABLE_FRAME_STYLE = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX | wxCLOSE_BOX |
                                   wxRESIZE_BORDER;

}  // namespace

// The frame is only stored, not used, so it needs no window yet; create_frame makes it.
TableFrameBehaviour::TableFrameBehaviour(wxFrame& frame, const wxString& geometry_section, const wxSize& default_size,
                                         IdleRefresh idle_refresh, std::function<void()> refresh)
    : frame(frame), geometry(geometry_section, default_size), idle_refresh(idle_refresh), refresh(std::move(refresh))
{
}

void TableFrameBehaviour::create_frame(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size)
{
    frame.SetExtraStyle(wxWS_EX_PROCESS_IDLE);  // it refreshes on idle even where idle events are sent on request
    frame.Create(parent, id, title, wxDefaultPosition, size, TABLE_FRAME_STYLE);
}

void TableFrameBehaviour::finish_create(const wxIcon& icon, int32_t device_index)
{
    mark_update_ui_windows(frame);
    frame.SetIcon(icon);
    // Centred before the restore, because a stored coordinate of -1 keeps the place the window has
    // then.
    frame.Centre(wxBOTH);
    restore_geometry(device_index);
}

void TableFrameBehaviour::save_geometry(int32_t device_index)
{
    geometry.save(frame, device_index);
}

void TableFrameBehaviour::restore_geometry(int32_t device_index)
{
    geometry.restore(frame, device_index);
}

void TableFrameBehaviour::close(int32_t device_index)
{
    // Saved before hiding: the keeper records on-screen geometry and decorations only from a
    // window that is still shown.
    save_geometry(device_index);
    frame.Hide();
}

void TableFrameBehaviour::on_idle(wxIdleEvent& event)
{
    // The device test comes first, so a closed device stops the refresh under either idle rule.
    if (device_open() && (idle_refresh == IdleRefresh::SHOWN_OR_HIDDEN || frame.IsShown()))
        refresh();
    event.Skip();
}
