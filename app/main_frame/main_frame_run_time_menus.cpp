// The two menus the main window builds at run time: the device-entry menu and the recent files.
#include <algorithm>

#include <wx/intl.h>
#include <wx/menu.h>

#include "app/main_frame/main_frame.h"
#include "app/startup/device_entry_menu.h"
#include "app/startup/startup_texts.h"
#include "ui/toolkit/menu_label.h"
#include "ui/toolkit/native_window_handle.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

namespace {

const char* const RECENT_FILES_MENU_TITLE = wxTRANSLATE("Recent &files");
constexpr int RECENT_FILES_MENU_POSITION = 1;

}  // namespace

void MainFrame::build_device_entry_menu()
{
    const DeviceEntryMenu entries = read_device_entry_menu();
    if (!entries.complete)
        add_message_log_line(_("The device's entry list did not end; the menu shows the entries read up to the bound."));
    if (!entries.any_entry_read) {
        device_entry_menu = nullptr;
        return;
    }
    device_entry_menu = new wxMenu;
    for (const DeviceEntryMenuItem& item : entries.items) {
        device_entry_menu->Append(item.id, menu_label_text(wxString::FromUTF8(item.label)), wxEmptyString);
        Bind(wxEVT_MENU, &MainFrame::on_device_entry_menu, this, item.id);
        Bind(wxEVT_UPDATE_UI, &MainFrame::enable_always_update_ui, this, item.id);
    }
    // Shown even when every entry is hidden: the device has entries, just none to offer now.
    GetMenuBar()->Insert(DEVICE_ENTRY_MENU_POSITION, device_entry_menu, wxGetTranslation(DEVICE_ENTRY_MENU_TITLE));
}

void MainFrame::on_device_entry_menu(wxCommandEvent& event)
{
    device_set_owner_window(0, native_window_handle(this));
    device_select_by_index(0, event.GetId() - DEVICE_MENU_ID_BASE);  // the entry number
}

void MainFrame::enable_always_update_ui(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

bool MainFrame::rebuild_recent_files_menu()
{
    if (recent_files_menu == nullptr && !recent_files.empty()) {
        recent_files_menu = new wxMenu;
        file_menu->Insert(RECENT_FILES_MENU_POSITION, wxID_ANY, wxGetTranslation(RECENT_FILES_MENU_TITLE),
                          recent_files_menu, wxEmptyString);
        recent_file_menu_items.fill(nullptr);
    }
    for (int k = 0; k < RECENT_FILE_COUNT; ++k) {
        wxMenuItem*& item = recent_file_menu_items[k];
        if (item == nullptr)
            continue;
        Unbind(wxEVT_MENU, &MainFrame::on_recent_file_menu, this, RECENT_FILE_ID_BASE + k);
        recent_files_menu->Destroy(item);
        item = nullptr;
    }
    // The list holds at most as many files as there are ids; a longer one shows its first ten.
    const int shown = std::min<int>(static_cast<int>(recent_files.size()), RECENT_FILE_COUNT);
    for (int k = 0; k < shown; ++k) {
        // Shown as written: a menu label reads '&' as a mnemonic and a tab as the accelerator's start.
        wxString label = recent_files[k];
        label.Replace("&", "&&");
        label.Replace("\t", " ");
        recent_file_menu_items[k] = recent_files_menu->Append(RECENT_FILE_ID_BASE + k, label, wxEmptyString);
        Bind(wxEVT_MENU, &MainFrame::on_recent_file_menu, this, RECENT_FILE_ID_BASE + k);
    }
    return true;
}
