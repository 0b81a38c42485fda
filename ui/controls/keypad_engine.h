#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The calculator keypad's logic, apart from its window: the keys, the pending calculation and the
// rule that turns results into the shown text. The keypad edits a text it does not own (the value
// label), so every step takes that text and changes it in place.

enum class KeypadRole {
    DIGIT,
    BACKSPACE,
    SIGN_CHANGE,
    OPERATOR,
    EQUALS,
    EQUALS_AND_CLOSE,
    CLEAR,
    RESTORE,
    RESTORE_AND_CLOSE
};

enum KeypadOperator : int32_t {
    KEYPAD_ADD = 1,
    KEYPAD_SUBTRACT = 2,
    KEYPAD_MULTIPLY = 3,
    KEYPAD_DIVIDE = 4,
    KEYPAD_END = 7
};

struct KeypadKey {
    int id;
    KeypadRole role;
    char character;     // what a digit or point key appends; 0 for the others
    int32_t op;         // the operator code of an operator key; 0 for the others
    const char* label;  // shown on the key (translated); never what is appended
};

constexpr int KEYPAD_KEY_COUNT = 22;
extern const KeypadKey KEYPAD_KEYS[KEYPAD_KEY_COUNT];

// The key with this id; nullptr for an id that is no key.
const KeypadKey* keypad_find_key(int id);

// The key a key typed on the keyboard stands for: a digit, '.' or ',' (the point key), Backspace
// (8), Return (13: OK) or Escape (27: Esc); nullptr for any other.
const KeypadKey* keypad_key_for_typed(char32_t typed);

struct KeypadEntry {
    double value;  // the number shown when the operator key was pressed
    int32_t op;    // the operator pressed after it
};

struct KeypadState {
    std::string opening_text;          // the edited text when the keypad opened
    bool fresh_entry = true;           // the next digit replaces the shown text
    std::vector<KeypadEntry> entries;  // the pending calculation, in key order
};

// Left to right, no precedence: ((0 + v1) op1 v2) op2 v3 ...; the last operator is never applied.
double keypad_evaluate_chain(const std::vector<KeypadEntry>& entries);

// What the keypad shows for a result that is not finite (a division by zero): no number, so it
// is never an operand and the entry sends nothing. English; the window shows it translated.
extern const char* const KEYPAD_ERROR_TEXT;

// Six decimals, trailing fraction zeros and a bare point removed ("2.5", "10", "-0");
// KEYPAD_ERROR_TEXT for values that are not finite.
std::string format_keypad_number(double value);

enum class KeypadOutcome { STAY_OPEN, CLOSE };

// Applies the key with key_id to the shown text. A key whose operand text is no number (read
// whole, '.' or ',') is ignored; an unknown id changes nothing.
KeypadOutcome keypad_press_key(KeypadState& state, int key_id, std::string& text);
