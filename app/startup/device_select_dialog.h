#pragma once

#include <wx/arrstr.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/icon.h>

#include <cstdint>

#include "app/startup/device_enumeration.h"

// Lets the operator check at most one of the device's kind-1 objects; OK and Apply store its
// name as the device choice in the device settings (the default text when none is checked).
class DeviceSelectDialog : public wxDialog {
public:
    DeviceSelectDialog();
    // objects: where the rows come from (the device's object enumeration unless a test says so).
    DeviceSelectDialog(wxWindow* parent, const wxString& caption, const wxSize& size,
                       DeviceEnumeration<DeviceTextPairRecord> objects = device_object_enumeration(0));
    ~DeviceSelectDialog() override;

    bool Create(wxWindow* parent, const wxString& caption, const wxSize& size);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    static wxIcon get_icon_resource(const wxString& name);

private:
    void Init();
    void CreateControls();

    void on_init_dialog(wxInitDialogEvent& event);
    void on_close_device_select(wxCloseEvent& event);
    void on_device_list_checked(wxCommandEvent& event);
    void on_device_select_ok(wxCommandEvent& event);
    void on_device_select_cancel(wxCommandEvent& event);
    void on_device_select_apply(wxCommandEvent& event);
    void on_update_device_select_apply(wxUpdateUIEvent& event);

    wxCheckListBox* device_check_list;
    bool choice_changed;
    wxString current_choice;
    int32_t checked_index;
    wxArrayString object_names;
    wxArrayString object_labels;
    uint32_t device_index;
    DeviceEnumeration<DeviceTextPairRecord> objects;

    wxDECLARE_DYNAMIC_CLASS(DeviceSelectDialog);
    wxDECLARE_EVENT_TABLE();
};
