#pragma once

#include <wx/string.h>

#include <functional>

class wxInputStream;
class wxZipOutputStream;

// Writes a ZIP archive to path through a temporary file in the same folder, which takes the name
// only when fill returned true and every byte was written: a failed write never leaves a half
// archive under that name. Entry names are UTF-8, as this platform names its files.
bool write_zip_file(const wxString& path, const std::function<bool(wxZipOutputStream&)>& fill);

// Copies input to the open entry of zip; false when a write failed. A read failure of input is
// logged and ends the entry early.
bool copy_into_zip_entry(wxInputStream& input, wxZipOutputStream& zip, const wxString& source_name);
