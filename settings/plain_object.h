#pragma once

#include <wx/object.h>

// A dynamic class without fields; the settings dialog embeds one.
class PlainObject : public wxObject {
    wxDECLARE_DYNAMIC_CLASS(PlainObject);
};
