/*
 * Turns key presses into edits of one shown text and a chain of (value, operator) entries.
 * keypad_press_key looks the id up in KEYPAD_KEYS and hands the key to the helper for its role.
 * Operator and equals keys read the text as an operand, append it to the chain and evaluate the
 * whole chain again, so no running total is stored. KeypadState carries the chain and the
 * fresh_entry flag from one press to the next.
 */
#include "ui/controls/keypad_engine.h"

#include <cmath>

#include "ui/text/number_text.h"
#include "ui/text/translatable_text.h"

// Searched from the top by id, role or character, so ids must stay unique. With fewer rows than
// KEYPAD_KEY_COUNT the rest would be zero-filled: id 0, role DIGIT and a null label.
const KeypadKey KEYPAD_KEYS[KEYPAD_KEY_COUNT] = {
    {10008, KeypadRole::DIGIT, '7', 0, "7"},
    {10009, KeypadRole::DIGIT, '8', 0, "8"},
    {10010, KeypadRole::DIGIT, '9', 0, "9"},
    {10011, KeypadRole::DIGIT, '4', 0, "4"},
    {10012, KeypadRole::DIGIT, '5', 0, "5"},
    {10013, KeypadRole::DIGIT, '6', 0, "6"},
    {10014, KeypadRole::DIGIT, '1', 0, "1"},
    {10015, KeypadRole::DIGIT, '2', 0, "2"},
    {10016, KeypadRole::DIGIT, '3', 0, "3"},
    {10020, KeypadRole::DIGIT, '0', 0, "0"},
    {10021, KeypadRole::DIGIT, '.', 0, "."},
    {10017, KeypadRole::BACKSPACE, 0, 0, "\xE2\x86\x90"},  // a left arrow
    {10003, KeypadRole::SIGN_CHANGE, 0, 0, "\xC2\xB1"},    // the plus-minus sign
    {10022, KeypadRole::OPERATOR, 0, KEYPAD_ADD, "+"},
    {10000, KeypadRole::OPERATOR, 0, KEYPAD_SUBTRACT, "-"},
    {10001, KeypadRole::OPERATOR, 0, KEYPAD_MULTIPLY, "\xC3\x97"},  // the multiplication sign
    {10002, KeypadRole::OPERATOR, 0, KEYPAD_DIVIDE, "\xC3\xB7"},    // the division sign
    {10018, KeypadRole::EQUALS, 0, 0, "="},
    {10019, KeypadRole::EQUALS_AND_CLOSE, 0, 0, TRANSLATABLE_TEXT("OK")},
    {10006, KeypadRole::CLEAR, 0, 0, TRANSLATABLE_TEXT("C")},
    {10007, KeypadRole::RESTORE, 0, 0, TRANSLATABLE_TEXT("R")},
    {10005, KeypadRole::RESTORE_AND_CLOSE, 0, 0, TRANSLATABLE_TEXT("Esc")},
};

const char* const KEYPAD_ERROR_TEXT = TRANSLATABLE_TEXT("Error");

namespace {

constexpr double SIGN_CHANGE_FACTOR = -1.0;

double apply_operator(int32_t op, double left, double right)
{
    switch (op) {
    case KEYPAD_ADD: return left + right;
    case KEYPAD_SUBTRACT: return left - right;
    case KEYPAD_MULTIPLY: return left * right;
    case KEYPAD_DIVIDE: return left / right;  // IEEE: a zero divisor gives inf or nan, shown as the error
    // KEYPAD_END would get here only if another entry followed it; keypad_on_equals empties the
    // chain first.
    default: return left;
    }
}

// The newest entry must already be in the chain. Setting fresh_entry makes the next digit start a
// new operand instead of lengthening the result.
void show_chain_result(KeypadState& state, std::string& text)
{
    text = format_keypad_number(keypad_evaluate_chain(state.entries));
    state.fresh_entry = true;
}

// Appends (value, op) and shows the running result; false when the text holds no operand.
bool keypad_on_operator(KeypadState& state, int32_t op, std::string& text)
{
    double value = 0;
    if (!parse_number(text, value))
        return false;
    state.entries.push_back({value, op});
    show_chain_result(state, text);
    return true;
}

void keypad_on_digit(KeypadState& state, char character, std::string& text)
{
    if (state.fresh_entry)
        text.clear();
    text += character;
    state.fresh_entry = false;
}

void keypad_on_backspace(std::string& text)
{
    if (!text.empty())
        text.pop_back();
}

// Leaves fresh_entry as it is, so a digit typed after negating a result still replaces that
// result.
void keypad_on_sign_change(std::string& text)
{
    double value = 0;
    if (parse_number(text, value))
        text = format_keypad_number(value * SIGN_CHANGE_FACTOR);
}

// After this the result lives on only as text with six decimals: 1 ÷ 3 = shows 0.333333, and × 3 =
// then gives 0.999999, while 1 ÷ 3 × 3 = in one chain gives 1. If the text is no number the chain
// is kept, so the operand can be typed again.
void keypad_on_equals(KeypadState& state, std::string& text)
{
    if (keypad_on_operator(state, KEYPAD_END, text))
        state.entries.clear();
}

}  // namespace

const KeypadKey* keypad_find_key(int id)
{
    for (const KeypadKey& key : KEYPAD_KEYS)
        if (key.id == id)
            return &key;
    return nullptr;
}

const KeypadKey* keypad_key_for_typed(char32_t typed)
{
    const auto key_of_role = [](KeypadRole role) -> const KeypadKey* {
        for (const KeypadKey& key : KEYPAD_KEYS)
            if (key.role == role)
                return &key;
        return nullptr;
    };
    if (typed == 8)
        return key_of_role(KeypadRole::BACKSPACE);
    if (typed == 13)
        return key_of_role(KeypadRole::EQUALS_AND_CLOSE);
    if (typed == 27)
        return key_of_role(KeypadRole::RESTORE_AND_CLOSE);
    const char character = typed == ',' ? '.' : static_cast<char>(typed);
    // The range test on typed guards the narrowing cast above: U+0130 would be cut to 0x30 and
    // pass for '0'.
    if (typed > 127 || !((character >= '0' && character <= '9') || character == '.'))
        return nullptr;
    for (const KeypadKey& key : KEYPAD_KEYS)
        if (key.role == KeypadRole::DIGIT && key.character == character)
            return &key;
    return nullptr;
}

double keypad_evaluate_chain(const std::vector<KeypadEntry>& entries)
{
    double accumulator = 0.0;
    // Each operator waits for the value after it. For 2 + 3 × 4 = the accumulator goes 0 + 2 = 2,
    // 2 + 3 = 5, 5 × 4 = 20, and KEYPAD_END is left pending.
    int32_t pending = KEYPAD_ADD;
    for (const KeypadEntry& entry : entries) {
        accumulator = apply_operator(pending, accumulator, entry.value);
        pending = entry.op;
    }
    return accumulator;
}

std::string format_keypad_number(double value)
{
    if (!std::isfinite(value))
        return KEYPAD_ERROR_TEXT;
    std::string text = format_fixed(value, 6);
    // Stopping at the point protects the zeros of the whole part: "10.000000" shrinks to "10.",
    // loses the point and stays "10" rather than becoming "1".
    while (!text.empty() && (text.back() == '0' || text.back() == '.') && text != "0") {
        const char removed = text.back();
        text.pop_back();
        if (removed == '.')
            break;
    }
    return text;
}

KeypadOutcome keypad_press_key(KeypadState& state, int key_id, std::string& text)
{
    const KeypadKey* key = keypad_find_key(key_id);
    if (key == nullptr)
        return KeypadOutcome::STAY_OPEN;
    switch (key->role) {
    case KeypadRole::DIGIT:
        keypad_on_digit(state, key->character, text);
        break;
    case KeypadRole::BACKSPACE:
        keypad_on_backspace(text);
        break;
    case KeypadRole::SIGN_CHANGE:
        keypad_on_sign_change(text);
        break;
    case KeypadRole::OPERATOR:
        keypad_on_operator(state, key->op, text);
        break;
    case KeypadRole::EQUALS:
        keypad_on_equals(state, text);
        break;
    // Closes even when the text is no number; the text is then left as it was.
    case KeypadRole::EQUALS_AND_CLOSE:
        keypad_on_equals(state, text);
        return KeypadOutcome::CLOSE;
    // Resets only the shown operand; the chain stays, so 5 + 9 C 3 = gives 8.
    case KeypadRole::CLEAR:
        text = "0";
        state.fresh_entry = true;
        break;
    case KeypadRole::RESTORE:
        text = state.opening_text;
        state.fresh_entry = true;
        state.entries.clear();
        break;
    case KeypadRole::RESTORE_AND_CLOSE:
        text = state.opening_text;
        return KeypadOutcome::CLOSE;
    }
    return KeypadOutcome::STAY_OPEN;
}
