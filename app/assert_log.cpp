/*
 * Sends failed toolkit assertions to stderr as one line each, once the handler is installed.
 */
#include "app/assert_log.h"

#include <wx/debug.h>

#include <cstdio>

void log_assertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message)
{
    // The utf8_str() buffers are temporaries that live until this statement ends, so the pointers
    // stay valid for the call.
    std::fprintf(stderr, "%s(%d): assertion \"%s\" failed in %s(): %s\n", static_cast<const char*>(file.utf8_str()),
                 line, static_cast<const char*>(condition.utf8_str()), static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
}

void install_assertion_log()
{
    wxSetAssertHandler(log_assertion);
}
