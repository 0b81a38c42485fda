/*
 * Sets the wait or default cursor and keeps the choice in a flag for wait_cursor_shown.
 */
#include "app/services/application_cursor.h"

#include <wx/cursor.h>

namespace {

bool waiting_now = false;  // GUI thread only

}  // namespace

void show_wait_cursor(bool waiting)
{
    wxSetCursor(waiting ? wxCursor(wxCURSOR_WAIT) : wxNullCursor);
    waiting_now = waiting;
}

bool wait_cursor_shown()
{
    return waiting_now;
}
