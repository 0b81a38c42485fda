#pragma once

#include <wx/string.h>

#include <cstddef>

class wxWindow;

// Every message box of the program goes through here, so that tests answer it without a modal
// loop: they install a shower of their own and get the previous one back.
using MessageBoxShower = int (*)(const wxString& message, const wxString& caption, long style, wxWindow* parent);

// The message as the box shows it: a run of more than MESSAGE_BOX_RUN characters without white space
// (a long path) gets an invisible break opportunity after every MESSAGE_BOX_RUN of them, so the box
// wraps it instead of growing wider than the screen.
constexpr std::size_t MESSAGE_BOX_RUN = 40;
wxString breakable_message_text(const wxString& message);

int show_message_box(const wxString& message, const wxString& caption, long style, wxWindow* parent = nullptr);
MessageBoxShower set_message_box_shower(MessageBoxShower shower);
