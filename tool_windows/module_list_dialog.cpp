#include "tool_windows/module_list_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>

#include "ui/controls/device_text.h"
#include "ui/grid/bitmap_cell_renderer.h"
#include "ui/grid/bool_cell_texts.h"
#include "ui/grid/button_cell_renderer.h"
#include "ui/grid/data_grid.h"
#include "ui/grid/plain_cell_editor.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/native_window_handle.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/update_ui_windows.h"
#include "ui/controls/device_text.h"
#include "ui/grid/bitmap_cell_renderer.h"
#include "ui/grid/bool_cell_texts.h"
#include "ui/grid/button_cell_renderer.h"
#include "ui/grid/data_grid.h"
#include "ui/grid/plain_cell_editor.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "ui/toolkit/native_window_handle.h"
#include "ui/toolkit/shared_handlers.h"
#include "ui/toolkit/update_ui_windows.h"
#include "device/device_entries.h"
#include "tool_windows/device_walks.h"

const char* const ENTRY_SECTION = "Entries";
const char* const NO_ACTION_TEXT = "---";
// wxTRANSLATE only marks the text for the message catalogue; the lookup happens through _() where
// the text is used, because this pointer is set before a locale can be chosen.
const char* const ENABLED_HEADING = wxTRANSLATE("Enabled");
const char* const DESCRIPTION_HEADING = wxTRANSLATE("Description");

namespace {

constexpr long MODULE_LIST_STYLE = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
constexpr int ACTION_FLAG = 0x8;
enum { ENABLED_COLUMN = 0, LABEL_COLUMN = 1, DESCRIPTION_COLUMN = 2, ACTION_COLUMN = 3 };

const char* const LABEL_HEADING = wxTRANSLATE("Name");
const char* const ACTION_HEADING = wxTRANSLATE("Action");
const char* const ADD_LABEL = wxTRANSLATE("&Add...");
const char* const REMOVE_LABEL = wxTRANSLATE("&Remove");
const char* const ADD_MESSAGE = wxTRANSLATE("Choose the file of the entry to add");
const char* const ADD_WILDCARD = wxTRANSLATE("Entry files (*.entry)|*.entry|All files (*)|*");
const char* const REMOVE_QUESTION = wxTRANSLATE("Remove these entries from the device?\n\n%s");
const char* const NOTHING_CHOSEN_TEXT = wxTRANSLATE("No entry is chosen: click the number of an entry's row to choose it.");
const char* const REMOVE_CAPTION = wxTRANSLATE("Remove entries");
const char* const TRUE_TEXT = "1";
const char* const FALSE_TEXT = "0";

// Shows the hourglass over the dialog while a device call runs.
void with_hourglass(wxWindow& window, const std::function<void()>& call)
{
    window.SetCursor(*wxHOURGLASS_CURSOR);
    call();
    // The null cursor gives the window its default cursor back.
    window.SetCursor(wxNullCursor);
}

}  // namespace

wxString entry_name(const wxString& path)
{
    // A path ending in probe.entry gives "probe"; a path that ends in a folder separator gives an
    // empty name, which callers have to expect.
    return wxFileName(path).GetName();
}

int32_t cell_number(const wxString& text)
{
    long value = 0;
    // The whole text must be a number: "12" gives 12, while "12a", an empty text and "---" give 0.
    // The range test matters where long has 64 bits; there 3000000000 would parse but not fit the
    // result.
    if (!text.ToLong(&value, 10) || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}

wxIMPLEMENT_DYNAMIC_CLASS(ModuleListDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ModuleListDialog, wxDialog)
    EVT_INIT_DIALOG(ModuleListDialog::module_list_dialog_on_init_dialog)
    EVT_SHARED_HANDLER(wxEVT_CLOSE_WINDOW, wxID_ANY, dialog_end_modal_cancel)
    EVT_GRID_CELL_LEFT_CLICK(ModuleListDialog::module_list_dialog_on_cell_left_click)
    EVT_GRID_LABEL_LEFT_CLICK(ModuleListDialog::module_list_dialog_on_label_left_click)
    EVT_BUTTON(ID_MODULE_LIST_ADD, ModuleListDialog::module_list_dialog_on_add)
    EVT_BUTTON(ID_MODULE_LIST_REMOVE, ModuleListDialog::module_list_dialog_on_remove)
    EVT_SHARED_HANDLER(wxEVT_UPDATE_UI, ID_MODULE_LIST_REMOVE, skip_event)
    EVT_BUTTON(wxID_OK, ModuleListDialog::module_list_dialog_on_ok)
    EVT_SHARED_HANDLER(wxEVT_BUTTON, wxID_CANCEL, dialog_end_modal_cancel)
wxEND_EVENT_TABLE()

ModuleListDialog::ModuleListDialog()
{
    module_list_dialog_init();
}

ModuleListDialog::ModuleListDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                   const wxSize& size, long style)
{
    module_list_dialog_init();
    module_list_dialog_create(parent, id, caption, position, size, style);
}

void ModuleListDialog::module_list_dialog_init()
{
    // The class gives entry_grid and device_index no initial values, so both constructors depend
    // on this running first.
    entry_grid = nullptr;
    device_index = 0;
    entry_paths.clear();
    selected_rows.clear();
    entry_handles.clear();
}

bool ModuleListDialog::module_list_dialog_create(wxWindow* parent, wxWindowID, const wxString& caption, const wxPoint&,
                                                 const wxSize& size, long)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, ID_MODULE_LIST_DIALOG, caption, wxDefaultPosition, size, MODULE_LIST_STYLE);
    module_list_dialog_create_controls();
    mark_update_ui_windows(*this);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void ModuleListDialog::module_list_dialog_create_controls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    main->Add(body, 1, wxEXPAND | wxALL, 5);

    entry_grid = new DataGrid(this, ID_MODULE_LIST_GRID, wxDefaultPosition, wxSize(500, 250),
                              wxHSCROLL | wxVSCROLL | wxSUNKEN_BORDER);
    entry_grid->SetDefaultColSize(50);
    entry_grid->SetDefaultRowSize(25);
    entry_grid->SetColLabelSize(25);
    entry_grid->SetRowLabelSize(25);
    // The one row is a placeholder that module_list_dialog_fill_grid deletes; the four columns
    // match the column constants above.
    entry_grid->CreateGrid(1, 4, wxGrid::wxGridSelectRows);
    body->Add(entry_grid, 1, wxEXPAND | wxALL, 5);

    auto* side = new wxBoxSizer(wxVERTICAL);
    body->Add(side, 0, wxALL, 0);
    side->Add(new wxButton(this, ID_MODULE_LIST_ADD, _(ADD_LABEL)), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    side->Add(new wxButton(this, ID_MODULE_LIST_REMOVE, _(REMOVE_LABEL)), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    add_ok_cancel_buttons(*this, *main, wxALIGN_RIGHT | wxALL)->SetDefault();
}

int ModuleListDialog::ShowModal()
{
    Raise();
    return wxDialog::ShowModal();
}

void ModuleListDialog::module_list_dialog_on_init_dialog(wxInitDialogEvent& event)
{
    entry_grid->SetColLabelValue(ENABLED_COLUMN, _(ENABLED_HEADING));
    entry_grid->SetColLabelValue(LABEL_COLUMN, _(LABEL_HEADING));
    entry_grid->SetColLabelValue(DESCRIPTION_COLUMN, _(DESCRIPTION_HEADING));
    entry_grid->SetColLabelValue(ACTION_COLUMN, _(ACTION_HEADING));
    bool_cell_editor_set_strings(TRUE_TEXT, FALSE_TEXT);
    auto* enabled = new wxGridCellAttr();
    enabled->SetRenderer(new BitmapCellRenderer());
    enabled->SetEditor(new PlainCellEditor());
    entry_grid->SetColAttr(ENABLED_COLUMN, enabled);
    for (const int column : {LABEL_COLUMN, DESCRIPTION_COLUMN}) {
        // SetColAttr takes over the reference it is given, so each column gets an attribute of its
        // own and nothing is deleted here.
        auto* read_only = new wxGridCellAttr();
        read_only->SetReadOnly();
        entry_grid->SetColAttr(column, read_only);
    }
    // Comes after the headings and renderers, because filling ends with AutoSize, which measures
    // them.
    module_list_dialog_fill_grid();
    event.Skip();  // the default handling transfers the data to the window
}

void ModuleListDialog::module_list_dialog_fill_grid()
{
    if (entry_grid->GetNumberRows() > 0)
        entry_grid->DeleteRows(0, entry_grid->GetNumberRows());
    entry_paths.clear();
    entry_handles.clear();
    // Rows picked before stand for other entries now.
    selected_rows.clear();
    int row = 0;
    walk_device_entries([&](uint32_t handle, DeviceStatus status, const DeviceEntryInfo& info) {
        // Entries with another status take no row and no place in the lists, so the indexes have
        // no gaps: if the second of three fails, the third gets row 1.
        if (status != DEVICE_OK)
            return;
        entry_grid->InsertRows(row, 1);
        const wxString path = decode_device_text(info.path, sizeof info.path);
        entry_paths.Add(path);
        entry_handles.push_back(handle);
        const wxString name = entry_name(path);
        int32_t enabled = 1;
        // Without a name there is no key to look up, and the entry shows as enabled; a named one
        // starts from 0 and takes what the read puts there.
        if (!name.empty()) {
            enabled = 0;
            device_read_setting_int(0, ENTRY_SECTION, name.utf8_str(), &enabled, 0);
        }
        // Values other than 0 all show as "1", so a stored 2 is written back as 1 by OK.
        entry_grid->SetCellValue(row, ENABLED_COLUMN, enabled != 0 ? TRUE_TEXT : FALSE_TEXT);
        entry_grid->SetCellValue(row, LABEL_COLUMN, decode_device_text(info.label, sizeof info.label));
        entry_grid->SetCellValue(row, DESCRIPTION_COLUMN, decode_device_text(info.description, sizeof info.description));
        // Set per row rather than per column, because only entries with the flag get a button. The
        // cell is read-only in either case; a click is handled by
        // module_list_dialog_on_cell_left_click.
        auto* action = new wxGridCellAttr();
        action->SetReadOnly();
        if ((info.flags & ACTION_FLAG) != 0) {
            action->SetRenderer(new ButtonCellRenderer());
            entry_grid->SetCellValue(row, ACTION_COLUMN, wxString::Format("%d", info.entry_number));
        } else {
            entry_grid->SetCellValue(row, ACTION_COLUMN, NO_ACTION_TEXT);
        }
        entry_grid->SetAttr(row, ACTION_COLUMN, action);
        ++row;
    });
    entry_grid->AutoSize();
}

void ModuleListDialog::update_selection(int row, bool add_to_selection)
{
    if (!add_to_selection)
        selected_rows.clear();
    // A row must not be listed twice: removal deletes by index, and a second pass over the same
    // index would hit the entry that moved up. Clicking row 2, then 4 and 2 with Ctrl held, leaves
    // 2 and 4.
    if (std::find(selected_rows.begin(), selected_rows.end(), row) == selected_rows.end())
        selected_rows.push_back(row);
}

void ModuleListDialog::module_list_dialog_on_cell_left_click(wxGridEvent& event)
{
    if (event.GetCol() == ACTION_COLUMN) {
        // The cell's text doubles as storage for the entry number: entry 7 shows "7", and 7 goes
        // to the device.
        const int32_t number = cell_number(entry_grid->GetCellValue(event.GetRow(), ACTION_COLUMN));
        with_hourglass(*this, [&] {
            device_set_owner_window(static_cast<uint32_t>(device_index), native_window_handle(this));
            device_e254_ii(device_index, number);
        });
        return;  // not skipped: the grid does not select the cell
    }
    update_selection(event.GetRow(), event.ControlDown());
    // Passing the event on lets the grid move its cursor and select as usual.
    event.Skip();
}

void ModuleListDialog::module_list_dialog_on_label_left_click(wxGridEvent& event)
{
    // The grid reports a row label as column -1, a column label as row -1 and the corner as both,
    // so the corner picks nothing.
    if (event.GetCol() == -1) {
        if (event.GetRow() >= 0)
            update_selection(event.GetRow(), event.ControlDown());
        return;  // the grid selects no row itself
    }
    event.Skip();
}

void ModuleListDialog::module_list_dialog_on_ok(wxCommandEvent&)
{
    // entry_paths grows and shrinks together with entry_handles, so this limit holds for both
    // lists.
    const int rows = std::min<int>(entry_grid->GetNumberRows(), static_cast<int>(entry_handles.size()));
    for (int row = 0; row < rows; ++row) {
        const int32_t value = cell_number(entry_grid->GetCellValue(row, ENABLED_COLUMN));
        const wxString name = entry_name(entry_paths[row]);
        // The settings are keyed by name, so a nameless entry is left out of both calls below.
        // Every other row is written, changed or not.
        if (name.empty())
            continue;
        device_write_setting_int(0, ENTRY_SECTION, name.utf8_str(), value);
        device_e258_hi(entry_handles[row], value);
    }
    end_dialog(*this, wxID_OK);
}

void ModuleListDialog::module_list_dialog_on_add(wxCommandEvent&)
{
    wxString path;
    {
        wxFileDialog chooser(this, _(ADD_MESSAGE), wxGetCwd(), wxEmptyString, _(ADD_WILDCARD),
                             wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (show_file_dialog(chooser, path) != wxID_OK)
            return;
    }
    with_hourglass(*this, [&] {
        if (device_e264_s(path.utf8_str()) != DEVICE_OK)
            return;
        // The ticks not yet confirmed with OK stay with their entries through the refill.
        std::map<wxString, wxString> ticks;
        for (int row = 0; row < entry_grid->GetNumberRows() && row < static_cast<int>(entry_paths.size()); ++row)
            ticks[entry_paths[row]] = entry_grid->GetCellValue(row, ENABLED_COLUMN);
        module_list_dialog_fill_grid();
        for (int row = 0; row < entry_grid->GetNumberRows() && row < static_cast<int>(entry_paths.size()); ++row)
            if (const auto kept = ticks.find(entry_paths[row]); kept != ticks.end())
                entry_grid->SetCellValue(row, ENABLED_COLUMN, kept->second);
    });
}

void ModuleListDialog::module_list_dialog_on_remove(wxCommandEvent&)
{
    std::vector<int32_t> rows;
    rows.swap(selected_rows);
    std::sort(rows.rbegin(), rows.rend());
    const int count = std::min<int>(entry_grid->GetNumberRows(), static_cast<int>(entry_paths.size()));
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int32_t row) { return row < 0 || row >= count; }),
               rows.end());
    if (rows.empty()) {
        show_message_box(_(NOTHING_CHOSEN_TEXT), _(REMOVE_CAPTION), wxOK | wxCENTRE, this);
        return;
    }
    wxString names;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        names += entry_grid->GetCellValue(*row, LABEL_COLUMN) + " (" + entry_name(entry_paths[*row]) + ")\n";
    names.RemoveLast();
    if (show_message_box(wxString::Format(_(REMOVE_QUESTION), names), _(REMOVE_CAPTION), wxYES_NO | wxCENTRE, this)
        != wxYES)
        return;
    for (const int32_t row : rows) {
        if (row < 0 || row >= static_cast<int32_t>(entry_paths.size()) || row >= entry_grid->GetNumberRows())
            continue;
        device_e266_s(entry_name(entry_paths[row]).utf8_str());
        entry_paths.RemoveAt(static_cast<size_t>(row));
        entry_handles.erase(entry_handles.begin() + row);
        entry_grid->DeleteRows(row, 1, true);
    }
    // The grid keeps the room of the rows it lost until it is sized again.
    entry_grid->AutoSize();
    entry_grid->ForceRefresh();
}
