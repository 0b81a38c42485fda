#pragma once

#include <wx/colour.h>
#include <wx/validate.h>

#include <cstdint>
#include <string>

class wxTextCtrl;
class wxWindow;

// A field where the operator types a number. Its text is read whole (ui/text parse_number or
// parse_int32); a text that is refused sends or stores nothing, and the field shows it: a red
// background and a tooltip saying why, until the text reads as a number again.
// STEP: a jog step (parse_jog_step).
enum class NumberKind { REAL, INTEGER, STEP };

// True when text reads whole as a number of kind.
bool reads_as_number(NumberKind kind, const std::string& text);

// The colours of a refused field: dark text on light red.
wxColour refused_colour();
wxColour refused_text_colour();
// The translated reason a text of kind is refused.
wxString refused_reason(NumberKind kind);

void mark_refused(wxWindow& window, NumberKind kind);
// Takes the mark away; the window gets its normal colours back, the toolkit's unless given.
void clear_refused(wxWindow& window, const wxColour& normal_background = wxNullColour,
                   const wxColour& normal_foreground = wxNullColour);
bool is_marked_refused(const wxWindow& window);

// The field's text as a number; false (value untouched) when refused, and the field is marked.
// A text that reads clears an earlier mark.
bool read_number_field(wxTextCtrl& field, double& value);
bool read_int32_field(wxTextCtrl& field, int32_t& value);

// How a number field meets a key that can stand in no number text (a letter): FILTER_KEYS drops
// it (the settings dialog's and the main window's fields); MARK_AS_TYPED lets it through (the
// value entries and the table cells). Digits, signs and separators always pass, so the text is
// never turned into another number; either way a text that can no longer become a number of the
// field's kind is marked at once, so the operator sees it refused while typing.
enum class NumberInput { FILTER_KEYS, MARK_AS_TYPED };

// The validator of a number field: it applies NumberInput to what is typed (can_be_in_number;
// control keys always pass) and takes the field's refusal mark away as soon as its text reads.
// Nothing is transferred through it; Validate marks a refused field and fails.
class NumberValidator : public wxValidator {
public:
    explicit NumberValidator(NumberKind kind = NumberKind::REAL, NumberInput input = NumberInput::FILTER_KEYS);
    NumberValidator(const NumberValidator& other);

    wxObject* Clone() const override { return new NumberValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    NumberKind kind() const { return number_kind; }

private:
    void on_char(wxKeyEvent& event);
    void on_text(wxCommandEvent& event);

    NumberKind number_kind;
    NumberInput input;

    wxDECLARE_EVENT_TABLE();
};

// The kind of a field's NumberValidator; REAL when it has none.
NumberKind number_kind_of(wxWindow& window);
