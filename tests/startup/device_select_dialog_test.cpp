#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>

#include "app/startup/device_select_dialog.h"
#include "startup_fakes.h"
#include "tests/support/wx_test_support.h"

namespace {

DeviceTextPairRecord object(const std::string& name, const std::string& label)
{
    DeviceTextPairRecord record{};
    set_field(record.name, name);
    set_field(record.display_text, label);
    return record;
}

const std::string FULL_NAME(80, 'N');  // fills the field: no zero byte

// Rows: 0 mill, 1 full name, 2 mill again (the later "mill" is the checked one), 3 lathe.
const std::vector<DeviceTextPairRecord> OBJECTS = {object("mill", "Mill"), object(FULL_NAME, "Long name"),
                                                   object("mill", "Mill (second)"), object("lathe", "Lathe")};

class DeviceSelectDialogTest : public SimulatedDevice {
protected:
    void show(const char* stored_choice, const std::vector<DeviceTextPairRecord>& objects = OBJECTS)
    {
        sim_preset_output_text(ENTRY_device_read_setting_text, 0, stored_choice);
        dialog = new DeviceSelectDialog(g_test_frame, "Device selection", wxSize(400, 300), fake_enumeration(objects));
        list = dynamic_cast<wxCheckListBox*>(wxWindow::FindWindowById(10168, dialog));
        ASSERT_NE(list, nullptr);
        dialog->Show();  // initialises the dialog, as ShowModal does
        ASSERT_TRUE(wait_for([&] { return dialog->IsShownOnScreen(); }));
    }
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
        handle_pending_events();
    }
    // As the operator's click does: the box changes, then the list reports the row.
    void toggle(unsigned int row)
    {
        list->Check(row, !list->IsChecked(row));
        wxCommandEvent event(wxEVT_CHECKLISTBOX, list->GetId());
        event.SetInt(static_cast<int>(row));
        event.SetEventObject(list);
        list->ProcessWindowEvent(event);
    }
    void press(int id)
    {
        wxButton* button = dynamic_cast<wxButton*>(wxWindow::FindWindowById(id, dialog));
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }
    bool apply_enabled()
    {
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return wxWindow::FindWindowById(wxID_APPLY, dialog)->IsEnabled();
    }
    std::vector<bool> checks()
    {
        std::vector<bool> rows;
        for (unsigned int row = 0; row < list->GetCount(); ++row)
            rows.push_back(list->IsChecked(row));
        return rows;
    }
    std::vector<std::string> stored_choices()
    {
        std::vector<std::string> texts;
        for (const SimCall& call : calls_of(ENTRY_device_write_setting_text)) {
            EXPECT_EQ(text_input(call, 1), "Main");
            EXPECT_EQ(text_input(call, 2), "DeviceChoice");
            texts.push_back(text_input(call, 3));
        }
        return texts;
    }

    DeviceSelectDialog* dialog = nullptr;
    wxCheckListBox* list = nullptr;
};

TEST_F(DeviceSelectDialogTest, ListsDisplayTextsAndChecksTheLastRowOfTheStoredChoice)
{
    show("mill");
    ASSERT_EQ(list->GetCount(), 4u);
    EXPECT_EQ(list->GetString(1), "Long name");
    EXPECT_EQ(list->GetString(3), "Lathe");
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(apply_enabled());
    ASSERT_TRUE(handle_pending_events());
    save_screenshot(dialog, "device_select_dialog");

    // 140 comes before the choice is read; nothing ends the dialog yet.
    const std::vector<SimCall> calls = sim_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].number, ENTRY_device_e140_i);
    EXPECT_EQ(calls[1].number, ENTRY_device_read_setting_text);
    EXPECT_EQ(int_input(calls[1], 3), 80);
    EXPECT_EQ(text_input(calls[1], 4), "<none>");
}

TEST_F(DeviceSelectDialogTest, AFullEightyByteNameIsStoredWhole)
{
    show("mill");
    toggle(1);
    press(wxID_OK);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{FULL_NAME});
}

TEST_F(DeviceSelectDialogTest, AtMostOneRowCheckedAndApplyFollowsTheChange)
{
    show("mill");
    toggle(3);  // another object: the stored one is unchecked
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(apply_enabled());
    toggle(3);  // unchecked again: none checked, still a change
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(apply_enabled());
    press(wxID_APPLY);  // nothing checked: the default is stored and Apply stays enabled
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"<none>"});
    EXPECT_TRUE(apply_enabled());
    toggle(0);  // a row of the current choice's name
    EXPECT_FALSE(apply_enabled());
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(calls_of(ENTRY_device_e139_i).empty());
}

TEST_F(DeviceSelectDialogTest, ApplyStoresAtOnceAndCancelDoesNotUndoIt)
{
    show("mill");
    toggle(3);
    press(wxID_APPLY);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"lathe"});
    EXPECT_FALSE(apply_enabled());
    toggle(2);  // back to the first choice's name, which is no longer the current one
    EXPECT_TRUE(apply_enabled());
    press(wxID_CANCEL);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"lathe"});
    EXPECT_EQ(calls_of(ENTRY_device_e139_i).size(), 1u);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(DeviceSelectDialogTest, OkStoresTheCheckedNameOrTheDefault)
{
    show("mill");
    toggle(3);
    press(wxID_OK);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"lathe"});
    EXPECT_EQ(calls_of(ENTRY_device_e139_i).size(), 1u);
    EXPECT_FALSE(dialog->IsShown());

    sim_clear_calls();
    dialog->Show();  // a second showing lists the objects once, not twice
    EXPECT_EQ(list->GetCount(), 4u);
    toggle(2);  // the stored choice's row, unchecked
    press(wxID_OK);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"<none>"});

    sim_clear_calls();
    dialog->Show();
    toggle(2);
    list->SetSelection(3);  // highlighted, not ticked: the operator chose it all the same
    press(wxID_OK);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"lathe"});
}

TEST_F(DeviceSelectDialogTest, EmptyListOkStoresTheDefault)
{
    show("mill", {});
    EXPECT_EQ(list->GetCount(), 0u);
    press(wxID_OK);
    EXPECT_EQ(stored_choices(), std::vector<std::string>{"<none>"});
}

TEST_F(DeviceSelectDialogTest, CloseBoxStoresNothing)
{
    show("mill");
    toggle(3);
    dialog->Close();
    EXPECT_EQ(calls_of(ENTRY_device_e139_i).size(), 1u);
    EXPECT_TRUE(stored_choices().empty());
    EXPECT_FALSE(dialog->IsShown());
}

}  // namespace
