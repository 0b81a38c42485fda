/*
 * Routes message boxes through one replaceable function pointer, which starts as the wxMessageBox
 * wrapper.
 */
#include "app/toolkit/message_box.h"

#include <wx/msgdlg.h>

namespace {

int show_with_wx(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    return wxMessageBox(message, caption, style, parent);
}

MessageBoxShower current_shower = show_with_wx;  // GUI thread only

}  // namespace

int show_message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    return current_shower(message, caption, style, parent);
}

MessageBoxShower set_message_box_shower(MessageBoxShower shower)
{
    const MessageBoxShower previous = current_shower;
    // Null reinstates the wx version, so current_shower is never null and show_message_box can
    // call it unchecked.
    current_shower = shower != nullptr ? shower : show_with_wx;
    return previous;
}
