#pragma once

// What every constructor of a script's window shares: its parent argument, the push of the new
// window's handle, and the controls made from (parent, id, label, position, size, style).
#include <wx/string.h>
#include <wx/window.h>

#include "script/gui/gui_classes.h"
#include "script/gui/gui_handle.h"
#include "script/gui/gui_window_motion.h"

inline wxWindow* gui_required_parent(lua_State* state, int index)
{
    return gui_get<wxWindow>(state, index, GUI_WINDOW_CLASS);
}

// nil or wx.NULL: a window of its own.
inline wxWindow* gui_optional_parent(lua_State* state, int index)
{
    return gui_is_null(state, index) ? nullptr : gui_required_parent(state, index);
}

// A new top-level window belongs to the run that made it until that run ends well: a failed run
// leaves no script to show or close it.
inline int gui_push_new(lua_State* state, const GuiClass& type, wxWindow* window)
{
    if (window->IsTopLevel()) {
        gui_stop_jogs_when_closed(state, window);
        gui_end_with_failed_run(state, window);  // before the push, which may raise
    }
    gui_push_window(state, type, window);  // push the handle
    return 1;
}

// Controls with a label: parent, id, label, position, size, style.
template <typename Control>
int gui_new_labelled(lua_State* state, const GuiClass& type)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxString label = gui_opt_text(state, 3, wxString());
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const long style = gui_opt_style(state, 6, 0);
    return gui_push_new(state, type, new Control(parent, id, label, position, size, style));
}
