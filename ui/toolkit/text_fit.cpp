#include "ui/toolkit/text_fit.h"

#include <wx/control.h>

namespace {

const char* const FIT_MARGIN_TEXT = "0";

}  // namespace

void fit_to_text(wxControl* control, const wxString& widest_text)
{
    // Before the field is first allocated GTK leaves its inner margins out of the measure: one
    // character more on each side makes up for them.
    const wxString measured = FIT_MARGIN_TEXT + widest_text + FIT_MARGIN_TEXT;
    control->SetInitialSize(control->GetSizeFromTextSize(control->GetTextExtent(measured).x));
}
