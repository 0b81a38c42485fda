#pragma once

#include <wx/string.h>

class wxWindow;

// Every message box of the program goes through here, so that tests answer it without a modal
// loop: they install a shower of their own and get the previous one back.
using MessageBoxShower = int (*)(const wxString& message, const wxString& caption, long style, wxWindow* parent);

int show_message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent = nullptr);
MessageBoxShower set_message_box_shower(MessageBoxShower shower);
