/*
 * Keeps the recent-file list and builds the texts and arguments used around loading and editing
 * files. It works on strings and lists alone: it opens no file and starts no program.
 */
#include "app/main_frame/loaded_files.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace {

const wxString TYPE_SEPARATOR = "|";

}  // namespace

void remember_recent_file(wxArrayString& recent_files, const wxString& path)
{
    // The comparison is case-sensitive, so paths differing only in case are separate entries.
    if (recent_files.Index(path, true, false) != wxNOT_FOUND)
        return;
    // Room is made before the insertion, so the list ends at ten at most; a list of 12 loses three
    // entries, then gains one.
    while (recent_files.size() >= RECENT_FILE_LIMIT)
        recent_files.RemoveAt(recent_files.size() - 1);
    recent_files.Insert(path, 0);
}

wxString load_failure_message(DeviceStatus status, const wxString& file)
{
    switch (status) {
    case DEVICE_OK:
        return wxEmptyString;
    case -5:
        return wxString::Format(_("The file \"%s\" was not found."), file);
    case -6:
        return wxString::Format(_("\"%s\" is a folder, not a file."), file);
    case -7:
        return wxString::Format(_("The file \"%s\" cannot be loaded while the device runs a program."), file);
    case -8:
        return wxString::Format(_("The file \"%s\" could not be read."), file);
    case -9:
        return wxString::Format(_("The file \"%s\" holds rows the device does not accept."), file);
    case -18:
        return _("The file holds no rows.");
    default:
        return wxString::Format(_("The file \"%s\" could not be loaded (status %d)."), file, status);
    }
}

wxString load_failure_caption()
{
    return _("Loading a file");
}

wxString typed_file_types(const wxString& device_types)
{
    wxString result;
    wxStringTokenizer types(device_types, TYPE_SEPARATOR);
    while (types.HasMoreTokens()) {
        const wxString type = types.GetNextToken();
        // "txt|nc|" grows to "TXT files (*.txt)|*.txt|NC files (*.nc)|*.nc|", whose last bar is
        // cut below.
        result += wxString::Format(_("%s files (*.%s)|*.%s|"), type.Upper(), type, type);
    }
    if (result.EndsWith(TYPE_SEPARATOR))
        result.RemoveLast();
    return result;
}

std::vector<wxString> editor_arguments(const wxString& program, const wxString& file)
{
    if (file.empty())
        return {program};
    return {program, file};
}

wxString editor_log_text(const wxString& program, const wxString& file)
{
    // The quotes belong to the log text only; editor_arguments passes the path unquoted, as its
    // own element.
    const wxString command = file.empty() ? wxString::Format("\"%s\"", program)
                                          : wxString::Format("\"%s\" \"%s\"", program, file);
    return wxString::Format("Outside program: %s", command);
}
