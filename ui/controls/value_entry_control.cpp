#include "ui/controls/value_entry_control.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "ui/controls/calculator_keypad_dialog.h"
#include "ui/controls/number_field.h"
#include "ui/controls/value_entered_event.h"
#include "ui/controls/value_entry_host.h"
#include "ui/controls/value_entry_layout.h"
#include "ui/controls/value_font_cache.h"
#include "ui/controls/value_label.h"
#include "ui/text/number_text.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/native_window_handle.h"

const char* const KEYPAD_GEOMETRY_GROUP = "keypad_geometry";

wxIMPLEMENT_DYNAMIC_CLASS(ValueEntryControl, wxPanel);

wxBEGIN_EVENT_TABLE(ValueEntryControl, wxPanel)
    EVT_SIZE(ValueEntryControl::value_entry_control_on_size)
wxEND_EVENT_TABLE()

namespace {

constexpr int LABEL_BORDER = 3;
constexpr int LABEL_INSET = 4;
constexpr int FIT_MARGIN = 2;  // pixels the toolkit may keep beside a label's text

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
    // A press soon after the last one arrives as a double click alone: a second quick click, after
    // an entry that the first one opened has ended, must open the entry as well.
    label->Bind(wxEVT_LEFT_DCLICK, &ValueEntryControl::value_entry_control_on_label_click, this, wxID_STATIC);
    keep_resizes_inside(*this);  // the poll writes the label 20 times a second
    resizes_kept = true;
}

void ValueEntryControl::SetLabel(const wxString& text)
{
    // While an entry is open the operator's text wins over the poll timer's.
    if (editing || label == nullptr || label->GetLabel() == text)
        return;
    if (!resizes_kept) {  // the editor has come and gone: the toolkit has placed it
        keep_resizes_inside(*this);
        resizes_kept = true;
    }
    clear_refused(*label, background, foreground);  // a new value replaces a refused text
    label->SetLabel(text);
    fit_label_font();
}

wxString ValueEntryControl::GetLabel() const
{
    return label != nullptr ? label->GetLabel() : wxString();
}

bool ValueEntryControl::SetForegroundColour(const wxColour& colour)
{
    foreground = colour;
    if (label != nullptr && !is_marked_refused(*label))
        label->SetForegroundColour(colour);
    return wxPanel::SetForegroundColour(colour);
}

bool ValueEntryControl::SetBackgroundColour(const wxColour& colour)
{
    background = colour;
    if (label != nullptr && !is_marked_refused(*label))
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
        fit_to_title(keypad);  // a size saved before the title was given room
        keypad.set_placement([&](const wxSize& size) { return place_keypad(frame, label->GetScreenRect(), size); });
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
                                style | wxTE_PROCESS_ENTER | wxWANTS_CHARS, NumberValidator(NumberKind::REAL, NumberInput::MARK_AS_TYPED));
        editor->Bind(wxEVT_KILL_FOCUS, &ValueEntryControl::value_entry_control_on_editor_focus_lost, this,
                     editor->GetId());
        editor->Bind(wxEVT_TEXT_ENTER, &ValueEntryControl::value_entry_control_on_editor_enter, this,
                     editor->GetId());
        editor->Bind(wxEVT_KEY_DOWN, &ValueEntryControl::value_entry_control_on_editor_key, this, editor->GetId());
        // GTK places the cursor where the focus arrives, after SelectAll: select again once the
        // focus is in, so the first key typed replaces the whole old value every time.
        editor->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            event.Skip();
            CallAfter([this] {
                if (editing && editor != nullptr && editor->IsShown())
                    editor->SelectAll();
            });
        });
    }
    editor->SetForegroundColour(label->GetForegroundColour());
    editor->SetBackgroundStyle(wxBG_STYLE_COLOUR);
    editor->SetBackgroundColour(background);
    editor->SetFont(label->GetFont());
    editor->SetValue(label->GetLabel());
    keep_resizes_inside(*this, false);  // the editor's showing and focus need the whole window's layout
    resizes_kept = false;
    editor->Show();
    editor->SetFocus();
    editor->SelectAll();
}

void ValueEntryControl::value_entry_control_on_editor_enter(wxCommandEvent&)
{
    if (!editing || editor == nullptr)
        return;
    // A refused text stays in the open editor, marked, for the operator to correct; an emptied
    // editor ends the entry with nothing sent.
    double value = 0;
    if (!editor->IsEmpty() && !read_number_field(*editor, value))
        return;
    // Committed here rather than on the focus loss that hiding causes: not every platform
    // reports that loss, and the entry must end (once) either way.
    value_entry_control_commit();
    editor->Hide();
}

void ValueEntryControl::value_entry_control_on_editor_focus_lost(wxFocusEvent&)
{
    // Leaving the editor takes only what Return would take; anything else is cancelled.
    double value = 0;
    if (editing && parse_number(editor->GetValue().utf8_string(), value))
        value_entry_control_commit();
    else
        value_entry_control_cancel();
    editor->Hide();
}

void ValueEntryControl::value_entry_control_on_editor_key(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    value_entry_control_cancel();
    editor->Hide();
}

void ValueEntryControl::value_entry_control_commit()
{
    if (editor != nullptr) {
        label->SetLabel(editor->GetValue());
        fit_label_font();
        send_label_value();
    }
    editing = false;
}

void ValueEntryControl::value_entry_control_cancel()
{
    if (editor != nullptr)
        clear_refused(*editor, background, label->GetForegroundColour());
    editing = false;
}

void ValueEntryControl::send_label_value()
{
    // Only a number read whole is a value: an empty or junk text, or the keypad's error after a
    // division by zero, sends nothing; junk and the error show as refused until the next value.
    double value = 0;
    const wxString text = label->GetLabel();
    if (!parse_number(text.utf8_string(), value)) {
        if (!text.empty())
            mark_refused(*label, NumberKind::REAL);
        return;
    }
    clear_refused(*label, background, foreground);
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
    fit_label_font();
    if (editor != nullptr)
        editor->SetSize(size);
}

void ValueEntryControl::fit_label_font()
{
    // The full height suits the label; a text too wide for it is drawn smaller, never cut. Only a
    // new size, look or text length is measured again: the poll writes positions of one length.
    const wxSize client = label->GetClientSize();
    const int full_height = value_label_font_height(client.y);
    if (full_height <= 0)
        return;
    const wxString text = label->GetLabel();
    if (full_height == fitted_full_height && client.x == fitted_width && text.length() == fitted_length &&
        label_font_height != 0)
        return;
    const ValueFontKey look{full_height, font_family, font_style, font_weight, font_underlined};
    const int pixel_height = fitting_font_height(full_height, client.x - FIT_MARGIN, [&](int height) {
        ValueFontKey key = look;
        key.pixel_height = height;
        const wxFont font = value_label_font(key);
        int width = 0;
        label->GetTextExtent(text, &width, nullptr, nullptr, nullptr, &font);
        return width;
    });
    fitted_full_height = full_height;
    fitted_width = client.x;
    fitted_length = text.length();
    if (pixel_height != label_font_height) {
        ValueFontKey key = look;
        key.pixel_height = pixel_height;
        label_font = value_label_font(key);
        label->SetFont(label_font);
        label_font_height = pixel_height;
        label->Refresh();
    }
}
