/*
 * Labels dialog buttons in the interface language and widens windows to fit their titles. The
 * button code rests on one order of steps: the label is set while the button carries
 * PLAIN_LABEL_ID, and the real id is put on afterwards, because wxGTK looks at id and label
 * together when it sets a label. Buttons that wx made itself go through the same steps in
 * set_button_label.
 */
#include "ui/toolkit/dialog_parts.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>

namespace {

// Not a stock id: while a button has it, wxGTK shows its label as given.
constexpr wxWindowID PLAIN_LABEL_ID = wxID_HIGHEST + 1;
// Bounds the recursion; buttons nested deeper keep the label they have.
constexpr int MAX_WINDOW_DEPTH = 32;

void translate_stock_buttons_below(wxWindow& window, int depth)
{
    if (depth > MAX_WINDOW_DEPTH)
        return;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            const wxWindowID id = button->GetId();
            // A button with a stock id but a label of its own is left alone.
            if (wxIsStockID(id) && wxIsStockLabel(id, button->GetLabel()))
                set_button_label(*button, wxGetStockLabel(id));
        } else if (!child->IsTopLevel()) {
            translate_stock_buttons_below(*child, depth + 1);
        }
    }
}

}  // namespace

wxButton* add_ok_cancel_buttons(wxDialog& dialog, wxSizer& top, int flags)
{
    auto* buttons = new wxStdDialogButtonSizer;
    top.Add(buttons, 0, flags, 5);
    auto* ok = new_button(&dialog, wxID_OK, wxTRANSLATE("&OK"));
    // AddButton places a button by its id, so the real id must be back on it by now. Realize
    // arranges what has been added and therefore comes last.
    buttons->AddButton(ok);
    buttons->AddButton(new_button(&dialog, wxID_CANCEL, wxTRANSLATE("&Cancel")));
    buttons->Realize();
    return ok;
}

wxButton* new_button(wxWindow* parent, wxWindowID id, const char* label)
{
    auto* button = new wxButton(parent, PLAIN_LABEL_ID, wxGetTranslation(label));
    button->SetId(id);
    return button;
}

void set_button_label(wxButton& button, const wxString& label)
{
    const wxWindowID id = button.GetId();
    button.SetId(PLAIN_LABEL_ID);
    button.SetLabel(label);
    button.SetId(id);
}

void translate_stock_buttons(wxWindow& window)
{
    translate_stock_buttons_below(window, 0);
}

void translate_message_dialog_buttons(wxMessageDialog& dialog)
{
    dialog.SetYesNoCancelLabels(wxGetTranslation("&Yes"), wxGetTranslation("&No"), wxGetTranslation("&Cancel"));
    dialog.SetOKLabel(wxGetTranslation("&OK"));
}

int title_bar_width(const wxTopLevelWindow& window)
{
    const wxFont bold = window.GetFont().Bold();
    int width = 0;
    int height = 0;
    window.GetTextExtent(window.GetTitle(), &width, &height, nullptr, nullptr, &bold);
    return width + TITLE_BAR_MARGIN;
}

void fit_to_title(wxTopLevelWindow& window)
{
    const int wanted = title_bar_width(window);
    wxSize minimum = window.GetMinSize();
    // A minimum that was never set is -1 and counts as too narrow. A title 300 pixels wide asks
    // for 410; a shorter title later does not shrink the window.
    if (minimum.x < wanted) {
        minimum.x = wanted;
        window.SetMinSize(minimum);
    }
    const wxSize size = window.GetSize();
    if (size.x < wanted)
        window.SetSize(wanted, size.y);
}
