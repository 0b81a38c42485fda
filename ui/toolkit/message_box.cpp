#include "ui/toolkit/message_box.h"

#include <wx/msgdlg.h>

#include "ui/toolkit/dialog_parts.h"

namespace {

// wxMessageBox, with the buttons labelled in the interface language.
int show_with_wx(const wxString& message, const wxString& caption, long style, wxWindow* parent)
{
    if ((style & wxICON_NONE) == 0 && (style & wxICON_MASK) == 0)
        style |= (style & wxYES) != 0 ? wxICON_QUESTION : wxICON_INFORMATION;
    wxMessageDialog dialog(parent, breakable_message_text(message), caption, style);
    translate_message_dialog_buttons(dialog);
    switch (dialog.ShowModal()) {
    case wxID_OK:
        return wxOK;
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_HELP:
        return wxHELP;
    default:
        return wxCANCEL;
    }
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
