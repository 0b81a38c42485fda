// The main window's jog, move and position handlers.
#include "app/controls/value_entered_event.h"
#include "app/main_frame.h"

// Answers the jog, move and position events of the main window either with event.Skip() or with an
// empty body. Skip lets wx go on to the handling that comes after this one; an empty body ends the
// event here. No state is read or changed, so the handlers do not depend on each other or on an
// order of calls.
void MainFrame::on_jog_key_down(wxKeyEvent&) {}
void MainFrame::on_jog_key_up(wxKeyEvent&) {}

// A press has to be skipped: the control's own handling, such as taking the focus, comes after
// this handler and could be lost otherwise.
void MainFrame::on_jog_axis0_minus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis0_plus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis1_plus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis1_minus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis2_plus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis2_minus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis3_plus_down(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis3_minus_down(wxMouseEvent& event) { event.Skip(); }
// The release is skipped like the press, since a native button needs both to complete a click.
void MainFrame::on_jog_axis0_up(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis1_up(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis2_up(wxMouseEvent& event) { event.Skip(); }
void MainFrame::on_jog_axis3_up(wxMouseEvent& event) { event.Skip(); }
// An update event that sets nothing leaves the control's enabled state and label as they are.
void MainFrame::jog_axis_update_ui(wxUpdateUIEvent&) {}
void MainFrame::jog_axis3_update_ui(wxUpdateUIEvent&) {}
void MainFrame::on_stop_all_button_down(wxMouseEvent& event) { event.Skip(); }

void MainFrame::on_jog_mode_button(wxCommandEvent&) {}
void MainFrame::on_next_step_button(wxCommandEvent&) {}
void MainFrame::on_keyboard_jog_button(wxCommandEvent& event) { event.Skip(); }
// wx asks for focus events to be skipped, because native controls do their own focus work on them.
void MainFrame::on_keyboard_jog_focus_lost(wxFocusEvent& event) { event.Skip(); }

// After Skip a command event can still reach a handler further up, at the last the application
// object.
void MainFrame::on_jog_speed_slider(wxCommandEvent& event) { event.Skip(); }
void MainFrame::on_second_speed_slider(wxCommandEvent& event) { event.Skip(); }
void MainFrame::on_third_slider(wxCommandEvent&) {}
void MainFrame::on_axes_factor_slider(wxCommandEvent& event) { event.Skip(); }
void MainFrame::on_axes_factor_text_commit(wxEvent& event) { event.Skip(); }

void MainFrame::on_axis_value_entered(ValueEnteredEvent& event) { event.Skip(); }
void MainFrame::on_axis3_value_entered(ValueEnteredEvent& event) { event.Skip(); }

void MainFrame::on_position_view_c_button(wxCommandEvent&) {}
void MainFrame::on_position_view_b_button(wxCommandEvent&) {}
void MainFrame::on_position_option_button(wxCommandEvent&) {}
void MainFrame::on_zero_axis_button(wxCommandEvent&) {}
void MainFrame::on_channel_button(wxCommandEvent&) {}
void MainFrame::on_option_toggle(wxCommandEvent&) {}
void MainFrame::on_store_point_button(wxCommandEvent&) {}
void MainFrame::on_return_to_point_button(wxCommandEvent&) {}
