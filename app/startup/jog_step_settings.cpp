/*
 * Turns the stored jog step and axes factor texts into the values the start-up shows and hands
 * both numbers to the device for each axis. load_jog_step_settings drives the helpers: it fills
 * the step list first, because the index is chosen within the finished list. Nothing is kept
 * between calls; the previous index comes in as an argument.
 */
#include "app/startup/jog_step_settings.h"

#include <cmath>
#include <limits>

#include "app/startup/startup_texts.h"
#include "ui/text/number_text.h"
#include "device/device_entries.h"
#include "device/device_literals.h"

namespace {

double read_number(const DeviceSettingsReader& settings, const char* key, const char* default_text,
                   std::string* text = nullptr)
{
    const std::string read = settings.read_text(DEVICE_SECTION_MAIN, key, SETTING_SHORT_TEXT, default_text);
    if (text)
        *text = read;
    double value = 0;
    // The result can be ignored: a text without a leading number leaves value at 0.
    parse_leading_number(read, value);
    return value;
}

}  // namespace

int choose_step_index(const std::vector<double>& step_list, double current, int old_index)
{
    int index = old_index;
    // Exact comparison works because both sides come from the same parser: "0.5" and "0.5000" give
    // the same double. With duplicates the first entry wins.
    for (std::size_t i = 0; i < step_list.size(); ++i)
        if (step_list[i] == current) {
            index = static_cast<int>(i);
            break;
        }
    return index >= 0 && static_cast<std::size_t>(index) < step_list.size() ? index : 0;
}

int axes_factor_slider_value(double factor)
{
    // Integer division: 2147483647 / 10 is 214748364, so the product below is at most 2147483640
    // and fits int.
    constexpr double LIMIT = std::numeric_limits<int>::max() / 10;
    // fmin and fmax drop a NaN operand, so without this test NaN would end up at the upper limit.
    if (std::isnan(factor))
        return 0;
    const double whole = std::trunc(factor);
    // Limited before the cast, since converting an out-of-range double to int is undefined. A
    // factor of 2.5 gives 20.
    return static_cast<int>(std::fmax(-LIMIT, std::fmin(LIMIT, whole))) * AXES_FACTOR_SLIDER_SCALE;
}

std::string step_label(const std::vector<double>& step_list, int step_index)
{
    if (step_index < 0 || static_cast<std::size_t>(step_index) >= step_list.size())
        return std::string();
    return step_text(step_list[static_cast<std::size_t>(step_index)]);
}

JogStepSettings load_jog_step_settings(int old_step_index, const DeviceSettingsReader& settings)
{
    JogStepSettings jog;
    jog.current_step = read_number(settings, DEVICE_KEY_CURRENT_STEP, DEVICE_DEFAULT_CURRENT_STEP);
    for (int axis = 0; axis < JOG_AXIS_COUNT; ++axis)
        device_e182_iid(0, axis, jog.current_step);

    // Unusable entries are skipped, so an index into step_list is not necessarily a key number.
    for (int key = 0; key < DEVICE_STEP_KEY_COUNT; ++key) {
        double step = 0;
        const std::string text = settings.read_text(DEVICE_SECTION_MAIN, DEVICE_KEY_STEPS[key], SETTING_SHORT_TEXT,
                                                    DEVICE_DEFAULT_STEPS[key % DEVICE_STEP_DEFAULT_COUNT]);
        if (parse_leading_number(text, step) && is_usable_jog_step(step))  // a hand-written 1e29 is no step
            jog.step_list.push_back(step);
    }
    jog.step_index = choose_step_index(jog.step_list, jog.current_step, old_step_index);

    const double factor = read_number(settings, DEVICE_KEY_AXES_FACTOR, DEVICE_DEFAULT_AXES_FACTOR,
                                      &jog.axes_factor_text);
    jog.axes_factor_slider = axes_factor_slider_value(factor);
    for (int axis = 0; axis < JOG_AXIS_COUNT; ++axis)
        device_e183_iid(0, axis, factor);
    return jog;
}
