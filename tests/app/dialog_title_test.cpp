/*
 * Makes dialogs with their German titles and checks that both their size and their minimum size
 * reach the width that title_bar_width asks for. Some are given a small starting size, such as 100
 * by 100, so they have to widen themselves to pass.
 */
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <functional>
#include <memory>

#include "ui/controls/calculator_keypad_dialog.h"
#include "app/projects/folder_name_dialog.h"
#include "app/projects/name_entry_dialog.h"
#include "ui/toolkit/dialog_parts.h"
#include "tool_windows/script_chooser_dialog.h"

namespace {

// The dialogs whose titles were cut in their title bars, each made as the program makes it, with the
// German title (the longer one).
struct TitledDialog {
    const char* title;
    std::function<wxDialog*(const wxString&)> make;
};

}  // namespace

TEST(DialogTitles, EachDialogIsWideEnoughForItsTitle)
{
    auto parent = std::make_unique<wxFrame>(nullptr, wxID_ANY, "parent");
    // The keypad dialog needs a source window; the parent frame owns this one and deletes it.
    auto* source = new wxStaticText(parent.get(), wxID_ANY, "12.5");
    const TitledDialog dialogs[] = {
        {"Neuer Konfigurationsordner",
         [&](const wxString& title) { return new FolderNameDialog(parent.get(), title, wxSize(250, 100)); }},
        {"Kopie des Konfigurationsordners der alpha",
         [&](const wxString& title) { return new FolderNameDialog(parent.get(), title, wxSize(250, 100)); }},
        {"Importieren unter einem neuen Namen",
         [&](const wxString& title) { return new NameEntryDialog(parent.get(), title, wxSize(400, 300)); }},
        {"Skript ausführen",
         [&](const wxString& title) {
             return new ScriptChooserDialog(parent.get(), wxID_ANY, title, wxDefaultPosition, wxSize(100, 100));
         }},
        {"Ziffernblock",
         [&](const wxString& title) { return new CalculatorKeypadDialog(parent.get(), source, wxID_ANY, title); }},
    };
    for (const TitledDialog& entry : dialogs) {
        // The titles are UTF-8 bytes, and "Skript ausführen" would be garbled by a conversion that
        // assumes another encoding.
        const wxString title = wxString::FromUTF8(entry.title);
        wxDialog* dialog = entry.make(title);
        SCOPED_TRACE(entry.title);
        const int wanted = title_bar_width(*dialog);
        // Checks the measure itself: a width no larger than the bare text would leave no room for
        // the rest of the title bar.
        EXPECT_GT(wanted, dialog->GetTextExtent(title).x);
        EXPECT_GE(dialog->GetSize().x, wanted);
        // The minimum counts too, or the operator could shrink the dialog until its title is cut.
        EXPECT_GE(dialog->GetMinSize().x, wanted);
        dialog->Destroy();
    }
}
