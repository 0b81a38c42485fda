#pragma once

#include <wx/toplevel.h>

class wxButton;
class wxDialog;
class wxSizer;

// The style of the tool dialogs: a resizable caption window with a close box.
constexpr long TOOL_DIALOG_STYLE = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

// Adds a standard OK and Cancel button row to top with flags and a border of 5; returns the OK
// button, for the dialogs that make it the default.
wxButton* add_ok_cancel_buttons(wxDialog& dialog, wxSizer& top, int flags);
