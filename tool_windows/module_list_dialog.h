#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class DataGrid;
class wxGridEvent;
class wxInitDialogEvent;

// The device's entries in a grid: ticked or not, label, description and, for entries that offer
// one, an action button. OK stores the ticks in the device settings and hands them to the device;
// adding and removing act on the device at once.
class ModuleListDialog : public wxDialog {
public:
    ModuleListDialog();  // for the class factory: not yet created
    // The id, position and style are the dialog's own; the arguments are not used.
    ModuleListDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                     long style = 0);

    bool module_list_dialog_create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& position, const wxSize& size, long style);
    int ShowModal() override;
    void module_list_dialog_fill_grid();

    DataGrid* entry_grid;  // a child: wx deletes it with us
    int32_t device_index;
    wxArrayString entry_paths;           // per row: the entry's path
    std::vector<int32_t> selected_rows;  // picked for removal, in the order picked
    std::vector<uint32_t> entry_handles; // per row: the handle the entry was enumerated under

private:
    void module_list_dialog_init();
    void module_list_dialog_create_controls();
    void module_list_dialog_on_init_dialog(wxInitDialogEvent& event);
    void module_list_dialog_on_cell_left_click(wxGridEvent& event);
    void module_list_dialog_on_label_left_click(wxGridEvent& event);
    void module_list_dialog_on_add(wxCommandEvent& event);
    void module_list_dialog_on_remove(wxCommandEvent& event);
    void module_list_dialog_on_ok(wxCommandEvent& event);
    void update_selection(int row, bool add_to_selection);

    wxDECLARE_DYNAMIC_CLASS(ModuleListDialog);
    wxDECLARE_EVENT_TABLE();
};

constexpr int ID_MODULE_LIST_DIALOG = 11000;
constexpr int ID_MODULE_LIST_GRID = 11001;
constexpr int ID_MODULE_LIST_ADD = 11002;
constexpr int ID_MODULE_LIST_REMOVE = 11003;

// The device settings section of the entries' enabled states (also the inventory's entries branch).
extern const char* const ENTRY_SECTION;
// The text of the action column on rows without an action.
extern const char* const NO_ACTION_TEXT;
// The headings of the check column and of the description column (also inventory row labels).
extern const char* const ENABLED_HEADING;
extern const char* const DESCRIPTION_HEADING;

// The name an entry is stored and removed by: its path's file name without folder and extension.
wxString entry_name(const wxString& path);
// A cell text read as a decimal whole number; 0 for anything else.
int32_t cell_number(const wxString& text);
