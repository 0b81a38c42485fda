#include "app/controls/value_entry_control.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

#include "app/controls/calculator_keypad_dialog.h"
#include "app/controls/native_window_handle.h"
#include "app/controls/value_entered_event.h"
#include "app/controls/value_entry_host.h"
#include "app/controls/value_entry_layout.h"
#include "app/controls/value_font_cache.h"
#include "app/controls/value_label.h"
#include "app/text/number_text.h"

const char* const KEYPAD_GEOMETRY_GROUP = "keypad_geometry";

wxIMPLEMENT_DYNAMIC_CLASS(ValueEntryControl, wxPanel);

wxBEGIN_EVENT_TABLE(ValueEntryControl, wxPanel)
    EVT_SIZE(ValueEntryControl::value_entry_control_on_size)
wxEND_EVENT_TABLE()

namespace {

constexpr int LABEL_BORDER = 3;
constexpr int LABEL_INSET = 4;

// The first window from start up the parent chain that is a ValueEntryHost.
wxWindow* find_host_window(wxWindow* start)
{
    for (wxWindow* window = start; window != nullptr; window = window->GetParent())
        if (dynamic_cast<ValueEntryHost*>(window) != nullptr)
            return window;
    return nullptr;
}

}  // namespace

ValueEntryControl::ValueEntryControl(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize& size, long)
{
    Create(parent, id, size);
}

bool ValueEntryControl::Create(wxWindow* parent, wxWindowID id, const wxSize& size)
{
    wxPanel::Create(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN);
    create_controls();
    return true;
}

void ValueEntryControl::create_controls()
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);
    label = new ValueLabel(this);
    sizer->Add(label, 1, wxEXPAND | wxALL, LABEL_BORDER);
    label->Bind(wxEVT_LEFT_DOWN, &ValueEntryControl::value_entry_control_on_label_click, this, wxID_STATIC);
    keep_resizes_inside(*this);  // the poll writes the label 20 times a second
}

void ValueEntryControl::SetLabel(const wxString& text)
{
    // While an entry is open the operator's text wins over the poll timer's.
    if (editing || label == nullptr || label->GetLabel() == text)
        return;
    label->SetLabel(text);
}

wxString ValueEntryControl::GetLabel() const
{
    return label != nullptr ? label->GetLabel() : wxString();
}

bool ValueEntryControl::SetForegroundColour(const wxColour& colour)
{
    foreground = colour;
    if (label != nullptr)
        label->SetForegroundColour(colour);
    return wxPanel::SetForegroundColour(colour);
}

bool ValueEntryControl::SetBackgroundColour(const wxColour& colour)
{
    background = colour;
    if (label != nullptr)
        label->SetBackgroundColour(colour);
    return wxPanel::SetBackgroundColour(colour);
}

bool ValueEntryControl::SetFont(const wxFont& font)
{
    if (font.IsOk()) {
        font_family = font.GetFamily();
        font_style = font.GetStyle();
        font_weight = font.GetWeight();
        font_underlined = font.GetUnderlined();
        label_font_height = 0;  // the next size builds the label's font in the new look
    }
    return wxPanel::SetFont(font);
}

void ValueEntryControl::value_entry_control_on_label_click(wxMouseEvent&)
{
    if (editing)
        return;
    editing = true;
    wxWindow* host_window = find_host_window(GetParent());
    auto* host = dynamic_cast<ValueEntryHost*>(host_window);
    if (host != nullptr && host->keypad_option())
        run_keypad(*host_window, *host);
    else
        value_entry_control_open_editor(label->GetWindowStyle());  // its handlers end the entry
}

void ValueEntryControl::run_keypad(wxWindow& host_window, ValueEntryHost& host)
{
    const wxRect frame = host_window.GetScreenRect();
    {
        CalculatorKeypadDialog keypad(GetParent(), label, wxID_ANY, _("Keypad"));
        host.restore_other_window_geometry(&keypad, KEYPAD_GEOMETRY_GROUP);
        keypad.Move(place_keypad(frame, label->GetScreenRect(), keypad.GetSize()));
        keypad.ShowModal();  // it always ends with OK; the label holds what it left
        host.save_other_window_geometry(&keypad, KEYPAD_GEOMETRY_GROUP);
    }
    send_label_value();
    editing = false;
}

void ValueEntryControl::value_entry_control_open_editor(long style)
{
    if (editor == nullptr) {
        editor = new wxTextCtrl(this, wxID_ANY, wxString(), label->GetPosition(), label->GetSize(),
                                style | wxTE_PROCESS_ENTER | wxWANTS_CHARS, wxTextValidator(wxFILTER_NUMERIC));
        editor->Bind(wxEVT_KILL_FOCUS, &ValueEntryControl::value_entry_control_on_editor_focus_lost, this,
                     editor->GetId());
        editor->Bind(wxEVT_TEXT_ENTER, &ValueEntryControl::value_entry_control_on_editor_enter, this,
                     editor->GetId());
    }
    editor->SetForegroundColour(label->GetForegroundColour());
    editor->SetBackgroundStyle(wxBG_STYLE_COLOUR);
    editor->SetBackgroundColour(background);
    editor->SetFont(label->GetFont());
    editor->SetValue(label->GetLabel());
    editor->Show();
    editor->SetFocus();
    editor->SelectAll();
}

void ValueEntryControl::value_entry_control_on_editor_enter(wxCommandEvent&)
{
    if (!editing || editor == nullptr)
        return;
    // Committed here rather than on the focus loss that hiding causes: not every platform
    // reports that loss, and the entry must end (once) either way.
    value_entry_control_commit();
    editor->Hide();
}

void ValueEntryControl::value_entry_control_on_editor_focus_lost(wxFocusEvent&)
{
    if (editing)
        value_entry_control_commit();
    editor->Hide();
}

void ValueEntryControl::value_entry_control_commit()
{
    if (editor != nullptr) {
        label->SetLabel(editor->GetValue());
        send_label_value();
    }
    editing = false;
}

void ValueEntryControl::send_label_value()
{
    // Only a finite number is a value: an empty or junk text, or the keypad's "inf" after a
    // division by zero, sends nothing.
    double value = 0;
    if (!parse_leading_number(label->GetLabel().utf8_string(), value))
        return;
    ValueEnteredEvent event(GetId(), 0, value);
    GetEventHandler()->AddPendingEvent(event);
}

void ValueEntryControl::value_entry_control_on_size(wxSizeEvent& event)
{
    // Not passed on: the children are sized here, not by the sizer.
    const wxSize size = event.GetSize();
    if (label == nullptr)
        return;
    label->SetSize(wxSize(std::max(0, size.x - LABEL_INSET), std::max(0, size.y - LABEL_INSET)));
    const int pixel_height = value_label_font_height(label->GetClientSize().y);
    if (pixel_height > 0 && pixel_height != label_font_height) {
        label_font = value_label_font({pixel_height, font_family, font_style, font_weight, font_underlined});
        label->SetFont(label_font);
        label_font_height = pixel_height;
    }
    if (editor != nullptr)
        editor->SetSize(size);
}
