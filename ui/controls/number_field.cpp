/*
 * Checks typed numbers and shows a refused one through the window's own colours and tooltip.
 * NumberValidator filters keys in on_char, rechecks the text after each change in on_text, and
 * gives the final verdict in Validate; read_number_field and read_int32_field do the same check
 * for callers that want the value. No flag records a refusal: the background colour is the mark,
 * so code that recolours a marked field also removes its mark.
 */
#include "ui/controls/number_field.h"

#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <string>

#include "ui/text/number_text.h"

wxBEGIN_EVENT_TABLE(NumberValidator, wxValidator)
    EVT_CHAR(NumberValidator::on_char)
    EVT_TEXT(wxID_ANY, NumberValidator::on_text)
wxEND_EVENT_TABLE()

bool reads_as_number(NumberKind kind, const std::string& text)
{
    int32_t whole = 0;
    double value = 0;
    switch (kind) {
    case NumberKind::INTEGER:
        return parse_int32(text, whole);
    case NumberKind::STEP:
        return parse_jog_step(text, value);
    case NumberKind::REAL:
        break;
    }
    return parse_number(text, value);
}

wxColour refused_colour()
{
    return wxColour(255, 170, 170);  // light enough for dark text
}

wxColour refused_text_colour()
{
    return wxColour(0, 0, 0);
}

wxString refused_reason(NumberKind kind)
{
    return wxGetTranslation(kind == NumberKind::INTEGER ? INTEGER_REFUSED_REASON
                            : kind == NumberKind::STEP  ? STEP_REFUSED_REASON
                                                        : NUMBER_REFUSED_REASON);
}

void mark_refused(wxWindow& window, NumberKind kind)
{
    // Colours are set only on the first refusal, which spares a repaint for each further bad
    // keystroke. The tooltip is set every time because kind may differ from the last call.
    if (window.GetBackgroundColour() != refused_colour()) {
        window.SetBackgroundColour(refused_colour());
        window.SetForegroundColour(refused_text_colour());
        window.Refresh();
    }
    window.SetToolTip(refused_reason(kind));
}

void clear_refused(wxWindow& window, const wxColour& normal_background, const wxColour& normal_foreground)
{
    // An unmarked window keeps its own colours and tooltip; without this test every successful
    // read would reset them.
    if (!is_marked_refused(window))
        return;
    window.SetBackgroundColour(normal_background);
    window.SetForegroundColour(normal_foreground);
    window.UnsetToolTip();
    window.Refresh();
}

bool is_marked_refused(const wxWindow& window)
{
    // A window whose normal background equals refused_colour() would count as marked.
    return window.GetBackgroundColour() == refused_colour();
}

bool read_number_field(wxTextCtrl& field, double& value)
{
    if (!parse_number(field.GetValue().utf8_string(), value)) {
        // The reason shown is the one for REAL, whatever kind the field's validator has.
        mark_refused(field, NumberKind::REAL);
        return false;
    }
    clear_refused(field);
    return true;
}

bool read_int32_field(wxTextCtrl& field, int32_t& value)
{
    if (!parse_int32(field.GetValue().utf8_string(), value)) {
        mark_refused(field, NumberKind::INTEGER);
        return false;
    }
    clear_refused(field);
    return true;
}

NumberValidator::NumberValidator(NumberKind kind, NumberInput input) : number_kind(kind), input(input) {}

// wx stores a clone of the validator passed to a control, made through Clone, so both settings
// must be copied here or the field would lose its kind and key rule.
NumberValidator::NumberValidator(const NumberValidator& other)
    : wxValidator(other), number_kind(other.number_kind), input(other.input)
{
}

bool NumberValidator::Validate(wxWindow*)
{
    // Works on the window the validator is attached to, not on the parent argument; anything but a
    // text control passes.
    auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (field == nullptr)
        return true;
    if (reads_as_number(number_kind, field->GetValue().utf8_string())) {
        clear_refused(*field);
        return true;
    }
    mark_refused(*field, number_kind);
    return false;
}

void NumberValidator::on_char(wxKeyEvent& event)
{
    const wxChar key = event.GetUnicodeKey();
    // Control keys (editing, moving, Enter, Tab) and shortcuts are the field's own.
    if (input == NumberInput::MARK_AS_TYPED || key == WXK_NONE || key < WXK_SPACE || key == WXK_DELETE ||
        event.HasAnyModifiers() || can_be_in_number(static_cast<char32_t>(key))) {
        event.Skip();
        return;
    }
    if (!wxValidator::IsSilent())
        wxBell();
}

void NumberValidator::on_text(wxCommandEvent& event)
{
    event.Skip();  // the field's own change handlers run as before
    auto* field = dynamic_cast<wxTextCtrl*>(GetWindow());
    if (field == nullptr)
        return;
    const std::string text = field->GetValue().utf8_string();
    // Three outcomes: a hopeless text is marked, a marked text that now reads is cleared, and an
    // unfinished one keeps whatever state it had. STEP is screened like REAL in the first test;
    // parse_jog_step has its say only in reads_as_number.
    if (!could_become_number(text, number_kind == NumberKind::INTEGER))
        mark_refused(*field, number_kind);
    else if (is_marked_refused(*field) && reads_as_number(number_kind, text))
        clear_refused(*field);
}

NumberKind number_kind_of(wxWindow& window)
{
    // A missing validator or one of another class both end as null here.
    const auto* validator = dynamic_cast<NumberValidator*>(window.GetValidator());
    return validator != nullptr ? validator->kind() : NumberKind::REAL;
}
