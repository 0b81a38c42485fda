#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/icon.h>

#include <cstdint>
#include <map>
#include <utility>

#include "tool_windows/table_cells.h"
#include "tool_windows/table_frame_behaviour.h"

class wxGrid;
class wxGridEvent;
class wxPanel;
class wxTextCtrl;

// The device's 768 numbered parameters as 128 rows of six per-axis values: read while shown,
// written as the operator types or with the set, add and set-from-position buttons. Created once
// by the main window and only hidden by its close box.
class ParameterTableFrame : public wxFrame {
public:
    static constexpr int ROWS = 128;
    static constexpr int COLUMNS = 6;

    ParameterTableFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                        const wxSize& size, long style);
    ~ParameterTableFrame() override;

    bool parameter_table_frame_create(wxWindow* parent, const wxString& title, const wxSize& size);
    void parameter_table_frame_create_controls();
    void parameter_table_frame_set_row_label(int row);
    std::pair<int32_t, int32_t> parameter_table_frame_find_cell(int32_t number) const;
    void parameter_table_frame_refresh_all(bool force);
    void parameter_table_frame_refresh_cell(int32_t number);
    void parameter_table_frame_save_geometry();
    void parameter_table_frame_restore_geometry();
    // After the device is closed the frame asks it nothing more (its geometry is still saved).
    void stop_device_reads() { frame_behaviour.stop_device_reads(); }

    static wxBitmap parameter_table_frame_get_bitmap_resource(const wxString& name);
    static wxIcon parameter_table_frame_get_icon_resource(const wxString& name);

    wxPanel* panel = nullptr;          // children: wx deletes them with us
    wxGrid* grid = nullptr;
    wxTextCtrl* value_text = nullptr;
    std::map<int32_t, std::pair<int32_t, int32_t>> cell_of_parameter;
    int32_t selected_row = -1;
    int32_t selected_col = -1;
    int32_t device_index = 0;

private:
    void parameter_table_frame_on_close(wxEvent& event);
    void parameter_table_frame_on_idle(wxIdleEvent& event);
    void parameter_table_frame_on_cell_changed(wxGridEvent& event);
    void parameter_table_frame_on_select_cell(wxGridEvent& event);
    void parameter_table_frame_on_set(wxCommandEvent& event);
    void parameter_table_frame_on_add(wxCommandEvent& event);
    void parameter_table_frame_on_set_from_position(wxCommandEvent& event);
    // Writes what operation gives into the selected cell, when it gives a finite number.
    void write_selected(TableOperation operation, double operand, double shown, double position);
    void refresh_parameter(int32_t number, int32_t row, int32_t column);

    TableFrameBehaviour frame_behaviour;

    wxDECLARE_CLASS(ParameterTableFrame);
    wxDECLARE_EVENT_TABLE();
};

// The parameter number of a cell: row 0 5201 + column, row 1 5110 + column, rows 2 to 7
// 5181 + 20 x row + column, from row 8 on 6841 + 20 x row + column.
int32_t parameter_number_for_cell(int32_t row, int32_t column);
