#pragma once

#include <wx/string.h>

class wxControl;

// Sizes a text field or spin control to hold widest_text, the widest text it shows, with the
// toolkit's frame and arrows: a fixed width too narrow for them cuts the text off.
void fit_to_text(wxControl* control, const wxString& widest_text);
