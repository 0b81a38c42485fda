#include "app/jog/jog_controller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/text/number_text.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entries.h"

namespace {

constexpr int32_t DEVICE = 0;
constexpr int SETTING_AXES = 6;          // the step and the axes factor go to axes 0 to 5
constexpr int POSITION_OPTION_AXES = 3;  // the position option goes to axes 0 to 2
constexpr int BUSY_BLOCK_SIZE = 32;
constexpr int BUSY_BLOCK_ENABLE_INDEX = 6;
// Device objects whose flags mirror the jog mode.
constexpr int CONTINUOUS_JOG_OBJECT_ID = 1126;
constexpr int STEP_JOG_OBJECT_ID = 1125;

struct JogButton {
    int id;
    int axis;
    bool minus;
};

// A button's row number is also its slot in button_held and button_motion, so the rows must match
// JOG_BUTTON_COUNT. The order within an axis does not matter, as the minus flag gives the
// direction.
const JogButton JOG_BUTTONS[JOG_BUTTON_COUNT] = {
    {ID_JOG_AXIS_0_MINUS, 0, true}, {ID_JOG_AXIS_0_PLUS, 0, false},
    {ID_JOG_AXIS_1_PLUS, 1, false}, {ID_JOG_AXIS_1_MINUS, 1, true},
    {ID_JOG_AXIS_2_PLUS, 2, false}, {ID_JOG_AXIS_2_MINUS, 2, true},
    {ID_JOG_AXIS_3_PLUS, 3, false}, {ID_JOG_AXIS_3_MINUS, 3, true},
};

struct JogKey {
    int id;  // the key code
    int axis;  // also the key pair
    bool minus;
};

// The axis also indexes the jog_key arrays, so it must stay below JOG_KEY_PAIRS. Both keys of a
// pair share one slot, which keeps them from driving the axis in two directions at once.
const JogKey JOG_KEYS[] = {
    {JOG_KEY_LEFT, 0, true},    {JOG_KEY_RIGHT, 0, false},    {JOG_KEY_UP, 1, false},
    {JOG_KEY_DOWN, 1, true},    {JOG_KEY_PAGE_UP, 2, false},  {JOG_KEY_PAGE_DOWN, 2, true},
};

struct IdNumber {
    int id;
    int number;  // the axis, channel or option index of the control
};

const IdNumber POSITION_ENTRIES[] = {
    {ID_POSITION_ENTRY_A_0, 0}, {ID_POSITION_ENTRY_B_0, 0}, {ID_POSITION_ENTRY_C_0, 0},
    {ID_POSITION_ENTRY_A_1, 1}, {ID_POSITION_ENTRY_B_1, 1}, {ID_POSITION_ENTRY_C_1, 1},
    {ID_POSITION_ENTRY_A_2, 2}, {ID_POSITION_ENTRY_B_2, 2}, {ID_POSITION_ENTRY_C_2, 2},
    {ID_POSITION_ENTRY_A_3, 3}, {ID_POSITION_ENTRY_B_3, 3}, {ID_POSITION_ENTRY_C_3, 3},
};

const IdNumber ZERO_BUTTONS[] = {
    {ID_ZERO_BUTTON_A_0, 0}, {ID_ZERO_BUTTON_B_0, 0}, {ID_ZERO_BUTTON_A_1, 1}, {ID_ZERO_BUTTON_B_1, 1},
    {ID_ZERO_BUTTON_A_2, 2}, {ID_ZERO_BUTTON_B_2, 2}, {ID_ZERO_BUTTON_A_3, 3}, {ID_ZERO_BUTTON_B_3, 3},
};

const IdNumber CHANNEL_BUTTONS[] = {
    {ID_CHANNEL_BUTTON_0, 0}, {ID_CHANNEL_BUTTON_1, 1}, {ID_CHANNEL_BUTTON_2, 2}, {ID_CHANNEL_BUTTON_3, 3},
};

const IdNumber OPTION_TOGGLES[] = {
    {ID_OPTION_TOGGLE_0, 0}, {ID_OPTION_TOGGLE_1, 1}, {ID_OPTION_TOGGLE_2, 2}, {ID_OPTION_TOGGLE_3, 3},
};

// Gives the row of the first matching id, or -1 for an id that is not listed; callers must test
// for that before indexing.
template <typename Row, std::size_t N>
int index_of(const Row (&rows)[N], int id)
{
    for (std::size_t index = 0; index < N; ++index)
        if (rows[index].id == id)
            return static_cast<int>(index);
    return -1;
}

template <std::size_t N>
std::optional<int> number_of(const IdNumber (&rows)[N], int id)
{
    const int index = index_of(rows, id);
    return index < 0 ? std::nullopt : std::optional<int>(rows[index].number);
}

// Sets the jog-mode flag of one device object. A failed lookup writes nothing: the handle of an
// earlier lookup must never receive another object's flag.
void set_object_flag(int32_t object_id, bool flag)
{
    uint32_t handle = 0;
    if (device_find_object_by_id(DEVICE, object_id, &handle) == DEVICE_OK && handle != 0)
        device_object_set_flag(handle, flag ? 1 : 0);
}

}  // namespace

JogController::JogController() = default;

// The index is stored unchecked; current_step does the range check at each use.
void JogController::set_steps(std::vector<double> steps, int index)
{
    step_list = std::move(steps);
    current_step_index = index;
}

std::optional<double> JogController::current_step() const
{
    // The settings may leave the index outside a short or empty list.
    if (current_step_index < 0 || static_cast<std::size_t>(current_step_index) >= step_list.size())
        return std::nullopt;
    return step_list[static_cast<std::size_t>(current_step_index)];
}

std::string JogController::current_step_text() const
{
    const std::optional<double> step = current_step();
    return step ? step_text(*step) : std::string();
}

// Starts one motion and tells the caller whether it will need a stop. In step mode the speed is
// ignored and minus gives the sign, so a step of 0.5 becomes -0.5. In continuous mode minus is
// ignored, so the speed must arrive with its sign already set. Without a current step nothing is
// sent and the result is NONE.
JogController::Motion JogController::start_motion(int axis, bool by_step, bool minus, double speed)
{
    if (by_step) {
        const std::optional<double> step = current_step();
        if (!step)
            return Motion::NONE;
        device_move_relative(DEVICE, axis, minus ? -*step : *step);
        return Motion::STEP;
    }
    device_jog_start(DEVICE, axis, speed);
    return Motion::CONTINUOUS;
}

void JogController::press(int button)
{
    const int index = index_of(JOG_BUTTONS, button);
    if (index < 0 || button_held[index])  // a second press must not hide what the first started
        return;
    const JogButton& jog = JOG_BUTTONS[index];
    // The button counts as held even when it made a step or started nothing, so one press gives at
    // most one step until the release.
    button_held[index] = true;
    button_motion[index] = start_motion(jog.axis, !continuous_jog_light, jog.minus,
                                        jog.minus ? REVERSE_JOG_SPEED : FULL_JOG_SPEED);
}

void JogController::release(int button)
{
    // What the press started decides, not the mode now: a continuous jog always gets its stop.
    const int index = index_of(JOG_BUTTONS, button);
    // A repeated release returns here, so several stop reasons may arrive for the same button
    // without sending a second stop.
    if (index < 0 || !button_held[index])
        return;
    if (button_motion[index] == Motion::CONTINUOUS)
        device_jog_stop(DEVICE, JOG_BUTTONS[index].axis);
    button_held[index] = false;
    button_motion[index] = Motion::NONE;
}

void JogController::mouse_capture_lost(int button)
{
    release(button);
}

void JogController::button_disabled(int button)
{
    release(button);
}

bool JogController::update_jog_button(int button, bool device_busy_flag)
{
    const int index = index_of(JOG_BUTTONS, button);
    if (index < 0)
        return false;
    // Zeroed first, so a read that writes nothing leaves the enable entry at 0 and the button is
    // treated as disabled and released.
    int32_t block[BUSY_BLOCK_SIZE] = {};
    device_read_int_block(DEVICE, JOG_BUTTONS[index].axis, block);
    const bool enabled = device_busy_flag && block[BUSY_BLOCK_ENABLE_INDEX] != 0;
    if (!enabled)
        button_disabled(button);
    return enabled;
}

void JogController::stop_button_jogs()
{
    for (const JogButton& jog : JOG_BUTTONS)
        release(jog.id);
}

// Flips the two lights as opposites and passes the new mode to the device. Jogs already running
// are left alone; each one ends by the mode it was started in.
void JogController::toggle_jog_mode()
{
    continuous_jog_light = !continuous_jog_light;
    step_jog_light = !continuous_jog_light;
    set_object_flag(CONTINUOUS_JOG_OBJECT_ID, continuous_jog_light);
    set_object_flag(STEP_JOG_OBJECT_ID, step_jog_light);
    for (int axis = 0; axis < SETTING_AXES; ++axis)
        device_e185_iii(DEVICE, axis, step_jog_light ? 1 : 0);
}

void JogController::next_step()
{
    const int next = current_step_index + 1;
    // Wraps to the start: with three steps, index 2 gives next = 3 and so 0. A negative next or an
    // empty list also gives 0.
    current_step_index = next < 0 || static_cast<std::size_t>(next) >= step_list.size() ? 0 : next;
    const std::optional<double> step = current_step();
    if (!step)
        return;  // an empty list has no step to send
    for (int axis = 0; axis < SETTING_AXES; ++axis)
        device_e182_iid(DEVICE, axis, *step);
}

void JogController::stop_all()
{
    // The held flags stay set, so a button or key still down starts nothing new until it is let
    // go, and a continuous one still sends its own stop then.
    device_stop_all(DEVICE);
}

bool JogController::toggle_keyboard_jog()
{
    keyboard_jog_on = !keyboard_jog_on;  // a key still held is stopped by its key-up
    return keyboard_jog_on;
}

// Goes through both keys of each pair; the first key_up clears the pair, so the second finds
// nothing held and sends no second stop.
void JogController::stop_keyboard_jogs()
{
    for (const JogKey& key : JOG_KEYS)
        key_up(key.id);
}

void JogController::focus_lost()
{
    // Unlike window_deactivated, this also turns the switch off, so later key presses are ignored
    // until toggle_keyboard_jog turns it on again.
    keyboard_jog_on = false;
    stop_keyboard_jogs();
}

void JogController::window_deactivated()
{
    // No key-up or mouse-up reaches a window that is not active any more.
    stop_keyboard_jogs();
    stop_button_jogs();
}

void JogController::dialog_opened()
{
    window_deactivated();
}

void JogController::menu_opened()
{
    // The menu takes the pointer and keyboard grab: the release would go to the menu.
    window_deactivated();
}

void JogController::pointer_taken()
{
    window_deactivated();
}

// Counts held inputs, not running motions: a button that made a single step still counts until it
// is released.
bool JogController::any_jog_held() const
{
    const auto held = [](bool flag) { return flag; };
    return std::any_of(button_held.begin(), button_held.end(), held)
           || std::any_of(jog_key_held.begin(), jog_key_held.end(), held);
}

void JogController::check_held_inputs(const HeldInputs& inputs)
{
    if (!any_jog_held())
        return;  // the quiet tick asks the toolkit nothing
    // One left-button state covers all jog buttons, so when it is up every held one is released.
    if (!inputs.left_button_down())
        stop_button_jogs();
    for (int pair = 0; pair < JOG_KEY_PAIRS; ++pair) {
        const std::size_t slot = static_cast<std::size_t>(pair);
        // Asks about the key that started the jog, not the pair: with left recorded, a pressed
        // right key does not keep axis 0 moving.
        if (jog_key_held[slot] && !inputs.key_down(jog_key_code[slot]))
            key_up(jog_key_code[slot]);
    }
}

bool JogController::key_down(int code, int modifiers)
{
    if (!keyboard_jog_on)
        return false;
    if (code == JOG_KEY_SPACE) {
        device_stop_all(DEVICE);
        return true;
    }
    const int index = index_of(JOG_KEYS, code);
    if (index < 0)
        return false;
    const JogKey& key = JOG_KEYS[index];
    if (jog_key_held[key.axis])
        return false;  // auto-repeat, or the other key of the pair
    const double speed = (modifiers & JOG_MODIFIER_SHIFT) != 0 ? FULL_JOG_SPEED : jog_speed / SPEED_SLIDER_SCALE;
    const bool by_step = (modifiers & JOG_MODIFIER_CONTROL) != 0 || !continuous_jog_light;
    jog_key_held[key.axis] = true;
    jog_key_code[key.axis] = code;
    jog_key_by_step[key.axis] =
        start_motion(key.axis, by_step, key.minus, key.minus ? -speed : speed) != Motion::CONTINUOUS;
    return false;
}

void JogController::key_up(int code)
{
    const int index = index_of(JOG_KEYS, code);
    if (index < 0)
        return;
    // The slot belongs to the pair, so with left and right both down, letting go of either one
    // stops axis 0.
    const int pair = JOG_KEYS[index].axis;
    if (jog_key_held[pair] && !jog_key_by_step[pair])
        device_jog_stop(DEVICE, pair);
    jog_key_held[pair] = false;
    jog_key_by_step[pair] = false;
}

void JogController::jog_speed_slider_moved(int position)
{
    // Kept unscaled for the next key_down, which divides it by SPEED_SLIDER_SCALE; the device call
    // below gets the raw position.
    jog_speed = position;
    device_e134_id(DEVICE, position);
}

void JogController::second_speed_slider_moved(int position)
{
    device_e125_id(DEVICE, position);
}

void JogController::third_slider_moved(int value)
{
    device_e344_id(DEVICE, value / SPEED_SLIDER_SCALE);
}

void JogController::send_axes_factor(double factor)
{
    for (int axis = 0; axis < SETTING_AXES; ++axis)
        device_e183_iid(DEVICE, axis, factor);
}

std::string JogController::axes_factor_slider_moved(int position)
{
    // Position 125 gives 12.5, sent to the axes and returned as "12.50".
    const double factor = position / AXES_FACTOR_SCALE;
    send_axes_factor(factor);
    return format_fixed(factor, AXES_FACTOR_DECIMALS);
}

std::optional<AxesFactorText> JogController::axes_factor_text_committed(const std::string& text)
{
    double typed = 0;
    if (!parse_number(text, typed))
        return std::nullopt;
    // The device gets the factor as the field shows it after the reformat.
    const std::string shown = format_fixed(typed, AXES_FACTOR_DECIMALS);
    double factor = typed;
    parse_number(shown, factor);
    send_axes_factor(factor);
    const double position = std::clamp(std::trunc(factor * AXES_FACTOR_SCALE), 0.0,
                                       static_cast<double>(AXES_FACTOR_SLIDER_MAX));
    return AxesFactorText{shown, static_cast<int>(position)};
}

void JogController::value_entered(int control, int32_t device_index, double value)
{
    // A control that is not in the table falls back to axis 0, while zero_axis and channel_pressed
    // ignore unknown ids.
    const int axis = number_of(POSITION_ENTRIES, control).value_or(0);
    if (position_mode_lights_a[1])
        device_set_position_b(device_index, axis, value);
    else
        device_set_position(device_index, axis, value);
}

// Switching view C first clears view B, and toggle_position_view_b does the reverse, so the two
// are never on together. Pressing the active one again leaves both off, which position_kind
// reports as PLAIN. Each a light and its b twin must change together, since light_enabled reads
// them separately.
void JogController::toggle_position_view_c()
{
    position_mode_lights_a[1] = false;
    position_mode_lights_b[1] = false;
    position_mode_lights_a[0] = !position_mode_lights_a[0];
    position_mode_lights_b[0] = position_mode_lights_a[0];
}

void JogController::toggle_position_view_b()
{
    position_mode_lights_a[0] = false;
    position_mode_lights_b[0] = false;
    position_mode_lights_b[1] = !position_mode_lights_b[1];
    position_mode_lights_a[1] = position_mode_lights_b[1];
}

void JogController::toggle_position_option()
{
    // Independent of views B and C: neither view toggle changes this light, and it does not affect
    // position_kind.
    position_mode_lights_a[2] = !position_mode_lights_a[2];
    for (int axis = 0; axis < POSITION_OPTION_AXES; ++axis)
        device_e315_iib(DEVICE, axis, position_mode_lights_a[2] ? 1 : 0);
}

PositionKind JogController::position_kind() const
{
    if (position_mode_lights_a[0])
        return PositionKind::C;
    return position_mode_lights_a[1] ? PositionKind::B : PositionKind::PLAIN;
}

bool JogController::light_enabled(int light) const
{
    switch (light) {
    case ID_CONTINUOUS_JOG_LIGHT: return continuous_jog_light;
    case ID_STEP_JOG_LIGHT: return step_jog_light;
    case ID_POSITION_LIGHT_C: return position_mode_lights_a[0];
    case ID_POSITION_LIGHT_B: return position_mode_lights_a[1];
    case ID_POSITION_OPTION_LIGHT: return position_mode_lights_a[2];
    case ID_POSITION_LIGHT_C_TWIN: return position_mode_lights_b[0];
    case ID_POSITION_LIGHT_B_TWIN: return position_mode_lights_b[1];
    default: return false;
    }
}

void JogController::zero_axis(int button)
{
    // Redefines the axis position as 0 through the plain setter, whichever view is on; no move is
    // sent.
    if (const std::optional<int> axis = number_of(ZERO_BUTTONS, button))
        device_set_position(DEVICE, *axis, 0.0);
}

void JogController::channel_pressed(int button)
{
    if (const std::optional<int> channel = number_of(CHANNEL_BUTTONS, button))
        device_e022_ii(DEVICE, *channel);
}

void JogController::option_toggled(int toggle, bool value)
{
    device_e122_iib(DEVICE, number_of(OPTION_TOGGLES, toggle).value_or(0), value ? 1 : 0);
}

const std::array<double, 2>& JogController::store_point()
{
    // A read that fails without writing leaves the axis's earlier value.
    for (int axis = 0; axis < 2; ++axis)
        device_get_position_b(DEVICE, axis, &point[static_cast<std::size_t>(axis)]);
    return point;
}

// Tries each axis by itself, so one that is skipped does not hold back the other, and the outcome
// tells them apart. Until store_point has run, the target is 0 on both axes.
ReturnOutcome JogController::return_to_point(int32_t device_state_code, const std::string& busy_text,
                                             const std::function<bool(const std::array<double, 2>&)>& confirm)
{
    ReturnOutcome outcome;
    if (device_state_code != 0) {
        device_e127_is(DEVICE, busy_text.c_str());
        outcome.busy_text_sent = true;
        return outcome;
    }
    outcome.asked = true;
    // The positions are read only after this answer, so the distance fits where the axis stands
    // when the move is sent.
    if (!confirm(point))
        return outcome;
    for (int axis = 0; axis < 2; ++axis) {
        const std::size_t slot = static_cast<std::size_t>(axis);
        // Move only by a distance from a position really read, and never into a running motion.
        double current = 0;
        // Starts as busy, so a call that reports success without writing the flag still skips the
        // axis.
        int32_t busy = 1;
        if (device_get_position_b(DEVICE, axis, &current) != DEVICE_OK
            || device_get_axis_busy(DEVICE, axis, &busy) != DEVICE_OK || busy != 0) {
            outcome.skipped[slot] = true;
            continue;
        }
        // A relative move needs the difference: stored 10 and current 12.5 send -2.5.
        device_move_relative(DEVICE, axis, point[slot] - current);
        outcome.moved[slot] = true;
    }
    return outcome;
}
