/*
 * Skips idle processing for a hidden page; false requests no further idle events.
 */
#include "ui/controls/notebook_page.h"

bool NotebookPage::SendIdleEvents(wxIdleEvent& event)
{
    if (!IsShown())
        return false;
    return wxPanel::SendIdleEvents(event);
}
