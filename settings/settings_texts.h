#pragma once

// The settings dialog's own texts, English; every one is shown through the translation lookup.
// The texts stored in the device are in settings_literals.h.
#include "settings/settings_literals.h"

constexpr const char* SETTINGS_DIALOG_CAPTION = "Settings";

constexpr const char* PAGE_CAPTION_OPTIONS = "Options";
constexpr const char* PAGE_CAPTION_SLOTS = "Slots";
constexpr const char* PAGE_CAPTION_ITEM_SLOTS = "Item slots";
constexpr const char* PAGE_CAPTION_ITEM_VALUES = "Item values";
constexpr const char* PAGE_CAPTION_UNITS = "Units";
constexpr const char* PAGE_CAPTION_SWITCHES = "Switches";
constexpr const char* PAGE_CAPTION_ROWS = "Row table";
constexpr const char* PAGE_CAPTION_COLOURS = "Colours";

// Page 2.
constexpr const char* SLOT_GROUP_MOTION = "Motion";
constexpr const char* SLOT_GROUP_BLANK = "";
constexpr const char* SLOT_GROUP_OTHER = "Other";
constexpr const char* SLOT_FIELD_LABELS[7] = {"Steps per unit", "Velocity (units/min)", "Acceleration",
                                              "Acceleration (in)", "Backlash", "Flag", "Counter"};
constexpr const char* SLOT_LIST_PLACEHOLDER = "(no slots)";
constexpr const char* X_AXIS_TITLE = "Time (s)";
constexpr const char* Y_AXIS_TITLE = "Velocity";

// Page 7.
constexpr const char* TABLE_VALUE_LABEL = "Table value:";
constexpr const char* LIMIT_FEED_LABEL = "Limit the feed to";
constexpr const char* FEED_LIMIT_INITIAL_TEXT = "90";
constexpr const char* FEED_LIMIT_UNIT = "%";
constexpr const char* ACTIVE_ITEM_LABEL = "Active item:";
constexpr const char* ACTIVE_ITEM_NOTE = "(one of items 6 to 11)";
constexpr const char* ACTIVE_ITEM_AT_START_LABEL = "Activate at start";
constexpr const char* NONE_ITEM_TEXT = "None";
// Replaced: {n} by the item's place in the second group (1 to 6), {i} by its number (6 to 11).
constexpr const char* ITEM_SELECTION_FORMAT = "Tool {n} (item {i})";

// Page 8.
constexpr const char* COLOURS_GROUP_TITLE = "Display colours";
constexpr const char* COLOUR_LABELS[8] = {"Background:", "Text:", "Axis X:", "Axis Y:",
                                          "Axis Z:", "Axis A:", "Path:", "Rapid moves:"};
constexpr const char* COLOUR_FLAG_GROUP_TITLE = "Display";
constexpr const char* COLOUR_FLAG_LABEL = "Use the device colours";

// Grids.
constexpr const char* ITEM_SLOT_COLUMN_LABELS[7] = {"Enabled", "Slot 1", "Slot 2", "Slot 3",
                                                    "Slot 4", "Slot 5", "Slot 6"};
constexpr const char* ITEM_VALUE_COLUMN_LABELS[8] = {"Direction", "Number", "Value 1", "Value 2",
                                                     "Flag A", "Flag B", "Value 3", "Value 4"};
constexpr const char* ITEM_ROW_LABELS[6] = {"Axis X", "Axis Y", "Axis Z", "Axis A", "Axis B", "Axis C"};
constexpr const char* ITEM_TEXTS[6] = {"Tool 1", "Tool 2", "Tool 3", "Tool 4", "Tool 5", "Tool 6"};
constexpr const char* DIRECTION_POSITIVE = "P";
constexpr const char* DIRECTION_NEGATIVE = "N";
constexpr const char* UNIT_COLUMN_LABELS[4] = {"Active", "Switch", "Input", "Inverted"};
constexpr const char* SWITCH_COLUMN_LABELS[4] = {"Active", "Switch", "Output", "Inverted"};
// The row table's column labels; those of columns 0, 1 and 5 are also their setting keys.
constexpr const char* ROW_COLUMN_LABELS[6] = {ROW_KEYS[0], ROW_KEYS[1], "Speed", "Start", "Tolerance", ROW_KEYS[5]};

// Options page.
constexpr const char* UNIT_CHOICES[2] = {"Millimetres", "Inches"};
constexpr const char* OFF_ON_CHOICES[2] = {"Off", "On"};
constexpr const char* NOTICE_MESSAGE = "The change takes effect when the program starts again.";
constexpr const char* NOTICE_CAPTION = "Settings";
constexpr const char* NOT_LOADED_MESSAGE = "The device library is not loaded: the settings cannot be read.";
constexpr const char* NOT_LOADED_CAPTION = "Settings";
constexpr const char* BROWSE_MESSAGE = "Choose the data file";
constexpr const char* BROWSE_WILDCARD = "All files (*)|*";

#include <wx/string.h>

// "Slot 5" for slot 5.
wxString slot_label(int slot);
// The slot number of a cell's text with every slot label word removed; -1 when no number is left.
int slot_number_of_label(const wxString& text);
// The text of item 6 to 11 in the active-item choice: the translated format with its placeholders
// replaced (never used as a printf format).
wxString item_selection_text(int item);
