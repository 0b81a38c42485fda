#pragma once

#include <wx/string.h>

// A text from outside (a device label, a file path) as a menu item shows it: "&" stays a character
// instead of marking a mnemonic, and a tab does not start an accelerator.
wxString menu_label_text(const wxString& text);
