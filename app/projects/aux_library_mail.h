#pragma once

#include <wx/string.h>

#include "platform/dynamic_library.h"

// The mail call through the auxiliary library.

enum class MailCallResult {
    SENT,          // sent, cancelled by the operator, or the mail system's logon failed
    FAILED,        // the mail system reported another failure
    TEXT_TOO_LONG, // a text does not fit its buffer: nothing was sent
    NOT_CALLED,    // no archive, or the library has no send entry
};

// Sends archive as the one attachment of a mail with subject to recipient through library's send
// entry. The texts are handed over in buffers of MAIL_TEXT_BUFFER_SIZE bytes and never cut.
MailCallResult call_aux_library_entry(PlatformLibrary library, const wxString& recipient, const wxString& archive,
                                      const wxString& subject);

// Loads the library at library_path for the time of the call (one load shared by nested callers),
// sends the mail and tells the operator when it could not be sent; true for MailCallResult::SENT.
bool mail_project_archive(const wxString& library_path, const wxString& recipient, const wxString& archive,
                          const wxString& subject);
