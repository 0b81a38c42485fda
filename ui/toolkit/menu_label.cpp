#include "ui/toolkit/menu_label.h"

#include <wx/control.h>

wxString menu_label_text(const wxString& text)
{
    wxString label = wxControl::EscapeMnemonics(text);
    label.Replace("\t", " ");
    return label;
}
