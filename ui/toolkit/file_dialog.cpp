#include "ui/toolkit/file_dialog.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include "ui/toolkit/message_box.h"

namespace {

int show_with_wx(wxFileDialog& dialog, wxString& path)
{
    const int result = dialog.ShowModal();
    if (result != wxID_OK)
        return result;
    path = dialog.GetPath();
    if (!dialog.HasFlag(wxFD_SAVE))
        return result;
    const wxString completed = with_filter_extension(path, dialog.GetWildcard(), dialog.GetFilterIndex());
    // The toolkit asked about the name as typed: the completed one is asked about here.
    if (completed != path && dialog.HasFlag(wxFD_OVERWRITE_PROMPT) && wxFileName::Exists(completed)
        && show_message_box(wxString::Format(_("The file \"%s\" exists already. Replace it?"), completed),
                            dialog.GetMessage(), wxYES_NO | wxNO_DEFAULT | wxCENTRE, &dialog) != wxYES)
        return wxID_CANCEL;
    path = completed;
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

wxString with_filter_extension(const wxString& name, const wxString& wildcard, int filter_index)
{
    if (name.empty() || !wxFileName(name).GetExt().empty() || filter_index < 0)
        return name;
    const wxArrayString parts = wxStringTokenize(wildcard, "|", wxTOKEN_RET_EMPTY_ALL);
    const std::size_t patterns = 2 * static_cast<std::size_t>(filter_index) + 1;
    if (patterns >= parts.size())
        return name;
    const wxString first = parts[patterns].BeforeFirst(';').Strip(wxString::both);
    wxString extension;
    if (!first.StartsWith("*.", &extension) || extension.empty() || extension.find_first_of("*?.") != wxString::npos)
        return name;
    return name + "." + extension;
}
