#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include "device/device_entries.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/sim_fixture.h"
#include "tool_windows/inventory_frame.h"
#include "tool_windows/module_list_dialog.h"
#include "tool_windows/property_list.h"
#include "tool_windows/window_geometry.h"

namespace {

class InventoryFrameTest : public OpenDeviceTest {
protected:
    void SetUp() override
    {
        OpenDeviceTest::SetUp();
        frame = new InventoryFrame(g_test_frame, wxID_ANY, "Inventory", wxDefaultPosition, wxSize(500, 300));
    }
    void TearDown() override
    {
        frame->Destroy();
        handle_pending_events();
        OpenDeviceTest::TearDown();
    }
    // The texts of the children of item.
    std::vector<wxString> children(const wxTreeItemId& item) const
    {
        std::vector<wxString> texts;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree()->GetFirstChild(item, cookie); child.IsOk();
             child = tree()->GetNextChild(item, cookie))
            texts.push_back(tree()->GetItemText(child));
        return texts;
    }
    wxTreeItemId child(const wxTreeItemId& item, std::size_t index) const
    {
        wxTreeItemIdValue cookie;
        wxTreeItemId found = tree()->GetFirstChild(item, cookie);
        for (std::size_t i = 0; i < index && found.IsOk(); ++i)
            found = tree()->GetNextChild(item, cookie);
        return found;
    }
    const PropertyList& rows_of(const wxTreeItemId& item) const
    {
        return *static_cast<const PropertyList*>(tree()->GetItemData(item));
    }
    wxString row(const PropertyList& rows, std::size_t i) const
    {
        return rows.property_list_label(i) + " = " + rows.property_list_value(i);
    }
    wxTreeCtrl* tree() const { return frame->inventory_tree; }
    wxTreeItemId branch(std::size_t index) const { return child(tree()->GetRootItem(), index); }

    InventoryFrame* frame = nullptr;
};

}  // namespace

TEST(PropertyList, RowsKeepTheirOrderAndAMissingRowIsEmpty)
{
    PropertyList rows;
    rows.property_list_add("a", "1");
    rows.property_list_add("b", "");
    EXPECT_EQ(rows.property_list_count(), 2u);
    EXPECT_EQ(rows.property_list_label(1), "b");
    EXPECT_EQ(rows.property_list_value(0), "1");
    // With two rows, index 2 is the first one past the end; it gives an empty text just as 99
    // does.
    EXPECT_EQ(rows.property_list_label(2), "");
    EXPECT_EQ(rows.property_list_value(99), "");
}

TEST_F(InventoryFrameTest, TheTreeHasTheEntriesAndTheObjectsOfEveryKind)
{
    frame->Show();
    EXPECT_EQ(children(tree()->GetRootItem()), (std::vector<wxString>{INVENTORY_ENTRIES_BRANCH, INVENTORY_OBJECTS_BRANCH}));
    EXPECT_EQ(children(branch(0)), (std::vector<wxString>{"probe", "toolchange", "service", "calibration"}));
    const std::vector<wxString> objects = children(branch(1));
    ASSERT_EQ(objects.size(), 6u) << "devices and switches alike";
    EXPECT_EQ(objects[0], "sim-unit-a");
    EXPECT_EQ(objects[3], "continuous-jog");
    EXPECT_EQ(objects[2].length(), 80u) << "a name that fills its field is read within it";
    EXPECT_FALSE(tree()->IsExpanded(branch(0)));
    const wxTreeItemId selected = tree()->GetSelection();
    EXPECT_TRUE(!selected.IsOk() || selected == tree()->GetRootItem()) << "no element is selected";
}

TEST_F(InventoryFrameTest, EntryAndObjectRowsShowTheirRecordsAsYesAndNo)
{
    frame->Show();
    const PropertyList& probe = rows_of(child(branch(0), 0));
    // Fatal on a mismatch because the rows are read by fixed index below.
    ASSERT_EQ(probe.property_list_count(), 15u) << "twelve rows and three items";
    EXPECT_EQ(row(probe, 0), "Name = probe");
    EXPECT_EQ(row(probe, 1), "Label = Probe cycle");
    EXPECT_TRUE(probe.property_list_value(2).EndsWith("/entries/probe.entry"));
    EXPECT_EQ(row(probe, 3), "Description = Probe cycle for axes 0 to 2");
    EXPECT_EQ(row(probe, 4), "Enabled = yes");
    EXPECT_EQ(row(probe, 5), "Main kind = yes");
    // 0x18 is 0x10 plus 0x8: the two bits turn rows 9 and 10 to yes, while the row for 0x1 stays
    // no.
    EXPECT_EQ(row(probe, 9), "Offers an action = yes");  // flags 0x18
    EXPECT_EQ(row(probe, 10), "In the device menu = yes");
    EXPECT_EQ(row(probe, 6), "Flag 0x1 = no");
    EXPECT_EQ(row(probe, 12), "Item: enabled = active");
    EXPECT_EQ(row(probe, 13), "Item: version 1.0 = inactive");
    EXPECT_EQ(row(probe, 14), "Item: entry 1 = active");

    const PropertyList& service = rows_of(child(branch(0), 2));
    EXPECT_EQ(row(service, 4), "Enabled = no");
    EXPECT_EQ(row(service, 5), "Main kind = no") << "kind 2 is not 1";
    EXPECT_EQ(row(rows_of(child(branch(0), 1)), 14), "Item: entry 2 = inactive") << "only exactly 1 is on";

    const PropertyList& unit_b = rows_of(child(branch(1), 1));
    ASSERT_EQ(unit_b.property_list_count(), 11u);
    EXPECT_EQ(row(unit_b, 1), "Label = Simulated unit B");
    // Rows 2, 3 and 4 stand for the bits 0x1, 0x2 and 0x20, so a no between two yes answers shows
    // that each row tests its own bit.
    EXPECT_EQ(row(unit_b, 2), "Flag 0x1 = yes");
    EXPECT_EQ(row(unit_b, 4), "Flag 0x20 = yes");
    EXPECT_EQ(row(unit_b, 3), "Flag 0x2 = no");
}

TEST_F(InventoryFrameTest, SelectingAnElementListsItsRowsAndABranchClearsTheList)
{
    show_aside(*frame);
    tree()->SelectItem(child(branch(1), 3));
    wxListCtrl* list = frame->property_view;
    ASSERT_TRUE(wait_for([&] { return list->GetItemCount() == 11; }));
    EXPECT_EQ(list->GetColumnCount(), 2);
    EXPECT_EQ(list->GetItemText(0, 1), "continuous-jog");
    EXPECT_GT(list->GetColumnWidth(1), 0);
    ASSERT_TRUE(handle_pending_events());
    save_screenshot(frame, "inventory_frame");

    tree()->SelectItem(branch(0));
    ASSERT_TRUE(wait_for([&] { return list->GetItemCount() == 0; }));
    EXPECT_EQ(list->GetColumnCount(), 0) << "headings go too";
}

TEST_F(InventoryFrameTest, CloseAndOkHideTheFrameAndTheNextShowRebuildsIt)
{
    for (const bool with_ok : {true, false}) {
        SCOPED_TRACE(with_ok ? "OK" : "close box");
        show_aside(*frame);
        ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }));
        frame->SetSize(410, 320);
        handle_pending_events();
        sim_clear_calls();
        if (with_ok)
            click(*frame, wxID_OK);
        else
            frame->Close();
        handle_pending_events();
        EXPECT_FALSE(frame->IsShown());
        EXPECT_EQ(calls_of(ENTRY_device_write_setting_int).size(), 5u) << "the geometry is saved";
        EXPECT_TRUE(calls_of(ENTRY_device_next_entry).empty()) << "hiding does not refill";

        frame->Show();
        ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }));
        EXPECT_FALSE(calls_of(ENTRY_device_next_entry).empty()) << "showing again rebuilds the tree";
        EXPECT_EQ(frame->GetSize(), wxSize(410, 320)) << "at the saved geometry";
        EXPECT_EQ(children(branch(0)).size(), 4u);
        frame->Hide();
        handle_pending_events();
    }
}

TEST_F(InventoryFrameTest, AskedForWhileOpenItRefillsAndKeepsTheSelectionWhereTheSameElementIsStillThere)
{
    show_aside(*frame);
    ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }));
    frame->SetSize(420, 330);  // where the operator has it; saved geometry is not restored while open
    tree()->Expand(branch(0));
    tree()->SelectItem(child(branch(0), 1));
    wxListCtrl* list = frame->property_view;
    ASSERT_TRUE(wait_for([&] { return list->GetItemCount() > 0 && list->GetItemText(0, 1) == "toolchange"; }));

    ASSERT_EQ(device_e266_s("probe"), DEVICE_OK);  // the device changes under the open window
    sim_clear_calls();
    frame->Show();
    ASSERT_TRUE(handle_pending_events());
    EXPECT_FALSE(calls_of(ENTRY_device_next_entry).empty()) << "refilled";
    EXPECT_EQ(children(branch(0)), (std::vector<wxString>{"toolchange", "service", "calibration"}));
    EXPECT_EQ(tree()->GetSelection(), child(branch(0), 0)) << "the same element, at its new place";
    EXPECT_TRUE(tree()->IsExpanded(branch(0)));
    EXPECT_FALSE(tree()->IsExpanded(branch(1)));
    EXPECT_EQ(list->GetItemText(0, 1), "toolchange");
    EXPECT_EQ(static_cast<std::size_t>(list->GetItemCount()), rows_of(child(branch(0), 0)).property_list_count());
    EXPECT_EQ(frame->GetSize(), wxSize(420, 330));

    ASSERT_EQ(device_e266_s("toolchange"), DEVICE_OK);
    frame->Show();
    ASSERT_TRUE(handle_pending_events());
    EXPECT_EQ(children(branch(0)), (std::vector<wxString>{"service", "calibration"}));
    const wxTreeItemId selected = tree()->GetSelection();
    EXPECT_TRUE(!selected.IsOk() || selected == tree()->GetRootItem()) << "the element is gone: nothing is selected";
    EXPECT_EQ(list->GetItemCount(), 0);
}

// Without a stored geometry the inventory opens wide enough for its tree's labels (up to 24
// characters) and, beside the longest property label, a path of 60 characters.
TEST_F(InventoryFrameTest, ItsFirstSizeShowsTheLabelsAndASixtyCharacterPathWhole)
{
    frame->Show();
    ASSERT_TRUE(wait_for([&] { return frame->IsShownOnScreen(); }));
    tree()->Expand(branch(1));
    handle_pending_events();
    for (std::size_t b = 0; b < 2; ++b) {
        for (std::size_t i = 0; i < children(branch(b)).size(); ++i) {
            if (tree()->GetItemText(child(branch(b), i)).length() > 24)
                continue;  // a longer label scrolls
            wxRect label;
            ASSERT_TRUE(tree()->GetBoundingRect(child(branch(b), i), label, true));
            EXPECT_LT(label.GetRight(), tree()->GetClientSize().x) << tree()->GetItemText(child(branch(b), i));
        }
    }
    tree()->SelectItem(child(branch(0), 0));
    handle_pending_events();
    wxListCtrl* list = frame->property_view;
    ASSERT_EQ(list->GetColumnCount(), 2);
    const int path = list->GetTextExtent(wxString('x', 60)).x;
    EXPECT_LE(list->GetColumnWidth(0) + path, list->GetClientSize().x);
    save_screenshot(frame, "inventory_first_size");
}
