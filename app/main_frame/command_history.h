#pragma once

#include <wx/arrstr.h>

#include <cstdint>

// The command line's history of submitted texts, oldest first, and the position of its browser.
// It lives as long as the main window and is neither saved nor loaded.
struct CommandHistory {
    wxArrayString entries;
    uint32_t index = 0;

    // Adds text unless an entry equals it (the empty text too); true when the text is to be sent,
    // that is when it is not empty. The browser's position does not move.
    bool submit(const wxString& text);
    // Step back or forward; the entry to show, or null when the field keeps its text.
    const wxString* previous();
    const wxString* next();

private:
    const wxString* entry_at_index() const;
};
