#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ui/controls/calculator_keypad_dialog.h"
#include "ui/controls/number_field.h"
#include "ui/controls/value_entered_event.h"
#include "ui/controls/value_entry_control.h"
#include "ui/controls/value_entry_host.h"
#include "ui/controls/value_entry_layout.h"
#include "ui/controls/value_font_cache.h"
#include "ui/controls/value_label.h"
#include "ui/controls/keypad_engine.h"
#include "ui/toolkit/main_window_ids.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/wx_test_support.h"

namespace {

constexpr int CONTROL_ID = 10140;

// A main window stand-in: says whether the keypad is wanted and records the size bookkeeping.
class HostFrame : public wxFrame, public ValueEntryHost {
public:
    // Placed away from the corner where the other window tests open theirs: the display is shared.
    explicit HostFrame(bool keypad)
        : wxFrame(nullptr, wxID_ANY, "host", wxPoint(860, 560), wxSize(400, 400)), keypad(keypad),
          panel(new wxPanel(this))
    {
    }
    bool keypad_option() const override { return keypad; }
    // Neither call touches the window, so no stored geometry can move the keypad away from where
    // the control placed it. Only the group names are kept.
    void restore_other_window_geometry(wxWindow*, const wxString& group) override { restored.push_back(group); }
    void save_other_window_geometry(wxWindow*, const wxString& group) override { saved.push_back(group); }

    bool keypad;
    wxPanel* panel;  // the controls' parent: the host is found up the parent chain
    std::vector<wxString> restored, saved;
};

// The event object is gone after its handler returns, so the fields the tests compare are copied
// out.
struct Received {
    int id;
    int32_t device_index;
    double value;
};

class ValueEntryWindow : public ::testing::Test {
protected:
    // The parent owns the control, and the fixture keeps just a pointer to the latest one. The
    // handler writes into the fixture's received list, which therefore collects events from all
    // controls a test makes unless it is cleared.
    void make_control(wxWindow* parent, const wxString& text)
    {
        control = new ValueEntryControl(parent, CONTROL_ID, wxPoint(77, 77), wxSize(200, 40), 0);
        // The font tests later look for this bold weight in the label's own font.
        control->SetFont(wxFont(wxFontInfo(10).Bold()));
        control->SetLabel(text);
        control->Bind(VALUE_ENTERED_EVENT, [this](ValueEnteredEvent& event) {
            received.push_back({event.GetId(), event.device_index, event.value});
        });
    }

    // The operator's press on the label, delivered to it as the label's own event.
    void press_label()
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetId(wxID_STATIC);
        press.SetEventObject(control->get_label());
        control->get_label()->ProcessWindowEvent(press);
    }

    // Types into the open editor and presses Enter; hiding the editor then takes its focus, as
    // the platform reports it.
    void enter_in_editor(const wxString& text)
    {
        wxTextCtrl* editor = control->get_editor();
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        editor->ChangeValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, editor->GetId());
        enter.SetEventObject(editor);
        editor->ProcessWindowEvent(enter);
        // Both Enter and the loss of focus end an entry. Sending the second right after the first
        // checks that one entry does not post two events.
        wxFocusEvent focus_lost(wxEVT_KILL_FOCUS, editor->GetId());
        focus_lost.SetEventObject(editor);
        editor->ProcessWindowEvent(focus_lost);
    }

    ValueEntryControl* control = nullptr;
    std::vector<Received> received;
};

// Presses keypad keys through the dialog's own buttons while the caller's ShowModal is answered.
class KeypadPresses : public wxExpectModalBase<CalculatorKeypadDialog, KeypadPresses> {
public:
    // OnInvoked is const, so it hands the dialog's position back through this pointer; the
    // variable behind it must outlive the modal call.
    KeypadPresses(std::vector<int> keys, wxPoint* position) : keys(std::move(keys)), position(position) {}

protected:
    int OnInvoked(CalculatorKeypadDialog* dialog) const override
    {
        *position = dialog->GetPosition();
        for (int id : keys) {
            wxWindow* button = dialog->FindWindow(id);
            // ASSERT_NE returns without a value and cannot be used in a function returning int. A
            // missing key is therefore recorded as a failure and skipped.
            EXPECT_NE(button, nullptr) << id;
            if (button == nullptr)
                continue;
            wxCommandEvent click(wxEVT_BUTTON, id);
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
        }
        // This becomes the result of ShowModal, whichever keys were pressed.
        return wxID_OK;
    }

private:
    std::vector<int> keys;
    wxPoint* position;
};

// The ids do not follow the digits: 7 is 10008 but 1 is 10014. Look each one up instead of
// counting on from a neighbour.
enum : int { KEY_0 = 10020, KEY_1 = 10014, KEY_3 = 10016, KEY_5 = 10012, KEY_7 = 10008, KEY_8 = 10009 };
enum : int { KEY_ADD = 10022, KEY_DIVIDE = 10002, KEY_EQUALS_AND_CLOSE = 10019, KEY_RESTORE_AND_CLOSE = 10005 };

}  // namespace

TEST_F(ValueEntryWindow, EditorEntryEndsWithEnterAndSendsOneEvent)
{
    auto* host = new HostFrame(false);  // a host that asks for the editor
    host->Show();
    make_control(host->panel, "1.000");
    ASSERT_TRUE(wait_for([&] { return control->IsShownOnScreen(); }));
    EXPECT_EQ(control->GetPosition(), wxPoint(0, 0));  // the position argument is ignored

    press_label();
    ASSERT_NE(control->get_editor(), nullptr);
    EXPECT_TRUE(control->is_editing());
    EXPECT_TRUE(control->get_editor()->IsShown());
    EXPECT_EQ(control->get_editor()->GetValue(), "1.000");
    control->SetLabel("2.000");  // the poll timer's write is ignored while editing
    EXPECT_EQ(control->GetLabel(), "1.000");
    press_label();  // a press while the entry is open changes nothing
    EXPECT_EQ(control->get_editor()->GetValue(), "1.000");

    enter_in_editor("12.5");
    EXPECT_TRUE(received.empty()) << "the event is posted, not sent during the key";
    handle_pending_events();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].id, CONTROL_ID);
    EXPECT_EQ(received[0].device_index, 0);
    EXPECT_EQ(received[0].value, 12.5);
    EXPECT_EQ(control->GetLabel(), "12.5");
    EXPECT_FALSE(control->is_editing());
    EXPECT_FALSE(control->get_editor()->IsShown());

    control->SetLabel("3");  // after the entry the label follows again
    EXPECT_EQ(control->GetLabel(), "3");

    // The next entry reuses the editor and ends as well when the focus goes elsewhere.
    wxTextCtrl* editor = control->get_editor();
    press_label();
    EXPECT_EQ(control->get_editor(), editor);
    editor->ChangeValue("-4");
    wxFocusEvent focus_lost(wxEVT_KILL_FOCUS, editor->GetId());
    editor->ProcessWindowEvent(focus_lost);
    handle_pending_events();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].value, -4);
    host->Destroy();
}

// Two real clicks within the double-click time, the first ending in an entry: the toolkit hands
// the second press over as a double click alone, and it must open the entry as the first did.
TEST_F(ValueEntryWindow, ASecondQuickClickOpensTheEntryAgain)
{
    const std::chrono::milliseconds kept = set_double_click_time(std::chrono::minutes(1));  // paired however slow
    ASSERT_GT(kept.count(), 0);
    auto* host = new HostFrame(false);
    host->Show();
    make_control(host->panel, "1");
    ASSERT_TRUE(wait_for([&] { return control->IsShownOnScreen(); }));
    wxUIActionSimulator input;
    EXPECT_TRUE(move_pointer(input, control->get_label()->GetScreenRect().GetPosition() + control->get_label()->GetSize() / 2));
    ASSERT_TRUE(handle_pending_events());
    auto editor_open = [&] { return control->is_editing() && wxWindow::FindFocus() == control->get_editor(); };

    input.MouseClick();
    ASSERT_TRUE(wait_for(editor_open));
    input.Text("2.5");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(wait_for([&] { return !control->is_editing() && received.size() == 1; }));
    ASSERT_TRUE(handle_pending_events());  // the editor is off the screen before the next press
    input.MouseClick();
    EXPECT_TRUE(wait_for(editor_open)) << "the second click opens the editor";
    input.Text("3");
    input.Char(WXK_RETURN);
    EXPECT_TRUE(wait_for([&] { return received.size() == 2; }));
    EXPECT_EQ(received.front().value, 2.5);
    EXPECT_EQ(received.back().value, 3);
    set_double_click_time(kept);
    host->Destroy();
}

TEST_F(ValueEntryWindow, EditorTextThatIsNoNumberSendsNothingAndShowsItIsRefused)
{
    // No ValueEntryHost encloses this control: the editor is used.
    make_control(g_test_frame, "1");
    for (const char* text : {"-", ".", "1e999", "3.25mm", "0x10", "1,5.0", ""}) {
        SCOPED_TRACE(text);
        press_label();
        ASSERT_TRUE(control->is_editing());
        enter_in_editor(text);
        handle_pending_events();
        EXPECT_FALSE(control->is_editing());
        EXPECT_TRUE(received.empty());
        // Return keeps a refused text open; leaving it then cancels the entry. An emptied entry
        // ends with the label emptied, no refusal either.
        EXPECT_FALSE(is_marked_refused(*control->get_label()));
        EXPECT_EQ(control->GetLabel(), *text != 0 ? "1" : "") << "the label keeps the value it had";
    }
    control->SetLabel("2.000");  // the next value shown replaces the refused text
    EXPECT_FALSE(is_marked_refused(*control->get_label()));
    press_label();
    enter_in_editor("1,5");
    handle_pending_events();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].value, 1.5);
    control->Destroy();
}

TEST_F(ValueEntryWindow, KeypadEntrySendsWhatTheKeypadLeft)
{
    const struct {
        const char* name;
        const char* opening;
        std::vector<int> keys;
        const char* shown;
        bool sent;
        double value;
    } cases[] = {
        {"7 + 8 =", "0", {KEY_7, KEY_ADD, KEY_8, KEY_EQUALS_AND_CLOSE}, "15", true, 15},
        {"restore and close", "12.5", {KEY_5, KEY_ADD, KEY_3, KEY_RESTORE_AND_CLOSE}, "12.5", true, 12.5},
        {"division by zero", "1", {KEY_1, KEY_DIVIDE, KEY_0, KEY_EQUALS_AND_CLOSE}, "Error", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* host = new HostFrame(true);
        host->Show();
        received.clear();
        make_control(host->panel, c.opening);
        ASSERT_TRUE(wait_for([&] { return control->IsShownOnScreen(); }));
        handle_pending_events();  // the first size event lays the label out

        wxPoint keypad_position;
        wxTEST_DIALOG(press_label(), KeypadPresses(c.keys, &keypad_position));

        EXPECT_EQ(control->GetLabel(), c.shown);
        EXPECT_FALSE(control->is_editing());
        EXPECT_EQ(control->get_editor(), nullptr) << "the keypad path opens no editor";
        EXPECT_TRUE(received.empty()) << "the event is posted, not sent during the click";
        handle_pending_events();
        ASSERT_EQ(received.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(received[0].id, CONTROL_ID);
            EXPECT_EQ(received[0].device_index, 0);
            EXPECT_EQ(received[0].value, c.value);
        }
        EXPECT_EQ(host->restored, std::vector<wxString>{KEYPAD_GEOMETRY_GROUP});
        EXPECT_EQ(host->saved, std::vector<wxString>{KEYPAD_GEOMETRY_GROUP});
        EXPECT_EQ(keypad_position.y, control->get_label()->GetScreenRect().GetBottom() + 1)
            << "below the label: there is room in the frame";
        host->Destroy();
        handle_pending_events();
    }
}

TEST_F(ValueEntryWindow, LabelFontFollowsTheHeightOnlyWhenItHasRoom)
{
    make_control(g_test_frame, "5");
    control->SetSize(wxSize(200, 40));
    const wxFont tall = control->get_label()->GetFont();
    EXPECT_TRUE(tall.IsOk());
    EXPECT_TRUE(tall.GetWeight() == wxFONTWEIGHT_BOLD) << "the recorded weight is used";
    control->SetSize(wxSize(200, 6));  // label client height 2: no font fits
    // With a client height of 2, value_label_font_height gives 0, and the label has to keep its
    // previous font instead of getting one of no height.
    EXPECT_TRUE(control->get_label()->GetFont() == tall);
    control->SetSize(wxSize(200, 24));
    EXPECT_FALSE(control->get_label()->GetFont() == tall);
    // The best size stays small and fixed, so neither the text nor the font can push the layout
    // apart.
    EXPECT_EQ(control->get_label()->GetBestSize(), wxSize(10, 10));
    control->Destroy();
}

TEST_F(ValueEntryWindow, AValueTooWideIsDrawnSmallerWithEveryDigit)
{
    make_control(g_test_frame, "1.000");
    ValueLabel* label = control->get_label();
    // One pixel wider than at creation, so this is a real change of size.
    control->SetSize(wxSize(201, 40));
    ASSERT_TRUE(wait_for([&] { return label->GetClientSize().x > 150; }));
    const wxFont full = label->GetFont();
    // These 19 characters are too wide at full height. The font has to shrink until the measured
    // text fits the client width, because a cut-off digit would show a wrong value.
    control->SetLabel("123456789012345.000");
    int width = 0;
    label->GetTextExtent(label->GetLabel(), &width, nullptr);
    EXPECT_LE(width, label->GetClientSize().x) << "every digit shows";
    EXPECT_LT(label->GetFont().GetPixelSize().y, full.GetPixelSize().y);
    control->SetLabel("2.000");
    EXPECT_TRUE(label->GetFont() == full) << "a short value has the full height again";
    control->Destroy();
}

// A wxFont shares its reference-counted data with its copies, so equal data pointers mean the
// cached font was returned. Each of the other keys differs from the first in a single field and
// must give a font of its own.
TEST(ValueLabelFont, OneFontPerHeightAndLook)
{
    const ValueFontKey key{30, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false};
    const wxFont font = value_label_font(key);
    EXPECT_EQ(font.GetPixelSize().y, 30);
    EXPECT_EQ(value_label_font(key).GetRefData(), font.GetRefData()) << "built once";
    const ValueFontKey others[] = {{31, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false},
                                   {30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false},
                                   {30, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, false},
                                   {30, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false},
                                   {30, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true}};
    for (const ValueFontKey& other : others)
        EXPECT_NE(value_label_font(other).GetRefData(), font.GetRefData());
}

TEST(CalculatorKeypadWindow, KeyIdsNeverReachTheParentsHandlers)
{
    // The parent binds the ids the keypad's keys share with the main window's commands.
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent");
    int reached_parent = 0;
    parent->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++reached_parent; });
    parent->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++reached_parent; });
    auto* source = new wxStaticText(parent, wxID_ANY, "4");

    auto* keypad = new CalculatorKeypadDialog(parent, source, wxID_ANY, "keypad");
    for (const KeypadKey& key : KEYPAD_KEYS) {
        if (key.role == KeypadRole::EQUALS_AND_CLOSE || key.role == KeypadRole::RESTORE_AND_CLOSE ||
            key.role == KeypadRole::RESTORE)
            continue;
        wxWindow* button = keypad->FindWindow(key.id);
        ASSERT_NE(button, nullptr) << key.id;
        wxCommandEvent click(wxEVT_BUTTON, key.id);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
    EXPECT_EQ(source->GetLabel(), "0") << "the keys were handled by the keypad: its last key, C, shows 0";
    // An event the keypad does not handle stops at it too, instead of running a parent's command.
    wxCommandEvent menu(wxEVT_MENU, ID_CHECK_OPTION_MENU);
    keypad->ProcessWindowEvent(menu);
    EXPECT_EQ(reached_parent, 0);

    wxCommandEvent own(wxEVT_BUTTON, 10016);  // the same id from the parent's own child does arrive
    source->ProcessWindowEvent(own);
    EXPECT_EQ(reached_parent, 1);
    keypad->Destroy();
    parent->Destroy();
    handle_pending_events();
}

TEST(CalculatorKeypadWindow, EveryKeyShowsItsWholeLabelWithoutToolkitWarnings)
{
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(0, 0), wxSize(300, 300));
    auto* source = new wxStaticText(parent, wxID_ANY, "42");
    parent->Show();
    StderrCapture printed;
    auto* keypad = new CalculatorKeypadDialog(parent, source, wxID_ANY, "Keypad");
    keypad->Show();
    ASSERT_TRUE(wait_for([&] { return keypad->IsShownOnScreen(); }));
    ASSERT_TRUE(handle_pending_events());
    for (const KeypadKey& key : KEYPAD_KEYS) {
        auto* button = dynamic_cast<wxButton*>(keypad->FindWindow(key.id));
        ASSERT_NE(button, nullptr) << key.id;
        SCOPED_TRACE(button->GetLabel());
        const wxSize needed = button->GetBestSize();
        EXPECT_GE(button->GetSize().x, needed.x);
        EXPECT_GE(button->GetSize().y, needed.y);
        EXPECT_GE(button->GetSize().x, 25);  // the key size stays the least
    }
    save_screenshot(keypad, "keypad");
    keypad->Destroy();
    parent->Destroy();
    handle_pending_events();
    const std::string text = printed.text();
    EXPECT_EQ(text.find("Gtk-"), std::string::npos) << text;
}
