#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/icon.h>

#include <array>
#include <cstdint>

#include "tool_windows/table_cells.h"
#include "tool_windows/table_frame_behaviour.h"

class wxButton;
class wxGrid;
class wxGridEvent;
class wxTextCtrl;

// The device's 254 tool records, one per row: numeric fields and a text, in a five-column layout
// (device kinds 0 and 3) or an eight-column one. Edited in place or with the set, add and
// set-from-position buttons; re-read on idle. Created once by the main window, closing hides it.
class RecordTableFrame : public wxFrame {
public:
    static constexpr int RECORDS = 254;

    RecordTableFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                     const wxSize& size, long style);
    ~RecordTableFrame() override;

    bool record_table_frame_create(wxWindow* parent, const wxString& title, const wxSize& size);
    void record_table_frame_create_controls();
    void record_table_frame_refresh(bool force);
    void record_table_frame_write_field(int row, int column, double value);
    void record_table_frame_write_text(int32_t record, const wxString& text);
    void record_table_frame_save_geometry();
    void record_table_frame_restore_geometry();
    // After the device is closed the frame asks it nothing more (its geometry is still saved).
    void stop_device_reads() { frame_behaviour.stop_device_reads(); }

    static wxBitmap record_table_frame_get_bitmap_resource(const wxString& name);
    static wxIcon record_table_frame_get_icon_resource(const wxString& name);

    wxGrid* grid = nullptr;  // children: wx deletes them with us
    wxTextCtrl* value_text = nullptr;
    wxButton* set_button = nullptr;
    wxButton* add_button = nullptr;
    wxButton* position_button = nullptr;
    int32_t selected_row = -1;
    int32_t selected_col = -1;
    bool five_column_layout = true;
    wxArrayString choice_labels;
    std::array<bool, 8> numeric_column{};
    int32_t text_column = 4;
    int32_t device_index = 0;

private:
    void record_table_frame_on_close(wxEvent& event);
    void record_table_frame_on_idle(wxIdleEvent& event);
    void record_table_frame_on_cell_changed(wxGridEvent& event);
    void record_table_frame_on_select_cell(wxGridEvent& event);
    void enable_value_buttons();  // Set, Add and the position button: for a numeric cell only
    void record_table_frame_on_set(wxCommandEvent& event);
    void record_table_frame_on_add(wxCommandEvent& event);
    void record_table_frame_on_set_from_position(wxCommandEvent& event);
    // Writes what operation gives into the selected cell's field and shows it there, when it
    // gives a finite number.
    void write_selected(TableOperation operation, double operand, double shown, double position);
    wxString field_text(int column, double value) const;

    TableFrameBehaviour frame_behaviour;

    wxDECLARE_CLASS(RecordTableFrame);
    wxDECLARE_EVENT_TABLE();
};

// A column's field code and the divisor of the value written (the shown value is the field times
// it); false for the text column and any column outside the layout.
bool record_table_field(bool five_column_layout, int column, int32_t& field, double& divisor);
