#pragma once

#include <wx/dialog.h>

class wxCheckBox;

// Asks whether the program should end, with a check box that stops the question being asked
// again. Yes ends the dialog with wxID_YES; No and the close box with wxID_NO.
class ExitConfirmDialog : public wxDialog {
public:
    ExitConfirmDialog();
    // The id, position and style are the dialog's own.
    ExitConfirmDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = 0);
    ~ExitConfirmDialog() override;

    bool exit_confirm_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                    const wxSize& size, long style);

    bool do_not_ask_again() const;
    wxCheckBox* skip_check_box = nullptr;  // a child: null until the controls exist

private:
    void exit_confirm_dialog_create_controls();
    void exit_confirm_dialog_on_yes(wxCommandEvent& event);
    void exit_confirm_dialog_on_no(wxEvent& event);  // button No and the close box

    wxDECLARE_DYNAMIC_CLASS(ExitConfirmDialog);
    wxDECLARE_EVENT_TABLE();
};

constexpr int EXIT_CONFIRM_DIALOG_ID = 30700;
constexpr int EXIT_CONFIRM_CHECK_BOX_ID = 30701;
constexpr long EXIT_CONFIRM_DIALOG_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
