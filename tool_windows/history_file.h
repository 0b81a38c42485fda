#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Writes the lines' UTF-8 bytes one after the other, nothing added, no byte-order mark. The text
// goes to a temporary file beside path that is then renamed over it, so a failed write leaves
// whatever was at path untouched. False when the file could not be written.
bool write_history_file(const wxString& path, const wxArrayString& lines);
