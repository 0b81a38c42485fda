/*
 * Copies the lines in order into a temporary file and commits it only after every write has
 * succeeded.
 */
#include "tool_windows/history_file.h"

#include <wx/file.h>

bool write_history_file(const wxString& path, const wxArrayString& lines)
{
    wxTempFile file;
    if (!file.Open(path))
        return false;
    for (const wxString& line : lines) {
        const wxScopedCharBuffer bytes = line.utf8_str();
        // The length is tested first because an empty line has no last byte; it becomes a lone
        // line break.
        const bool ends_line = bytes.length() > 0 && bytes.data()[bytes.length() - 1] == '\n';
        if (!file.Write(bytes.data(), bytes.length()) || (!ends_line && !file.Write("\n", 1))) {
            file.Discard();
            return false;
        }
    }
    if (file.Commit())
        return true;
    file.Discard();  // a failed rename keeps the temporary file otherwise
    return false;
}
