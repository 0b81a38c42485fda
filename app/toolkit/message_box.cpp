#include "app/toolkit/message_box.h"

#include <wx/msgdlg.h>

namespace {

int show_with_wx(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    return wxMessageBox(breakable_message_text(message), caption, style, parent);
}

MessageBoxShower current_shower = show_with_wx;  // GUI thread only

}  // namespace

wxString breakable_message_text(const wxString& message)
{
    const wxUniChar ZERO_WIDTH_SPACE(0x200B);
    wxString text;
    text.reserve(message.length());
    std::size_t run = 0;
    for (const wxUniChar c : message) {
        if (c == ' ' || c == '\t' || c == '\n') {
            run = 0;
        } else if (run == MESSAGE_BOX_RUN) {
            text += ZERO_WIDTH_SPACE;
            run = 1;
        } else {
            ++run;
        }
        text += c;
    }
    return text;
}

int show_message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    return current_shower(message, caption, style, parent);
}

MessageBoxShower set_message_box_shower(MessageBoxShower shower)
{
    const MessageBoxShower previous = current_shower;
    current_shower = shower != nullptr ? shower : show_with_wx;
    return previous;
}
