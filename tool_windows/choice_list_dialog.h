#pragma once

#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/listbox.h>

// A modal list of texts that returns the one the operator picks; its creator fills choice_list
// before showing it and reads the choice afterwards.
class ChoiceListDialog : public wxDialog {
public:
    ChoiceListDialog();
    // The id, position and style are the dialog's own; the arguments are not used.
    ChoiceListDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                     long style = 0);

    bool choice_list_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& position, const wxSize& size, long style);
    // The selected row's text; empty when no row is selected.
    wxString choice_list_dialog_get_selected_text() const;

    static wxIcon choice_list_dialog_icon(const wxString& name);

    wxListBox* choice_list = nullptr;  // a child: wx deletes it with us

private:
    void choice_list_dialog_create_controls();

    wxDECLARE_DYNAMIC_CLASS(ChoiceListDialog);
    wxDECLARE_EVENT_TABLE();
};

constexpr const char* CHOICE_LIST_ICON_NAME = "choice_list_dialog_16";
