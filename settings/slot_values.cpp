#include "settings/slot_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ui/text/number_text.h"
#include "device/device_literals.h"

namespace {

// Last gate before a record field: two finite factors can still overflow to infinity when
// multiplied.
bool store(double& field, double value)
{
    if (!std::isfinite(value))
        return false;
    field = value;
    return true;
}

// The shortest text of shown that the field's store step turns back into stored: the record holds
// values per scale, so the plain shortest text of shown (12.299999999999999 for a typed 12.3)
// would be what the operator never typed.
template <typename ToStored>
std::string stored_value_text(double shown, double stored, ToStored to_stored)
{
    if (!std::isfinite(shown))
        return std::string();
    for (int precision = 1; precision <= 17; ++precision) {
        char digits[64];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, shown, std::chars_format::general, precision);
        if (error != std::errc())
            break;
        double rounded = 0;
        if (parse_number(std::string_view(digits, static_cast<std::size_t>(end - digits)), rounded) &&
            to_stored(rounded) == stored)
            return format_number(rounded);  // "300", not the "3e+02" of one digit
    }
    return value_text(shown);
}

}  // namespace

std::string value_text(double value)
{
    return std::isfinite(value) ? format_number(value) : std::string();
}

double field_number(std::string_view text)
{
    double value = 0;
    return parse_number(text, value) ? value : 0;
}

int32_t field_integer(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    // std::from_chars accepts a minus sign but no plus sign and skips no blanks, so both are
    // stepped over by hand.
    if (start < text.size() && text[start] == '+')
        ++start;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    (void)end;
    // Text behind the digits is ignored, so "5 mm" gives 5.
    return error == std::errc() ? value : 0;
}

SlotFieldTexts slot_field_texts(const DeviceSlotRecord& record)
{
    const double scale = record.scale;
    const bool divisible = std::isfinite(scale) && scale != 0;
    const double per_scale_acceleration = divisible ? record.acceleration / scale : NAN;
    SlotFieldTexts texts;
    texts.scale = value_text(scale);
    if (divisible) {
        texts.velocity = stored_value_text(record.velocity / scale * VELOCITY_TIME_FACTOR, record.velocity,
                                           [scale](double typed) { return typed * scale / VELOCITY_TIME_FACTOR; });
        texts.acceleration = stored_value_text(per_scale_acceleration, record.acceleration,
                                               [scale](double typed) { return typed * scale; });
        texts.value_4 = stored_value_text(record.value_4 / scale, record.value_4,
                                          [scale](double typed) { return typed * scale; });
    }
    if (!texts.acceleration.empty())
        texts.converted_acceleration = converted_acceleration_text(texts.acceleration);
    texts.integer = format_integer(record.integer);
    return texts;
}

std::string converted_acceleration_text(std::string_view acceleration_text)
{
    return value_text(field_number(acceleration_text) * UNIT_FACTOR * ACCEL_DISPLAY_FACTOR / 1000);
}

bool store_scale(DeviceSlotRecord& record, std::string_view scale_text)
{
    double scale = 0;
    return parse_number(scale_text, scale) && store(record.scale, scale);
}

bool store_velocity(DeviceSlotRecord& record, std::string_view velocity_text, std::string_view scale_text)
{
    double velocity = 0, scale = 0;
    // The inverse of slot_field_texts: 600 per minute at scale 100 is stored as 600 * 100 / 60 =
    // 1000.
    return parse_number(velocity_text, velocity) && parse_number(scale_text, scale) &&
           store(record.velocity, velocity * scale / VELOCITY_TIME_FACTOR);
}

bool store_acceleration(DeviceSlotRecord& record, std::string_view acceleration_text, std::string_view scale_text)
{
    double acceleration = 0, scale = 0;
    return parse_number(acceleration_text, acceleration) && parse_number(scale_text, scale) &&
           store(record.acceleration, acceleration * scale);
}

bool store_value_4(DeviceSlotRecord& record, std::string_view value_text, std::string_view scale_text)
{
    double value = 0, scale = 0;
    return parse_number(value_text, value) && parse_number(scale_text, scale) &&
           store(record.value_4, value * scale);
}

bool store_integer(DeviceSlotRecord& record, std::string_view integer_text)
{
    return parse_int32(integer_text, record.integer);
}

ProfilePoints slot_profile(std::string_view velocity_text, std::string_view acceleration_text)
{
    const double acceleration = field_number(acceleration_text);
    const double velocity = field_number(velocity_text);
    // Velocity 600 and acceleration 5 give 600 / 60 / 5 = 2 seconds, hence the span 5 and the x
    // values 0, 2, 3 and 5.
    const double ramp = velocity / VELOCITY_TIME_FACTOR / acceleration;
    if (acceleration == 0 || !std::isfinite(ramp))
        return {};
    // The ramp takes as long whichever sign the velocity has.
    const double t = std::fabs(ramp);
    const double span = t < SHORT_RAMP_LIMIT ? SHORT_PROFILE_SPAN : PROFILE_LONG_SPAN;
    // Reached only with the long span, since a ramp under 2.5 seconds fits twice into 5. Velocity
    // 900 and acceleration 1 give t = 15, so the peak is 900 * 10 / 15 = 600 at x = 10.
    if (2 * t > span) {
        // The ramp down starts before the velocity is reached: up to the speed at mid-span and down.
        const double peak = velocity * (span / 2) / t;
        return {{0, span / 2, span}, {0, peak, 0}};
    }
    return {{0, t, span - t, span}, {0, velocity, velocity, 0}};
}

std::vector<std::string> free_choices(std::vector<std::string> all, const std::vector<std::string>& used,
                                      const std::string& current, std::vector<std::string>* missing)
{
    for (const std::string& text : used) {
        const auto found = std::find(all.begin(), all.end(), text);
        if (found != all.end())
            all.erase(found);
        else if (missing)
            missing->push_back(text);
    }
    // With current listed in used as well, the loop has just removed it, and this puts it back: a,
    // b, c with used a, b and current b ends as empty, b, c.
    if (!current.empty())
        all.insert(all.begin(), current);
    std::sort(all.begin(), all.end());
    all.insert(all.begin(), std::string());
    return all;
}
