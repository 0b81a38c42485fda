#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Writes the lines' UTF-8 bytes, one line per line of the file: a line that does not end with a
// line break gets one, so the device's lines never run together. No byte-order mark. The text
// goes to a temporary file beside path that is then renamed over it, so a failed write leaves
// whatever was at path untouched. False when the file could not be written.
bool write_history_file(const wxString& path, const wxArrayString& lines);
