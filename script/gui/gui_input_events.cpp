// The mouse, key, size, close, focus and paint events a connected function receives.
#include <wx/event.h>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

// Pairs a script name with its body. The body is a template argument of script_boundary, so it has
// to be a function known at compile time, and a pointer chosen at run time does not fit here.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// The event a method was called on, which Lua passes as argument 1. The bodies below use the
// result with no null test, so they depend on gui_get to give a usable pointer.
wxMouseEvent* self_mouse(lua_State* state)
{
    return gui_get<wxMouseEvent>(state, 1, GUI_MOUSE_EVENT_CLASS);
}

wxKeyEvent* self_key(lua_State* state)
{
    return gui_get<wxKeyEvent>(state, 1, GUI_KEY_EVENT_CLASS);
}

// A test of the event's state: mouse_LeftIsDown, key_ShiftDown...
#define STATE_TEST(prefix, self, test) \
    int prefix##_##test(lua_State* state) { return gui_push_boolean(state, self(state)->test()); }
// Defines the functions that MODIFIER_METHODS(prefix) enters in a table. The two lists go
// together: a test named only there does not compile, and one named only here never reaches a
// script.
#define MODIFIER_TESTS(prefix, self)                                                          \
    STATE_TEST(prefix, self, ControlDown) STATE_TEST(prefix, self, ShiftDown)                 \
    STATE_TEST(prefix, self, AltDown) STATE_TEST(prefix, self, MetaDown)                      \
    STATE_TEST(prefix, self, CmdDown) STATE_TEST(prefix, self, HasModifiers)
// Leaves out the comma after the last entry, so it can stand at the end of a table; anything put
// behind it needs a comma first.
#define MODIFIER_METHODS(prefix)                                                              \
    METHOD("ControlDown", prefix##_ControlDown), METHOD("ShiftDown", prefix##_ShiftDown),     \
        METHOD("AltDown", prefix##_AltDown), METHOD("MetaDown", prefix##_MetaDown),           \
        METHOD("CmdDown", prefix##_CmdDown), METHOD("HasModifiers", prefix##_HasModifiers)

// Makes mouse_ControlDown, mouse_ShiftDown and so on, each calling the wxMouseEvent method of the
// same name on argument 1. The tests take no further arguments.
MODIFIER_TESTS(mouse, self_mouse)
MODIFIER_TESTS(key, self_key)
STATE_TEST(mouse, self_mouse, LeftDown)
STATE_TEST(mouse, self_mouse, LeftUp)
STATE_TEST(mouse, self_mouse, RightDown)
STATE_TEST(mouse, self_mouse, RightUp)
STATE_TEST(mouse, self_mouse, LeftIsDown)
STATE_TEST(mouse, self_mouse, RightIsDown)
STATE_TEST(mouse, self_mouse, MiddleIsDown)
STATE_TEST(mouse, self_mouse, Dragging)
STATE_TEST(mouse, self_mouse, Moving)
STATE_TEST(mouse, self_mouse, Entering)
STATE_TEST(mouse, self_mouse, Leaving)
STATE_TEST(mouse, self_mouse, ButtonDClick)

int mouse_get_x(lua_State* state) { return gui_push_integer(state, self_mouse(state)->GetX()); }
int mouse_get_y(lua_State* state) { return gui_push_integer(state, self_mouse(state)->GetY()); }
// Signed, and counted in units of GetWheelDelta: a rotation of -240 with a delta of 120 is two
// steps towards the user. Fine wheels may send less than one delta at a time, so a script has to
// add the values up.
int mouse_get_wheel_rotation(lua_State* state) { return gui_push_integer(state, self_mouse(state)->GetWheelRotation()); }
int mouse_get_wheel_delta(lua_State* state) { return gui_push_integer(state, self_mouse(state)->GetWheelDelta()); }
// Gives wxMOUSE_BTN_NONE, which is 0, for an event that no button caused, such as a move.
int mouse_get_button(lua_State* state) { return gui_push_integer(state, self_mouse(state)->GetButton()); }

int mouse_get_position(lua_State* state)
{
    const wxPoint point = self_mouse(state)->GetPosition();
    // The point is a copy in a GuiValue of its own, so it does not point into the event and later
    // changes to it do not reach the event.
    gui_push_untracked(state, GUI_POINT_CLASS, new GuiValue<wxPoint>(point), true);  // push the point
    return 1;
}

const ScriptFunction MOUSE_EVENT_METHODS[] = {
    METHOD("GetX", mouse_get_x), METHOD("GetY", mouse_get_y), METHOD("GetPosition", mouse_get_position),
    METHOD("GetWheelRotation", mouse_get_wheel_rotation), METHOD("GetWheelDelta", mouse_get_wheel_delta),
    METHOD("GetButton", mouse_get_button),
    METHOD("LeftDown", mouse_LeftDown), METHOD("LeftUp", mouse_LeftUp),
    METHOD("RightDown", mouse_RightDown), METHOD("RightUp", mouse_RightUp),
    METHOD("LeftIsDown", mouse_LeftIsDown),
    METHOD("RightIsDown", mouse_RightIsDown),
    METHOD("MiddleIsDown", mouse_MiddleIsDown),
    METHOD("Dragging", mouse_Dragging), METHOD("Moving", mouse_Moving),
    METHOD("Entering", mouse_Entering), METHOD("Leaving", mouse_Leaving),
    METHOD("ButtonDClick", mouse_ButtonDClick),
    MODIFIER_METHODS(mouse)};

// For keys without a character, such as the arrows, this is one of the WXK_ constants, so it must
// not be taken for a character code.
int key_get_key_code(lua_State* state) { return gui_push_integer(state, self_key(state)->GetKeyCode()); }
// wxWidgets gives a character type here, hence the cast to a plain number: the key for é gives
// 233. A key that has no character gives WXK_NONE, which is 0.
int key_get_unicode_key(lua_State* state) { return gui_push_integer(state, static_cast<int>(self_key(state)->GetUnicodeKey())); }
// A bit mask of wxMOD_ values: Ctrl with Shift gives 2 + 4 = 6. Comparing the whole mask tells
// Ctrl alone from Ctrl with Shift, which ControlDown by itself cannot.
int key_get_modifiers(lua_State* state) { return gui_push_integer(state, self_key(state)->GetModifiers()); }

const ScriptFunction KEY_EVENT_METHODS[] = {METHOD("GetKeyCode", key_get_key_code),
                                            METHOD("GetUnicodeKey", key_get_unicode_key),
                                            METHOD("GetModifiers", key_get_modifiers),
                                            MODIFIER_METHODS(key)};

int size_event_get_size(lua_State* state)
{
    // The size of the whole window with its borders, not that of the client area.
    const wxSize size = gui_get<wxSizeEvent>(state, 1, GUI_SIZE_EVENT_CLASS)->GetSize();
    gui_push_untracked(state, GUI_SIZE_CLASS, new GuiValue<wxSize>(size), true);  // push the size
    return 1;
}

const ScriptFunction SIZE_EVENT_METHODS[] = {METHOD("GetSize", size_event_get_size)};

wxCloseEvent* self_close(lua_State* state)
{
    return gui_get<wxCloseEvent>(state, 1, GUI_CLOSE_EVENT_CLASS);
}

// False when the close is forced, for example by Close(true); close_veto makes the same test, so a
// script that asks first avoids its error.
int close_can_veto(lua_State* state) { return gui_push_boolean(state, self_close(state)->CanVeto()); }

// Veto(): the window stays open; refused when the close cannot be vetoed.
int close_veto(lua_State* state)
{
    wxCloseEvent* event = self_close(state);
    // Veto() without an argument means true; Veto(false) takes an earlier veto back.
    const bool veto = gui_opt_boolean(state, 2, true);
    // wxWidgets would ignore such a veto and the window would close all the same, so the script
    // gets an error instead of a silent failure.
    if (veto && !event->CanVeto())
        throw ScriptArgumentError("this close cannot be vetoed");
    event->Veto(veto);
    return 0;
}

const ScriptFunction CLOSE_EVENT_METHODS[] = {METHOD("CanVeto", close_can_veto), METHOD("Veto", close_veto)};

// The other window of a focus change (the one that gets or loses it), nil when there is none.
int focus_get_window(lua_State* state)
{
    wxWindow* window = gui_get<wxFocusEvent>(state, 1, GUI_FOCUS_EVENT_CLASS)->GetWindow();
    // Happens when the focus comes from or goes to another program, whose windows wxWidgets does
    // not know.
    if (!window) {
        lua_pushnil(state);  // push: none
        return 1;
    }
    // The event knows the other window only as a wxWindow, so gui_class_of picks the script class
    // from the window itself.
    gui_push_window(state, gui_class_of(window, GUI_WINDOW_CLASS), window);  // push the window
    return 1;
}

const ScriptFunction FOCUS_EVENT_METHODS[] = {METHOD("GetWindow", focus_get_window)};

// wxEVT_ACTIVATE: whether the window became the active one or stopped being it.
int activate_get_active(lua_State* state)
{
    return gui_push_boolean(state, gui_get<wxActivateEvent>(state, 1, GUI_ACTIVATE_EVENT_CLASS)->GetActive());
}

const ScriptFunction ACTIVATE_EVENT_METHODS[] = {METHOD("GetActive", activate_get_active)};
// An array in C++ needs at least one element, so a class without methods of its own gets this
// single entry, whose function is null.
const ScriptFunction NO_METHODS[] = {{"", nullptr}};

}  // namespace

// The class objects stand outside the unnamed namespace because other files refer to them, while
// their method tables stay private to this one. Each names GUI_EVENT_CLASS as its base.
GUI_CLASS(GUI_MOUSE_EVENT_CLASS, "wxMouseEvent", &GUI_EVENT_CLASS, MOUSE_EVENT_METHODS, wxMouseEvent, nullptr);
GUI_CLASS(GUI_KEY_EVENT_CLASS, "wxKeyEvent", &GUI_EVENT_CLASS, KEY_EVENT_METHODS, wxKeyEvent, nullptr);
GUI_CLASS(GUI_SIZE_EVENT_CLASS, "wxSizeEvent", &GUI_EVENT_CLASS, SIZE_EVENT_METHODS, wxSizeEvent, nullptr);
GUI_CLASS(GUI_CLOSE_EVENT_CLASS, "wxCloseEvent", &GUI_EVENT_CLASS, CLOSE_EVENT_METHODS, wxCloseEvent, nullptr);
GUI_CLASS(GUI_FOCUS_EVENT_CLASS, "wxFocusEvent", &GUI_EVENT_CLASS, FOCUS_EVENT_METHODS, wxFocusEvent, nullptr);
GUI_CLASS(GUI_ACTIVATE_EVENT_CLASS, "wxActivateEvent", &GUI_EVENT_CLASS, ACTIVATE_EVENT_METHODS, wxActivateEvent,
          nullptr);
GUI_CLASS(GUI_PAINT_EVENT_CLASS, "wxPaintEvent", &GUI_EVENT_CLASS, NO_METHODS, wxPaintEvent, nullptr);
