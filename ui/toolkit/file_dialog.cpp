#include "ui/toolkit/file_dialog.h"

#include <wx/filedlg.h>

namespace {

int show_with_wx(wxFileDialog& dialog, wxString& path)
{
    const int result = dialog.ShowModal();
    if (result == wxID_OK)
        path = dialog.GetPath();
    return result;
}

FileDialogShower current_shower = show_with_wx;  // GUI thread only

}  // namespace

int show_file_dialog(wxFileDialog& dialog, wxString& path)
{
    return current_shower(dialog, path);
}

FileDialogShower set_file_dialog_shower(FileDialogShower shower)
{
    const FileDialogShower previous = current_shower;
    current_shower = shower != nullptr ? shower : show_with_wx;
    return previous;
}
