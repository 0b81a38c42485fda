// The main window's jog, move and position handlers: each forwards the operator's action to the
// JogController and shows the state it reports back.
#include <wx/button.h>
#include <wx/defs.h>
#include <wx/intl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include <utility>

#include "ui/controls/indicator_light.h"
#include "ui/controls/number_field.h"
#include "ui/controls/value_entered_event.h"
#include "app/main_frame/main_frame.h"
#include "ui/toolkit/message_box.h"

// The jog controller takes the toolkit's key codes and modifiers as they come.
static_assert(JOG_KEY_SPACE == WXK_SPACE && JOG_KEY_LEFT == WXK_LEFT && JOG_KEY_UP == WXK_UP &&
              JOG_KEY_RIGHT == WXK_RIGHT && JOG_KEY_DOWN == WXK_DOWN && JOG_KEY_PAGE_UP == WXK_PAGEUP &&
              JOG_KEY_PAGE_DOWN == WXK_PAGEDOWN, "the jog keys are the toolkit's key codes");
static_assert(JOG_MODIFIER_CONTROL == wxMOD_CONTROL && JOG_MODIFIER_SHIFT == wxMOD_SHIFT,
              "the jog modifiers are the toolkit's modifier bits");

namespace {

const char* const KEYBOARD_JOG_ON_COLOUR = "LIME GREEN";
constexpr long STORED_POINT_STYLE = wxOK | wxCENTRE;
constexpr long RETURN_QUESTION_STYLE = wxYES_NO;

wxString stored_point_caption() { return _("Stored point"); }

// No mouse capture: the press's implicit pointer grab already brings the release back to the
// button wherever the pointer goes, and a capture of a native button would swallow its release.
void press_jog_button(JogController& jog, wxMouseEvent& event)
{
    jog.press(event.GetId());
    event.Skip();
}

void release_jog_button(JogController& jog, wxMouseEvent& event)
{
    jog.release(event.GetId());
    event.Skip();
}

void show_keyboard_jog_state(wxButton& button, bool active)
{
    button.SetLabel(active ? _("Keyboard jog on") : _("Keyboard jog"));
    button.SetBackgroundColour(active ? wxColour(KEYBOARD_JOG_ON_COLOUR) : wxNullColour);
}

// While a modal dialog runs no key-up or mouse-up reaches the frame: its jogs stop first.
class JogDialogHook : public wxModalDialogHook {
public:
    explicit JogDialogHook(MainFrame& frame) : frame(frame) {}

protected:
    int Enter(wxDialog*) override
    {
        frame.stop_jogs_for_dialog();
        return wxID_NONE;  // the dialog runs as usual
    }
    void Exit(wxDialog*) override {}

private:
    MainFrame& frame;
};

// The physical state, from the X server: no event can be lost on the way to it.
const HeldInputs TOOLKIT_HELD_INPUTS = {
    [] { return wxGetMouseState().LeftIsDown(); },
    [](int code) { return wxGetKeyState(static_cast<wxKeyCode>(code)); },
};

}  // namespace

void MainFrame::bind_jog_handlers()
{
    Bind(wxEVT_ACTIVATE, &MainFrame::on_jog_frame_activate, this);
    // Menus of the menu bar and popup menus of every child come here.
    Bind(wxEVT_MENU_OPEN, &MainFrame::on_jog_menu_open, this);
    jog_dialog_hook = std::make_unique<JogDialogHook>(*this);
    jog_dialog_hook->Register();
}

void MainFrame::apply_jog_steps(std::vector<double> step_list, int step_index)
{
    jog.set_steps(std::move(step_list), step_index);
    show_current_step();
}

void MainFrame::stop_jogs_for_dialog()
{
    jog.dialog_opened();
}

void MainFrame::check_held_jogs()
{
    // The jog buttons never capture the mouse: a capture is another window's.
    if (wxWindow::GetCapture() != nullptr)
        jog.pointer_taken();
    jog.check_held_inputs(TOOLKIT_HELD_INPUTS);
}

void MainFrame::on_jog_menu_open(wxMenuEvent& event)
{
    jog.menu_opened();
    event.Skip();  // the frame updates the menu's items
}

void MainFrame::on_jog_frame_activate(wxActivateEvent& event)
{
    if (!event.GetActive())
        jog.window_deactivated();
    event.Skip();
}

void MainFrame::on_jog_key_down(wxKeyEvent& event)
{
    // Not passed on: the arrow keys must not also switch pages or move the focus.
    if (jog.key_down(event.GetKeyCode(), event.GetModifiers()))
        script_run.hold_motion();
}

void MainFrame::on_jog_key_up(wxKeyEvent& event)
{
    jog.key_up(event.GetKeyCode());
}

void MainFrame::on_jog_axis0_minus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis0_plus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis1_plus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis1_minus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis2_plus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis2_minus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis3_plus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis3_minus_down(wxMouseEvent& event) { press_jog_button(jog, event); }
void MainFrame::on_jog_axis0_up(wxMouseEvent& event) { release_jog_button(jog, event); }
void MainFrame::on_jog_axis1_up(wxMouseEvent& event) { release_jog_button(jog, event); }
void MainFrame::on_jog_axis2_up(wxMouseEvent& event) { release_jog_button(jog, event); }
void MainFrame::on_jog_axis3_up(wxMouseEvent& event) { release_jog_button(jog, event); }

void MainFrame::jog_axis_update_ui(wxUpdateUIEvent& event)
{
    // A held button that becomes disabled gets no release: the controller stops its jog here.
    event.Enable(jog.update_jog_button(event.GetId(), device_busy_flag));
}

void MainFrame::jog_axis3_update_ui(wxUpdateUIEvent& event)
{
    jog_axis_update_ui(event);
}

void MainFrame::on_stop_all_button_down(wxMouseEvent& event)
{
    jog.stop_all();
    script_run.hold_motion();
    event.Skip();
}

void MainFrame::on_jog_mode_button(wxCommandEvent&)
{
    jog.toggle_jog_mode();
    for (IndicatorLight* light : {continuous_jog_light, step_jog_light})
        light->Enable(jog.light_enabled(light->GetId()));
}

void MainFrame::on_next_step_button(wxCommandEvent&)
{
    jog.next_step();
    jog_step_label->SetLabel(wxString::FromUTF8(jog.current_step_text()));
}

void MainFrame::on_keyboard_jog_button(wxCommandEvent& event)
{
    show_keyboard_jog_state(*keyboard_jog_button, jog.toggle_keyboard_jog());
    event.Skip();
}

void MainFrame::on_keyboard_jog_focus_lost(wxFocusEvent& event)
{
    jog.focus_lost();
    show_keyboard_jog_state(*keyboard_jog_button, jog.keyboard_jog_active());
    event.Skip();
}

void MainFrame::on_jog_speed_slider(wxCommandEvent& event)
{
    jog.jog_speed_slider_moved(jog_speed_slider->GetValue());
    event.Skip();
}

void MainFrame::on_second_speed_slider(wxCommandEvent& event)
{
    jog.second_speed_slider_moved(second_speed_slider->GetValue());
    event.Skip();
}

void MainFrame::on_third_slider(wxCommandEvent& event)
{
    jog.third_slider_moved(event.GetInt());
}

void MainFrame::on_axes_factor_slider(wxCommandEvent& event)
{
    axes_factor_text->ChangeValue(wxString::FromUTF8(jog.axes_factor_slider_moved(axes_factor_slider->GetValue())));
    event.Skip();
}

void MainFrame::on_axes_factor_text_commit(wxEvent& event)
{
    if (const std::optional<AxesFactorText> shown = jog.axes_factor_text_committed(axes_factor_text->GetValue().utf8_string())) {
        clear_refused(*axes_factor_text);
        axes_factor_text->ChangeValue(wxString::FromUTF8(shown->text));
        axes_factor_slider->SetValue(shown->slider_position);
    } else {
        mark_refused(*axes_factor_text, NumberKind::REAL);
    }
    event.Skip();
}

void MainFrame::on_axis_value_entered(ValueEnteredEvent& event)
{
    if (event.GetEventType() == VALUE_ENTERED_EVENT)
        jog.value_entered(event.GetId(), event.device_index, event.value);
    event.Skip();
}

void MainFrame::on_axis3_value_entered(ValueEnteredEvent& event)
{
    on_axis_value_entered(event);
}

namespace {

// The position lights are the state the poll reads: they show the controller's.
void show_position_lights(const JogController& jog, const std::array<IndicatorLight*, 3>& lights_a,
                          const std::array<IndicatorLight*, 2>& lights_b)
{
    for (IndicatorLight* light : lights_a)
        light->Enable(jog.light_enabled(light->GetId()));
    for (IndicatorLight* light : lights_b)
        light->Enable(jog.light_enabled(light->GetId()));
}

}  // namespace

void MainFrame::on_position_view_c_button(wxCommandEvent&)
{
    jog.toggle_position_view_c();
    show_position_lights(jog, position_mode_lights_a, position_mode_lights_b);
}

void MainFrame::on_position_view_b_button(wxCommandEvent&)
{
    jog.toggle_position_view_b();
    show_position_lights(jog, position_mode_lights_a, position_mode_lights_b);
}

void MainFrame::on_position_option_button(wxCommandEvent&)
{
    jog.toggle_position_option();
    show_position_lights(jog, position_mode_lights_a, position_mode_lights_b);
}

void MainFrame::on_zero_axis_button(wxCommandEvent& event)
{
    jog.zero_axis(event.GetId());
}

void MainFrame::on_channel_button(wxCommandEvent& event)
{
    jog.channel_pressed(event.GetId());
}

void MainFrame::on_option_toggle(wxCommandEvent& event)
{
    if (dynamic_cast<wxToggleButton*>(event.GetEventObject()) != nullptr)
        jog.option_toggled(event.GetId(), event.GetInt() != 0);
}

void MainFrame::on_store_point_button(wxCommandEvent&)
{
    const std::array<double, 2>& point = jog.store_point();
    stop_jogs_for_dialog();
    show_message_box(wxString::Format(_("Stored point: %g, %g"), point[0], point[1]), stored_point_caption(),
                     STORED_POINT_STYLE, nullptr);
}

void MainFrame::on_return_to_point_button(wxCommandEvent&)
{
    const wxString busy_text = _("The device is busy: the stored point is not approached.");
    jog.return_to_point(device_state_code, busy_text.utf8_string(), [this](const std::array<double, 2>& point) {
        stop_jogs_for_dialog();
        return show_message_box(wxString::Format(_("Move back to the stored point %g, %g?"), point[0], point[1]),
                                stored_point_caption(), RETURN_QUESTION_STYLE, nullptr)
               == wxYES;
    });
}
