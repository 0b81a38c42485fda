/*
 * Applies operator actions to a JogController and compares the device calls they cause, with order
 * and arguments, to the lists in a table. Actions are stored functions that run later on a fresh
 * controller; the simulator logs the calls, and the log is turned into text for the comparison.
 * Log and preset answers are shared by all cases, so start() resets them before each one. The
 * tests after the table check what the controller reports itself: lights, texts, the rounded axes
 * factor and the outcome of a return to the stored point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/jog/jog_controller.h"
#include "ui/toolkit/main_window_ids.h"
#include "device/device_entry_table.h"
#include "simulator/sim_control.h"
#include "tests/support/sim_workspace.h"

namespace {

using Action = std::function<void(JogController&)>;

// The helpers copy their arguments into the function they return, because the table is built
// before any controller exists and the actions run much later. Buttons jog at speed 10 whatever
// the slider says; in step mode a press sends one relative move instead.
Action press(int button) { return [=](JogController& jog) { jog.press(button); }; }
// A release ends what its press began, whatever the mode is by then: a continuous jog is stopped
// even after a switch to steps, and a step press gets no stop call even after a switch back.
Action release(int button) { return [=](JogController& jog) { jog.release(button); }; }
// Several calls with one code and no key_up() between them stand for keyboard auto-repeat, which
// must start one jog or one step only.
Action key(int code, int modifiers = 0) { return [=](JogController& jog) { jog.key_down(code, modifiers); }; }
// Takes no modifiers: a release is matched by its key code alone, so it works the same if Shift or
// Control was let go earlier.
Action key_up(int code) { return [=](JogController& jog) { jog.key_up(code); }; }
// The index is passed on as given, so cases can start outside the list. With {0.25} and index 7 a
// press moves nothing until the next step brings the index back to 0; with {0.25, 4} and -3 the
// next step also lands on 0.
Action steps(std::vector<double> list, int index)
{
    return [=](JogController& jog) { jog.set_steps(list, index); };
}
// The middle argument is 0 in every case, so the axis 1 sent for ID_POSITION_ENTRY_A_1 can only
// come from the control id. The unknown id 4711 ends up on axis 0.
Action enter(int control, double value) { return [=](JogController& jog) { jog.value_entered(control, 0, value); }; }
// The position counts tenths of the keyboard's jog speed: 25 makes an arrow key jog at 2.5, while
// device_e134_id gets the plain 25.
Action jog_speed(int position) { return [=](JogController& jog) { jog.jog_speed_slider_moved(position); }; }
// The update can itself call the device: for a held button it reads device_read_int_block and, if
// the button is found disabled, stops the jog. The release that follows must then send nothing.
Action update_ui(int button, bool busy) { return [=](JogController& jog) { jog.update_jog_button(button, busy); }; }
// One poll tick's look at the physical state: is the left mouse button down, which keys are.
Action held(bool left_button, std::vector<int> keys = {})
{
    // The controller is handed two questions, not two answers, so it decides what to ask. For a
    // held button only the mouse state matters, and for a key only the code that started the jog:
    // with 314 held as the starter, a tick that sees just 316 down stops the axis.
    return [=](JogController& jog) {
        jog.check_held_inputs({[=] { return left_button; },
                               [=](int code) { return std::find(keys.begin(), keys.end(), code) != keys.end(); }});
    };
}
// A tick in which asking either question is a failure. Placed after a stop, it proves that the
// controller has forgotten the jog and does not merely avoid a second stop call.
const Action NOTHING_HELD = [](JogController& jog) {
    jog.check_held_inputs({[] {
                               ADD_FAILURE() << "asked with no jog held";
                               return false;
                           },
                           [](int) {
                               ADD_FAILURE() << "asked with no jog held";
                               return false;
                           }});
};
// Both this and KEYBOARD are toggles. A case starts in continuous mode with keyboard jogging off,
// so one MODE means steps and a second one means continuous again. Each MODE also sends calls of
// its own, which is why MARK often follows it.
const Action MODE = [](JogController& jog) { jog.toggle_jog_mode(); };
// Switching off does not stop a key that is still held; its release does that. Losing the focus is
// stricter: it stops the keyboard's jogs at once and switches jogging off as well.
const Action KEYBOARD = [](JogController& jog) { jog.toggle_keyboard_jog(); };
const Action NEXT_STEP = [](JogController& jog) { jog.next_step(); };
const Action VIEW_B = [](JogController& jog) { jog.toggle_position_view_b(); };
const Action VIEW_C = [](JogController& jog) { jog.toggle_position_view_c(); };
// Clears the log but keeps the presets: in the case of the failed lookup, the lookups after the
// mark still fail.
const Action MARK = [](JogController&) { sim_clear_calls(); };  // only calls after it are checked

// Shift replaces the slider's speed by 10, and Control makes a single step even in continuous
// mode. With both held the step wins: key(366, SHIFT | CTRL) sends device_move_relative(0, 2,
// 0.5).
constexpr int SHIFT = JOG_MODIFIER_SHIFT;
constexpr int CTRL = JOG_MODIFIER_CONTROL;

// One row of the table. The expected calls are compared as a whole list, so a missing, extra or
// reordered call fails the case, and an empty list demands silence from the device.
struct SequenceCase {
    const char* name;
    // May be null. Runs after start(), whose resets would otherwise wipe what it sets.
    std::function<void()> presets;
    std::vector<Action> actions;
    std::vector<std::string> calls;  // after the last MARK
};

// Steps 0.5, 1, 2 at index 0, continuous mode, jog speed slider at 40 (speed 4) unless changed.
const std::vector<SequenceCase> SEQUENCES = {
    // Buttons.
    {"every button jogs its axis and its release stops it", nullptr,
     {press(ID_JOG_AXIS_0_MINUS), release(ID_JOG_AXIS_0_MINUS), press(ID_JOG_AXIS_0_PLUS), release(ID_JOG_AXIS_0_PLUS),
      press(ID_JOG_AXIS_1_PLUS), release(ID_JOG_AXIS_1_PLUS),
      press(ID_JOG_AXIS_1_MINUS), release(ID_JOG_AXIS_1_MINUS), press(ID_JOG_AXIS_2_PLUS), release(ID_JOG_AXIS_2_PLUS),
      press(ID_JOG_AXIS_2_MINUS), release(ID_JOG_AXIS_2_MINUS),
      press(ID_JOG_AXIS_3_PLUS), release(ID_JOG_AXIS_3_PLUS), press(ID_JOG_AXIS_3_MINUS), release(ID_JOG_AXIS_3_MINUS)},
     {"device_jog_start(0, 0, -10)", "device_jog_stop(0, 0)", "device_jog_start(0, 0, 10)", "device_jog_stop(0, 0)",
      "device_jog_start(0, 1, 10)", "device_jog_stop(0, 1)", "device_jog_start(0, 1, -10)", "device_jog_stop(0, 1)",
      "device_jog_start(0, 2, 10)", "device_jog_stop(0, 2)", "device_jog_start(0, 2, -10)", "device_jog_stop(0, 2)",
      "device_jog_start(0, 3, 10)", "device_jog_stop(0, 3)", "device_jog_start(0, 3, -10)", "device_jog_stop(0, 3)"}},
    {"step mode: a minus press steps back, its release sends nothing", nullptr,
     {MODE, MARK, press(ID_JOG_AXIS_0_MINUS), release(ID_JOG_AXIS_0_MINUS), press(ID_JOG_AXIS_3_PLUS),
      release(ID_JOG_AXIS_3_PLUS)},
     {"device_move_relative(0, 0, -0.5)", "device_move_relative(0, 3, 0.5)"}},
    {"mode switched to steps while held: the release still stops the jog", nullptr,
     {press(ID_JOG_AXIS_1_PLUS), MODE, MARK, release(ID_JOG_AXIS_1_PLUS)}, {"device_jog_stop(0, 1)"}},
    {"mode switched to continuous while a step is held: the release stops nothing", nullptr,
     {MODE, press(ID_JOG_AXIS_1_PLUS), MODE, MARK, release(ID_JOG_AXIS_1_PLUS)}, {}},
    {"a second press of a held button starts nothing", nullptr,
     {press(ID_JOG_AXIS_0_PLUS), MODE, press(ID_JOG_AXIS_0_PLUS), release(ID_JOG_AXIS_0_PLUS),
      release(ID_JOG_AXIS_0_PLUS)},
     {"device_jog_start(0, 0, 10)", "device_find_object_by_id(0, 1126)", "device_object_set_flag(513, 0)",
      "device_find_object_by_id(0, 1125)", "device_object_set_flag(514, 1)", "device_e185_iii(0, 0, 1)", "device_e185_iii(0, 1, 1)", "device_e185_iii(0, 2, 1)", "device_e185_iii(0, 3, 1)",
      "device_e185_iii(0, 4, 1)", "device_e185_iii(0, 5, 1)", "device_jog_stop(0, 0)"}},
    {"a release without a press, and unknown ids, send nothing", nullptr,
     {release(ID_JOG_AXIS_0_PLUS), press(ID_OPTION_TOGGLE_0), release(ID_OPTION_TOGGLE_0), press(4711)}, {}},
    {"lost mouse capture stops the held button once", nullptr,
     {press(ID_JOG_AXIS_2_PLUS), [](JogController& jog) { jog.mouse_capture_lost(ID_JOG_AXIS_2_PLUS); },
      release(ID_JOG_AXIS_2_PLUS)},
     {"device_jog_start(0, 2, 10)", "device_jog_stop(0, 2)"}},
    {"a held button that becomes disabled is stopped", nullptr,
     {press(ID_JOG_AXIS_3_MINUS), update_ui(ID_JOG_AXIS_3_MINUS, false), release(ID_JOG_AXIS_3_MINUS)},
     {"device_jog_start(0, 3, -10)", "device_read_int_block(0, 3)", "device_jog_stop(0, 3)"}},
    {"a held button is stopped when the window is deactivated", nullptr,
     {press(ID_JOG_AXIS_1_MINUS), [](JogController& jog) { jog.window_deactivated(); }, release(ID_JOG_AXIS_1_MINUS)},
     {"device_jog_start(0, 1, -10)", "device_jog_stop(0, 1)"}},
    {"cause gone while held: a button whose mouse button is up stops at the tick, once", nullptr,
     {press(ID_JOG_AXIS_0_PLUS), held(true), held(false), held(false), release(ID_JOG_AXIS_0_PLUS), NOTHING_HELD},
     {"device_jog_start(0, 0, 10)", "device_jog_stop(0, 0)"}},
    {"cause gone while held: a step press is forgotten without a stop, the next press steps", nullptr,
     {MODE, MARK, press(ID_JOG_AXIS_1_PLUS), held(false), press(ID_JOG_AXIS_1_PLUS), release(ID_JOG_AXIS_1_PLUS)},
     {"device_move_relative(0, 1, 0.5)", "device_move_relative(0, 1, 0.5)"}},
    {"a menu opening or another window taking the pointer stops held buttons and keys", nullptr,
     {press(ID_JOG_AXIS_2_PLUS), KEYBOARD, key(316), [](JogController& jog) { jog.menu_opened(); },
      release(ID_JOG_AXIS_2_PLUS), key_up(316),
      press(ID_JOG_AXIS_1_MINUS), [](JogController& jog) { jog.pointer_taken(); }, release(ID_JOG_AXIS_1_MINUS)},
     {"device_jog_start(0, 2, 10)", "device_jog_start(0, 0, 4)", "device_jog_stop(0, 0)", "device_jog_stop(0, 2)",
      "device_jog_start(0, 1, -10)", "device_jog_stop(0, 1)"}},
    {"stop all goes out on the press", nullptr,
     {[](JogController& jog) { jog.stop_all(); }}, {"device_stop_all(0)"}},

    // Keyboard.
    {"keys do nothing while keyboard jogging is off", nullptr,
     {key(314), key_up(314), key(32), key(316, SHIFT)}, {}},
    {"auto-repeat starts one jog, the release stops it", nullptr,
     {KEYBOARD, key(314), key(314), key(314), key_up(314)},
     {"device_jog_start(0, 0, -4)", "device_jog_stop(0, 0)"}},
    {"the other key of a held pair starts nothing, its release stops the pair", nullptr,
     {KEYBOARD, key(314), key(316), key_up(316), key_up(314)},
     {"device_jog_start(0, 0, -4)", "device_jog_stop(0, 0)"}},
    {"keys map to axes and directions", nullptr,
     {KEYBOARD, key(315), key_up(315), key(317), key_up(317), key(366), key_up(366), key(367), key_up(367),
      key(65), key_up(65)},
     {"device_jog_start(0, 1, 4)", "device_jog_stop(0, 1)", "device_jog_start(0, 1, -4)", "device_jog_stop(0, 1)",
      "device_jog_start(0, 2, 4)", "device_jog_stop(0, 2)", "device_jog_start(0, 2, -4)", "device_jog_stop(0, 2)"}},
    {"shift jogs at full speed, control steps even in continuous mode", nullptr,
     {KEYBOARD, key(316, SHIFT), key_up(316), key(317, CTRL), key_up(317), key(366, SHIFT | CTRL), key_up(366)},
     {"device_jog_start(0, 0, 10)", "device_jog_stop(0, 0)", "device_move_relative(0, 1, -0.5)",
      "device_move_relative(0, 2, 0.5)"}},
    {"step mode keys step and their release sends nothing", nullptr,
     {MODE, KEYBOARD, MARK, key(367), key(367), key_up(367)}, {"device_move_relative(0, 2, -0.5)"}},
    {"the slider sets the keyboard speed", nullptr,
     {jog_speed(25), KEYBOARD, key(316), key_up(316)},
     {"device_e134_id(0, 25)", "device_jog_start(0, 0, 2.5)", "device_jog_stop(0, 0)"}},
    {"space stops all only while keyboard jogging is on", nullptr,
     {key(32), KEYBOARD, key(32), KEYBOARD, key(32)}, {"device_stop_all(0)"}},
    {"a key held when jogging is switched off is still stopped by its release", nullptr,
     {KEYBOARD, key(314), KEYBOARD, key_up(314), key(314)}, {"device_jog_start(0, 0, -4)", "device_jog_stop(0, 0)"}},
    {"mode switched while a key is held: the release stops the jog", nullptr,
     {KEYBOARD, key(315), MODE, MARK, key_up(315)}, {"device_jog_stop(0, 1)"}},
    {"cause gone while held: the key that started the pair decides, not the other key of the pair", nullptr,
     {KEYBOARD, key(314), held(false, {314}), held(false, {316}), key_up(314), key(315), held(true, {}), NOTHING_HELD},
     {"device_jog_start(0, 0, -4)", "device_jog_stop(0, 0)", "device_jog_start(0, 1, 4)", "device_jog_stop(0, 1)"}},
    {"focus loss stops the keyboard's jogs, forgets the keys and switches jogging off", nullptr,
     {KEYBOARD, key(314), key(315, CTRL), key(366), [](JogController& jog) { jog.focus_lost(); }, key_up(314),
      key_up(315), key_up(366), key(317)},
     {"device_jog_start(0, 0, -4)", "device_move_relative(0, 1, 0.5)", "device_jog_start(0, 2, 4)",
      "device_jog_stop(0, 0)", "device_jog_stop(0, 2)"}},
    {"an opened dialog stops the keyboard's jogs and a new key starts again", nullptr,
     {KEYBOARD, key(316), [](JogController& jog) { jog.dialog_opened(); }, key(316), key_up(316)},
     {"device_jog_start(0, 0, 4)", "device_jog_stop(0, 0)", "device_jog_start(0, 0, 4)", "device_jog_stop(0, 0)"}},

    // Steps.
    {"next step wraps from the last entry to the first", nullptr,
     {steps({0.5, 1, 2}, 2), NEXT_STEP, MODE, MARK, press(ID_JOG_AXIS_0_PLUS)},
     {"device_move_relative(0, 0, 0.5)"}},
    {"next step sends the new step to six axes", nullptr,
     {NEXT_STEP},
     {"device_e182_iid(0, 0, 1)", "device_e182_iid(0, 1, 1)", "device_e182_iid(0, 2, 1)", "device_e182_iid(0, 3, 1)",
      "device_e182_iid(0, 4, 1)", "device_e182_iid(0, 5, 1)"}},
    {"an empty step list sends no step from buttons, keys or next step", nullptr,
     {steps({}, 0), MODE, KEYBOARD, MARK, press(ID_JOG_AXIS_0_MINUS), release(ID_JOG_AXIS_0_MINUS), key(314),
      key_up(314), key(315, CTRL),
      NEXT_STEP},
     {}},
    {"an index beyond a short list steps nothing until next step brings it back", nullptr,
     {steps({0.25}, 7), MODE, MARK, press(ID_JOG_AXIS_0_PLUS), release(ID_JOG_AXIS_0_PLUS), NEXT_STEP,
      press(ID_JOG_AXIS_0_PLUS)},
     {"device_e182_iid(0, 0, 0.25)", "device_e182_iid(0, 1, 0.25)", "device_e182_iid(0, 2, 0.25)",
      "device_e182_iid(0, 3, 0.25)", "device_e182_iid(0, 4, 0.25)", "device_e182_iid(0, 5, 0.25)",
      "device_move_relative(0, 0, 0.25)"}},
    {"a negative index is brought back to the first entry", nullptr,
     {steps({0.25, 4}, -3), MODE, NEXT_STEP, MARK, press(ID_JOG_AXIS_0_MINUS)}, {"device_move_relative(0, 0, -0.25)"}},

    // Jog mode objects.
    {"the mode goes to both objects and six axes", [] { sim_preset_output_int(ENTRY_device_find_object_by_id, 0, 77); },
     {MODE, MODE},
     {"device_find_object_by_id(0, 1126)", "device_object_set_flag(77, 0)", "device_find_object_by_id(0, 1125)",
      "device_object_set_flag(77, 1)", "device_e185_iii(0, 0, 1)", "device_e185_iii(0, 1, 1)",
      "device_e185_iii(0, 2, 1)", "device_e185_iii(0, 3, 1)", "device_e185_iii(0, 4, 1)", "device_e185_iii(0, 5, 1)",
      "device_find_object_by_id(0, 1126)", "device_object_set_flag(77, 1)", "device_find_object_by_id(0, 1125)",
      "device_object_set_flag(77, 0)", "device_e185_iii(0, 0, 0)", "device_e185_iii(0, 1, 0)",
      "device_e185_iii(0, 2, 0)", "device_e185_iii(0, 3, 0)", "device_e185_iii(0, 4, 0)", "device_e185_iii(0, 5, 0)"}},
    {"a failed lookup writes no flag, whatever handle it left",
     [] {
         // Both presets are needed: the lookup leaves handle 77 behind and still reports failure,
         // so only a controller that checks the status sends no device_object_set_flag(77, ...).
         // The six axis calls do not depend on the lookup and still go out.
         sim_preset_output_int(ENTRY_device_find_object_by_id, 0, 77);
         sim_preset_status(ENTRY_device_find_object_by_id, -1);
     },
     {MODE, MARK, MODE},
     {"device_find_object_by_id(0, 1126)", "device_find_object_by_id(0, 1125)", "device_e185_iii(0, 0, 0)",
      "device_e185_iii(0, 1, 0)", "device_e185_iii(0, 2, 0)", "device_e185_iii(0, 3, 0)",
      "device_e185_iii(0, 4, 0)", "device_e185_iii(0, 5, 0)"}},

    // Positions.
    {"typed values go to the second kind only while its light is on", nullptr,
     {enter(ID_POSITION_ENTRY_A_1, 1.5), VIEW_B, enter(ID_POSITION_ENTRY_B_3, 2), enter(ID_POSITION_ENTRY_C_2, -3),
      VIEW_B, enter(ID_POSITION_ENTRY_C_0, 4), VIEW_C, enter(ID_POSITION_ENTRY_B_1, 5),
      enter(4711, 6)},
     {"device_set_position(0, 1, 1.5)", "device_set_position_b(0, 3, 2)", "device_set_position_b(0, 2, -3)",
      "device_set_position(0, 0, 4)", "device_set_position(0, 1, 5)", "device_set_position(0, 0, 6)"}},
    {"zero always sets the plain position", nullptr,
     {VIEW_B, [](JogController& jog) {
          // Nine ids give eight calls: the A and B buttons of one number zero the same axis, and
          // 4711 is ignored. The B view is on, yet the calls stay device_set_position. The int{}
          // casts give the braced list a single element type, which the loop needs.
          for (int button : {int{ID_ZERO_BUTTON_A_0}, int{ID_ZERO_BUTTON_B_0}, int{ID_ZERO_BUTTON_A_1},
                             int{ID_ZERO_BUTTON_B_1}, int{ID_ZERO_BUTTON_A_2}, int{ID_ZERO_BUTTON_B_2},
                             int{ID_ZERO_BUTTON_A_3}, int{ID_ZERO_BUTTON_B_3}, 4711})
              jog.zero_axis(button);
      }},
     {"device_set_position(0, 0, 0)", "device_set_position(0, 0, 0)", "device_set_position(0, 1, 0)",
      "device_set_position(0, 1, 0)", "device_set_position(0, 2, 0)", "device_set_position(0, 2, 0)",
      "device_set_position(0, 3, 0)", "device_set_position(0, 3, 0)"}},
    {"channel, option toggle and position option commands", nullptr,
     {[](JogController& jog) {
          // The unknown id sends nothing here, so four calls come from five presses.
          for (int button : {int{ID_CHANNEL_BUTTON_0}, int{ID_CHANNEL_BUTTON_1}, int{ID_CHANNEL_BUTTON_2},
                             int{ID_CHANNEL_BUTTON_3}, 4711})
              jog.channel_pressed(button);
          jog.option_toggled(ID_OPTION_TOGGLE_1, true);
          jog.option_toggled(ID_OPTION_TOGGLE_3, false);
          // An option id that is not known counts as option 0, unlike the unknown channel above:
          // this sends device_e122_iib(0, 0, 1).
          jog.option_toggled(4711, true);
          // One toggle sends the new state three times, for the indexes 0 to 2.
          jog.toggle_position_option();
      }},
     {"device_e022_ii(0, 0)", "device_e022_ii(0, 1)", "device_e022_ii(0, 2)", "device_e022_ii(0, 3)",
      "device_e122_iib(0, 1, 1)", "device_e122_iib(0, 3, 0)", "device_e122_iib(0, 0, 1)", "device_e315_iib(0, 0, 1)",
      "device_e315_iib(0, 1, 1)", "device_e315_iib(0, 2, 1)"}},
    {"speed sliders", nullptr,
     {[](JogController& jog) {
          // The two sliders scale differently: this one sends its position unchanged, while the
          // third sends a tenth of it, 25 for 250.
          jog.second_speed_slider_moved(150);
          jog.third_slider_moved(250);
      }},
     {"device_e125_id(0, 150)", "device_e344_id(0, 25)"}},

    // Stored point: stored at (2.5, 2.5), current position 1, axes idle unless preset.
    {"return asks and moves both axes by the distance to the point", nullptr,
     {[](JogController& jog) { jog.return_to_point(0, "busy", [](const auto&) { return true; }); }},
     {"device_get_position_b(0, 0)", "device_get_axis_busy(0, 0)", "device_move_relative(0, 0, 1.5)",
      "device_get_position_b(0, 1)", "device_get_axis_busy(0, 1)", "device_move_relative(0, 1, 1.5)"}},
    {"return while the device is busy sends only the busy text", nullptr,
     {[](JogController& jog) {
          // A first argument other than 0 marks the device as busy. The text then goes out in
          // place of the question, so the callback must not run; it returns a value only because
          // its type demands one.
          jog.return_to_point(3, "busy now", [](const auto&) {
              ADD_FAILURE() << "asked while busy";
              return true;
          });
      }},
     {"device_e127_is(0, \"busy now\")"}},
    {"return declined moves nothing", nullptr,
     {[](JogController& jog) { jog.return_to_point(0, "busy", [](const auto&) { return false; }); }}, {}},
    {"return never moves by an unread position", [] { sim_preset_status(ENTRY_device_get_position_b, -1); },
     {[](JogController& jog) { jog.return_to_point(0, "busy", [](const auto&) { return true; }); }},
     {"device_get_position_b(0, 0)", "device_get_position_b(0, 1)"}},
    {"return never moves a busy axis", [] { sim_preset_output_int(ENTRY_device_get_axis_busy, 0, 1); },
     {[](JogController& jog) { jog.return_to_point(0, "busy", [](const auto&) { return true; }); }},
     {"device_get_position_b(0, 0)", "device_get_axis_busy(0, 0)", "device_get_position_b(0, 1)",
      "device_get_axis_busy(0, 1)"}},
    {"return never moves an axis whose busy state is unknown", [] { sim_preset_status(ENTRY_device_get_axis_busy, -13);
     },
     {[](JogController& jog) { jog.return_to_point(0, "busy", [](const auto&) { return true; }); }},
     {"device_get_position_b(0, 0)", "device_get_axis_busy(0, 0)", "device_get_position_b(0, 1)",
      "device_get_axis_busy(0, 1)"}},
};

// Writes a logged call the way the table spells it, for example device_move_relative(0, 0, -0.5).
// The call number is used directly as an index into DEVICE_ENTRY_ROWS, so the rows have to stay in
// the order of the numbers.
std::string call_text(const SimCall& call)
{
    std::string text = DEVICE_ENTRY_ROWS[call.number].name;
    text += '(';
    for (std::size_t index = 0; index < call.inputs.size(); ++index) {
        if (index > 0)
            text += ", ";
        const SimValue& value = call.inputs[index];
        if (const int64_t* integer = std::get_if<int64_t>(&value)) {
            text += std::to_string(*integer);
        } else if (const double* number = std::get_if<double>(&value)) {
            char buffer[32];
            // %g drops trailing zeros, so the double 10.0 reads "10", just like an integer. It
            // keeps six significant digits, which means that values differing only beyond those
            // look equal in these texts.
            std::snprintf(buffer, sizeof buffer, "%g", *number);
            text += buffer;
        } else {
            // What is neither integer nor double is taken to be a string. A further kind of value
            // in SimValue would make std::get throw here.
            text += '"' + std::get<std::string>(value) + '"';
        }
    }
    return text + ')';
}

// Reads the whole log in call order and leaves it as it is, so it can be called repeatedly within
// a test.
std::vector<std::string> call_texts()
{
    std::vector<std::string> texts;
    for (const SimCall& call : sim_calls())
        texts.push_back(call_text(call));
    return texts;
}

class JogSequences : public ::testing::Test {
protected:
    // Puts the simulator in place of the device library before the test body runs, and so before a
    // controller makes its first call.
    void SetUp() override { workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so"); }

    // A controller as the start-up leaves it, with a point stored at (2.5, 2.5) and the current
    // position of every axis at 1; the call log starts empty.
    void start(JogController& jog)
    {
        // Drops the presets of the case before. Without this a failing status set there would also
        // spoil the reading of the stored point below.
        sim_reset();
        jog.set_steps({0.5, 1, 2}, 0);
        jog.jog_speed_slider_moved(40);
        // store_point() takes the position from the device, so the value has to be preset first.
        // The same answer serves both axes, which gives the point (2.5, 2.5).
        sim_preset_output_double(ENTRY_device_get_position_b, 0, 2.5);
        jog.store_point();
        // Removes the calls made by this preparation, so that an expected list begins with the
        // case's own first action. The current position is set afterwards because the reset clears
        // presets too. The return cases then move by 2.5 - 1 = 1.5.
        sim_reset();
        sim_preset_output_double(ENTRY_device_get_position_b, 0, 1.0);
    }

    TempWorkspace workspace;
};

}  // namespace

TEST_F(JogSequences, OperatorActionsGiveTheseDeviceCalls)
{
    for (const SequenceCase& c : SEQUENCES) {
        SCOPED_TRACE(c.name);
        // A new controller for each case: held buttons, mode, lights and step index must not carry
        // over to the next row.
        JogController jog;
        start(jog);
        if (c.presets)
            c.presets();
        for (const Action& action : c.actions)
            action(jog);
        EXPECT_EQ(call_texts(), c.calls);
    }
}

TEST_F(JogSequences, StateShownByTheWindow)
{
    JogController jog;
    start(jog);
    EXPECT_TRUE(jog.light_enabled(ID_CONTINUOUS_JOG_LIGHT));
    EXPECT_FALSE(jog.light_enabled(ID_STEP_JOG_LIGHT));
    // The two lights are opposites: the toggle has to switch one off as it lights the other.
    jog.toggle_jog_mode();
    EXPECT_FALSE(jog.continuous_mode());
    EXPECT_TRUE(jog.light_enabled(ID_STEP_JOG_LIGHT));
    EXPECT_FALSE(jog.light_enabled(ID_CONTINUOUS_JOG_LIGHT));

    EXPECT_EQ(jog.current_step_text(), "0.5000");
    jog.next_step();
    EXPECT_EQ(jog.current_step_text(), "1.0000");
    // With no entries there is nothing to wrap around to: the index must stay 0 and the text must
    // be empty, not a stale or made-up step.
    jog.set_steps({}, 0);
    jog.next_step();
    EXPECT_EQ(jog.step_index(), 0);
    EXPECT_EQ(jog.current_step_text(), "");

    // The toggle returns the new state. It is true again after focus_lost() because the focus loss
    // had switched jogging off.
    EXPECT_TRUE(jog.toggle_keyboard_jog());
    jog.focus_lost();
    EXPECT_FALSE(jog.keyboard_jog_active());
    EXPECT_TRUE(jog.toggle_keyboard_jog());
    jog.window_deactivated();
    EXPECT_TRUE(jog.keyboard_jog_active());  // the focus decides, and it may come back with the window
}

TEST_F(JogSequences, PositionKindLightsExcludeEachOther)
{
    JogController jog;
    start(jog);
    struct Step {
        const char* action;
        PositionKind kind;
        bool c, b, c_twin, b_twin;
    };
    // Each row starts from the state the row before it left, so the order matters. Pressing the
    // lit kind again goes back to PLAIN with all four lights off, and each twin light follows its
    // partner.
    const Step steps[] = {
        {"b", PositionKind::B, false, true, false, true},
        {"c", PositionKind::C, true, false, true, false},  // straight from the second kind to the third
        {"c", PositionKind::PLAIN, false, false, false, false},
        {"b", PositionKind::B, false, true, false, true},
        {"b", PositionKind::PLAIN, false, false, false, false},
    };
    for (const Step& step : steps) {
        if (step.action[0] == 'b')
            jog.toggle_position_view_b();
        else
            jog.toggle_position_view_c();
        SCOPED_TRACE(step.action);
        EXPECT_EQ(jog.position_kind(), step.kind);
        EXPECT_EQ(jog.light_enabled(ID_POSITION_LIGHT_C), step.c);
        EXPECT_EQ(jog.light_enabled(ID_POSITION_LIGHT_B), step.b);
        EXPECT_EQ(jog.light_enabled(ID_POSITION_LIGHT_C_TWIN), step.c_twin);
        EXPECT_EQ(jog.light_enabled(ID_POSITION_LIGHT_B_TWIN), step.b_twin);
    }
    jog.toggle_position_option();
    EXPECT_TRUE(jog.light_enabled(ID_POSITION_OPTION_LIGHT));
}

TEST_F(JogSequences, AxesFactorGoesOutAsTheFieldShowsIt)
{
    JogController jog;
    start(jog);
    // The slider counts tenths, so 123 means 12.3. The field shows two decimals, and all six axes
    // get the same factor.
    EXPECT_EQ(jog.axes_factor_slider_moved(123), "12.30");
    for (int axis = 0; axis < 6; ++axis)
        EXPECT_EQ(call_texts()[static_cast<std::size_t>(axis)], "device_e183_iid(0, " + std::to_string(axis) + ", 12.3)");

    struct FactorCase {
        const char* text;
        const char* shown;
        double sent;
        int slider;
    };
    // The device gets the rounded value that the field shows: 12.345678 is sent as 12.35. Blanks
    // around the number are accepted, and so is a comma as decimal mark. The slider stops at its
    // ends, 1000 for 1e9 and 0 for -3, while the value sent is not limited.
    const FactorCase cases[] = {
        {"12.345678", "12.35", 12.35, 123}, {"  7,5 ", "7.50", 7.5, 75}, {"1e9", "1000000000.00", 1e9, 1000},
        {"-3", "-3.00", -3, 0},             {"0.049", "0.05", 0.05, 0},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.text);
        sim_clear_calls();
        const std::optional<AxesFactorText> result = jog.axes_factor_text_committed(c.text);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->text, c.shown);
        EXPECT_EQ(result->slider_position, c.slider);
        const std::vector<SimCall> calls = sim_calls();
        // Has to stop the test on failure, since the next line reads the sixth call.
        ASSERT_EQ(calls.size(), 6u);
        // Compares the double itself, not its text, because the six digits of call_text() could
        // hide a rounding difference.
        EXPECT_EQ(std::get<double>(calls[5].inputs[2]), c.sent);
    }
    // Text that is not one whole finite number is refused without a device call: 1e999 overflows,
    // 7.5mm has letters left over and 1,5,0 has a second comma.
    for (const char* text : {"", "abc", "-", "1e999", "7.5mm", "1,5,0"}) {
        SCOPED_TRACE(text);
        sim_clear_calls();
        EXPECT_FALSE(jog.axes_factor_text_committed(text).has_value());
        EXPECT_EQ(sim_call_count(), 0);
    }
}

TEST_F(JogSequences, ReturnToThePointReportsWhatItDid)
{
    JogController jog;
    start(jog);
    EXPECT_EQ(jog.stored_point()[0], 2.5);
    EXPECT_EQ(jog.stored_point()[1], 2.5);

    // Starts as zeros, so the comparison with (2.5, 2.5) also fails if the question is never
    // asked.
    std::array<double, 2> asked_with = {};
    ReturnOutcome outcome = jog.return_to_point(0, "busy", [&](const std::array<double, 2>& point) {
        asked_with = point;
        return true;
    });
    EXPECT_EQ(asked_with, jog.stored_point());
    EXPECT_TRUE(outcome.asked);
    EXPECT_EQ(outcome.moved, (std::array<bool, 2>{true, true}));

    // Stays in force for the rest of the test. A busy axis is reported as skipped, not moved, even
    // though the operator agreed.
    sim_preset_output_int(ENTRY_device_get_axis_busy, 0, 1);
    outcome = jog.return_to_point(0, "busy", [](const auto&) { return true; });
    EXPECT_EQ(outcome.moved, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(outcome.skipped, (std::array<bool, 2>{true, true}));

    // The busy first argument wins over everything else: the callback would agree, but it is not
    // asked.
    outcome = jog.return_to_point(5, "busy", [](const auto&) { return true; });
    EXPECT_TRUE(outcome.busy_text_sent);
    EXPECT_FALSE(outcome.asked);
}
