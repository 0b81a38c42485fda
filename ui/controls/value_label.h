#pragma once

#include <wx/stattext.h>

// The value display inside a ValueEntryControl: right aligned, never resizing itself, and with a
// best size of 10 x 10 whatever its font, so that its large font never makes the layout grow.
class ValueLabel : public wxStaticText {
public:
    ValueLabel() = default;  // for the class factory: no window yet
    explicit ValueLabel(wxWindow* parent);

protected:
    wxSize DoGetBestSize() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(ValueLabel);
    wxDECLARE_EVENT_TABLE();
};
