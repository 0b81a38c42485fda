#pragma once

#include <wx/toplevel.h>

class wxButton;
class wxDialog;
class wxMessageDialog;
class wxSizer;

// The style of the tool dialogs: a resizable caption window with a close box.
constexpr long TOOL_DIALOG_STYLE = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

// Adds a standard OK and Cancel button row to top with flags and a border of 5; returns the OK
// button, for the dialogs that make it the default.
wxButton* add_ok_cancel_buttons(wxDialog& dialog, wxSizer& top, int flags);

// A button showing the translation of label. wxGTK turns a button whose id and label are a stock
// pair (OK, Cancel, Yes, No, Apply...) into a toolkit stock button labelled in the system's
// language, whatever the interface language: these buttons never are one.
wxButton* new_button(wxWindow* parent, wxWindowID id, const char* label);

// Gives an existing button label as it is, never as a stock button.
void set_button_label(wxButton& button, const wxString& label);

// Gives the stock-labelled buttons below window (those that wx's own dialogs make) their
// translated labels; the caller lays the window out again.
void translate_stock_buttons(wxWindow& window);

// Gives a message dialog's buttons their translated labels.
void translate_message_dialog_buttons(wxMessageDialog& dialog);


// Room a window manager's title bar takes besides the title text: the close box, the other buttons
// and the bar's padding.
constexpr int TITLE_BAR_MARGIN = 110;

// The width window's title needs in its title bar: the title's extent in bold type (the window managers'
// usual title type) plus TITLE_BAR_MARGIN.
int title_bar_width(const wxTopLevelWindow& window);

// Widens window's minimum and current width to title_bar_width, so the title reads whole; call it
// after the sizer's size hints and again after each SetTitle.
void fit_to_title(wxTopLevelWindow& window);
