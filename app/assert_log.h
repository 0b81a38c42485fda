#pragma once

#include <wx/string.h>

// The program's assertion handler: it writes the failed check to stderr and lets execution go on, so
// the library's developer dialog (and its trap) never reaches an operator.
void log_assertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message);
void install_assertion_log();
