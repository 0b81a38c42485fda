#pragma once

#include <cstdint>

// The fixed texts and numbers that the program and the device library must agree on: the tags of
// the device's items, and the sections, keys and defaults of the device settings the program
// reads and writes at start-up and in the device selection. One place, so both sides use the same.

// Items of the device's item list, told apart by how their text begins.
constexpr const char* DEVICE_ITEM_LINK_TEXT_PREFIX = "linktxt:";        // 8, exact case: first description
constexpr const char* DEVICE_ITEM_LINK_ADDRESS_PREFIX = "url:";         // 4, exact case: second description
constexpr const char* DEVICE_ITEM_PICTURE_PREFIX = "PICTURE:";          // 8, any case: the picture text
constexpr const char* DEVICE_ITEM_MODEL_PREFIX = "DEVICEMODELTXT:";     // 15, any case: the model text
constexpr const char* DEVICE_ITEM_NOTE_PREFIX = "DEVICENOTETEXT:";      // 15, any case: fourth description

// Sections of the device settings.
constexpr const char* DEVICE_SECTION_MAIN = "Main";
constexpr const char* DEVICE_SECTION_LIST = "Lists";
constexpr const char* DEVICE_SECTION_PATHS = "Paths";

// The default of several text settings; a device choice equal to it means none has been made.
constexpr const char* DEVICE_DEFAULT_TEXT = "<none>";

// Main section.
constexpr const char* DEVICE_KEY_SCRIPT_FILE = "ScriptFile";      // default DEVICE_DEFAULT_TEXT
constexpr const char* DEVICE_KEY_CHECK_OPTION = "CheckOption";    // integer, default 0
constexpr const char* DEVICE_KEY_DEVICE_CHOICE = "DeviceChoice";  // default DEVICE_DEFAULT_TEXT
constexpr const char* DEVICE_KEY_CURRENT_STEP = "JogStep";
constexpr const char* DEVICE_DEFAULT_CURRENT_STEP = "1";
constexpr int DEVICE_STEP_KEY_COUNT = 10;
constexpr const char* DEVICE_KEY_STEPS[DEVICE_STEP_KEY_COUNT] = {
    "JogStep1", "JogStep2", "JogStep3", "JogStep4", "JogStep5",
    "JogStep6", "JogStep7", "JogStep8", "JogStep9", "JogStep10"};
// Keys 1 to 5 and 6 to 10 share these defaults, in this order.
constexpr int DEVICE_STEP_DEFAULT_COUNT = 5;
constexpr const char* DEVICE_DEFAULT_STEPS[DEVICE_STEP_DEFAULT_COUNT] = {"0.001", "0.01", "0.1", "1", "10"};
constexpr const char* DEVICE_KEY_AXES_FACTOR = "AxesFactor";
constexpr const char* DEVICE_DEFAULT_AXES_FACTOR = "1";
constexpr const char* DEVICE_KEY_FILE_PATTERN = "FilePattern";
constexpr const char* DEVICE_DEFAULT_FILE_PATTERN = "*";  // a pattern, without a description
constexpr const char* DEVICE_KEY_TICK_INTERVAL = "ScriptTick";    // integer, milliseconds; 0: no script
constexpr int32_t DEVICE_DEFAULT_TICK_INTERVAL = 100;
// Bounds of a script run, in whole seconds of processor time: a chosen or main script run, and
// one tick; 0 or less: no bound.
constexpr const char* DEVICE_KEY_SCRIPT_TIME_LIMIT = "ScriptTimeLimit";
constexpr int32_t DEVICE_DEFAULT_SCRIPT_TIME_LIMIT = 30;
constexpr const char* DEVICE_KEY_TICK_TIME_LIMIT = "ScriptTickTimeLimit";
constexpr int32_t DEVICE_DEFAULT_TICK_TIME_LIMIT = 5;
constexpr const char* DEVICE_KEY_OPTION_VALUE_1 = "OptionValue1";
constexpr const char* DEVICE_KEY_OPTION_VALUE_2 = "OptionValue2";
constexpr const char* DEVICE_DEFAULT_OPTION_VALUE = "0";           // shared by both option keys
constexpr const char* DEVICE_KEY_LAST_FOLDER = "LastFolder";   // where the open-file dialog starts
constexpr const char* DEVICE_KEY_FILE_EDITOR = "FileEditor";   // the outside program for the loaded file
// printf format of the recent-file keys, numbered 1 to DEVICE_RECENT_FILE_COUNT.
constexpr const char* DEVICE_KEY_RECENT_FILE_FORMAT = "RecentFile%d";
constexpr int DEVICE_RECENT_FILE_COUNT = 10;

// List section: eleven keys. Each of the first nine holds one of the value texts of its row
// (the settings dialog offers them as choices; a null ends a row of two); the last two are free
// texts that default to DEVICE_DEFAULT_TEXT.
constexpr int DEVICE_LIST_KEY_COUNT = 11;
constexpr const char* DEVICE_KEY_LISTS[DEVICE_LIST_KEY_COUNT] = {
    "List1", "List2", "List3", "List4", "List5", "List6",
    "List7", "List8", "List9", "List10", "List11"};
constexpr int DEVICE_LIST_CHOICE_KEY_COUNT = 9;
constexpr int DEVICE_LIST_VALUE_COUNT = 3;
constexpr const char* DEVICE_LIST_VALUES[DEVICE_LIST_CHOICE_KEY_COUNT][DEVICE_LIST_VALUE_COUNT] = {
    {"G21", "G20", nullptr},  // units: millimetres, inches
    {"G90", "G91", nullptr},  // distances: absolute, incremental
    {"G17", "G18", nullptr},  // plane
    {"M5", "M3", nullptr},    // spindle: off, on
    {"M9", "M8", nullptr},    // coolant: off, on
    {"G49", "G43", nullptr},  // tool length offset: off, on
    {"G54", "G55", "G56"},    // work offset
    {"G40", "G41", nullptr},  // cutter compensation: off, left
    {"G64", "G61", nullptr},  // path mode: blended, exact stop
};
constexpr const char* DEVICE_DEFAULT_LISTS[DEVICE_LIST_KEY_COUNT] = {
    DEVICE_LIST_VALUES[0][0], DEVICE_LIST_VALUES[1][0], DEVICE_LIST_VALUES[2][0],
    DEVICE_LIST_VALUES[3][0], DEVICE_LIST_VALUES[4][1], DEVICE_LIST_VALUES[5][1],
    DEVICE_LIST_VALUES[6][0], DEVICE_LIST_VALUES[7][0], DEVICE_LIST_VALUES[8][0],
    DEVICE_DEFAULT_TEXT, DEVICE_DEFAULT_TEXT};

// Paths section: the two project paths handed to the device (defaults built by the program).
constexpr const char* DEVICE_KEY_FIRST_PATH = "FirstPath";
constexpr const char* DEVICE_KEY_SECOND_PATH = "SecondPath";

// Unit codes: whether shown positions are multiplied or divided by the unit factor.
constexpr int32_t DEVICE_UNIT_VALUE = 200;
constexpr int32_t DEVICE_UNIT_DISPLAY = 210;
// Main section: the display unit code the device takes up when it is opened.
constexpr const char* DEVICE_KEY_UNITS = "Units";
// Millimetres to inches: the main window's positions and the settings dialog's converted
// acceleration.
constexpr double UNIT_FACTOR = 1.0 / 25.4;

// Between an object name and a child name in the path the device maps to the child's handle.
constexpr char DEVICE_CHILD_PATH_SEPARATOR = '/';

// Command id of a device-entry menu item: this plus the entry number.
constexpr int DEVICE_MENU_ID_BASE = 32000;
