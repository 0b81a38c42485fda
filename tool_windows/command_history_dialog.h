#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/listbox.h>

#include <cstddef>
#include <functional>

class wxStaticText;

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
    // dropped: the caller's count of older lines it no longer keeps (the dialog says so; clear
    // resets it with the lines).
    void command_history_dialog_set_items(wxArrayString* items, std::size_t* dropped = nullptr);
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
    wxStaticText* dropped_text = nullptr;  // a child; shown only when older lines were dropped
    wxArrayString* history = nullptr;   // the caller's lines, not owned
    std::size_t* dropped_lines = nullptr;  // the caller's, not owned
    SavePathChooser choose_save_path;

    wxDECLARE_DYNAMIC_CLASS(CommandHistoryDialog);
    wxDECLARE_EVENT_TABLE();
};

// The text the clear key hands to the device (entry 127), unchanged.
extern const char* const COMMAND_HISTORY_CLEAR_TEXT;
// The name of the program's main icon.
extern const wxString MAIN_ICON_NAME;
