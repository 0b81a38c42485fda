#pragma once

#include <wx/tracker.h>

#include <cstddef>
#include <vector>

#include "script/gui/gui_handle.h"

// The classes of the wx script module, each defined in the file of its role.
extern const GuiClass GUI_EVT_HANDLER_CLASS;
extern const GuiClass GUI_WINDOW_CLASS;
extern const GuiClass GUI_TOP_LEVEL_WINDOW_CLASS;
extern const GuiClass GUI_FRAME_CLASS;
extern const GuiClass GUI_DIALOG_CLASS;
extern const GuiClass GUI_PANEL_CLASS;
extern const GuiClass GUI_CONTROL_CLASS;
extern const GuiClass GUI_NOTEBOOK_CLASS;
extern const GuiClass GUI_STATIC_TEXT_CLASS;
extern const GuiClass GUI_BUTTON_CLASS;
extern const GuiClass GUI_TOGGLE_BUTTON_CLASS;
extern const GuiClass GUI_TEXT_CTRL_CLASS;
extern const GuiClass GUI_CHECK_BOX_CLASS;
extern const GuiClass GUI_CHOICE_CLASS;
extern const GuiClass GUI_LIST_BOX_CLASS;
extern const GuiClass GUI_SLIDER_CLASS;
extern const GuiClass GUI_SPIN_CTRL_CLASS;
extern const GuiClass GUI_GAUGE_CLASS;
extern const GuiClass GUI_SIZER_CLASS;
extern const GuiClass GUI_BOX_SIZER_CLASS;
extern const GuiClass GUI_STATIC_BOX_SIZER_CLASS;
extern const GuiClass GUI_STD_DIALOG_BUTTON_SIZER_CLASS;
extern const GuiClass GUI_FLEX_GRID_SIZER_CLASS;
extern const GuiClass GUI_TIMER_CLASS;
extern const GuiClass GUI_APP_CLASS;
extern const GuiClass GUI_EVENT_CLASS;
extern const GuiClass GUI_COMMAND_EVENT_CLASS;
extern const GuiClass GUI_COLOUR_CLASS;
extern const GuiClass GUI_SIZE_CLASS;
extern const GuiClass GUI_POINT_CLASS;

// Every class, each after its base.
const std::vector<const GuiClass*>& gui_class_list();

// The namespace functions of each role (constructors of its classes, free functions).
const std::vector<ScriptFunction>& gui_window_functions();
const std::vector<ScriptFunction>& gui_sizer_functions();
const std::vector<ScriptFunction>& gui_event_functions();
const std::vector<ScriptFunction>& gui_value_functions();

// A sizer a script made: the window tree owns it once it is set on a window or added to a sizer;
// until then its one handle does, and deletes it when collected. Trackable, so that the handle
// learns when the window tree deleted it.
class GuiSizerLife : public wxTrackable {
protected:
    GuiSizerLife() = default;
    ~GuiSizerLife() = default;
};

template <typename Base>
class GuiSizer : public Base, public GuiSizerLife {
public:
    using Base::Base;
};

// Pushes a handle of the sizer; owned by the handle while no window or sizer took it over.
void gui_push_sizer(lua_State* state, const GuiClass& type, wxObject* sizer, GuiSizerLife* life);
// The sizer at index that is still free to be taken over (argument error otherwise).
class wxSizer;
wxSizer* gui_take_sizer(lua_State* state, int index);
