// The standard dialogs of the wx module. Each is a wxDialog: ShowModal runs its loop inside the
// calling script function, where the state's time limit counts the processor time the script
// uses and not the operator's wait, as for wxMessageBox.
#include <wx/button.h>
#include <wx/choicdlg.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

#include "script/gui/gui_classes.h"
#include "script/gui/gui_window_making.h"
#include "script/gui/gui_item_methods.h"
#include "script/script_arguments.h"

// body is a template argument, so each function gets a wrapper of its own made at compile time.
// Table entries go through this wrapper because the bodies may throw C++ exceptions, as
// progress_show_modal does.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// wxFileDialog(parent, message, directory, file name, wildcard, style, position, size)
int new_file_dialog(lua_State* state)
{
    // All arguments are read into locals before the dialog is made, so a bad argument ends the
    // call while there is no window to clean up. The other constructors here keep the same order.
    wxWindow* parent = gui_optional_parent(state, 1);
    const wxString message = gui_opt_text(state, 2, wxFileSelectorPromptStr);
    const wxString directory = gui_opt_text(state, 3, wxString());
    const wxString file = gui_opt_text(state, 4, wxString());
    const wxString wildcard = gui_opt_text(state, 5, wxFileSelectorDefaultWildcardStr);
    const long style = gui_opt_style(state, 6, wxFD_DEFAULT_STYLE);
    const wxPoint position = gui_opt_point(state, 7);
    const wxSize size = gui_opt_size(state, 8);
    return gui_push_new(state, GUI_FILE_DIALOG_CLASS,
                    new wxFileDialog(parent, message, directory, file, wildcard, style, position, size));
}

// In a call such as dialog:GetPath() Lua passes the object before the colon as argument 1, so the
// self functions look there and check it against the class.
wxFileDialog* self_file_dialog(lua_State* state)
{
    return gui_get<wxFileDialog>(state, 1, GUI_FILE_DIALOG_CLASS);
}

// The push helpers return the number of results, one, so a getter can return the helper's call
// directly.
int file_dialog_get_path(lua_State* state) { return gui_push_text(state, self_file_dialog(state)->GetPath()); }
int file_dialog_get_filename(lua_State* state) { return gui_push_text(state, self_file_dialog(state)->GetFilename()); }
int file_dialog_get_directory(lua_State* state) { return gui_push_text(state, self_file_dialog(state)->GetDirectory()); }
// wx counts the wildcard's filters from 0: with "Text|*.txt|All|*.*" the second filter gives 1.
int file_dialog_get_filter_index(lua_State* state) { return gui_push_integer(state, self_file_dialog(state)->GetFilterIndex()); }

// GetPaths(): a table of the chosen paths (wxFD_MULTIPLE).
int file_dialog_get_paths(lua_State* state)
{
    wxFileDialog* dialog = self_file_dialog(state);
    wxArrayString paths;
    // wx defines GetPaths only for dialogs made with wxFD_MULTIPLE, so the others are asked for
    // their single path. The script gets a table in both cases, empty when a single-file dialog
    // has no path.
    if (dialog->HasFlag(wxFD_MULTIPLE))
        dialog->GetPaths(paths);
    else if (!dialog->GetPath().empty())
        paths.Add(dialog->GetPath());
    lua_createtable(state, static_cast<int>(paths.size()), 0);  // push the table
    // C++ counts from 0 and Lua tables from 1, so paths[0] becomes entry 1. With the path on top
    // of the stack, the table is at -2.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        gui_push_text(state, paths[i]);                   // push a path
        lua_rawseti(state, -2, static_cast<int>(i + 1));  // pop it into the table
    }
    return 1;
}

const ScriptFunction FILE_DIALOG_METHODS[] = {
    METHOD("GetPath", file_dialog_get_path), METHOD("GetPaths", file_dialog_get_paths),
    METHOD("GetFilename", file_dialog_get_filename), METHOD("GetDirectory", file_dialog_get_directory),
    METHOD("GetFilterIndex", file_dialog_get_filter_index)};

// wxDirDialog(parent, message, path, style, position, size)
int new_dir_dialog(lua_State* state)
{
    wxWindow* parent = gui_optional_parent(state, 1);
    const wxString message = gui_opt_text(state, 2, wxDirSelectorPromptStr);
    const wxString path = gui_opt_text(state, 3, wxString());
    const long style = gui_opt_style(state, 4, wxDD_DEFAULT_STYLE);
    const wxPoint position = gui_opt_point(state, 5);
    const wxSize size = gui_opt_size(state, 6);
    return gui_push_new(state, GUI_DIR_DIALOG_CLASS, new wxDirDialog(parent, message, path, style, position, size));
}

int dir_dialog_get_path(lua_State* state)
{
    return gui_push_text(state, gui_get<wxDirDialog>(state, 1, GUI_DIR_DIALOG_CLASS)->GetPath());
}

const ScriptFunction DIR_DIALOG_METHODS[] = {METHOD("GetPath", dir_dialog_get_path)};

// wxSingleChoiceDialog(parent, message, caption, texts, style)
int new_single_choice_dialog(lua_State* state)
{
    wxWindow* parent = gui_optional_parent(state, 1);
    // Message and caption have no default here, unlike the texts of the file and folder dialogs.
    const wxString message = gui_get_text(state, 2);
    const wxString caption = gui_get_text(state, 3);
    const wxArrayString texts = gui_items::optional_texts(state, 4);
    const long style = gui_opt_style(state, 5, wxCHOICEDLG_STYLE);
    // Checked before the dialog is made, so a refused call leaves no window behind.
    if (texts.empty())
        script_argument_problem(state, 4, "at least one choice expected");
    // The nullptr stands for the client data wx can attach to the choices; scripts have none to
    // give.
    return gui_push_new(state, GUI_SINGLE_CHOICE_DIALOG_CLASS,
                    new wxSingleChoiceDialog(parent, message, caption, texts, nullptr, style));
}

wxSingleChoiceDialog* self_choice_dialog(lua_State* state)
{
    return gui_get<wxSingleChoiceDialog>(state, 1, GUI_SINGLE_CHOICE_DIALOG_CLASS);
}

// Choices count from 0 as in wx, not from 1 as in a Lua table: the table's first text is choice 0.
int choice_dialog_get_selection(lua_State* state) { return gui_push_integer(state, self_choice_dialog(state)->GetSelection()); }
int choice_dialog_get_string_selection(lua_State* state) { return gui_push_text(state, self_choice_dialog(state)->GetStringSelection()); }

int choice_dialog_set_selection(lua_State* state)
{
    wxSingleChoiceDialog* dialog = self_choice_dialog(state);
    const int choice = script_get_enum(state, 2);
    wxListBox* list = nullptr;  // the dialog's own list of choices
    // The number of choices is read from the list box among the dialog's children. The loop runs
    // to the end, but the test of list keeps the first list box found.
    for (wxWindow* child : dialog->GetChildren())
        if (!list)
            list = dynamic_cast<wxListBox*>(child);
    // The order of the tests matters: a negative choice must be caught before the cast, which
    // would turn -1 into a huge number, and a null list before GetCount. With three choices 0 to 2
    // pass and 3 is refused.
    if (choice < 0 || !list || static_cast<unsigned int>(choice) >= list->GetCount())
        script_argument_problem(state, 2, "no such choice");
    dialog->SetSelection(choice);
    return 0;
}

const ScriptFunction SINGLE_CHOICE_DIALOG_METHODS[] = {
    METHOD("GetSelection", choice_dialog_get_selection),
    METHOD("GetStringSelection", choice_dialog_get_string_selection),
    METHOD("SetSelection", choice_dialog_set_selection)};

// wxTextEntryDialog(parent, message, caption, value, style, position)
int new_text_entry_dialog(lua_State* state)
{
    wxWindow* parent = gui_optional_parent(state, 1);
    const wxString message = gui_get_text(state, 2);
    const wxString caption = gui_opt_text(state, 3, wxGetTextFromUserPromptStr);
    const wxString value = gui_opt_text(state, 4, wxString());
    const long style = gui_opt_style(state, 5, wxTextEntryDialogStyle);
    const wxPoint position = gui_opt_point(state, 6);
    return gui_push_new(state, GUI_TEXT_ENTRY_DIALOG_CLASS,
                    new wxTextEntryDialog(parent, message, caption, value, style, position));
}

wxTextEntryDialog* self_text_dialog(lua_State* state)
{
    return gui_get<wxTextEntryDialog>(state, 1, GUI_TEXT_ENTRY_DIALOG_CLASS);
}

int text_dialog_get_value(lua_State* state) { return gui_push_text(state, self_text_dialog(state)->GetValue()); }

int text_dialog_set_value(lua_State* state)
{
    // The handle is fetched before the text, so a wrong object is reported ahead of a wrong value.
    wxTextEntryDialog* dialog = self_text_dialog(state);
    dialog->SetValue(gui_get_text(state, 2));
    return 0;
}

const ScriptFunction TEXT_ENTRY_DIALOG_METHODS[] = {METHOD("GetValue", text_dialog_get_value),
                                                    METHOD("SetValue", text_dialog_set_value)};

// A script's progress dialog always has Cancel, and its close box and Escape do the same: the
// operator can always end the wait (Update returns false then). While the run that made it goes
// on, it keeps the other windows disabled as the script asked (wxPD_APP_MODAL by default); when
// that run ends well it lets them be, and a Cancel then hides it, since no run waits for the
// answer. A failed run, and the state's close, destroy it.
class GuiProgressDialog : public wxProgressDialog {
public:
    GuiProgressDialog(const wxString& title, const wxString& message, int maximum, wxWindow* parent, long style)
        : wxProgressDialog(title, message, maximum, parent, static_cast<int>(style | wxPD_CAN_ABORT))
    {
        // Called before the dialog's own handlers, which note the cancel for Update.
        Bind(wxEVT_BUTTON, &GuiProgressDialog::on_cancel, this, wxID_CANCEL);
        Bind(wxEVT_CLOSE_WINDOW, &GuiProgressDialog::on_close, this);
    }
    // The run that made it ended well.
    static void release(wxWindow* window)
    {
        if (auto* dialog = dynamic_cast<GuiProgressDialog*>(window)) {
            dialog->released = true;
            dialog->ReenableOtherWindows();
        }
    }

private:
    void on_cancel(wxCommandEvent& event)
    {
        event.Skip();
        if (released)
            Hide();
    }
    void on_close(wxCloseEvent& event)
    {
        event.Skip();
        if (released)
            Hide();
    }

    bool released = false;
};

// With no event loop active (a script run before the main loop starts, as the device folder's
// script at start-up is) a wxProgressDialog makes a loop of its own and deletes it with itself.
// Its destruction comes at idle time, which is inside a yield of that very loop: the yield would
// go on in freed memory. A loop of ours, active until a running loop takes over, is never deleted.
void ensure_active_event_loop()
{
    if (wxEventLoopBase::GetActive() != nullptr)
        return;
    static wxEventLoop* const loop = new wxEventLoop;  // lives to the end: a yield may be running in it
    wxEventLoopBase::SetActive(loop);
}

// wxProgressDialog(title, message, maximum, parent, style): shown at once; Update moves it on.
int new_progress_dialog(lua_State* state)
{
    const wxString title = gui_get_text(state, 1);
    const wxString message = gui_get_text(state, 2);
    const int maximum = gui_opt_integer(state, 3, 100);
    wxWindow* parent = gui_optional_parent(state, 4);
    const long style = gui_opt_style(state, 5, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    if (maximum < 1)
        script_argument_problem(state, 3, "maximum from 1 expected");
    ensure_active_event_loop();  // before the dialog, which would make its own
    auto* dialog = new GuiProgressDialog(title, message, maximum, parent, style);
    gui_end_with_state(state, dialog, GuiProgressDialog::release);  // before the push, which may raise
    return gui_push_new(state, GUI_PROGRESS_DIALOG_CLASS, dialog);
}

wxProgressDialog* self_progress(lua_State* state)
{
    return gui_get<wxProgressDialog>(state, 1, GUI_PROGRESS_DIALOG_CLASS);
}

// Update(value, message): false when the operator pressed Cancel.
int progress_update(lua_State* state)
{
    wxProgressDialog* dialog = self_progress(state);
    const int value = script_get_enum(state, 2);
    // An empty message tells wx to keep the text already shown.
    const wxString message = gui_opt_text(state, 3, wxString());
    // The limit is read back from the dialog, since the script's maximum is not kept elsewhere.
    // With the default maximum of 100, both 0 and 100 pass and 101 is refused. Under
    // wxPD_AUTO_HIDE, reaching the maximum also hides the dialog.
    if (value < 0 || value > dialog->GetRange())
        script_argument_problem(state, 2, "value from 0 to the maximum expected");
    return gui_push_boolean(state, dialog->Update(value, message));
}

int progress_pulse(lua_State* state)
{
    wxProgressDialog* dialog = self_progress(state);
    // Pulse moves the bar without a value, for work whose length is unknown; like Update it gives
    // false after Cancel, and an empty message keeps the old text.
    return gui_push_boolean(state, dialog->Pulse(gui_opt_text(state, 2, wxString())));
}

int progress_get_value(lua_State* state) { return gui_push_integer(state, self_progress(state)->GetValue()); }
int progress_get_range(lua_State* state) { return gui_push_integer(state, self_progress(state)->GetRange()); }
int progress_was_cancelled(lua_State* state) { return gui_push_boolean(state, self_progress(state)->WasCancelled()); }

// The class has the dialog class as its base, so this entry stands in for the general ShowModal
// and answers with a hint instead of running a modal loop. It reads no argument, hence the unnamed
// parameter.
int progress_show_modal(lua_State*)
{
    throw ScriptArgumentError("a progress dialog shows itself when it is made: call Update");
}

const ScriptFunction PROGRESS_DIALOG_METHODS[] = {
    METHOD("Update", progress_update),      METHOD("Pulse", progress_pulse),
    METHOD("GetValue", progress_get_value), METHOD("GetRange", progress_get_range),
    METHOD("WasCancelled", progress_was_cancelled), METHOD("ShowModal", progress_show_modal)};

// wxColourData: the colour a colour dialog starts with and returns.
wxColourData* self_colour_data(lua_State* state)
{
    return gui_get<wxColourData>(state, 1, GUI_COLOUR_DATA_CLASS);
}

int new_colour_data(lua_State* state)
{
    // Colour data is a plain object outside the window tree, so it is pushed with
    // gui_push_untracked and not with gui_push_new as the dialogs are.
    gui_push_untracked(state, GUI_COLOUR_DATA_CLASS, new wxColourData(), true);  // push the data
    return 1;
}

int colour_data_get_colour(lua_State* state)
{
    // The script gets a new wxColour made from the stored one, so its handle does not point into
    // the data object and stays usable after that is gone.
    gui_push_untracked(state, GUI_COLOUR_CLASS, new wxColour(self_colour_data(state)->GetColour()), true);  // push it
    return 1;
}

int colour_data_set_colour(lua_State* state)
{
    wxColourData* data = self_colour_data(state);
    // The data object keeps its own copy, so later changes to the script's colour object do not
    // reach it.
    data->SetColour(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS));
    return 0;
}

const ScriptFunction COLOUR_DATA_METHODS[] = {METHOD("GetColour", colour_data_get_colour),
                                              METHOD("SetColour", colour_data_set_colour)};

// wxColourDialog(parent, colour data)
int new_colour_dialog(lua_State* state)
{
    wxWindow* parent = gui_optional_parent(state, 1);
    const wxColourData* data = gui_is_null(state, 2) ? nullptr : gui_get<wxColourData>(state, 2, GUI_COLOUR_DATA_CLASS);
    wxColourData copy = data ? *data : wxColourData();
    auto* dialog = new wxColourDialog(parent, &copy);
    // GTK's colour dialog is no child of its parent, so the window tree never destroys it: like the
    // progress dialog it goes with a failed run, or at the latest with the state.
    gui_end_with_state(state, dialog);  // before the push, which may raise
    return gui_push_new(state, GUI_COLOUR_DIALOG_CLASS, dialog);
}

int colour_dialog_get_colour_data(lua_State* state)
{
    auto* dialog = gui_get<wxColourDialog>(state, 1, GUI_COLOUR_DIALOG_CLASS);
    // Being separate from the dialog, the result can still be read after the dialog is destroyed.
    gui_push_untracked(state, GUI_COLOUR_DATA_CLASS, new wxColourData(dialog->GetColourData()), true);  // push a copy
    return 1;
}

const ScriptFunction COLOUR_DIALOG_METHODS[] = {METHOD("GetColourData", colour_dialog_get_colour_data)};

}  // namespace

// CreateStdDialogButtonSizer(flags) / CreateButtonSizer(flags): the dialog's standard buttons
// (wxOK, wxCANCEL, wxYES, wxNO, wxAPPLY, wxCLOSE, wxHELP) in a sizer the script adds where it wants.
int gui_dialog_create_button_sizer(lua_State* state)
{
    auto* dialog = gui_get<wxDialog>(state, 1, GUI_DIALOG_CLASS);
    const long flags = gui_opt_style(state, 2, wxOK | wxCANCEL);
    // wxNO_DEFAULT belongs to the mask although it makes no button: it only keeps OK and Yes from
    // becoming the default.
    const long known = wxOK | wxCANCEL | wxYES | wxNO | wxAPPLY | wxCLOSE | wxHELP | wxNO_DEFAULT;
    // The loop below would silently skip an unknown bit, so it is refused here, before anything is
    // made: wxOK with wxICON_ERROR, for instance, is an argument error.
    if (flags & ~known)
        script_argument_problem(state, 2, "wxOK, wxCANCEL, wxYES, wxNO, wxAPPLY, wxCLOSE, wxHELP or wxNO_DEFAULT expected");
    struct Kind {
        long flag;
        int id;
    };
    // This order is the order of creation and so of tabbing between the buttons; where each one
    // appears is decided by wxStdDialogButtonSizer to suit the platform.
    const Kind kinds[] = {{wxOK, wxID_OK},       {wxYES, wxID_YES},     {wxNO, wxID_NO},   {wxCANCEL, wxID_CANCEL},
                          {wxAPPLY, wxID_APPLY}, {wxCLOSE, wxID_CLOSE}, {wxHELP, wxID_HELP}};
    auto* sizer = new GuiSizer<wxStdDialogButtonSizer>();
    // The sizer is passed twice because it is both the wx object and the life that the handle
    // tracks. Pushing it before the buttons are made gives it an owner at once, and the handle
    // stays on the stack as the function's single result.
    gui_push_sizer(state, GUI_STD_DIALOG_BUTTON_SIZER_CLASS, sizer, sizer);  // push the handle
    for (const Kind& kind : kinds) {
        if (!(flags & kind.flag))
            continue;
        // The button is a child of the dialog, which deletes it, even when the script never adds
        // the sizer to a window.
        auto* button = new wxButton(dialog, kind.id);
        // With wxOK and wxCANCEL the OK button becomes the default. If wxOK and wxYES are both
        // given, each is set in turn and Yes, the later one, remains.
        if ((kind.id == wxID_OK || kind.id == wxID_YES) && !(flags & wxNO_DEFAULT))
            button->SetDefault();
        // AddButton finds the button's role from its id, so the ids in kinds must be the standard
        // ones.
        sizer->AddButton(button);
    }
    // AddButton only notes the buttons; Realize puts them into the sizer, so it must follow the
    // last of them.
    sizer->Realize();
    return 1;
}

// The class objects stand outside the unnamed namespace because gui_class_list takes their
// addresses from another source file. Each needs its method table defined above it.
GUI_CLASS(GUI_FILE_DIALOG_CLASS, "wxFileDialog", &GUI_DIALOG_CLASS, FILE_DIALOG_METHODS, wxFileDialog, nullptr);
GUI_CLASS(GUI_DIR_DIALOG_CLASS, "wxDirDialog", &GUI_DIALOG_CLASS, DIR_DIALOG_METHODS, wxDirDialog, nullptr);
GUI_CLASS(GUI_SINGLE_CHOICE_DIALOG_CLASS, "wxSingleChoiceDialog", &GUI_DIALOG_CLASS, SINGLE_CHOICE_DIALOG_METHODS,
          wxSingleChoiceDialog, nullptr);
GUI_CLASS(GUI_TEXT_ENTRY_DIALOG_CLASS, "wxTextEntryDialog", &GUI_DIALOG_CLASS, TEXT_ENTRY_DIALOG_METHODS,
          wxTextEntryDialog, nullptr);
GUI_CLASS(GUI_PROGRESS_DIALOG_CLASS, "wxProgressDialog", &GUI_DIALOG_CLASS, PROGRESS_DIALOG_METHODS, wxProgressDialog,
          nullptr);
GUI_CLASS(GUI_COLOUR_DIALOG_CLASS, "wxColourDialog", &GUI_DIALOG_CLASS, COLOUR_DIALOG_METHODS, wxColourDialog,
          nullptr);
// Colour data is no window, so it has no base class and inherits none of the dialog methods.
GUI_CLASS(GUI_COLOUR_DATA_CLASS, "wxColourData", nullptr, COLOUR_DATA_METHODS, wxColourData, nullptr);

const std::vector<ScriptFunction>& gui_dialog_functions()
{
    // These entries are the constructors scripts call, as in wx.wxFileDialog(...). A new dialog
    // needs an entry here for its constructor and one in gui_class_list for its class.
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxFileDialog", new_file_dialog),
        METHOD("wxDirDialog", new_dir_dialog),
        METHOD("wxSingleChoiceDialog", new_single_choice_dialog),
        METHOD("wxTextEntryDialog", new_text_entry_dialog),
        METHOD("wxProgressDialog", new_progress_dialog),
        METHOD("wxColourDialog", new_colour_dialog),
        METHOD("wxColourData", new_colour_data)};
    return functions;
}
