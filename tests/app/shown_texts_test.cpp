#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/translation.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "simulator/sim_control.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tool_windows/inventory_frame.h"

// The catalog check finds the texts written in the sources' translation calls; these tests find
// the texts a window shows that never went through the catalog, whichever way they were built:
// a window's texts in German that read as in English, and that the catalog does not give so.
namespace {

constexpr int MAX_DEPTH = 32;

bool has_letter(const wxString& text)
{
    for (const wxUniChar c : text)
        if (wxIsalpha(c))
            return true;
    return false;
}

// The texts the program itself gives window and the windows below it: titles, labels, list
// headings and first columns, the top level of a tree, notebook tabs. Not what a device names.
void collect_texts(wxWindow& window, std::vector<wxString>& texts, int depth = 0)
{
    if (depth > MAX_DEPTH || !window.IsShown())
        return;
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(&window))
        texts.push_back(top->GetTitle());
    if (dynamic_cast<wxStaticText*>(&window) != nullptr || dynamic_cast<wxButton*>(&window) != nullptr ||
        dynamic_cast<wxCheckBox*>(&window) != nullptr || dynamic_cast<wxRadioButton*>(&window) != nullptr ||
        dynamic_cast<wxStaticBox*>(&window) != nullptr)
        texts.push_back(static_cast<wxControl&>(window).GetLabelText());
    if (auto* list = dynamic_cast<wxListCtrl*>(&window); list != nullptr && list->InReportView()) {
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem heading;
            heading.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, heading);
            texts.push_back(heading.GetText());
        }
        for (long row = 0; row < list->GetItemCount(); ++row)
            texts.push_back(list->GetItemText(row));
    }
    if (auto* tree = dynamic_cast<wxTreeCtrl*>(&window); tree != nullptr && tree->GetRootItem().IsOk()) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
             item = tree->GetNextChild(tree->GetRootItem(), cookie))
            texts.push_back(tree->GetItemText(item));
    }
    if (auto* notebook = dynamic_cast<wxNotebook*>(&window))
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page)
            texts.push_back(notebook->GetPageText(page));
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            collect_texts(*child, texts, depth + 1);
}

class ShownTexts : public testing::Test {
protected:
    void TearDown() override { wxTranslations::Set(nullptr); }

    // What the inventory shows, with its first entry selected, in English or in German.
    std::vector<wxString> inventory_texts(bool german)
    {
        wxTranslations::Set(nullptr);
        if (german)
            use_german_texts(CATALOG_FOLDER);
        sim_reset();
        wxWeakRef<MainFrame> frame = start_main_frame();
        std::vector<wxString> texts;
        if (!frame->device_opened) {
            ADD_FAILURE() << "no device";
            frame->Destroy();
            return texts;
        }
        wxCommandEvent menu(wxEVT_MENU, ID_INVENTORY_MENU);
        frame->GetEventHandler()->ProcessEvent(menu);
        auto* inventory = dynamic_cast<InventoryFrame*>(frame->inventory_window);
        EXPECT_NE(inventory, nullptr);
        if (inventory != nullptr) {
            EXPECT_TRUE(wait_for([&] { return inventory->IsShownOnScreen(); }));
            wxTreeCtrl& tree = *inventory->inventory_tree;
            wxTreeItemIdValue cookie;
            const wxTreeItemId entries = tree.GetFirstChild(tree.GetRootItem(), cookie);
            const wxTreeItemId first = tree.GetFirstChild(entries, cookie);
            EXPECT_TRUE(first.IsOk());
            if (first.IsOk())
                tree.SelectItem(first);
            handle_pending_events();
            save_screenshot(inventory, german ? "inventory_german" : "inventory_english");
            collect_texts(*inventory, texts);
        }
        frame->Destroy();
        handle_pending_events();
        return texts;
    }

    TempWorkspace workspace;
    MessageBoxRecorder messages;
};

TEST_F(ShownTexts, TheInventoryReadsGermanInGerman)
{
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
    const std::vector<wxString> english = inventory_texts(false);
    const std::vector<wxString> german = inventory_texts(true);
    ASSERT_EQ(german.size(), english.size());
    ASSERT_GT(english.size(), 5u);
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (german[i] != english[i] || !has_letter(english[i]))
            continue;
        // The same in both languages only where the catalog says so ("Name" is German too).
        const wxString* translated = wxTranslations::Get()->GetTranslatedString(english[i]);
        EXPECT_TRUE(translated != nullptr && *translated == english[i]) << "\"" << english[i] << "\" is shown untranslated";
    }
}

}  // namespace
