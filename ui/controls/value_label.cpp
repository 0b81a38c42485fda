/*
 * Answers the sizing query with a constant, so neither a longer text nor a larger font changes
 * what sizers are told.
 */
#include "ui/controls/value_label.h"

#include <wx/intl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ValueLabel, wxStaticText);

wxBEGIN_EVENT_TABLE(ValueLabel, wxStaticText)
wxEND_EVENT_TABLE()

ValueLabel::ValueLabel(wxWindow* parent)
    : wxStaticText(parent, wxID_STATIC, _("0"), wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT | wxST_NO_AUTORESIZE)
{
}

wxSize ValueLabel::DoGetBestSize() const
{
    return wxSize(10, 10);
}
