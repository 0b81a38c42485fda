#pragma once

#include <wx/font.h>
#include <wx/panel.h>

class ValueEntryHost;
class ValueLabel;
class wxTextCtrl;

// The group under which the keypad's size is kept.
extern const char* const KEYPAD_GEOMETRY_GROUP;

// A number field: a sunken panel whose face is a large right-aligned label. A left click starts an
// entry, in the calculator keypad when the enclosing ValueEntryHost asks for it, else in a text
// editor laid over the label. When the entry ends with a finite number, the control posts a
// ValueEnteredEvent (its own id, device index 0, the value) on its own event handler: bind the
// receiver on the control itself. In the editor, Return takes a text that reads as a number (and
// keeps a refused one open, marked); Escape cancels; leaving the editor takes only a number and
// otherwise cancels. A cancelled entry sends nothing and leaves the label as it was. While an
// entry is open, SetLabel is ignored.
class ValueEntryControl : public wxPanel {
public:
    ValueEntryControl() = default;  // for the class factory: no window, no label, no editor
    // position and style are ignored: the control is always sunken.
    ValueEntryControl(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxSize& size);

    void SetLabel(const wxString& text) override;
    wxString GetLabel() const override;
    bool SetForegroundColour(const wxColour& colour) override;
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetFont(const wxFont& font) override;

    bool is_editing() const { return editing; }
    ValueLabel* get_label() const { return label; }
    wxTextCtrl* get_editor() const { return editor; }

private:
    void create_controls();
    void value_entry_control_on_label_click(wxMouseEvent& event);
    void run_keypad(wxWindow& host_window, ValueEntryHost& host);
    void value_entry_control_open_editor(long style);
    void value_entry_control_on_editor_enter(wxCommandEvent& event);
    void value_entry_control_on_editor_focus_lost(wxFocusEvent& event);
    void value_entry_control_on_editor_key(wxKeyEvent& event);
    void value_entry_control_commit();
    void value_entry_control_cancel();
    void value_entry_control_on_size(wxSizeEvent& event);
    void send_label_value();
    void fit_label_font();

    ValueLabel* label = nullptr;
    wxTextCtrl* editor = nullptr;
    bool editing = false;
    bool resizes_kept = false;  // label changes are settled inside the control
    wxColour foreground;
    wxColour background;
    wxFont label_font;
    int label_font_height = 0;  // the pixel height label_font was built for; 0 before the first
    int fitted_full_height = 0;  // what the last fit measured: the label's full font height,
    int fitted_width = 0;        // its client width
    size_t fitted_length = 0;    // and the length of its text
    wxFontFamily font_family = wxFONTFAMILY_DEFAULT;
    wxFontStyle font_style = wxFONTSTYLE_NORMAL;
    wxFontWeight font_weight = wxFONTWEIGHT_NORMAL;
    bool font_underlined = false;

    wxDECLARE_DYNAMIC_CLASS(ValueEntryControl);
    wxDECLARE_EVENT_TABLE();
};
