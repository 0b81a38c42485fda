/*
 * Drives the keypad's calculation engine without a dialog. Each run carries a state and a shown
 * text from key to key: digits edit the text, operators move it into a chain of entries, and
 * equals evaluates that chain from left to right. Most sequences are written as short strings,
 * which a helper turns into key ids, and are compared by the final text and by whether the keypad
 * closed. Number formatting, key lookup and typed characters are tested directly as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ui/controls/keypad_engine.h"
#include "ui/text/number_text.h"

namespace {

// One character per key: digits and '.', + - * / as operators, '=' equals, 'E' equals and close,
// 'C' clear, 'R' restore, 'X' restore and close, 'B' backspace, 'S' sign change.
int key_id(char key)
{
    // The ids do not follow the digits' values, so each is listed. Id 10004 belongs to no key
    // here, which is why the unknown-id test can use it.
    switch (key) {
    case '7': return 10008;
    case '8': return 10009;
    case '9': return 10010;
    case '4': return 10011;
    case '5': return 10012;
    case '6': return 10013;
    case '1': return 10014;
    case '2': return 10015;
    case '3': return 10016;
    case '0': return 10020;
    case '.': return 10021;
    case 'B': return 10017;
    case 'S': return 10003;
    case '+': return 10022;
    case '-': return 10000;
    case '*': return 10001;
    case '/': return 10002;
    case '=': return 10018;
    case 'E': return 10019;
    case 'C': return 10006;
    case 'R': return 10007;
    case 'X': return 10005;
    }
    ADD_FAILURE() << "no key " << key;
    return 0;
}

// What is left after a key sequence; the state is kept so that a test can look into the pending
// chain too.
struct KeyRun {
    std::string text;
    bool closed = false;
    KeypadState state;
};

// The opening text is needed twice: as the text being edited and in the state, from where the
// restore keys fetch it.
KeyRun press_keys(const std::string& opening, const std::string& keys)
{
    KeyRun run;
    run.text = opening;
    run.state.opening_text = opening;
    for (char key : keys) {
        // Checked before each key because the next assignment overwrites the flag; an early close
        // would otherwise go unnoticed.
        EXPECT_FALSE(run.closed) << "a key after the keypad closed";
        run.closed = keypad_press_key(run.state, key_id(key), run.text) == KeypadOutcome::CLOSE;
    }
    return run;
}

struct KeyCase {
    const char* opening;
    const char* keys;
    const char* shown;
    bool closed;
};

// An operator takes the shown text as its operand even if nothing was typed since the last one. So
// "5+*2=" stores 5 +, then 5 *, then 2, and gives (5 + 5) * 2 = 20.
const KeyCase KEY_CASES[] = {
    {"", "7+8=", "15", false},
    {"", "7+8*2=", "30", false},            // left to right, no precedence
    {"", "5+", "5", false},
    {"", "5+3", "3", false},                // a fresh number after an operator
    {"", "5+3=", "8", false},
    {"", "5+3C2=", "7", false},             // clear drops only the number being typed
    {"", "C", "0", false},
    {"", "C5", "5", false},
    {"12.5", "4", "4", false},              // the first digit replaces the opening text
    {"12.5", "5+3R", "12.5", false},
    {"12.5", "5+3R2=", "2", false},         // restore forgot the pending 5 +
    {"12.5", "5+3X", "12.5", true},
    {"", "6*7E", "42", true},
    {"2.5", "S", "-2.5", false},
    {"0", "S", "-0", false},
    {"-3", "S", "3", false},
    {"", "B", "", false},
    {"12", "B", "1", false},
    {"12", "B3", "3", false},               // backspace keeps the fresh entry
    {"", "1/3=", "0.333333", false},
    {"", "2/3=", "0.666667", false},
    {"1,5", "+1=", "2.5", false},            // the opening text may have a decimal comma
    {"", "1.2.3+1=", "1.2.31", false},      // two points: no operand, the keys are ignored
    {"12abc", "+", "12abc", false},
    {"", "5++", "10", false},               // each operator key adds an entry
    {"", "5+*2=", "20", false},
    {"", "+", "", false},                   // no operand: the key is ignored
    {"7", "B+", "", false},
    {"", "1/0=", "Error", false},
    {"", "1-2=/0=", "Error", false},
    {"", "0/0=", "Error", false},
    {"", "1/0=+5=", "5", false},            // the error is no operand; the chain goes on from 5
    {"", "1/0=S", "Error", false},
    {"", "1/0E", "Error", true},
    {"", "0.1+0.2=", "0.3", false},
};

}  // namespace

TEST(KeypadEngine, KeySequences)
{
    for (const KeyCase& c : KEY_CASES) {
        SCOPED_TRACE(std::string("opening '") + c.opening + "' keys " + c.keys);
        const KeyRun run = press_keys(c.opening, c.keys);
        EXPECT_EQ(run.text, c.shown);
        EXPECT_EQ(run.closed, c.closed);
    }
}

TEST(KeypadEngine, EqualsEmptiesTheChainAndOperatorsKeepIt)
{
    KeyRun run = press_keys("", "2+3*");
    // An entry pairs a number with the operator that follows it: "2+3*" leaves 2 with add and 3
    // with multiply. The size is asserted first because the next line indexes the second entry.
    ASSERT_EQ(run.state.entries.size(), 2u);
    EXPECT_EQ(run.state.entries[1].op, KEYPAD_MULTIPLY);
    EXPECT_TRUE(run.state.fresh_entry);
    run = press_keys("", "2+3*4=");
    EXPECT_TRUE(run.state.entries.empty());
    EXPECT_EQ(run.text, "20");
    EXPECT_EQ(keypad_evaluate_chain({}), 0.0);
    // The end marker closes the last operand: 2 + 3 is 5, times 4 is 20. An empty chain counts as
    // 0.
    EXPECT_EQ(keypad_evaluate_chain({{2, KEYPAD_ADD}, {3, KEYPAD_MULTIPLY}, {4, KEYPAD_END}}), 20.0);
}

TEST(KeypadEngine, UnknownIdChangesNothing)
{
    KeypadState state;
    std::string text = "12";
    EXPECT_EQ(keypad_press_key(state, 10004, text), KeypadOutcome::STAY_OPEN);
    EXPECT_EQ(text, "12");
    // A fresh entry is the starting state, and an ignored key must not end it, or the next digit
    // would be appended to the old text.
    EXPECT_TRUE(state.fresh_entry);
}

TEST(KeypadEngine, KeysAreTheTwentyTwoDistinctIds)
{
    for (const KeypadKey& key : KEYPAD_KEYS) {
        SCOPED_TRACE(key.id);
        // Compares addresses, not just ids: if two keys shared an id, the lookup could not return
        // both of them and one check would fail.
        EXPECT_EQ(keypad_find_key(key.id), &key);
        // A digit key appends its own character; its label is for show only.
        EXPECT_EQ(key.role == KeypadRole::DIGIT, key.character != 0);
        EXPECT_EQ(key.role == KeypadRole::OPERATOR, key.op != 0);
    }
    EXPECT_EQ(keypad_find_key(10003)->label, std::string("\xC2\xB1"));
}

TEST(KeypadEngine, FormatRule)
{
    // Values are rounded to six decimals and trailing zeros after the point are dropped, while
    // those of 10 and 100 stay. A tiny negative such as -1e-7 rounds to zero but keeps its sign,
    // and infinities and NaN become the error text.
    const struct {
        double value;
        const char* text;
    } cases[] = {{2.5, "2.5"},         {3, "3"},           {10, "10"},
                 {100, "100"},         {0, "0"},           {-0.0, "-0"},
                 {1.0 / 3, "0.333333"}, {123.456, "123.456"}, {1e-7, "0"},
                 {-1e-7, "-0"},        {-42.5, "-42.5"},   {1e20, "100000000000000000000"},
                 {std::numeric_limits<double>::infinity(), "Error"},
                 {-std::numeric_limits<double>::infinity(), "Error"},
                 {std::numeric_limits<double>::quiet_NaN(), "Error"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(format_keypad_number(c.value), c.text);
    }
}

TEST(KeypadEngine, HugeResultsAreFormattedWholeThenOverflowToInf)
{
    // The operator key rewrites the shown text in fixed notation, so a buffer sized for ordinary
    // numbers would not do: 1e308 takes 309 digits, and the lowest double one more for its minus
    // sign.
    KeyRun run = press_keys("1e308", "*");
    ASSERT_EQ(run.text.size(), 309u);  // every digit of 1e308 in fixed notation
    double back = 0;
    ASSERT_TRUE(parse_number(run.text, back));
    EXPECT_EQ(back, 1e308);
    EXPECT_EQ(format_keypad_number(-std::numeric_limits<double>::max()).size(), 310u);
    // 1e308 * 10 exceeds the range of a double and becomes infinity, which is shown as the error
    // text.
    run = press_keys("1e308", "*10=");
    EXPECT_EQ(run.text, KEYPAD_ERROR_TEXT);
}

TEST(KeypadEngine, TypedKeysStandForTheKeysTheyName)
{
    struct Case {
        char32_t typed;
        KeypadRole role;
        char character;
    };
    // A typed comma acts as the point key, so its character is '.', and Enter and Escape close the
    // keypad as well as finishing or restoring. Keys that are not digits or the point carry
    // character 0.
    const Case cases[] = {{U'7', KeypadRole::DIGIT, '7'},      {U'0', KeypadRole::DIGIT, '0'},
                          {U'.', KeypadRole::DIGIT, '.'},      {U',', KeypadRole::DIGIT, '.'},
                          {8, KeypadRole::BACKSPACE, 0},       {13, KeypadRole::EQUALS_AND_CLOSE, 0},
                          {27, KeypadRole::RESTORE_AND_CLOSE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<uint32_t>(c.typed));
        const KeypadKey* key = keypad_key_for_typed(c.typed);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->role, c.role);
        EXPECT_EQ(key->character, c.character);
    }
    // Only ASCII digits count, so the Arabic-Indic seven U+0667 is refused. 0x137 catches
    // narrowing: cut to eight bits it would be 0x37, the character '7'.
    for (char32_t other : {U'a', U' ', U'\t', U'\u0667', char32_t(0x137)})
        EXPECT_EQ(keypad_key_for_typed(other), nullptr) << static_cast<uint32_t>(other);
}
