#pragma once

#include <wx/string.h>

// The chosen text of a list dialog (a folder name, an entered name, a script path), which its
// caller takes after ShowModal and before it destroys the dialog. Dialogs derive from it and set
// selected_name.
class SelectedPath {
public:
    wxString get_selected_path() const { return selected_name; }

protected:
    wxString selected_name;
};
