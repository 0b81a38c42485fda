#include "app/startup/device_select_dialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/startup/device_choice.h"
#include "app/startup/session_settings.h"
#include "app/startup/startup_texts.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/update_ui_windows.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

namespace {

enum { ID_DEVICE_SELECT_DIALOG = 10171, ID_DEVICE_CHECK_LIST = 10168 };

constexpr long DEVICE_SELECT_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

std::string utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(DeviceSelectDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DeviceSelectDialog, wxDialog)
    EVT_INIT_DIALOG(DeviceSelectDialog::on_init_dialog)
    EVT_CLOSE(DeviceSelectDialog::on_close_device_select)
    EVT_CHECKLISTBOX(ID_DEVICE_CHECK_LIST, DeviceSelectDialog::on_device_list_checked)
    EVT_BUTTON(wxID_OK, DeviceSelectDialog::on_device_select_ok)
    EVT_BUTTON(wxID_CANCEL, DeviceSelectDialog::on_device_select_cancel)
    EVT_BUTTON(wxID_APPLY, DeviceSelectDialog::on_device_select_apply)
    EVT_UPDATE_UI(wxID_APPLY, DeviceSelectDialog::on_update_device_select_apply)
wxEND_EVENT_TABLE()

DeviceSelectDialog::DeviceSelectDialog() : objects(device_object_enumeration(0))
{
    // Leaves the window uncreated: device_check_list stays null until Create runs, so the transfer
    // functions must not be called before it.
    Init();
}

DeviceSelectDialog::DeviceSelectDialog(wxWindow* parent, const wxString& caption, const wxSize& size,
                                       DeviceEnumeration<DeviceTextPairRecord> objects)
    : objects(std::move(objects))
{
    // Has to precede Create, which fills device_check_list; run afterwards, it would set the
    // pointer back to null.
    Init();
    Create(parent, caption, size);
}

DeviceSelectDialog::~DeviceSelectDialog() = default;

void DeviceSelectDialog::Init()
{
    device_check_list = nullptr;
    choice_changed = false;
    current_choice.clear();
    checked_index = -1;
    object_names.clear();
    object_labels.clear();
    device_index = 0;
}

bool DeviceSelectDialog::Create(wxWindow* parent, const wxString& caption, const wxSize& size)
{
    // Stops command events at the dialog, so that they do not travel on to the parent window's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_DEVICE_SELECT_DIALOG, caption, wxDefaultPosition, size, DEVICE_SELECT_STYLE);
    CreateControls();
    mark_update_ui_windows(*this);
    const wxIcon icon = get_icon_resource(DEVICE_SELECT_ICON_NAME);
    if (icon.IsOk())
        SetIcon(icon);
    // Fits the window to its controls and makes that the minimum size, so the size passed in gives
    // way to the fit. Centring follows because it needs the final size.
    if (GetSizer()) {
        GetSizer()->SetSizeHints(this);
    }
    Centre();
    return true;
}

void DeviceSelectDialog::CreateControls()
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    column->Add(new wxStaticText(this, wxID_STATIC, _(DEVICE_SELECT_LABEL), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE),
                0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    device_check_list = new wxCheckListBox(this, ID_DEVICE_CHECK_LIST, wxDefaultPosition, wxSize(-1, 200),
                                           wxArrayString(), wxLB_SINGLE);
    // Proportion 1 gives the list all the extra height when the dialog is enlarged; the label and
    // buttons keep theirs.
    column->Add(device_check_list, 1, wxEXPAND | wxALL, 5);
    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 5);
    buttons->Add(new_button(this, wxID_OK, wxTRANSLATE("&OK")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    buttons->Add(new_button(this, wxID_CANCEL, wxTRANSLATE("&Cancel")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    buttons->Add(new_button(this, wxID_APPLY, wxTRANSLATE("&Apply")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

wxIcon DeviceSelectDialog::get_icon_resource(const wxString& name)
{
    // No picture of its own is built into the program yet: every name gives the null icon.
    (void)name;
    return wxNullIcon;
}

void DeviceSelectDialog::on_init_dialog(wxInitDialogEvent& event)
{
    event.Skip();  // the default handling transfers the data to the window
}

bool DeviceSelectDialog::TransferDataToWindow()
{
    // Comes before the settings and objects are read. The three handlers that end the dialog call
    // device_e139_i with the same index.
    device_e140_i(static_cast<int32_t>(device_index));
    const std::string choice = read_device_choice(device_settings_reader(static_cast<int32_t>(device_index)));
    current_choice = wxString::FromUTF8(choice);
    // The choice goes in as the UTF-8 text that was read, not as current_choice, because the rows
    // are compared as UTF-8 too.
    const DeviceObjectRows rows = read_device_objects(objects, choice);
    object_names.clear();
    object_labels.clear();
    for (std::size_t row = 0; row < rows.object_names.size(); ++row) {
        object_names.Add(wxString::FromUTF8(rows.object_names[row]));
        object_labels.Add(wxString::FromUTF8(rows.object_labels[row]));
    }
    checked_index = rows.checked_index;
    // Rows stand for object_names by position, so a second showing starts from an empty list.
    device_check_list->Clear();
    device_check_list->Append(object_labels);
    // Check sends no event, so this initial tick does not reach on_device_list_checked and
    // choice_changed is left alone.
    if (checked_index != -1)
        device_check_list->Check(static_cast<unsigned int>(checked_index));
    return wxDialog::TransferDataToWindow();
}

bool DeviceSelectDialog::TransferDataFromWindow()
{
    std::vector<std::string> names;
    std::vector<bool> checked;
    // Stops at the shorter of the two, so no row is read without a name.
    for (unsigned int row = 0; row < device_check_list->GetCount() && row < object_names.size(); ++row) {
        names.push_back(utf8(object_names[row]));
        checked.push_back(device_check_list->IsChecked(row));
    }
    // Every text goes to the same key. The click handler leaves at most one row ticked, so there
    // is normally one text; with no tick it is the highlighted row's name or the default.
    for (const std::string& text : device_choice_texts(names, checked, device_check_list->GetSelection()))
        device_write_setting_text(static_cast<int32_t>(device_index), DEVICE_SECTION_MAIN, DEVICE_KEY_DEVICE_CHOICE,
                                  text.c_str());
    return true;
}

void DeviceSelectDialog::on_close_device_select(wxCloseEvent&)
{
    device_e139_i(static_cast<int32_t>(device_index));
    // The close box returns wxID_ANY (-1), which a caller can tell from both OK and Cancel;
    // nothing is stored.
    EndDialog(wxID_ANY);
}

void DeviceSelectDialog::on_device_list_checked(wxCommandEvent& event)
{
    const int row = event.GetInt();
    if (event.GetEventObject() == device_check_list && row >= 0 &&
        static_cast<std::size_t>(row) < object_names.size() && static_cast<unsigned int>(row) < device_check_list->GetCount()) {
        // A new tick clears the others, which makes the check list act like radio buttons.
        // Removing a tick skips this and may leave none. Check sends no event, so the handler is
        // not entered again.
        if (device_check_list->IsChecked(static_cast<unsigned int>(row)))
            for (unsigned int other = 0; other < device_check_list->GetCount(); ++other)
                if (other != static_cast<unsigned int>(row) && device_check_list->IsChecked(other))
                    device_check_list->Check(other, false);
        // Compared by name with the stored choice: if that is A, ticking B enables Apply, and
        // ticking A again disables it.
        choice_changed = object_names[static_cast<std::size_t>(row)] != current_choice;
    }
    // Found afresh from the list, since the click may have removed the only tick; -1 then means
    // none.
    checked_index = -1;
    for (unsigned int other = 0; other < device_check_list->GetCount(); ++other)
        if (device_check_list->IsChecked(other))
            checked_index = static_cast<int32_t>(other);
    event.Skip();
}

void DeviceSelectDialog::on_device_select_ok(wxCommandEvent&)
{
    // Stores the choice while the list still exists and before device_e139_i is called.
    TransferDataFromWindow();
    device_e139_i(static_cast<int32_t>(device_index));
    EndDialog(wxID_OK);
}

void DeviceSelectDialog::on_device_select_cancel(wxCommandEvent&)
{
    // Ends without TransferDataFromWindow, so ticks made since the last Apply are dropped.
    device_e139_i(static_cast<int32_t>(device_index));
    EndDialog(wxID_CANCEL);
}

void DeviceSelectDialog::on_device_select_apply(wxCommandEvent& event)
{
    // Makes the ticked name the one that later clicks are compared with, and so turns Apply off
    // until another row is chosen. With no tick, both members stay as they are.
    if (checked_index != -1 && static_cast<std::size_t>(checked_index) < object_names.size()) {
        current_choice = object_names[static_cast<std::size_t>(checked_index)];
        choice_changed = false;
    }
    event.Skip();  // the dialog's standard Apply handling validates, then stores the choice
}

void DeviceSelectDialog::on_update_device_select_apply(wxUpdateUIEvent& event)
{
    // Init sets the flag to false, so Apply starts disabled and waits for a click in the list.
    event.Enable(choice_changed);
}
