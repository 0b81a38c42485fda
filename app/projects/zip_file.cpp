/*
 * Writes an archive to a temporary file that is committed only after fill and the closing of the
 * archive succeeded, and copies streams piece by piece into an entry that is already open.
 */
#include "app/projects/zip_file.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <vector>

bool write_zip_file(const wxString& path, const std::function<bool(wxZipOutputStream&)>& fill)
{
    wxTempFileOutputStream file(path);
    if (!file.IsOk()) {
        wxLogError(_("The archive \"%s\" could not be created."), path);
        return false;
    }
    bool written = false;
    {
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        written = fill(zip);
        // Close stands first in the condition, so it runs even after fill failed. The block then
        // ends zip before the file beneath it is committed.
        written = zip.Close() && written;  // the central directory
    }
    if (!written || !file.IsOk() || !file.Commit()) {
        file.Discard();
        wxLogError(_("The archive \"%s\" could not be written."), path);
        return false;
    }
    return true;
}

bool copy_into_zip_entry(wxInputStream& input, wxZipOutputStream& zip, const wxString& source_name)
{
    std::vector<char> buffer(64 * 1024);
    while (!input.Eof()) {
        input.Read(buffer.data(), buffer.size());
        const size_t count = input.LastRead();
        if (count > 0) {
            zip.Write(buffer.data(), count);
            if (zip.LastWrite() != count || !zip.IsOk())
                return false;
        }
        // Checked after the write, so bytes that came before the error are kept; the result stays
        // true.
        if (input.GetLastError() == wxSTREAM_READ_ERROR) {
            wxLogError(_("The file \"%s\" could not be read completely."), source_name);
            break;
        }
        if (count == 0)
            break;  // nothing more comes
    }
    return true;
}
