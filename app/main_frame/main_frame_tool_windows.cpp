// The tool windows the main window opens from its menus: the inventory, the entry list and the
// device information.
#include <wx/intl.h>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/native_window_handle.h"
#include "device/device_entries.h"
#include "tool_windows/device_info_dialog.h"
#include "tool_windows/inventory_frame.h"
#include "tool_windows/module_list_dialog.h"

namespace {

const char* const INVENTORY_CAPTION = wxTRANSLATE("Inventory");
const char* const MODULE_LIST_CAPTION = wxTRANSLATE("Device entries");
const char* const DEVICE_INFO_CAPTION = wxTRANSLATE("Device information");

// What the device answers to the details query when it lets the information dialog show its
// details; any other answer, a value that is not a number included, hides them.
constexpr double DEVICE_DETAILS_SHOWN = 0.0;

}  // namespace

void MainFrame::on_inventory_menu(wxCommandEvent&)
{
    if (inventory_window == nullptr)
        inventory_window = new InventoryFrame(this, wxID_ANY, _(INVENTORY_CAPTION), wxDefaultPosition, wxSize(500, 300));
    inventory_window->Show(true);
    inventory_window->Raise();  // an open inventory behind another window comes to the front
}

void MainFrame::on_module_list_menu(wxCommandEvent&)
{
    device_set_owner_window(0, native_window_handle(this));
    ModuleListDialog dialog(this, wxID_ANY, _(MODULE_LIST_CAPTION), wxDefaultPosition, wxSize(400, 300));
    dialog.device_index = 0;
    dialog.ShowModal();
}

void MainFrame::on_device_info_menu(wxCommandEvent&)
{
    double details = 0.0;
    device_e104_iii_to_d(0, 2048, 0, &details);
    DeviceInfoDialog dialog;
    dialog.device_info_dialog_init();
    dialog.device_index = 0;
    dialog.hide_device_details = !(details == DEVICE_DETAILS_SHOWN);
    dialog.device_info_dialog_create(this, _(DEVICE_INFO_CAPTION));
    dialog.ShowModal();
}
