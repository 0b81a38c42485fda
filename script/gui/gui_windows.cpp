// The window classes of the wx module: top-level windows, containers and controls.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <string>

#include "script/gui/gui_classes.h"
#include "script/gui/gui_window_making.h"
#include "script/gui/gui_item_methods.h"
#include "script/script_arguments.h"

// A body with a comma between its template arguments has to be passed in parentheses, as the
// tables for sliders and check boxes do. Otherwise the preprocessor takes the comma as the start
// of another macro argument.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// Asks for the common base class, so the methods below work on the handle of a frame, a panel or a
// button alike. Index 1 is the object before the colon in the script's call.
wxWindow* self_window(lua_State* state)
{
    return gui_get<wxWindow>(state, 1, GUI_WINDOW_CLASS);
}

// wxWindow
int window_show(lua_State* state) { return gui_push_boolean(state, self_window(state)->Show(gui_opt_boolean(state, 2, true))); }
// Show and Hide return whether the state changed: hiding a window that is already hidden gives
// false, which is not an error. Enable and Disable answer in the same way.
int window_hide(lua_State* state) { return gui_push_boolean(state, self_window(state)->Hide()); }
int window_enable(lua_State* state) { return gui_push_boolean(state, self_window(state)->Enable(gui_opt_boolean(state, 2, true))); }
int window_disable(lua_State* state) { return gui_push_boolean(state, self_window(state)->Disable()); }
// Tells only about the window's own flag. A shown control inside a hidden panel still gives true.
int window_is_shown(lua_State* state) { return gui_push_boolean(state, self_window(state)->IsShown()); }
// Unlike IsShown this also looks at the parents: a control in a disabled window counts as
// disabled.
int window_is_enabled(lua_State* state) { return gui_push_boolean(state, self_window(state)->IsEnabled()); }
// A window made with wxID_ANY answers with the id the toolkit gave it, not with wxID_ANY, so a
// script can use the result to connect its events.
int window_get_id(lua_State* state) { return gui_push_integer(state, self_window(state)->GetId()); }

int window_set_label(lua_State* state)
{
    // In a control's label an ampersand marks the next character as the keyboard shortcut. A
    // visible ampersand has to be doubled, as in "Save && close".
    self_window(state)->SetLabel(gui_get_text(state, 2));
    return 0;
}

int window_get_label(lua_State* state)
{
    return gui_push_text(state, self_window(state)->GetLabel());
}

const char* const SET_SIZE_FORMS = "SetSize(x, y, width, height [, sizeFlags]), SetSize(width, height) or SetSize(size)";

// SetSize(x, y, width, height [, sizeFlags]), SetSize(width, height) or SetSize(size), as wx has them.
int window_set_size(lua_State* state)
{
    wxWindow* window = self_window(state);
    // The window itself is entry 1 of the stack and is not counted: window:SetSize(300, 200) has
    // three entries and a count of 2. The count alone selects the form, before any argument is
    // looked at.
    const int count = lua_gettop(state) - 1;
    if (count == 1) {
        window->SetSize(gui_get<GuiValue<wxSize>>(state, 2, GUI_SIZE_CLASS)->value);
        return 0;
    }
    if (count == 2) {
        // The width is read in a statement of its own because C++ does not fix the order in which
        // call arguments are evaluated. This way, when both are wrong, the width is the one
        // reported.
        const int width = script_get_integer(state, 2);
        window->SetSize(width, script_get_integer(state, 3));
        return 0;
    }
    // Picks the argument to name. With none given that is 2, the first one missing; with three
    // given it is 5, the missing height; with six or more it is 7, the first one too many. Counts
    // of 1 and 2 have returned above.
    if (count != 4 && count != 5)
        script_argument_problem(state, count < 4 ? count + 2 : 7, std::string(SET_SIZE_FORMS) + " expected");
    const int x = script_get_integer(state, 2);
    const int y = script_get_integer(state, 3);
    const int width = script_get_integer(state, 4);
    const int height = script_get_integer(state, 5);
    // Argument 6 is present only when the count is 5. The default flag lets the toolkit choose a
    // width or height given as -1.
    window->SetSize(x, y, width, height, gui_opt_integer(state, 6, wxSIZE_AUTO));
    return 0;
}

// SetClientSize(width, height) or SetClientSize(size)
int window_set_client_size(lua_State* state)
{
    wxWindow* window = self_window(state);
    // The call without arguments also comes here, so it is reported as a missing size. From three
    // entries on the numbers are read.
    if (lua_gettop(state) <= 2) {
        window->SetClientSize(gui_get<GuiValue<wxSize>>(state, 2, GUI_SIZE_CLASS)->value);
        return 0;
    }
    const int width = script_get_integer(state, 2);
    window->SetClientSize(width, script_get_integer(state, 3));
    return 0;
}

// The wxLua forms that give two numbers instead of a wxSize or wxPoint.
int push_pair(lua_State* state, int first, int second)
{
    // Lua receives the results in the order they were pushed, and the returned 2 tells it how many
    // there are. A script writes: local width, height = window:GetSizeWH().
    lua_pushinteger(state, first);   // push the width or x
    lua_pushinteger(state, second);  // push the height or y
    return 2;
}

int window_get_size_wh(lua_State* state)
{
    // The whole window, with its border and title bar. GetClientSizeWH leaves those out and gives
    // the area that children and drawing can use.
    const wxSize size = self_window(state)->GetSize();
    return push_pair(state, size.x, size.y);
}

int window_get_client_size_wh(lua_State* state)
{
    const wxSize size = self_window(state)->GetClientSize();
    return push_pair(state, size.x, size.y);
}

int window_get_position_xy(lua_State* state)
{
    // For a child window this is relative to its parent's client area, for a top-level window it
    // is in screen coordinates.
    const wxPoint position = self_window(state)->GetPosition();
    return push_pair(state, position.x, position.y);
}

// Freeze and Thaw nest; a Thaw without its Freeze is the script's error, not the toolkit's assertion.
int window_freeze(lua_State* state)
{
    // The toolkit counts the calls: after two Freeze calls the window draws again only after two
    // Thaw calls.
    self_window(state)->Freeze();
    return 0;
}

int window_thaw(lua_State* state)
{
    wxWindow* window = self_window(state);
    if (!window->IsFrozen())
        throw ScriptArgumentError("Thaw without Freeze: the window is not frozen");
    window->Thaw();
    return 0;
}

int window_is_frozen(lua_State* state) { return gui_push_boolean(state, self_window(state)->IsFrozen()); }

// The mouse is captured once at a time per window: a second capture or a release without one is refused.
int window_capture_mouse(lua_State* state)
{
    wxWindow* window = self_window(state);
    // Tested first because the toolkit treats a second capture by the same window as a programming
    // error and asserts. Here the script gets an error it can read.
    if (window->HasCapture())
        throw ScriptArgumentError("the window has captured the mouse already");
    window->CaptureMouse();
    return 0;
}

int window_release_mouse(lua_State* state)
{
    wxWindow* window = self_window(state);
    // Also refuses a release after the capture was lost to another window. A script that handles
    // the loss of the capture should ask HasCapture before it releases.
    if (!window->HasCapture())
        throw ScriptArgumentError("the window has not captured the mouse");
    window->ReleaseMouse();
    return 0;
}

int window_has_capture(lua_State* state) { return gui_push_boolean(state, self_window(state)->HasCapture()); }

int window_get_size(lua_State* state)
{
    const wxSize size = self_window(state)->GetSize();
    // The handle holds a copy of the size at this moment; it does not follow later changes of the
    // window.
    gui_push_untracked(state, GUI_SIZE_CLASS, new GuiValue<wxSize>(size), true);  // push the size
    return 1;
}

int window_set_min_size(lua_State* state)
{
    wxWindow* window = self_window(state);
    window->SetMinSize(gui_opt_size(state, 2));
    return 0;
}

int window_fit(lua_State* state)
{
    // With a sizer the window takes the size the sizer needs, so this belongs after the controls
    // have been added.
    self_window(state)->Fit();
    return 0;
}

// Places the children by the window's sizer again. It is needed after a script adds or hides
// controls in a window that is already on screen, as the toolkit does not do it by itself then.
int window_layout(lua_State* state) { return gui_push_boolean(state, self_window(state)->Layout()); }

int window_close(lua_State* state)
{
    wxWindow* window = self_window(state);
    // Without the force argument a close handler may veto, and the result is then false. True does
    // not prove that the window is gone: a dialog, for one, is only hidden by its default close
    // handling and still has to be destroyed.
    return gui_push_boolean(state, window->Close(gui_opt_boolean(state, 2, false)));
}

// A window goes at the next idle time, never while one of its own events is being handled: a
// script may destroy the window whose button it is handling. Its handles are dead at once.
int window_destroy(lua_State* state)
{
    wxWindow* window = self_window(state);
    // The test against the main window comes before the one for top-level windows, since the main
    // window passes both. Close gives the program's own close handlers their say, and a veto is
    // returned to the script as false.
    if (wxTheApp && window == wxTheApp->GetTopWindow())
        return gui_push_boolean(state, window->Close());  // the program's main window closes as its close box does
    // For frames and dialogs the toolkit's own Destroy already puts off the deletion until pending
    // events are handled, so it can be called directly.
    if (window->IsTopLevel())
        return gui_push_boolean(state, window->Destroy());
    // Destroy on a child window would delete it at once, even while its own button handler is
    // running. It is therefore hidden now, so that it vanishes for the operator, and deleted later
    // by the application.
    window->Hide();
    wxTheApp->ScheduleForDestruction(window);
    return gui_push_boolean(state, true);
}

int window_refresh(lua_State* state)
{
    // Only marks the window as needing paint. The paint event arrives later from the event loop,
    // so nothing has been drawn yet when this returns.
    self_window(state)->Refresh();
    return 0;
}

int window_set_background_colour(lua_State* state)
{
    wxWindow* window = self_window(state);
    // False means that the colour was set already. A window that is on screen may need Refresh
    // before the new colour shows.
    return gui_push_boolean(state, window->SetBackgroundColour(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS)));
}

int window_set_foreground_colour(lua_State* state)
{
    wxWindow* window = self_window(state);
    return gui_push_boolean(state, window->SetForegroundColour(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS)));
}

int window_set_sizer(lua_State* state)
{
    // The window is looked up before the sizer is taken. A dead window handle thus raises while
    // the sizer still belongs to its own handle.
    wxWindow* window = self_window(state);
    // From here on the window owns the sizer and deletes it with itself. A sizer set earlier on
    // the same window is deleted by this call.
    window->SetSizer(gui_take_sizer(state, 2));
    return 0;
}

int window_set_sizer_and_fit(lua_State* state)
{
    wxWindow* window = self_window(state);
    // Beyond SetSizer this resizes the window to its contents and sets its minimum size from the
    // sizer, so call it after the controls have been added.
    window->SetSizerAndFit(gui_take_sizer(state, 2));
    return 0;
}

int window_set_focus(lua_State* state)
{
    self_window(state)->SetFocus();
    return 0;
}

int window_centre(lua_State* state)
{
    wxWindow* window = self_window(state);
    // Without an argument the window is centred both ways; wxHORIZONTAL or wxVERTICAL limits it to
    // one. Both spellings in the method table lead here.
    window->Centre(gui_opt_integer(state, 2, wxBOTH));
    return 0;
}

int window_set_tool_tip(lua_State* state)
{
    wxWindow* window = self_window(state);
    window->SetToolTip(gui_get_text(state, 2));
    return 0;
}

int window_set_font(lua_State* state)
{
    wxWindow* window = self_window(state);
    return gui_push_boolean(state, window->SetFont(*gui_get<wxFont>(state, 2, GUI_FONT_CLASS)));
}

int window_get_font(lua_State* state)
{
    // The script gets a font of its own, so the handle stays usable after the window has gone.
    gui_push_untracked(state, GUI_FONT_CLASS, new wxFont(self_window(state)->GetFont()), true);  // push the font
    return 1;
}

int push_point(lua_State* state, const wxPoint& point)
{
    gui_push_untracked(state, GUI_POINT_CLASS, new GuiValue<wxPoint>(point), true);  // push the point
    return 1;
}

int window_get_position(lua_State* state) { return push_point(state, self_window(state)->GetPosition()); }

// SetPosition(point); Move(x, y) or Move(point)
int window_set_position(lua_State* state)
{
    wxWindow* window = self_window(state);
    window->Move(gui_get<GuiValue<wxPoint>>(state, 2, GUI_POINT_CLASS)->value);
    return 0;
}

int window_move(lua_State* state)
{
    wxWindow* window = self_window(state);
    // The stack is passed on as it is: window_set_position finds the window at 1 and the point at
    // 2. Move() without arguments goes the same way and is reported as a missing point.
    if (lua_gettop(state) <= 2)
        return window_set_position(state);
    const int x = script_get_integer(state, 2);
    const int y = script_get_integer(state, 3);
    window->Move(x, y);
    return 0;
}

int window_get_client_size(lua_State* state)
{
    const wxSize size = self_window(state)->GetClientSize();
    gui_push_untracked(state, GUI_SIZE_CLASS, new GuiValue<wxSize>(size), true);  // push the size
    return 1;
}

int window_raise(lua_State* state)
{
    self_window(state)->Raise();
    return 0;
}

int window_get_parent(lua_State* state)
{
    wxWindow* parent = self_window(state)->GetParent();
    // This is the normal answer for a frame or dialog made without a parent, so a script that
    // walks up the parents can stop at nil.
    if (!parent) {
        lua_pushnil(state);  // push: no parent
        return 1;
    }
    gui_push_window(state, gui_class_of(parent, GUI_WINDOW_CLASS), parent);  // push the parent
    return 1;
}

int window_has_focus(lua_State* state) { return gui_push_boolean(state, self_window(state)->HasFocus()); }

// The methods that each window class shares through its bases. A derived class lists only what it
// adds, so a method entered here is available on frames, panels and controls at once.
const ScriptFunction WINDOW_METHODS[] = {
    METHOD("Show", window_show), METHOD("Hide", window_hide), METHOD("Enable", window_enable),
    METHOD("Disable", window_disable), METHOD("IsShown", window_is_shown), METHOD("IsEnabled", window_is_enabled),
    METHOD("GetId", window_get_id), METHOD("SetLabel", window_set_label), METHOD("GetLabel", window_get_label),
    METHOD("SetSize", window_set_size), METHOD("GetSize", window_get_size), METHOD("SetMinSize", window_set_min_size),
    METHOD("Fit", window_fit), METHOD("Layout", window_layout), METHOD("Close", window_close),
    METHOD("Destroy", window_destroy), METHOD("Refresh", window_refresh),
    METHOD("SetBackgroundColour", window_set_background_colour),
    METHOD("SetForegroundColour", window_set_foreground_colour), METHOD("SetSizer", window_set_sizer),
    METHOD("SetSizerAndFit", window_set_sizer_and_fit), METHOD("SetFocus", window_set_focus),
    METHOD("Centre", window_centre), METHOD("Center", window_centre), METHOD("SetToolTip", window_set_tool_tip),
    METHOD("SetFont", window_set_font), METHOD("GetFont", window_get_font),
    METHOD("GetPosition", window_get_position), METHOD("SetPosition", window_set_position),
    METHOD("Move", window_move), METHOD("GetClientSize", window_get_client_size), METHOD("Raise", window_raise),
    METHOD("GetParent", window_get_parent), METHOD("HasFocus", window_has_focus),
    METHOD("PopupMenu", gui_window_popup_menu), METHOD("SetClientSize", window_set_client_size),
    METHOD("GetSizeWH", window_get_size_wh), METHOD("GetClientSizeWH", window_get_client_size_wh),
    METHOD("GetPositionXY", window_get_position_xy), METHOD("Freeze", window_freeze), METHOD("Thaw", window_thaw),
    METHOD("IsFrozen", window_is_frozen), METHOD("CaptureMouse", window_capture_mouse),
    METHOD("ReleaseMouse", window_release_mouse), METHOD("HasCapture", window_has_capture),
};

// wxTopLevelWindow, wxFrame, wxDialog
wxTopLevelWindow* self_top_level(lua_State* state)
{
    // Narrower than self_window: the title methods ask for a frame or dialog, and the handle of a
    // panel or button does not count as one.
    return gui_get<wxTopLevelWindow>(state, 1, GUI_TOP_LEVEL_WINDOW_CLASS);
}

int top_level_set_title(lua_State* state)
{
    self_top_level(state)->SetTitle(gui_get_text(state, 2));
    return 0;
}

int top_level_get_title(lua_State* state)
{
    return gui_push_text(state, self_top_level(state)->GetTitle());
}

const ScriptFunction TOP_LEVEL_METHODS[] = {METHOD("SetTitle", top_level_set_title), METHOD("GetTitle", top_level_get_title)};
// C++ has no arrays of length zero, so a class without methods of its own points to this single
// entry. The null function marks it as no method; code that walks a method table must test for
// that, as method_names in gui_reference.cpp does.
const ScriptFunction NO_METHODS[] = {{"", nullptr}};

int new_frame(lua_State* state)
{
    // A frame with a parent is destroyed together with it; with nil it stands alone.
    wxWindow* parent = gui_optional_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxString title = gui_opt_text(state, 3, wxString());
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const long style = gui_opt_style(state, 6, wxDEFAULT_FRAME_STYLE);
    // The window is created last, when the arguments have been read, so a wrong argument raises
    // before anything exists that would need cleaning up. The other constructors in this file keep
    // the same order.
    return gui_push_new(state, GUI_FRAME_CLASS, new wxFrame(parent, id, title, position, size, style));
}

wxDialog* self_dialog(lua_State* state)
{
    return gui_get<wxDialog>(state, 1, GUI_DIALOG_CLASS);
}

// The modal loop runs inside the calling script function: a tick that opens a dialog lasts until
// the dialog returns. Events of the dialog reach their Lua functions through protected calls.
int dialog_show_modal(lua_State* state)
{
    wxDialog* dialog = self_dialog(state);
    // Possible because the script's event functions run while the dialog waits: one of them could
    // call ShowModal on the same dialog again.
    if (dialog->IsModal())
        throw ScriptArgumentError("the dialog is shown modally already");
    int answer = 0;
    {
        // The scope object covers exactly the wait. Its destructor runs when ShowModal returns and
        // also when an exception leaves the block, so the state cannot stay marked as waiting.
        const GuiModalScope modal(state);
        answer = dialog->ShowModal();
    }
    return gui_push_integer(state, answer);
}

int dialog_end_modal(lua_State* state)
{
    wxDialog* dialog = self_dialog(state);
    const int code = script_get_enum(state, 2);
    // Without a modal loop there is nothing to end, and the toolkit asserts. This is the
    // counterpart of the test in dialog_show_modal.
    if (!dialog->IsModal())
        throw ScriptArgumentError("the dialog is not shown modally");
    // Makes the waiting ShowModal return this code: after EndModal(5) the script's ShowModal call
    // gives 5. The dialog is only hidden; it can be shown again and lives until it is destroyed.
    dialog->EndModal(code);
    return 0;
}

int dialog_is_modal(lua_State* state) { return gui_push_boolean(state, self_dialog(state)->IsModal()); }

// Both button sizer names lead to the same function, so they take the same arguments. The title
// methods are inherited from wxTopLevelWindow.
const ScriptFunction DIALOG_METHODS[] = {
    METHOD("ShowModal", dialog_show_modal), METHOD("EndModal", dialog_end_modal), METHOD("IsModal", dialog_is_modal),
    METHOD("CreateStdDialogButtonSizer", gui_dialog_create_button_sizer),
    METHOD("CreateButtonSizer", gui_dialog_create_button_sizer)};

int new_dialog(lua_State* state)
{
    // Arguments 1 to 6 are the same as for wxFrame; only the default style differs.
    wxWindow* parent = gui_optional_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxString title = gui_opt_text(state, 3, wxString());
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const long style = gui_opt_style(state, 6, wxDEFAULT_DIALOG_STYLE);
    return gui_push_new(state, GUI_DIALOG_CLASS, new wxDialog(parent, id, title, position, size, style));
}

// Containers
int new_panel(lua_State* state)
{
    // A panel cannot stand alone, so nil is refused here, unlike for frames and dialogs. Panels
    // have no label, which makes the position argument 3 and not 4.
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxPoint position = gui_opt_point(state, 3);
    const wxSize size = gui_opt_size(state, 4);
    // The default lets the Tab key move between the panel's children. A style given by the script
    // replaces it, so a script that wants both has to include wxTAB_TRAVERSAL.
    const long style = gui_opt_style(state, 5, wxTAB_TRAVERSAL);
    return gui_push_new(state, GUI_PANEL_CLASS, new wxPanel(parent, id, position, size, style));
}

wxNotebook* self_notebook(lua_State* state)
{
    return gui_get<wxNotebook>(state, 1, GUI_NOTEBOOK_CLASS);
}

int notebook_add_page(lua_State* state)
{
    wxNotebook* notebook = self_notebook(state);
    wxWindow* page = gui_required_parent(state, 2);
    const wxString text = gui_get_text(state, 3);
    const bool select = gui_opt_boolean(state, 4, false);
    // The toolkit expects a page to be created with the notebook as its parent, as in
    // wxPanel(notebook). A panel made on the frame is refused here instead of being moved.
    if (page->GetParent() != notebook)
        script_argument_problem(state, 2, "the page must be a child of the notebook");
    return gui_push_boolean(state, notebook->AddPage(page, text, select));
}

// Pages are counted from 0. A notebook without a selected page gives -1 (wxNOT_FOUND).
int notebook_get_selection(lua_State* state) { return gui_push_integer(state, self_notebook(state)->GetSelection()); }
int notebook_get_page_count(lua_State* state) { return gui_push_integer(state, static_cast<int>(self_notebook(state)->GetPageCount())); }

int notebook_set_selection(lua_State* state)
{
    wxNotebook* notebook = self_notebook(state);
    const int page = script_get_enum(state, 2);
    // With three pages 0, 1 and 2 pass and 3 is refused; an empty notebook refuses each number.
    // The negative case is settled before the cast to an unsigned type.
    if (page < 0 || static_cast<std::size_t>(page) >= notebook->GetPageCount())
        script_argument_problem(state, 2, "no such page");
    // The result is the page that was selected before, not the new one, so a script can keep it to
    // go back later.
    return gui_push_integer(state, notebook->SetSelection(static_cast<std::size_t>(page)));
}

const ScriptFunction NOTEBOOK_METHODS[] = {
    METHOD("AddPage", notebook_add_page), METHOD("GetSelection", notebook_get_selection),
    METHOD("SetSelection", notebook_set_selection), METHOD("GetPageCount", notebook_get_page_count)};

int new_notebook(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxPoint position = gui_opt_point(state, 3);
    const wxSize size = gui_opt_size(state, 4);
    const long style = gui_opt_style(state, 5, 0);
    return gui_push_new(state, GUI_NOTEBOOK_CLASS, new wxNotebook(parent, id, position, size, style));
}

// The control type and the class object have to match in these calls: the handle is later read
// back as the type that the class stands for.
int new_static_text(lua_State* state) { return gui_new_labelled<wxStaticText>(state, GUI_STATIC_TEXT_CLASS); }
int new_button(lua_State* state) { return gui_new_labelled<wxButton>(state, GUI_BUTTON_CLASS); }
int new_toggle_button(lua_State* state) { return gui_new_labelled<wxToggleButton>(state, GUI_TOGGLE_BUTTON_CLASS); }
int new_check_box(lua_State* state) { return gui_new_labelled<wxCheckBox>(state, GUI_CHECK_BOX_CLASS); }
// For a text control the third argument is the initial text and not a label. Without a style the
// control has a single line.
int new_text_ctrl(lua_State* state) { return gui_new_labelled<wxTextCtrl>(state, GUI_TEXT_CTRL_CLASS); }

const ScriptFunction TOGGLE_BUTTON_METHODS[] = {
    METHOD("SetValue", (gui_items::set_flag<wxToggleButton, GUI_TOGGLE_BUTTON_CLASS>)),
    METHOD("GetValue", (gui_items::get_flag<wxToggleButton, GUI_TOGGLE_BUTTON_CLASS>))};
// IsChecked and GetValue are two names for the same function, as in wxWidgets.
const ScriptFunction CHECK_BOX_METHODS[] = {
    METHOD("SetValue", (gui_items::set_flag<wxCheckBox, GUI_CHECK_BOX_CLASS>)),
    METHOD("GetValue", (gui_items::get_flag<wxCheckBox, GUI_CHECK_BOX_CLASS>)),
    METHOD("IsChecked", (gui_items::get_flag<wxCheckBox, GUI_CHECK_BOX_CLASS>))};

wxTextCtrl* self_text(lua_State* state)
{
    return gui_get<wxTextCtrl>(state, 1, GUI_TEXT_CTRL_CLASS);
}

int text_set_value(lua_State* state)
{
    wxTextCtrl* text = self_text(state);
    // Sends a text event as if the operator had typed, so calling it inside the control's own text
    // handler would start that handler again.
    text->SetValue(gui_get_text(state, 2));
    return 0;
}

int text_change_value(lua_State* state)
{
    wxTextCtrl* text = self_text(state);
    // The same change without a text event. This is the one to use from a text handler or when a
    // timer refreshes a field.
    text->ChangeValue(gui_get_text(state, 2));
    return 0;
}

int text_get_value(lua_State* state)
{
    return gui_push_text(state, self_text(state)->GetValue());
}

int text_clear(lua_State* state)
{
    // Counts as a change to the empty text, so it sends a text event like SetValue.
    self_text(state)->Clear();
    return 0;
}

int text_append_text(lua_State* state)
{
    wxTextCtrl* text = self_text(state);
    // Adds at the end wherever the cursor stood and leaves the cursor there, which suits a log
    // that should keep showing its newest line.
    text->AppendText(gui_get_text(state, 2));
    return 0;
}

int text_write_text(lua_State* state)
{
    wxTextCtrl* text = self_text(state);
    // Writes at the cursor, unlike AppendText, so the result depends on where the operator last
    // clicked.
    text->WriteText(gui_get_text(state, 2));
    return 0;
}

int text_set_editable(lua_State* state)
{
    wxTextCtrl* text = self_text(state);
    // Only typing by the operator is blocked; the script can still change the text. The flag is
    // required here, while Show and Enable take true when it is left out.
    text->SetEditable(script_get_boolean(state, 2));
    return 0;
}

int text_is_editable(lua_State* state) { return gui_push_boolean(state, self_text(state)->IsEditable()); }
// Tells of edits by the operator. SetValue resets the mark, so a script can fill a field and later
// see whether it was edited.
int text_is_modified(lua_State* state) { return gui_push_boolean(state, self_text(state)->IsModified()); }

int text_set_insertion_point_end(lua_State* state)
{
    self_text(state)->SetInsertionPointEnd();
    return 0;
}

const ScriptFunction TEXT_CTRL_METHODS[] = {
    METHOD("SetValue", text_set_value),         METHOD("ChangeValue", text_change_value),
    METHOD("GetValue", text_get_value),         METHOD("Clear", text_clear),
    METHOD("AppendText", text_append_text),     METHOD("WriteText", text_write_text),
    METHOD("SetEditable", text_set_editable),   METHOD("IsEditable", text_is_editable),
    METHOD("IsModified", text_is_modified),     METHOD("SetInsertionPointEnd", text_set_insertion_point_end)};

// Choices and list boxes share one set of item methods; the macro fills it in for the given
// control type and class.
const ScriptFunction CHOICE_METHODS[] = {GUI_ITEM_METHODS(wxChoice, GUI_CHOICE_CLASS)};
const ScriptFunction LIST_BOX_METHODS[] = {GUI_ITEM_METHODS(wxListBox, GUI_LIST_BOX_CLASS)};

// parent, id, position, size, texts, style
template <typename Control>
int new_item_list(lua_State* state, const GuiClass& type)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxPoint position = gui_opt_point(state, 3);
    const wxSize size = gui_opt_size(state, 4);
    // The texts stand before the style, so a script that wants only a style still has to fill the
    // fifth place.
    const wxArrayString texts = gui_items::optional_texts(state, 5);
    const long style = gui_opt_style(state, 6, 0);
    return gui_push_new(state, type, new Control(parent, id, position, size, texts, style));
}

int new_choice(lua_State* state) { return new_item_list<wxChoice>(state, GUI_CHOICE_CLASS); }
int new_list_box(lua_State* state) { return new_item_list<wxListBox>(state, GUI_LIST_BOX_CLASS); }

// Sliders, spin controls and gauges: a whole number in a range.
template <typename Control, const GuiClass& Type>
int get_number(lua_State* state)
{
    // The class is a template parameter and not a function argument, because a table entry must be
    // a function that takes only the Lua state. Each control type thus gets its own copy with its
    // own handle check.
    return gui_push_integer(state, gui_get<Control>(state, 1, Type)->GetValue());
}

template <typename Control, const GuiClass& Type>
int set_number(lua_State* state)
{
    // The control is looked up before the number is read, so a dead handle is reported ahead of a
    // wrong value.
    Control* control = gui_get<Control>(state, 1, Type);
    control->SetValue(script_get_enum(state, 2));
    return 0;
}

// The toolkit asserts on a range whose minimum lies above its maximum.
void check_range(lua_State* state, int minimum_index, int minimum, int maximum)
{
    // Equal limits pass. The error names the argument after the minimum, so callers must have the
    // maximum directly behind it. SetRange(10, 5) passes index 2, and the message for argument 3
    // says that the maximum 5 is below the minimum 10.
    if (minimum > maximum)
        script_argument_problem(state, minimum_index + 1, "the maximum " + std::to_string(maximum) +
                                                              " is below the minimum " + std::to_string(minimum));
}

template <typename Control, const GuiClass& Type>
int set_number_range(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    const int minimum = script_get_enum(state, 2);
    const int maximum = script_get_enum(state, 3);
    // Must come before SetRange, while the control still has its old limits; a refused call then
    // changes nothing.
    check_range(state, 2, minimum, maximum);
    control->SetRange(minimum, maximum);
    return 0;
}

wxSlider* self_slider(lua_State* state)
{
    return gui_get<wxSlider>(state, 1, GUI_SLIDER_CLASS);
}

int slider_get_min(lua_State* state) { return gui_push_integer(state, self_slider(state)->GetMin()); }
int slider_get_max(lua_State* state) { return gui_push_integer(state, self_slider(state)->GetMax()); }

const ScriptFunction SLIDER_METHODS[] = {
    METHOD("SetValue", (set_number<wxSlider, GUI_SLIDER_CLASS>)),
    METHOD("GetValue", (get_number<wxSlider, GUI_SLIDER_CLASS>)),
    METHOD("SetRange", (set_number_range<wxSlider, GUI_SLIDER_CLASS>)), METHOD("GetMin", slider_get_min), METHOD("GetMax", slider_get_max)};

// parent, id, value, minimum, maximum, position, size, style
int new_slider(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    // The three defaults together describe a slider from 0 to 100 that stands at 0.
    const int value = gui_opt_integer(state, 3, 0);
    const int minimum = gui_opt_integer(state, 4, 0);
    const int maximum = gui_opt_integer(state, 5, 100);
    const wxPoint position = gui_opt_point(state, 6);
    const wxSize size = gui_opt_size(state, 7);
    const long style = gui_opt_style(state, 8, wxSL_HORIZONTAL);
    // The check sees the defaults too: a minimum of 200 with no maximum given is compared with 100
    // and refused, and the error names argument 5. A minimum of 50 passes.
    check_range(state, 4, minimum, maximum);
    return gui_push_new(state, GUI_SLIDER_CLASS, new wxSlider(parent, id, value, minimum, maximum, position, size, style));
}

const ScriptFunction SPIN_CTRL_METHODS[] = {METHOD("SetValue", (set_number<wxSpinCtrl, GUI_SPIN_CTRL_CLASS>)),
                                            METHOD("GetValue", (get_number<wxSpinCtrl, GUI_SPIN_CTRL_CLASS>)),
                                            METHOD("SetRange", (set_number_range<wxSpinCtrl, GUI_SPIN_CTRL_CLASS>))};

// parent, id, value text, position, size, style, minimum, maximum, initial
int new_spin_ctrl(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    // The text shown at first is separate from the initial number in argument 9.
    const wxString value = gui_opt_text(state, 3, wxString());
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const long style = gui_opt_style(state, 6, wxSP_ARROW_KEYS);
    const int minimum = gui_opt_integer(state, 7, 0);
    const int maximum = gui_opt_integer(state, 8, 100);
    // Falls back to the minimum that was just read and not to 0, so with a range from 10 to 20 the
    // control starts at 10, inside its range. The minimum therefore has to be read first.
    const int initial = gui_opt_integer(state, 9, minimum);
    // Index 7 is the minimum, so the error names argument 8, the maximum.
    check_range(state, 7, minimum, maximum);
    return gui_push_new(state, GUI_SPIN_CTRL_CLASS,
                    new wxSpinCtrl(parent, id, value, position, size, style, minimum, maximum, initial));
}

wxGauge* self_gauge(lua_State* state)
{
    return gui_get<wxGauge>(state, 1, GUI_GAUGE_CLASS);
}

int gauge_set_value(lua_State* state)
{
    wxGauge* gauge = self_gauge(state);
    const int value = script_get_enum(state, 2);
    // Both ends are allowed: with a range of 100 the values 0 and 100 pass and 101 is refused. The
    // range is asked from the gauge each time, so a SetRange made earlier counts. To show a larger
    // value a script has to raise the range first.
    if (value < 0 || value > gauge->GetRange())
        script_argument_problem(state, 2, "value outside the gauge's range");
    gauge->SetValue(value);
    return 0;
}

int gauge_set_range(lua_State* state)
{
    wxGauge* gauge = self_gauge(state);
    const int range = script_get_enum(state, 2);
    // Zero is accepted; after that the only value SetValue takes is 0.
    if (range < 0)
        script_argument_problem(state, 2, "negative range");
    gauge->SetRange(range);
    return 0;
}

int gauge_get_range(lua_State* state) { return gui_push_integer(state, self_gauge(state)->GetRange()); }

const ScriptFunction GAUGE_METHODS[] = {METHOD("SetValue", gauge_set_value),
                                        METHOD("GetValue", (get_number<wxGauge, GUI_GAUGE_CLASS>)),
                                        METHOD("SetRange", gauge_set_range), METHOD("GetRange", gauge_get_range)};

// parent, id, range, position, size, style
int new_gauge(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const int range = gui_opt_integer(state, 3, 100);
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const long style = gui_opt_style(state, 6, wxGA_HORIZONTAL);
    // The same rule as in gauge_set_range, tested before the control is created, so a refused call
    // leaves no gauge in the parent window.
    if (range < 0)
        script_argument_problem(state, 3, "negative range");
    return gui_push_new(state, GUI_GAUGE_CLASS, new wxGauge(parent, id, range, position, size, style));
}

}  // namespace

// Each row ties a script name to its base, its own methods and its C++ type. A wxButton handle
// finds a method by going up through wxControl and wxWindow to the event handler. The rows follow
// the unnamed namespace because they use the method tables defined in it.
GUI_CLASS(GUI_WINDOW_CLASS, "wxWindow", &GUI_EVT_HANDLER_CLASS, WINDOW_METHODS, wxWindow, nullptr);
GUI_CLASS(GUI_TOP_LEVEL_WINDOW_CLASS, "wxTopLevelWindow", &GUI_WINDOW_CLASS, TOP_LEVEL_METHODS, wxTopLevelWindow, nullptr);
GUI_CLASS(GUI_DIALOG_CLASS, "wxDialog", &GUI_TOP_LEVEL_WINDOW_CLASS, DIALOG_METHODS, wxDialog, nullptr);
GUI_CLASS(GUI_PANEL_CLASS, "wxPanel", &GUI_WINDOW_CLASS, NO_METHODS, wxPanel, nullptr);
// Exists as the common base of the controls below. It has no constructor in the function list, so
// a script cannot make a bare wxControl.
GUI_CLASS(GUI_CONTROL_CLASS, "wxControl", &GUI_WINDOW_CLASS, NO_METHODS, wxControl, nullptr);
GUI_CLASS(GUI_NOTEBOOK_CLASS, "wxNotebook", &GUI_CONTROL_CLASS, NOTEBOOK_METHODS, wxNotebook, nullptr);
GUI_CLASS(GUI_STATIC_TEXT_CLASS, "wxStaticText", &GUI_CONTROL_CLASS, NO_METHODS, wxStaticText, nullptr);
GUI_CLASS(GUI_BUTTON_CLASS, "wxButton", &GUI_CONTROL_CLASS, NO_METHODS, wxButton, nullptr);
GUI_CLASS(GUI_TOGGLE_BUTTON_CLASS, "wxToggleButton", &GUI_CONTROL_CLASS, TOGGLE_BUTTON_METHODS, wxToggleButton, nullptr);
GUI_CLASS(GUI_TEXT_CTRL_CLASS, "wxTextCtrl", &GUI_CONTROL_CLASS, TEXT_CTRL_METHODS, wxTextCtrl, nullptr);
GUI_CLASS(GUI_CHECK_BOX_CLASS, "wxCheckBox", &GUI_CONTROL_CLASS, CHECK_BOX_METHODS, wxCheckBox, nullptr);
GUI_CLASS(GUI_CHOICE_CLASS, "wxChoice", &GUI_CONTROL_CLASS, CHOICE_METHODS, wxChoice, nullptr);
GUI_CLASS(GUI_LIST_BOX_CLASS, "wxListBox", &GUI_CONTROL_CLASS, LIST_BOX_METHODS, wxListBox, nullptr);
GUI_CLASS(GUI_SLIDER_CLASS, "wxSlider", &GUI_CONTROL_CLASS, SLIDER_METHODS, wxSlider, nullptr);
GUI_CLASS(GUI_SPIN_CTRL_CLASS, "wxSpinCtrl", &GUI_CONTROL_CLASS, SPIN_CTRL_METHODS, wxSpinCtrl, nullptr);
GUI_CLASS(GUI_GAUGE_CLASS, "wxGauge", &GUI_CONTROL_CLASS, GAUGE_METHODS, wxGauge, nullptr);

const std::vector<ScriptFunction>& gui_window_functions()
{
    // Made once, on the first call, and then shared by reference. A new control needs an entry
    // here for its constructor as well as a class row above; the row alone would give scripts no
    // way to create one.
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxFrame", new_frame),           METHOD("wxDialog", new_dialog),
        METHOD("wxPanel", new_panel),           METHOD("wxNotebook", new_notebook),
        METHOD("wxStaticText", new_static_text), METHOD("wxButton", new_button),
        METHOD("wxToggleButton", new_toggle_button), METHOD("wxTextCtrl", new_text_ctrl),
        METHOD("wxCheckBox", new_check_box),    METHOD("wxChoice", new_choice),
        METHOD("wxListBox", new_list_box),      METHOD("wxSlider", new_slider),
        METHOD("wxSpinCtrl", new_spin_ctrl),    METHOD("wxGauge", new_gauge),
    };
    return functions;
}
