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
extern const GuiClass GUI_STOP_WATCH_CLASS;
extern const GuiClass GUI_FONT_CLASS;
extern const GuiClass GUI_PEN_CLASS;
extern const GuiClass GUI_BRUSH_CLASS;
extern const GuiClass GUI_IMAGE_CLASS;
extern const GuiClass GUI_BITMAP_CLASS;
extern const GuiClass GUI_MENU_CLASS;
extern const GuiClass GUI_MENU_BAR_CLASS;
extern const GuiClass GUI_STATUS_BAR_CLASS;
extern const GuiClass GUI_RADIO_BOX_CLASS;
extern const GuiClass GUI_RADIO_BUTTON_CLASS;
extern const GuiClass GUI_COMBO_BOX_CLASS;
extern const GuiClass GUI_STATIC_BOX_CLASS;
extern const GuiClass GUI_STATIC_LINE_CLASS;
extern const GuiClass GUI_CHECK_LIST_BOX_CLASS;
extern const GuiClass GUI_LIST_CTRL_CLASS;
extern const GuiClass GUI_STATIC_BITMAP_CLASS;
extern const GuiClass GUI_BITMAP_BUTTON_CLASS;
extern const GuiClass GUI_LIST_EVENT_CLASS;
extern const GuiClass GUI_MOUSE_EVENT_CLASS;
extern const GuiClass GUI_KEY_EVENT_CLASS;
extern const GuiClass GUI_SIZE_EVENT_CLASS;
extern const GuiClass GUI_CLOSE_EVENT_CLASS;
extern const GuiClass GUI_FOCUS_EVENT_CLASS;
extern const GuiClass GUI_PAINT_EVENT_CLASS;
extern const GuiClass GUI_ACTIVATE_EVENT_CLASS;
extern const GuiClass GUI_DC_CLASS;
extern const GuiClass GUI_WINDOW_DC_CLASS;
extern const GuiClass GUI_PAINT_DC_CLASS;
extern const GuiClass GUI_CLIENT_DC_CLASS;
extern const GuiClass GUI_MEMORY_DC_CLASS;
extern const GuiClass GUI_GRID_SIZER_CLASS;
extern const GuiClass GUI_GRID_BAG_SIZER_CLASS;
extern const GuiClass GUI_GB_POSITION_CLASS;
extern const GuiClass GUI_GB_SPAN_CLASS;
extern const GuiClass GUI_SIZER_FLAGS_CLASS;
extern const GuiClass GUI_FILE_DIALOG_CLASS;
extern const GuiClass GUI_DIR_DIALOG_CLASS;
extern const GuiClass GUI_SINGLE_CHOICE_DIALOG_CLASS;
extern const GuiClass GUI_TEXT_ENTRY_DIALOG_CLASS;
extern const GuiClass GUI_PROGRESS_DIALOG_CLASS;
extern const GuiClass GUI_COLOUR_DIALOG_CLASS;
extern const GuiClass GUI_COLOUR_DATA_CLASS;

// Every class, each after its base.
const std::vector<const GuiClass*>& gui_class_list();

// The namespace functions of each role (constructors of its classes, free functions).
const std::vector<ScriptFunction>& gui_window_functions();
const std::vector<ScriptFunction>& gui_sizer_functions();
const std::vector<ScriptFunction>& gui_event_functions();
const std::vector<ScriptFunction>& gui_value_functions();
const std::vector<ScriptFunction>& gui_base_functions();
const std::vector<ScriptFunction>& gui_graphics_functions();
const std::vector<ScriptFunction>& gui_menu_functions();
const std::vector<ScriptFunction>& gui_control_functions();
const std::vector<ScriptFunction>& gui_drawing_functions();
const std::vector<ScriptFunction>& gui_grid_sizer_functions();
const std::vector<ScriptFunction>& gui_dialog_functions();

// The numbers of the module beyond the first ones: stock ids, styles, key codes, event types.
std::vector<ScriptConstant> gui_more_constants();

// A value that is not a number, put into each state's namespace under its name: the stock
// colours, pens, brushes and fonts, the default size and position.
struct GuiStockValue {
    const char* name;
    const char* class_name;
    void (*push)(lua_State* state);  // pushes a new value of the state's own
};
const std::vector<GuiStockValue>& gui_stock_values();
const std::vector<GuiStockValue>& gui_graphics_stock_values();  // the stock colours, pens, brushes and fonts

// Methods one role lends to the classes of another (the window's PopupMenu, the dialog's
// button sizers), and the sizer flags Add takes in place of its numbers.
int gui_window_popup_menu(lua_State* state);
int gui_dialog_create_button_sizer(lua_State* state);
// The proportion, flags and border of a wxSizerFlags at index; false when the value is no such handle.
bool gui_sizer_flags_at(lua_State* state, int index, int& proportion, int& flags, int& border);

// While a script function handles an event: the event is the current one, and objects that must
// not outlive the handler (a paint DC) are deleted when it ends.
class wxEvent;
class GuiHandlerScope {
public:
    explicit GuiHandlerScope(wxEvent& event);
    ~GuiHandlerScope();
    GuiHandlerScope(const GuiHandlerScope&) = delete;
    GuiHandlerScope& operator=(const GuiHandlerScope&) = delete;
};
// The event of the innermost handler, or null outside handlers.
wxEvent* gui_current_event();
// Deletes object when the innermost handler ends, unless it was deleted before (tracked tells);
// false outside handlers.
bool gui_delete_at_handler_end(wxObject* object, wxTrackable* tracked);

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
