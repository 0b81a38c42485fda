#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Speeds and scales of the jog commands; the device decides what a speed unit means.
constexpr double FULL_JOG_SPEED = 10.0;
constexpr double REVERSE_JOG_SPEED = -10.0;
constexpr double SPEED_SLIDER_SCALE = 10.0;  // slider 100 = full speed
constexpr double AXES_FACTOR_SCALE = 10.0;   // the start-up sets the slider to the factor times 10
constexpr int AXES_FACTOR_SLIDER_MAX = 1000;
constexpr int AXES_FACTOR_DECIMALS = 2;

// Modifier bits of a key event; the values are the GUI library's, so its modifiers pass as they are.
constexpr int JOG_MODIFIER_CONTROL = 0x0002;
constexpr int JOG_MODIFIER_SHIFT = 0x0004;

// Key codes of the keyboard jog, in the GUI library's numbering.
constexpr int JOG_KEY_SPACE = 32;
constexpr int JOG_KEY_LEFT = 314;
constexpr int JOG_KEY_UP = 315;
constexpr int JOG_KEY_RIGHT = 316;
constexpr int JOG_KEY_DOWN = 317;
constexpr int JOG_KEY_PAGE_UP = 366;
constexpr int JOG_KEY_PAGE_DOWN = 367;

constexpr int JOG_KEY_PAIRS = 3;      // left/right, up/down, page up/page down: axes 0 to 2
constexpr int JOG_BUTTON_COUNT = 8;   // two per axis, axes 0 to 3

// Which of the device's position readouts the window shows.
enum class PositionKind { PLAIN, B, C };

// What the mouse and keyboard physically hold now; the window asks the toolkit at every poll tick.
struct HeldInputs {
    std::function<bool()> left_button_down;      // jog buttons start on the left button
    std::function<bool(int code)> key_down;      // a key code of the keyboard jog
};

struct AxesFactorText {
    std::string text;     // what the factor field shows now
    int slider_position;  // where the factor slider goes
};

struct ReturnOutcome {
    bool busy_text_sent = false;           // the device was busy: nothing was asked or moved
    bool asked = false;                    // the operator was asked
    std::array<bool, 2> moved = {};        // axes 0 and 1 sent their move
    std::array<bool, 2> skipped = {};      // position unread or axis busy: the axis did not move
};

// Every decision of the jog, move and position commands of the main window. The window forwards
// operator actions (by control id) and shows the state read back here; the device is reached only
// through the forwarding functions, with device index 0. A jog that the operator no longer holds
// is always stopped: by the release, by a lost mouse capture or focus, by a disabled button, when
// the window is deactivated, a dialog or menu opens or another window takes the pointer, and at
// the latest at the next poll tick that finds its mouse button or key no longer down.
class JogController {
public:
    JogController();

    // The step sizes and current index from the device settings (the start-up reads them).
    void set_steps(std::vector<double> step_list, int step_index);

    // Jog buttons (ids JOG_BUTTON_*); other ids are ignored.
    void press(int button);
    void release(int button);
    void mouse_capture_lost(int button);
    void button_disabled(int button);
    // Whether the jog button is enabled now; a held button that is not is released.
    bool update_jog_button(int button, bool device_busy_flag);

    void toggle_jog_mode();
    void next_step();
    void stop_all();

    // Keyboard jog: the switch button, its focus, and the keys while it is on.
    bool toggle_keyboard_jog();  // the new keyboard_jog_active
    void focus_lost();
    void window_deactivated();
    void dialog_opened();
    void menu_opened();
    void pointer_taken();  // another window captured or grabbed the pointer
    // The dead-man rule: stops every held jog whose mouse button or key is no longer down.
    void check_held_inputs(const HeldInputs& inputs);
    bool any_jog_held() const;
    bool key_down(int code, int modifiers);  // true when it stopped all axes (the space key)
    void key_up(int code);

    void jog_speed_slider_moved(int position);
    void second_speed_slider_moved(int position);
    void third_slider_moved(int value);
    std::string axes_factor_slider_moved(int position);  // the factor field's new text
    // No value (and nothing sent) when the text is refused as a number.
    std::optional<AxesFactorText> axes_factor_text_committed(const std::string& text);

    // A value typed into a position field (ids POSITION_ENTRY_*).
    void value_entered(int control, int32_t device_index, double value);
    void toggle_position_view_c();
    void toggle_position_view_b();
    void toggle_position_option();
    void zero_axis(int button);
    void channel_pressed(int button);
    void option_toggled(int toggle, bool value);

    // Reads axes 0 and 1 of the second position kind into the stored point and returns it.
    const std::array<double, 2>& store_point();
    // Moves axes 0 and 1 back to the stored point after confirm(stored point) says yes; while
    // device_state_code is not 0 only busy_text (UTF-8) goes to the device.
    ReturnOutcome return_to_point(int32_t device_state_code, const std::string& busy_text,
                                  const std::function<bool(const std::array<double, 2>&)>& confirm);

    // State the window shows.
    bool continuous_mode() const { return continuous_jog_light; }
    bool keyboard_jog_active() const { return keyboard_jog_on; }
    bool light_enabled(int light) const;  // the jog mode and position kind lights, by id
    PositionKind position_kind() const;
    std::string current_step_text() const;  // empty when there is no current step
    std::optional<double> current_step() const;
    int step_index() const { return current_step_index; }
    const std::vector<double>& steps() const { return step_list; }
    const std::array<double, 2>& stored_point() const { return point; }

private:
    enum class Motion { NONE, STEP, CONTINUOUS };

    Motion start_motion(int axis, bool by_step, bool minus, double speed);
    void stop_keyboard_jogs();
    void stop_button_jogs();
    void send_axes_factor(double factor);

    std::vector<double> step_list;
    int current_step_index = 0;
    bool continuous_jog_light = true;
    bool step_jog_light = false;
    bool keyboard_jog_on = false;
    std::array<Motion, JOG_BUTTON_COUNT> button_motion = {};  // what each held button started
    std::array<bool, JOG_BUTTON_COUNT> button_held = {};
    std::array<bool, JOG_KEY_PAIRS> jog_key_held = {};
    std::array<bool, JOG_KEY_PAIRS> jog_key_by_step = {};
    std::array<int, JOG_KEY_PAIRS> jog_key_code = {};  // the key that started the pair's jog
    std::array<bool, 3> position_mode_lights_a = {};  // 10036, 10037, 10038
    std::array<bool, 2> position_mode_lights_b = {};  // 10065, 10066
    std::array<double, 2> point = {};
    int jog_speed = 100;  // jog_speed_slider starts at 100
};
