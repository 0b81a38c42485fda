// Handing files to the device: the open-file dialog, the recent files, the outside editor and the
// device's own file types.
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "ui/controls/device_text.h"
#include "ui/controls/device_text_list_box.h"
#include "app/main_frame/loaded_files.h"
#include "app/main_frame/main_frame.h"
#include "app/services/external_process.h"
#include "app/startup/device_settings_reader.h"
#include "app/startup/project_paths.h"
#include "app/startup/startup_texts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "tool_windows/choice_list_dialog.h"

namespace {

const char* const FILE_DIALOG_NAME = "file_chooser";
const char* const TYPED_FILE_FOLDER_NAME = "imports";
constexpr int32_t DEVICE_FILE_TYPES_SIZE = 1024;

wxString open_file_title()
{
    return _("Open a file");
}

}  // namespace

void MainFrame::clear_loaded_content()
{
    device_e053_i(0);
    device_text_list_a->SetItemCount(0);
    device_text_list_a->Refresh();
    device_text_list_b->SetItemCount(0);
    device_text_list_b->Refresh();
    // command_ui_state takes an empty label to mean that no file is loaded, so this also changes
    // which commands are enabled.
    loaded_file_label->SetLabelText(wxEmptyString);
}

void MainFrame::load_file_into_device(int32_t device_index, const wxString& path)
{
    // Success is silent and failure shows a message; callers get no result. The lists and the
    // label are not filled here.
    const DeviceStatus status = device_e111_is(device_index, path.utf8_str());
    if (status == DEVICE_OK)
        return;
    show_message_box(load_failure_message(status, path), load_failure_caption(), wxOK | wxCENTRE, nullptr);
}

void MainFrame::on_recent_file_menu(wxCommandEvent& event)
{
    // The path comes from the list, not from the item's label, which treats '&' as a mnemonic.
    const int index = event.GetId() - RECENT_FILE_ID_BASE;
    // The id range is fixed while the list may be shorter, so both limits are checked. The id
    // RECENT_FILE_ID_BASE + 2 with only two files stored is refused.
    wxCHECK_RET(index >= 0 && index < RECENT_FILE_COUNT && static_cast<size_t>(index) < recent_files.size(),
                "recent-file command outside the recent files");
    const wxString path = recent_files[index];
    clear_loaded_content();
    load_file_into_device(0, path);
}

void MainFrame::on_open_file(wxCommandEvent&)
{
    open_file_with_dialog();
}

void MainFrame::open_file_with_dialog()
{
    const wxString folder = wxString::FromUTF8(device_settings_reader().read_text(
        DEVICE_SECTION_MAIN, DEVICE_KEY_LAST_FOLDER, SETTING_PATH_TEXT, wxGetCwd().utf8_str()));
    // wxWidgets splits this at each '|' into description and pattern pairs. A pattern of *.txt
    // gives "Device files (*.txt)|*.txt|All files (*)|*", and translations have to keep the bars.
    const wxString types = _("Device files (") + open_file_pattern + _(")|") + open_file_pattern +
                           _("|All files (*)|*");
    wxFileDialog dialog(this, open_file_title(), folder, wxEmptyString, types, wxFD_OPEN, wxDefaultPosition,
                        wxDefaultSize, FILE_DIALOG_NAME);
    wxString path;
    if (show_file_dialog(dialog, path) != wxID_OK)
        return;
    clear_loaded_content();
    device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_LAST_FOLDER, wxFileName(path).GetPath().utf8_str());
    // Done before the load, so a file that the device refuses is still listed. The menu is rebuilt
    // after the list changes because on_recent_file_menu uses an item's id as a position in it.
    remember_recent_file(recent_files, path);
    rebuild_recent_files_menu();
    load_file_into_device(0, path);
}

void MainFrame::on_choose_recent_file_button(wxCommandEvent&)
{
    if (recent_files.empty()) {
        // An empty list to pick from would say nothing.
        show_message_box(_("There are no recent files yet: a file opened through the file dialog is listed here."),
                         _("Recent files"), wxOK | wxCENTRE, this);
        return;
    }
    ChoiceListDialog dialog(this, wxID_ANY, _("Recent files"), wxDefaultPosition, wxSize(400, 300));
    dialog.choice_list->Clear();
    dialog.choice_list->Append(recent_files);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = dialog.choice_list_dialog_get_selected_text();
    if (path.empty())
        return;
    clear_loaded_content();
    load_file_into_device(0, path);
}

void MainFrame::on_edit_loaded_file_button(wxCommandEvent&)
{
    // Copied before clear_loaded_content empties the label. With no file loaded, the editor is
    // still started, but nothing is unloaded or loaded again.
    const wxString file = loaded_file_label->GetLabelText();
    const wxString default_program = wxString::FromUTF8(read_device_folder()) + "/" + EDITOR_PROGRAM_NAME;
    const wxString program = wxString::FromUTF8(device_settings_reader().read_text(
        DEVICE_SECTION_MAIN, DEVICE_KEY_FILE_EDITOR, SETTING_PATH_TEXT, default_program.utf8_str()));
    if (!file.empty())
        clear_loaded_content();
    device_e113_issi(0, editor_log_text(program, file).utf8_str(), EDITOR_LOG_SOURCE,
                     file.empty() ? EDITOR_LOG_PROGRAM_NUMBER : EDITOR_LOG_FILE_NUMBER);
    // The program gets its arguments as they are: no shell reads the file name. When it ends, the
    // edited file goes to the device again, as long as this frame still exists.
    const long started =
        ExternalProcess::start(this, editor_arguments(program, file), file, [program](ExternalProcess& process, int status) {
            // The callback can run long after this method has returned, so it holds its own copy
            // of program and looks the frame up again; a null result means the frame is gone.
            auto* frame = dynamic_cast<MainFrame*>(process.parent_frame.get());
            if (frame == nullptr)
                return;
            // The file is loaded again whatever the exit status; a nonzero status adds a message
            // afterwards.
            if (!process.text.empty())
                frame->load_file_into_device(process.device_index, process.text);
            if (status != 0)
                frame->show_editor_failure(program, process.text, status);
        });
    // A program that cannot start is taken as one that ended at once: the file goes back to the
    // device instead of staying unloaded, and the operator hears why.
    if (started == 0) {
        // No process exists, so the callback cannot do this.
        if (!file.empty())
            load_file_into_device(0, file);
        show_editor_failure(program, file, -1);
    }
}

void MainFrame::on_load_typed_file_menu(wxCommandEvent&)
{
    // With an empty file name, GetPath returns the whole folder: the working directory, then the
    // project folder, start_folder and "imports", one level for each AppendDir.
    wxFileName start(wxGetCwd(), wxEmptyString);
    start.AppendDir(PROJECT_FOLDER_NAME);
    start.AppendDir(start_folder);
    start.AppendDir(TYPED_FILE_FOLDER_NAME);
    wxFileDialog dialog(nullptr, open_file_title(), start.GetPath(), wxEmptyString, _("All files (*)|*"), wxFD_OPEN,
                        wxDefaultPosition, wxDefaultSize, FILE_DIALOG_NAME);
    char device_types[DEVICE_FILE_TYPES_SIZE] = {};
    // The types come from the device, and if it cannot name them, no dialog appears. Otherwise
    // they replace the "All files" filter that the dialog was built with.
    if (device_e301_h_to_s(0, device_types, DEVICE_FILE_TYPES_SIZE) != DEVICE_OK)
        return;
    dialog.SetWildcard(typed_file_types(decode_device_text(device_types, sizeof device_types)));
    wxString path;
    if (show_file_dialog(dialog, path) != wxID_OK)
        return;
    device_e296_hs(0, path.utf8_str());
}
