/*
 * Asks for a file through a replaceable function, by default a wxFileDialog, which leaves path
 * unchanged unless the operator confirms.
 */
#include "app/projects/file_chooser.h"

#include <wx/filedlg.h>

namespace {

bool choose_with_file_dialog(wxWindow& parent, const FileQuestion& question, wxString& path)
{
    wxFileDialog chooser(&parent, question.message, question.folder, question.file_name, question.wildcard,
                         question.style);
    if (chooser.ShowModal() != wxID_OK)
        return false;
    path = chooser.GetPath();
    return true;
}

FileChooser current_chooser = choose_with_file_dialog;  // GUI thread only

}  // namespace

bool choose_file(wxWindow& parent, const FileQuestion& question, wxString& path)
{
    return current_chooser(parent, question, path);
}

// nullptr brings the file dialog back. The former chooser is returned so that the caller can put
// it back later.
FileChooser set_file_chooser(FileChooser chooser)
{
    const FileChooser previous = current_chooser;
    current_chooser = chooser != nullptr ? chooser : choose_with_file_dialog;
    return previous;
}
