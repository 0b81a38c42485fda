#pragma once

#include <wx/string.h>

// Gives a template archive its own name: the title item of its XML document gets the archive's
// file name without folder and extension, and the archive is written anew with that document.
// False, with nothing written, when the document cannot be read or is no template document.
bool update_folder_document(const wxString& template_path);
