#pragma once

#include <wx/string.h>

// The folder document of a configuration folder: an INI-style file configuration with the
// folder's name and the template archive it was made from.

// Writes the name entry, and the template entry when template_name is given; the file is created
// when missing. False (and a log message) when it could not be written.
bool write_folder_document(const wxString& document_path, const wxString& name, const wxString* template_name);

// The template entry; empty when the document or the entry is missing.
wxString read_folder_document_template(const wxString& document_path);
