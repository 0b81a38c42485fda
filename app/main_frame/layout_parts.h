#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class IndicatorLight;
class ValueEntryControl;
class wxButton;
class wxPanel;
class wxSizer;
class wxSizerItem;
class wxStaticBoxSizer;
class wxWindow;

// The pieces the main window's layout repeats, each set up the one way the window uses it.

// The size a native control is created with: a dimension below what the toolkit can draw (a
// button's caption, a spin control's arrows) takes the toolkit's own size instead, so the
// control stays legible while its sizer item still stretches it as laid out.
wxSize native_control_size(const wxSize& intended);

// A button with a caption, native_control_size of its intended size, as narrow as its caption
// allows where the intended size leaves the width open.
wxButton* make_button(wxWindow* parent, int id, const wxString& caption, const wxSize& intended = wxDefaultSize);

// Black or white, whichever reads better on the background (by the contrast of their luminances).
wxColour readable_text_colour(const wxColour& background);

struct LightLook {
    int look;              // 0 to 6
    bool on;               // switched on (it blinks while enabled)
    int blink_period = 500;
    wxColour background = wxNullColour;  // the parent's when null
    bool enabled = false;  // lights start disabled unless said otherwise
};
// An IndicatorLight set up in the window's order: blink period, look, on state, background, enabled.
IndicatorLight* make_light(wxWindow* parent, int id, const wxSize& size, const LightLook& look);

// A ValueEntryControl with the standard value look: green on black, 22 point bold.
ValueEntryControl* make_value_entry(wxWindow* parent, int id, const wxSize& size);

// A small raised panel with a red background that marks an axis or a channel.
wxPanel* make_marker_panel(wxWindow* parent, int id);

// A panel that the device draws into: black, tab traversal.
wxPanel* make_device_view_panel(wxWindow* parent, int id);

// A static-box sizer on a new static box (id -1) of parent with a caption; the controls inside
// are created with GetStaticBox() as their parent.
wxStaticBoxSizer* make_static_box_sizer(wxWindow* parent, int orientation, const wxString& caption);

// Sizer items as laid out, less the flags the sizer would ignore: alignment along a box's own
// direction, alignment across it together with wxEXPAND, and wxEXPAND together with an
// alignment in a grid (where the alignment wins). The GUI library asserts on those.
enum class SizerKind { HORIZONTAL_BOX, VERTICAL_BOX, GRID };
int effective_sizer_flags(SizerKind kind, int flags);
wxSizerItem* add_item(wxSizer* sizer, wxWindow* window, int proportion, int flags, int border);
wxSizerItem* add_item(wxSizer* sizer, wxSizer* inner, int proportion, int flags, int border);
wxSizerItem* add_spacer(wxSizer* sizer, const wxSize& size, int proportion, int flags, int border);

// The window's colours.
extern const wxColour LAYOUT_WHITE;
extern const wxColour LAYOUT_LIGHT_GREY;
extern const wxColour LAYOUT_RED;
extern const wxColour LAYOUT_GREEN;
extern const wxColour LAYOUT_YELLOW;
