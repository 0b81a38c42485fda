#pragma once

#include <wx/string.h>

class wxWindow;

// What a file dialog of the project commands asks.
struct FileQuestion {
    wxString message;
    wxString folder;
    wxString file_name;
    wxString wildcard;
    long style;  // wxFD_OPEN or wxFD_SAVE and their flags
};

// Every file dialog of the project commands goes through here, so that tests answer it without a
// modal loop: they install a chooser of their own and get the previous one back. True, with path
// set, when the operator chose a file.
using FileChooser = bool (*)(wxWindow& parent, const FileQuestion& question, wxString& path);

bool choose_file(wxWindow& parent, const FileQuestion& question, wxString& path);
FileChooser set_file_chooser(FileChooser chooser);  // null: the file dialog again
