#pragma once

#include <wx/statusbr.h>

class MainFrame;
class wxButton;
class wxListBox;

// The main window's status bar: five fields and, centred in field 0, a button that opens the
// command history dialog on the main window's output_history.
class MainStatusBar : public wxStatusBar {
public:
    MainStatusBar() = default;  // for the class factory: no window yet
    explicit MainStatusBar(MainFrame* parent);

    // Centres the history button in field 0 (when there is a field); the event goes on.
    void main_status_bar_on_size(wxSizeEvent& event);
    void main_status_bar_on_history_button(wxCommandEvent& event);

    wxButton* get_history_button() const { return history_button; }

private:
    void main_status_bar_create_controls();

    wxButton* history_button = nullptr;  // children: wx deletes them with us
    wxListBox* hidden_list = nullptr;
    MainFrame* owner_frame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MainStatusBar);
    wxDECLARE_EVENT_TABLE();
};

// Where a button of button_size is centred in a field; a field narrower than the button gives a
// negative offset, so the button overhangs both sides.
wxPoint centred_in_field(const wxRect& field, const wxSize& button_size);
