#pragma once

#include <wx/object.h>

// A registered object class with one flag, false when made; the main window holds one.
class FlagObject : public wxObject {
public:
    bool flag = false;

private:
    wxDECLARE_DYNAMIC_CLASS(FlagObject);
};
