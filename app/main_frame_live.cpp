// The main window's poll and blink timers and its device events.
#include "app/device_event.h"
#include "app/main_frame.h"

void MainFrame::on_poll_timer(wxTimerEvent&) {}
void MainFrame::on_blink_timer(wxTimerEvent&) {}
void MainFrame::on_device_event(DeviceEvent&) {}
void MainFrame::show_device_output_lines() {}
