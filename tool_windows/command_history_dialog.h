#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/listbox.h>

#include <functional>

// The modal list of the device's output lines, newest selected, with clear and save.
class CommandHistoryDialog : public wxDialog {
public:
    // Asks the operator for the file to save to; false when nothing was chosen.
    using SavePathChooser = std::function<bool(wxWindow& parent, wxString& path)>;

    CommandHistoryDialog();
    // The id, position and style are fixed by the dialog; the arguments are not used.
    CommandHistoryDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                         const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                         long style = 0);

    bool command_history_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                       const wxPoint& position, const wxSize& size, long style);
    // Lists the caller's lines; clear empties the caller's array, so it must outlive the dialog.
    void command_history_dialog_set_items(wxArrayString* items);
    // Selects the newest line again before the modal loop runs.
    int ShowModal() override;

    // Tests answer the file chooser here instead of a real modal loop.
    void set_save_path_chooser(SavePathChooser chooser) { choose_save_path = std::move(chooser); }

    static wxIcon command_history_dialog_get_icon_resource(const wxString& name);

private:
    void command_history_dialog_create_controls();
    void select_last_line();
    void command_history_dialog_on_clear(wxCommandEvent& event);
    void command_history_dialog_on_save(wxCommandEvent& event);

    wxListBox* history_list = nullptr;  // a child: wx deletes it with us
    wxArrayString* history = nullptr;   // the caller's lines, not owned
    SavePathChooser choose_save_path;

    wxDECLARE_DYNAMIC_CLASS(CommandHistoryDialog);
    wxDECLARE_EVENT_TABLE();
};

// The text the clear key hands to the device (entry 127), unchanged.
extern const char* const COMMAND_HISTORY_CLEAR_TEXT;
// The name of the program's main icon.
extern const wxString MAIN_ICON_NAME;
