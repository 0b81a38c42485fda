// The settings command: the settings dialog, bracketed by the device's settings edit; after OK the
// main window and the device take over the edited settings.
#include <wx/intl.h>

#include "app/main_frame/main_frame.h"
#include "device/device_entries.h"
#include "settings/main_settings_dialog.h"
#include "settings/settings_texts.h"

void MainFrame::on_settings_menu(wxCommandEvent&)
{
    device_settings_edit_begin(0);
    auto* dialog = new MainSettingsDialog(this, wxID_ANY, _(SETTINGS_DIALOG_CAPTION), wxDefaultPosition,
                                          wxSize(450, 300));
    const int result = dialog->ShowModal();
    device_settings_edit_end(0);
    if (result == MainSettingsDialog::OK_RESULT) {
        load_jog_step_settings();
        load_list_and_tick_settings();
        apply_list_settings_to_device();
    }
    dialog->Destroy();
}
