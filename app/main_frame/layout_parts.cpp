#include "app/main_frame/layout_parts.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <cmath>

#include "ui/controls/indicator_light.h"
#include "ui/controls/value_entry_control.h"

// These objects are constructed at program start, in no fixed order relative to other source
// files, so another file's static initialiser must not read them.
const wxColour LAYOUT_WHITE(255, 255, 255);
const wxColour LAYOUT_LIGHT_GREY(230, 230, 230);
const wxColour LAYOUT_RED(255, 0, 0);
const wxColour LAYOUT_GREEN(0, 255, 0);
const wxColour LAYOUT_YELLOW(255, 255, 0);

namespace {

// Below this many pixels GTK 3 cannot draw a button's frame and caption, and it complains when a
// sizer hands it less; such a dimension is left to the toolkit.
constexpr int NATIVE_CONTROL_MINIMUM = 30;

constexpr int VALUE_FONT_POINTS = 22;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relative_luminance(const wxColour& colour)
{
    // Undoes the sRGB curve, because luminance adds up only in linear light: channel 128 gives
    // about 0.216, not 0.5.
    const auto linear = [](unsigned char channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) + 0.0722 * linear(colour.Blue());
}

}  // namespace

wxColour readable_text_colour(const wxColour& background)
{
    const double luminance = relative_luminance(background);
    // Contrast is the lighter luminance plus 0.05 over the darker plus 0.05. Pure red has
    // luminance 0.2126, giving about 5.25 against black and 4.0 against white, so its text is
    // black; a tie also gives black.
    const double on_black = (luminance + 0.05) / 0.05;
    const double on_white = 1.05 / (luminance + 0.05);
    return on_black >= on_white ? *wxBLACK : *wxWHITE;
}

int effective_sizer_flags(SizerKind kind, int flags)
{
    // Left and top alignment are zero in the toolkit, so they have no bits to clear here.
    constexpr int HORIZONTAL_ALIGNMENT = wxALIGN_RIGHT | wxALIGN_CENTER_HORIZONTAL;
    constexpr int VERTICAL_ALIGNMENT = wxALIGN_BOTTOM | wxALIGN_CENTER_VERTICAL;
    switch (kind) {
    case SizerKind::HORIZONTAL_BOX:
        flags &= ~HORIZONTAL_ALIGNMENT;
        // With wxEXPAND the item fills the height and vertical alignment has no meaning: wxEXPAND
        // | wxALIGN_CENTER_VERTICAL comes out as wxEXPAND alone.
        return (flags & wxEXPAND) ? flags & ~VERTICAL_ALIGNMENT : flags;
    case SizerKind::VERTICAL_BOX:
        flags &= ~VERTICAL_ALIGNMENT;
        return (flags & wxEXPAND) ? flags & ~HORIZONTAL_ALIGNMENT : flags;
    case SizerKind::GRID:
        // The opposite choice to the boxes: wxEXPAND | wxALIGN_RIGHT comes out as wxALIGN_RIGHT.
        return (flags & (HORIZONTAL_ALIGNMENT | VERTICAL_ALIGNMENT)) ? flags & ~wxEXPAND : flags;
    }
    return flags;
}

namespace {

SizerKind sizer_kind(const wxSizer* sizer)
{
    // A static-box sizer derives from wxBoxSizer and is caught here too; a sizer that is not a box
    // follows the grid rule.
    if (const auto* box = dynamic_cast<const wxBoxSizer*>(sizer))
        return box->GetOrientation() == wxHORIZONTAL ? SizerKind::HORIZONTAL_BOX : SizerKind::VERTICAL_BOX;
    return SizerKind::GRID;
}

}  // namespace

wxSizerItem* add_item(wxSizer* sizer, wxWindow* window, int proportion, int flags, int border)
{
    return sizer->Add(window, proportion, effective_sizer_flags(sizer_kind(sizer), flags), border);
}

wxSizerItem* add_item(wxSizer* sizer, wxSizer* inner, int proportion, int flags, int border)
{
    return sizer->Add(inner, proportion, effective_sizer_flags(sizer_kind(sizer), flags), border);
}

wxSizerItem* add_spacer(wxSizer* sizer, const wxSize& size, int proportion, int flags, int border)
{
    return sizer->Add(size.x, size.y, proportion, effective_sizer_flags(sizer_kind(sizer), flags), border);
}

wxSize native_control_size(const wxSize& intended)
{
    // Width and height are judged separately: 20 by 40 becomes -1 by 40. Exactly 30 is kept, and a
    // -1 passes through unchanged.
    const auto legible = [](int pixels) { return pixels >= 0 && pixels < NATIVE_CONTROL_MINIMUM ? -1 : pixels; };
    return wxSize(legible(intended.x), legible(intended.y));
}

wxButton* make_button(wxWindow* parent, int id, const wxString& caption, const wxSize& intended)
{
    // GTK's standard button is wider than the window has room for: every button fits its caption.
    return new wxButton(parent, id, caption, wxDefaultPosition, native_control_size(intended), wxBU_EXACTFIT);
}

IndicatorLight* make_light(wxWindow* parent, int id, const wxSize& size, const LightLook& look)
{
    auto* light = new IndicatorLight(parent, id, wxDefaultPosition, size);
    light->indicator_set_blink_period(look.blink_period);
    light->indicator_set_look(look.look);
    light->indicator_set_on(look.on ? 1 : 0);
    if (look.background.IsOk())
        light->SetBackgroundColour(look.background);
    light->Enable(look.enabled);
    return light;
}

ValueEntryControl* make_value_entry(wxWindow* parent, int id, const wxSize& size)
{
    auto* entry = new ValueEntryControl(parent, id, wxDefaultPosition, size);
    entry->SetForegroundColour(wxColour(0, 255, 0));
    entry->SetBackgroundColour(wxColour(0, 0, 0));
    // Only the face name comes from the system's GUI font; size and weight are fixed, so the
    // values stay large whatever the desktop's font size.
    entry->SetFont(wxFont(VALUE_FONT_POINTS, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                          wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName()));
    return entry;
}

wxPanel* make_marker_panel(wxWindow* parent, int id)
{
    auto* panel = new wxPanel(parent, id, wxDefaultPosition, wxSize(20, -1), wxTAB_TRAVERSAL | wxBORDER_RAISED);
    panel->SetBackgroundColour(LAYOUT_RED);
    return panel;
}

wxPanel* make_device_view_panel(wxWindow* parent, int id)
{
    auto* panel = new wxPanel(parent, id, wxDefaultPosition, wxSize(50, 50), wxTAB_TRAVERSAL);
    panel->SetBackgroundColour(wxColour(0, 0, 0));
    return panel;
}

wxStaticBoxSizer* make_static_box_sizer(wxWindow* parent, int orientation, const wxString& caption)
{
    auto* box = new wxStaticBox(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0);
    // The sizer takes ownership of the box, so the box must not be deleted separately.
    return new wxStaticBoxSizer(box, orientation);
}
