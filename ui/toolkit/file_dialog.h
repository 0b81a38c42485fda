#pragma once

#include <wx/string.h>

class wxFileDialog;

// The program's file dialogs run through here, so that tests answer them without a modal
// loop: they install a shower of their own, which sees the dialog as built.
// The shower returns the modal result and, on OK, the chosen path.
using FileDialogShower = int (*)(wxFileDialog& dialog, wxString& path);

// A save dialog's path gets the extension of its chosen filter when the operator typed none.
int show_file_dialog(wxFileDialog& dialog, wxString& path);
FileDialogShower set_file_dialog_shower(FileDialogShower shower);

// name with the extension that filter number filter_index of wildcard ("Text files (*.txt)|*.txt|...")
// names by its first pattern, when name has none; unchanged when it has one, or when the pattern
// names no single extension ("*").
wxString with_filter_extension(const wxString& name, const wxString& wildcard, int filter_index = 0);
