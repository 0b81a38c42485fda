#pragma once

class wxWindow;

// Idle and update-UI events go only to the windows that ask for them (the application sets
// wxUPDATE_UI_PROCESS_SPECIFIED and wxIDLE_PROCESS_SPECIFIED): each window with update-UI rules calls
// this once its controls and handlers exist. It gives the update-UI style to the top window (its
// menus) and to every child whose update-UI event some handler takes.
void mark_update_ui_windows(wxWindow& top);

// True when an event table of the window or of its parents up to its top window has an update-UI
// entry for its id.
bool has_update_ui_rule(wxWindow& window);
