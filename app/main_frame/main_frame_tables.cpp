// The main window's parameter and record table frames: made at the first command, then shown
// and raised again.
#include <wx/intl.h>

#include "app/main_frame/main_frame.h"
#include "tool_windows/parameter_table_frame.h"
#include "tool_windows/record_table_frame.h"

namespace {

const wxSize TABLE_FRAME_SIZE(600, 400);

// A template serves both frame classes, which need only a device_index, Show and Raise in common.
template <typename Frame>
void show_table_frame(Frame& frame)
{
    // Set before Show, so the frame already has its device index when it appears; a reused frame
    // gets index 0 again at each command.
    frame.device_index = 0;
    frame.Show(true);
    frame.Raise();
}

}  // namespace

void MainFrame::on_parameter_table_menu(wxCommandEvent&)
{
    // Later commands find the pointer set and reuse the same frame, so a second table window is
    // not made.
    if (parameter_table_window == nullptr)
        parameter_table_window = new ParameterTableFrame(this, wxID_ANY, _("Parameter table"), wxDefaultPosition,
                                                         TABLE_FRAME_SIZE, 0);
    show_table_frame(*parameter_table_window);
}

void MainFrame::on_record_table_menu(wxCommandEvent&)
{
    if (record_table_window == nullptr)
        record_table_window = new RecordTableFrame(this, wxID_ANY, _("Record table"), wxDefaultPosition,
                                                   TABLE_FRAME_SIZE, 0);
    show_table_frame(*record_table_window);
}

void MainFrame::stop_table_frame_device_reads()
{
    // A table never opened has no frame, so each pointer is tested separately.
    if (parameter_table_window != nullptr)
        parameter_table_window->stop_device_reads();
    if (record_table_window != nullptr)
        record_table_window->stop_device_reads();
}
