/*
 * Shows a grid of calculator buttons and applies each press to the label of another window. Clicks
 * arrive at keypad_on_key directly, typed characters through keypad_on_typed, and both run the
 * same engine call on the shared state. Size and show events only queue their work with CallAfter,
 * so fitting, moving and raising happen after the event that asked for them. Each fit or show ends
 * in a new placement, because the position may depend on the final window size.
 */
#include "ui/controls/calculator_keypad_dialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <initializer_list>

#include "ui/toolkit/dialog_parts.h"

wxIMPLEMENT_DYNAMIC_CLASS(CalculatorKeypadDialog, wxDialog);

namespace {

const wxSize KEY_SIZE(25, 25);
const wxSize TALL_KEY_SIZE(25, 50);
constexpr int KEY_BORDER = 2;
constexpr int RESTORE_AND_CLOSE_ID = 10005;

// The proportion is the key's share of the stretch in its own row or column, relative to its
// neighbours there.
struct PlacedKey {
    int id;
    int proportion;
};

}  // namespace

CalculatorKeypadDialog::CalculatorKeypadDialog(wxWindow* parent, wxWindow* source_window, wxWindowID,
                                               const wxString& title)
    : source_window(source_window)
{
    // The source window is used at once and again on each press, so it must not be null and must
    // outlive the dialog. Its text is kept before any key can change it.
    state.opening_text = source_window->GetLabel().utf8_string();
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxRESIZE_BORDER);
    keypad_create_controls();
    GetSizer()->SetSizeHints(this);
    fit_to_title(*this);
    // Bound only now because keypad_on_size uses the sizer without a null test, and there is none
    // before keypad_create_controls has run.
    Bind(wxEVT_CHAR_HOOK, &CalculatorKeypadDialog::keypad_on_typed, this);
    Bind(wxEVT_SIZE, &CalculatorKeypadDialog::keypad_on_size, this);
    Bind(wxEVT_SHOW, &CalculatorKeypadDialog::keypad_on_show, this);
}

void CalculatorKeypadDialog::set_placement(std::function<wxPoint(const wxSize&)> place)
{
    placement = std::move(place);
    keypad_place();
}

void CalculatorKeypadDialog::keypad_on_typed(wxKeyEvent& event)
{
    // The char hook reaches the dialog before the focused button, so a typed Return acts as the
    // calculator's key and not as a click on whichever button has the focus.
    const int code = event.GetKeyCode();
    const wxChar typed = code == WXK_NUMPAD_ENTER ? wxChar(WXK_RETURN) : event.GetUnicodeKey();
    const KeypadKey* key = event.HasAnyModifiers() || typed == WXK_NONE ? nullptr
                                                                        : keypad_key_for_typed(static_cast<char32_t>(typed));
    if (key == nullptr) {
        // Keys that are not the calculator's, and combinations with a modifier, go on to normal
        // handling such as Tab navigation.
        event.Skip();
        return;
    }
    // This event is never dispatched; it only carries the id into the handler that clicks use.
    wxCommandEvent press(wxEVT_BUTTON, key->id);
    keypad_on_key(press);
}

void CalculatorKeypadDialog::keypad_on_size(wxSizeEvent& event)
{
    // Sized before the window manager's frame was known, the client is smaller than the keys
    // need: they keep their places until the window has grown, never squashed below their size.
    const wxSize needed = GetSizer()->GetMinSize();
    const wxSize client = GetClientSize();
    if (client.x >= needed.x && client.y >= needed.y) {
        event.Skip();
        return;
    }
    // The flag folds a burst of too-small size events into one queued fit.
    if (!fitting) {
        fitting = true;
        CallAfter(&CalculatorKeypadDialog::keypad_fit_keys);
    }
}

void CalculatorKeypadDialog::keypad_on_show(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown())
        CallAfter(&CalculatorKeypadDialog::keypad_present);
}

void CalculatorKeypadDialog::keypad_present()
{
    keypad_place();
    Raise();  // and take the keyboard, also where no window manager hands it over
}

void CalculatorKeypadDialog::keypad_fit_keys()
{
    // Cleared before the resize below, so that a size event it causes can queue another fit if the
    // window is still too small.
    fitting = false;
    const wxSize needed = GetSizer()->GetMinSize();
    wxSize client = GetClientSize();
    // Only the short dimension grows: a client of 90 by 200 with 110 by 150 needed becomes 110 by
    // 200.
    client.IncTo(needed);
    SetMinClientSize(needed);
    SetClientSize(client);
    // Too-small size events were not passed on to the default layout, so the keys are laid out
    // here.
    Layout();
    keypad_place();
}

void CalculatorKeypadDialog::keypad_place()
{
    if (placement)
        Move(placement(GetSize()));
}

void CalculatorKeypadDialog::keypad_create_controls()
{
    auto add_key = [this](wxSizer* sizer, PlacedKey placed) {
        const KeypadKey* key = keypad_find_key(placed.id);
        // Returns from the lambda only: an unknown id loses its key while the rest of the keypad
        // is still built.
        wxCHECK_RET(key != nullptr, "keypad layout names an id that is no key");
        const wxSize size = key->role == KeypadRole::EQUALS || key->role == KeypadRole::EQUALS_AND_CLOSE
                                ? TALL_KEY_SIZE : KEY_SIZE;
        auto* button = new wxButton(this, key->id, wxGetTranslation(wxString::FromUTF8(key->label)),
                                    wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        // The key size is a minimum: GTK's frame and padding leave no room for the label in 25 pixels.
        wxSize fitting = size;
        // Takes the larger of each dimension: a label needing 31 by 29 makes a normal key 31 by 29
        // and a tall one 31 by 50.
        fitting.IncTo(button->GetBestSize());
        button->SetMinSize(fitting);
        // Bound per key from the key table, so no second list of the ids is kept.
        Bind(wxEVT_BUTTON, &CalculatorKeypadDialog::keypad_on_key, this, key->id);
        if (key->id == RESTORE_AND_CLOSE_ID)
            button->SetForegroundColour(wxColour(255, 0, 0));
        sizer->Add(button, placed.proportion, wxEXPAND | wxALL, KEY_BORDER);
    };

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxHORIZONTAL);
    top->Add(outer, 5, wxEXPAND | wxALL, 0);
    outer->Add(inner, 5, wxEXPAND | wxALL, 0);
    auto* key_block = new wxBoxSizer(wxVERTICAL);
    auto* right_column = new wxBoxSizer(wxVERTICAL);
    inner->Add(key_block, 4, wxEXPAND | wxALL, 0);
    inner->Add(right_column, 1, wxEXPAND | wxALL, 0);

    // Rows from top to bottom. The first key of the last row has 2 of its 4 shares, so it spans
    // about two keys of the rows above.
    const std::initializer_list<PlacedKey> rows[] = {
        {{10005, 1}, {10006, 1}, {10007, 1}, {10003, 1}},
        {{10008, 1}, {10009, 1}, {10010, 1}, {10002, 1}},
        {{10011, 1}, {10012, 1}, {10013, 1}, {10001, 1}},
        {{10014, 1}, {10015, 1}, {10016, 1}, {10000, 1}},
        {{10020, 2}, {10021, 1}, {10022, 1}},
    };
    for (const auto& row : rows) {
        auto* row_sizer = new wxBoxSizer(wxHORIZONTAL);
        key_block->Add(row_sizer, 1, wxEXPAND | wxALL, 0);
        for (const PlacedKey& placed : row)
            add_key(row_sizer, placed);
    }
    // Shares of 1, 2 and 2 add up to the five rows on the left, so the first key is one row high
    // and the others two each.
    for (const PlacedKey& placed : {PlacedKey{10017, 1}, PlacedKey{10018, 2}, PlacedKey{10019, 2}})
        add_key(right_column, placed);
    SetSizer(top);
}

void CalculatorKeypadDialog::keypad_on_key(wxCommandEvent& event)
{
    // The label is the calculator's only display, so each press starts from what it shows. The new
    // text is written back before the dialog may end, which lets the caller find the final value
    // there.
    std::string text = source_window->GetLabel().utf8_string();
    const KeypadOutcome outcome = keypad_press_key(state, event.GetId(), text);
    // The error is no number in any language, so its translation is never read as an operand.
    source_window->SetLabel(text == KEYPAD_ERROR_TEXT ? wxGetTranslation(KEYPAD_ERROR_TEXT) : wxString::FromUTF8(text));
    if (outcome == KeypadOutcome::CLOSE)
        EndDialog(wxID_OK);
}
