/*
 * Asks for one existing file in a modal dialog; path is overwritten even on cancel, so callers
 * must go by the result.
 */
#include "tool_windows/open_file_chooser.h"

#include <wx/filedlg.h>

bool choose_file_with_dialog(wxWindow& parent, const wxString& message, const wxString& folder,
                             const wxString& wildcard, wxString& path)
{
    wxFileDialog chooser(&parent, message, folder, wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    const int answer = chooser.ShowModal();
    path = chooser.GetPath();
    return answer == wxID_OK;
}
