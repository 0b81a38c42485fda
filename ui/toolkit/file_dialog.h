#pragma once

#include <wx/string.h>

class wxFileDialog;

// The program's file dialogs run through here, so that tests answer them without a modal
// loop: they install a shower of their own, which sees the dialog as built.
// The shower returns the modal result and, on OK, the chosen path.
using FileDialogShower = int (*)(wxFileDialog& dialog, wxString& path);

int show_file_dialog(wxFileDialog& dialog, wxString& path);
FileDialogShower set_file_dialog_shower(FileDialogShower shower);
