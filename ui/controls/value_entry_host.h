#pragma once

#include <wx/string.h>

class wxWindow;

// What a ValueEntryControl needs of the window that encloses it (the main window implements it):
// whether a click opens the keypad rather than the in-place editor, and a place to keep the
// keypad's size. The control finds its host by walking up its parents.
class ValueEntryHost {
public:
    // True when a click on a value field opens the calculator keypad.
    virtual bool keypad_option() const = 0;
    // Give window the width and height kept under group (its best size when none is kept).
    virtual void restore_other_window_geometry(wxWindow* window, const wxString& group) = 0;
    // Keep window's width and height under group.
    virtual void save_other_window_geometry(wxWindow* window, const wxString& group) = 0;

protected:
    ~ValueEntryHost() = default;
};
