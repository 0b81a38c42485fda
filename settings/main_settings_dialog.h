#pragma once

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/number_field.h"
#include "device/device_records.h"
#include "settings/device_list_entry.h"
#include "settings/object_choice_record.h"
#include "settings/plain_object.h"
#include "settings/settings_grid.h"
#include "settings/slot_plot.h"

class wxGridEvent;
class wxColourPickerEvent;

// The modal notebook dialog in which the operator views and changes the settings of device 0:
// the options, the slot records with their profile, the item, device-list and row tables, and
// the colours. Showing it reads the device (TransferDataToWindow); OK and Apply write everything
// back (TransferDataFromWindow). ShowModal gives 0 for OK and -1 for Cancel or the close box.
class MainSettingsDialog : public wxDialog {
public:
    static constexpr int DIALOG_ID = 30080;
    static constexpr int OK_RESULT = 0;
    static constexpr int CANCEL_RESULT = -1;

    MainSettingsDialog();
    MainSettingsDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(450, 300),
                       long style = DIALOG_STYLE);
    ~MainSettingsDialog() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(450, 300),
                long style = DIALOG_STYLE);

    bool TransferDataToWindow() override;    // the read step
    bool TransferDataFromWindow() override;  // the write step

    bool main_settings_dialog_read_device() { return TransferDataToWindow(); }
    bool main_settings_dialog_write_settings() { return TransferDataFromWindow(); }

    // The child list of the first record named name: first_children when first, else
    // second_children; a list of one empty text when no record has that name.
    wxArrayString object_choice_list(bool first, const wxString& name) const;

    static constexpr long DIALOG_STYLE = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL
                                         | wxDIALOG_NO_PARENT;

    // Controls, in the order of the pages; every window belongs to its parent.
    wxNotebook* notebook = nullptr;
    wxPanel* options_page = nullptr;
    wxRadioBox* radio_10020 = nullptr;
    wxChoice* choice_10026 = nullptr;
    wxRadioBox* radio_10183 = nullptr;
    wxRadioBox* radio_15157 = nullptr;
    wxRadioBox* radio_10173 = nullptr;
    wxRadioBox* radio_10179 = nullptr;
    wxRadioBox* radio_10180 = nullptr;
    wxRadioBox* radio_10182 = nullptr;
    wxRadioBox* radio_10181 = nullptr;
    wxRadioBox* radio_10184 = nullptr;
    wxRadioBox* radio_10185 = nullptr;
    wxTextCtrl* text_10186 = nullptr;
    wxTextCtrl* text_10187 = nullptr;
    wxTextCtrl* text_10201 = nullptr;
    wxTextCtrl* text_12202 = nullptr;
    wxTextCtrl* text_10204 = nullptr;
    wxTextCtrl* text_10205 = nullptr;
    std::array<wxTextCtrl*, 8> text_17001_to_17008{};  // text_17001 .. text_17008
    wxTextCtrl* text_10003 = nullptr;
    wxStaticBox* check_group_box = nullptr;
    wxCheckBox* check_10007 = nullptr;
    wxCheckBox* check_10008 = nullptr;
    wxCheckBox* check_10009 = nullptr;
    wxCheckBox* check_10015 = nullptr;
    wxCheckBox* check_10016 = nullptr;
    wxTextCtrl* text_10013 = nullptr;
    wxTextCtrl* text_10006 = nullptr;
    wxCheckBox* check_10017 = nullptr;
    wxCheckBox* check_10018 = nullptr;
    wxCheckBox* check_10019 = nullptr;
    wxTextCtrl* text_10021 = nullptr;
    wxPanel* slot_page = nullptr;
    wxPanel* slot_detail_panel = nullptr;
    wxPanel* plot_panel = nullptr;
    wxBoxSizer* plot_panel_sizer = nullptr;
    wxTextCtrl* text_10162 = nullptr;
    wxTextCtrl* text_10163 = nullptr;
    wxTextCtrl* text_10164 = nullptr;
    wxTextCtrl* text_10165 = nullptr;
    wxTextCtrl* text_10166 = nullptr;
    wxCheckBox* check_10002 = nullptr;
    wxTextCtrl* text_10005 = nullptr;
    wxCheckListBox* slot_list = nullptr;
    wxPanel* grid_page_20110 = nullptr;
    DataGrid* grid_10155 = nullptr;
    wxPanel* grid_page_10011 = nullptr;
    DataGrid* grid_10012 = nullptr;
    DataGrid* grid_10088 = nullptr;
    DataGrid* grid_10000 = nullptr;
    DataGrid* grid_10242 = nullptr;
    wxTextCtrl* text_10243 = nullptr;
    wxCheckBox* check_10024 = nullptr;
    wxSpinCtrl* spin_10025 = nullptr;
    wxChoice* choice_10014 = nullptr;
    wxCheckBox* check_10023 = nullptr;
    wxColourPickerCtrl* colour_10208 = nullptr;
    wxColourPickerCtrl* colour_10004 = nullptr;
    wxColourPickerCtrl* colour_10209 = nullptr;
    wxColourPickerCtrl* colour_10210 = nullptr;
    wxColourPickerCtrl* colour_10211 = nullptr;
    wxColourPickerCtrl* colour_10212 = nullptr;
    wxColourPickerCtrl* colour_10216 = nullptr;
    wxColourPickerCtrl* colour_10217 = nullptr;
    wxCheckBox* check_10010 = nullptr;

    bool modified = false;
    PlainObject plain_object;
    std::vector<std::unique_ptr<DeviceListEntry>> kind1_entries;
    std::vector<std::unique_ptr<DeviceListEntry>> kind2_entries;
    std::vector<std::unique_ptr<ObjectChoiceRecord>> object_choices;
    SlotPlot slot_plot;  // the plot canvas with its axes and the profile of the selected slot

    // Indexed by slot number; listed_slots holds the slot number of each row of slot_list, so a
    // device whose answering slots have gaps is still read, edited and written slot by slot.
    std::array<DeviceSlotRecord, DEVICE_SLOT_COUNT> slot_records{};
    std::array<DeviceItemRecord, DEVICE_ITEM_COUNT> item_records{};
    std::vector<int> listed_slots;
    int32_t listed_slot_count = 0;
    wxArrayString slot_labels;
    wxArrayString used_slot_labels;
    wxArrayString slot_label_choices;
    bool choice_notice_shown = false;
    bool radio_notice_shown = false;
    int32_t device_index = 0;

    // The settings as the read step left them, by section and key: what the control showed, and the
    // stored text when it was read (none when the read failed). A setting the operator leaves as
    // shown is written back as it was read: its stored text unchanged (a number in the form it was
    // typed, a start-up word the dialog has no choice for), nothing when its read failed.
    struct ReadSetting {
        wxString shown;
        std::optional<wxString> stored;
    };
    std::map<std::string, ReadSetting> read_settings;
    bool any_setting_unread = false;
    // Records a read; a setting read as a number rather than a text gives no stored text and is
    // recorded only when its read failed.
    void note_setting_read(const char* section, const char* key, int32_t status, const wxString& shown,
                           const std::optional<wxString>& stored = std::nullopt);
    // True when the setting's control still shows what the read step left in it: then its stored
    // text has been written back (nothing when the read failed) and the caller writes nothing.
    bool keep_as_read(const char* section, const char* key, const wxString& shown) const;
    // True when the setting's control still shows what the read step left in it.
    bool left_as_read(const char* section, const char* key, const wxString& shown) const;

    // Both count qualifying select-cell events for the whole process (see the handlers).
    static int32_t grid_10155_select_count;
    static int32_t grid_10000_select_count;

    // The object names of kind 2, after an empty one: the choices of the device lists' column 1.
    wxArrayString choice_objects;

    // The field of jog step 0 to 9.
    wxTextCtrl* step_field(int step) const;

    // The slot record of slot_list's selected row; null when no row is selected.
    DeviceSlotRecord* selected_slot_record();

    ObjectChoiceRecord* find_object_choice_record(const wxString& name);
    ObjectChoiceRecord* build_child_choices(const wxString& name, const wxString& current);
    void build_slot_label_choices(const wxString& current);
    void rebuild_slot_profile();

private:
    void reset_members();
    void main_settings_dialog_create_controls();
    void create_options_page();
    void create_slot_page();
    void create_grid_pages();
    void create_colours_page();
    void read_device_colours();

    void prepare_grid_10155();
    void prepare_grid_10012();
    void prepare_grid_10088();
    void prepare_grid_10000();
    void prepare_grid_10242();
    void read_slots();
    void read_options();       // settings rows 1 to 36
    void read_late_options();  // rows 37 to 39, after the tables
    wxString data_file_default();
    void device_value_of_table();
    void read_object_choices();
    void read_item_grids();
    void read_device_list(int32_t kind, DataGrid* grid, std::vector<std::unique_ptr<DeviceListEntry>>& entries,
                          bool first_list);
    void read_row_table();
    void read_active_item();
    void write_options();
    void write_slots();
    void write_item_grids();
    void write_device_list(DataGrid* grid, const std::vector<std::unique_ptr<DeviceListEntry>>& entries);
    void write_row_table();
    void write_active_item();
    void write_colours();

    // The dialog's number fields and number cells, each with the name the operator knows it by.
    struct NumberField {
        wxTextCtrl* field;
        wxString name;
        NumberKind kind;
        bool required;  // an empty field is refused too
        const char* section = nullptr;  // the setting it shows: a field left as read is kept, not read
        const char* key = nullptr;
    };
    struct NumberColumn {
        DataGrid* grid;
        int column;
        const char* page_caption;
        NumberKind kind;
    };
    std::vector<NumberField> number_fields() const;
    std::vector<NumberColumn> number_columns() const;
    // True when every number field and cell reads (an empty one counts as no value); else the
    // first refused one is marked, shown and named to the operator, and nothing is written.
    bool numbers_read();

    void on_init_dialog(wxInitDialogEvent& event);
    void on_settings_ok(wxCommandEvent& event);
    void on_settings_cancel(wxEvent& event);
    void on_settings_apply(wxCommandEvent& event);
    void on_update_apply(wxUpdateUIEvent& event);
    void on_settings_value_changed(wxEvent& event);
    void on_settings_value_changed_skip(wxEvent& event);
    void on_radio_10020_selected(wxCommandEvent& event);
    void on_choice_10026_selected(wxCommandEvent& event);
    void on_browse_button(wxCommandEvent& event);
    void on_text_10162_changed(wxCommandEvent& event);
    void on_text_10163_changed(wxCommandEvent& event);
    void on_text_10164_changed(wxCommandEvent& event);
    void on_text_10166_changed(wxCommandEvent& event);
    void on_text_10005_changed(wxCommandEvent& event);
    void on_check_10002_clicked(wxCommandEvent& event);
    void on_update_slot_field(wxUpdateUIEvent& event);
    void on_update_skip(wxUpdateUIEvent& event);
    void on_slot_selected(wxCommandEvent& event);
    void on_slot_toggled(wxCommandEvent& event);
    void on_slot_field_focus_lost(wxFocusEvent& event);
    void on_grid_10088_cell_changed(wxGridEvent& event);
    void on_grid_10000_cell_changed(wxGridEvent& event);
    void on_grid_10000_select_cell(wxGridEvent& event);
    void on_grid_10155_select_cell(wxGridEvent& event);
    void on_colour_10208_changed(wxColourPickerEvent& event);
    void on_colour_10004_changed(wxColourPickerEvent& event);
    void on_colour_10209_changed(wxColourPickerEvent& event);
    void on_colour_10210_changed(wxColourPickerEvent& event);
    void on_colour_10211_changed(wxColourPickerEvent& event);
    void on_colour_10212_changed(wxColourPickerEvent& event);
    void on_colour_10216_changed(wxColourPickerEvent& event);
    void on_colour_10217_changed(wxColourPickerEvent& event);
    void on_check_10010_clicked(wxCommandEvent& event);

    // Shows the selected slot's record in the fields without storing the shown texts back.
    void show_slot_fields(const DeviceSlotRecord& record);
    bool showing_slot = false;

    wxDECLARE_DYNAMIC_CLASS(MainSettingsDialog);
    wxDECLARE_EVENT_TABLE();
};
