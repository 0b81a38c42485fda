/*
 * Supplies the dialog's English source texts as compile-time constants. wxTRANSLATE leaves a
 * literal as it is and only marks it for extraction into the catalogues, so a text has to pass
 * through _() or wxGetTranslation when it is shown, as SlotPlot::create and item_selection_text
 * do. The English text is itself the lookup key, so changing one character loses its translation
 * until the catalogues follow. The label arrays are positional: reordering entries moves labels to
 * other fields, columns or rows.
 */
#pragma once

// The settings dialog's own texts, English; every one is shown through the translation lookup.
// The texts stored in the device are in settings_literals.h.
#include <wx/translation.h>

#include "settings/settings_literals.h"

constexpr const char* SETTINGS_DIALOG_CAPTION = wxTRANSLATE("Settings");

constexpr const char* PAGE_CAPTION_OPTIONS = wxTRANSLATE("Options");
constexpr const char* PAGE_CAPTION_SLOTS = wxTRANSLATE("Slots");
constexpr const char* PAGE_CAPTION_ITEM_SLOTS = wxTRANSLATE("Item slots");
constexpr const char* PAGE_CAPTION_ITEM_VALUES = wxTRANSLATE("Item values");
constexpr const char* PAGE_CAPTION_UNITS = wxTRANSLATE("Units");
constexpr const char* PAGE_CAPTION_SWITCHES = wxTRANSLATE("Switches");
constexpr const char* PAGE_CAPTION_ROWS = wxTRANSLATE("Row table");
constexpr const char* PAGE_CAPTION_COLOURS = wxTRANSLATE("Colours");

// Page 2.
constexpr const char* SLOT_GROUP_MOTION = wxTRANSLATE("Motion");
constexpr const char* SLOT_GROUP_BLANK = "";
constexpr const char* SLOT_GROUP_OTHER = wxTRANSLATE("Other");
// Velocity is labelled per minute because slot_field_texts multiplies the stored per-second value
// by 60: 10 units per second shows as 600.
constexpr const char* SLOT_FIELD_LABELS[7] = {wxTRANSLATE("Steps per unit"), wxTRANSLATE("Velocity (units/min)"),
                                              wxTRANSLATE("Acceleration"),   wxTRANSLATE("Acceleration (in)"),
                                              wxTRANSLATE("Backlash"),       wxTRANSLATE("Flag"),
                                              wxTRANSLATE("Counter")};
constexpr const char* SLOT_LIST_PLACEHOLDER = wxTRANSLATE("(no slots)");
// Seconds, while the velocity on the other axis is per minute: slot_profile divides by 60 to get
// its ramp time.
constexpr const char* X_AXIS_TITLE = wxTRANSLATE("Time (s)");
constexpr const char* Y_AXIS_TITLE = wxTRANSLATE("Velocity");

// Page 7.
constexpr const char* TABLE_VALUE_LABEL = wxTRANSLATE("Table value:");
constexpr const char* LIMIT_FEED_LABEL = wxTRANSLATE("Limit the feed to");
// The same 90 as DEFAULT_FEED_LIMIT, kept as text; change both together or the initial text and
// the stored value's default disagree.
constexpr const char* FEED_LIMIT_INITIAL_TEXT = "90";
// Plain text only: in a printf format a lone percent sign is an incomplete conversion.
constexpr const char* FEED_LIMIT_UNIT = "%";
constexpr const char* ACTIVE_ITEM_LABEL = wxTRANSLATE("Active item:");
constexpr const char* ACTIVE_ITEM_NOTE = wxTRANSLATE("(one of items 6 to 11)");
constexpr const char* ACTIVE_ITEM_AT_START_LABEL = wxTRANSLATE("Activate at start");
constexpr const char* NONE_ITEM_TEXT = wxTRANSLATE("None");
// Replaced: {n} by the item's place in the second group (1 to 6), {i} by its number (6 to 11).
constexpr const char* ITEM_SELECTION_FORMAT = wxTRANSLATE("Tool {n} (item {i})");

// Page 8.
constexpr const char* COLOURS_GROUP_TITLE = wxTRANSLATE("Display colours");
// Eight entries against the nine of COLOUR_KEYS, so a loop up to COLOUR_KEY_COUNT must not index
// this array.
constexpr const char* COLOUR_LABELS[8] = {
    wxTRANSLATE("Background:"), wxTRANSLATE("Text:"),   wxTRANSLATE("Axis X:"), wxTRANSLATE("Axis Y:"),
    wxTRANSLATE("Axis Z:"),     wxTRANSLATE("Axis A:"), wxTRANSLATE("Path:"),   wxTRANSLATE("Rapid moves:")};
constexpr const char* COLOUR_FLAG_GROUP_TITLE = wxTRANSLATE("Display");
constexpr const char* COLOUR_FLAG_LABEL = wxTRANSLATE("Use the device colours");

// Grids.
constexpr const char* ITEM_SLOT_COLUMN_LABELS[7] = {
    wxTRANSLATE("Enabled"), wxTRANSLATE("Slot 1"), wxTRANSLATE("Slot 2"), wxTRANSLATE("Slot 3"),
    wxTRANSLATE("Slot 4"),  wxTRANSLATE("Slot 5"), wxTRANSLATE("Slot 6")};
constexpr const char* ITEM_VALUE_COLUMN_LABELS[8] = {
    wxTRANSLATE("Direction"), wxTRANSLATE("Number"), wxTRANSLATE("Value 1"), wxTRANSLATE("Value 2"),
    wxTRANSLATE("Flag A"),    wxTRANSLATE("Flag B"), wxTRANSLATE("Value 3"), wxTRANSLATE("Value 4")};
constexpr const char* ITEM_ROW_LABELS[6] = {wxTRANSLATE("Axis X"), wxTRANSLATE("Axis Y"), wxTRANSLATE("Axis Z"),
                                            wxTRANSLATE("Axis A"), wxTRANSLATE("Axis B"), wxTRANSLATE("Axis C")};
// ITEM_SELECTION_FORMAT spells the word Tool for itself, so a new wording has to be made in both
// places.
constexpr const char* ITEM_TEXTS[6] = {wxTRANSLATE("Tool 1"), wxTRANSLATE("Tool 2"), wxTRANSLATE("Tool 3"),
                                       wxTRANSLATE("Tool 4"), wxTRANSLATE("Tool 5"), wxTRANSLATE("Tool 6")};
// Both letters are marked for translation, so code that compares a translated cell text has to
// compare it with the translated letter.
constexpr const char* DIRECTION_POSITIVE = wxTRANSLATE("P");
constexpr const char* DIRECTION_NEGATIVE = wxTRANSLATE("N");
constexpr const char* UNIT_COLUMN_LABELS[4] = {wxTRANSLATE("Active"), wxTRANSLATE("Switch"), wxTRANSLATE("Input"),
                                               wxTRANSLATE("Inverted")};
// Differs from UNIT_COLUMN_LABELS only at index 2, Output in place of Input.
constexpr const char* SWITCH_COLUMN_LABELS[4] = {wxTRANSLATE("Active"), wxTRANSLATE("Switch"), wxTRANSLATE("Output"),
                                                 wxTRANSLATE("Inverted")};
// The row table's column labels; those of columns 0, 1 and 5 are also their setting keys.
constexpr const char* ROW_COLUMN_LABELS[6] = {
    ROW_KEYS[0], ROW_KEYS[1], wxTRANSLATE("Speed"), wxTRANSLATE("Start"), wxTRANSLATE("Tolerance"), ROW_KEYS[5]};

// Options page.
constexpr const char* UNIT_CHOICES[2] = {wxTRANSLATE("Millimetres"), wxTRANSLATE("Inches")};
// Off is index 0 and On is index 1, so a 0 or 1 flag can serve directly as the choice index.
constexpr const char* OFF_ON_CHOICES[2] = {wxTRANSLATE("Off"), wxTRANSLATE("On")};
constexpr const char* NOTICE_MESSAGE = wxTRANSLATE("The change takes effect when the program starts again.");
// Spelled like SETTINGS_DIALOG_CAPTION, so a single catalogue entry translates both.
constexpr const char* NOTICE_CAPTION = wxTRANSLATE("Settings");
constexpr const char* NOT_LOADED_MESSAGE =
    wxTRANSLATE("The device library is not loaded: the settings cannot be read.");
constexpr const char* NOT_LOADED_CAPTION = wxTRANSLATE("Settings");
// The adjacent literals join into one string, so the whole message is one lookup key.
constexpr const char* SETTINGS_UNREAD_MESSAGE =
    wxTRANSLATE("Some settings could not be read from the device. Their fields show defaults or stay empty; "
                "they are written back only if you change them.");
constexpr const char* SETTINGS_UNREAD_CAPTION = wxTRANSLATE("Settings");
constexpr const char* BROWSE_MESSAGE = wxTRANSLATE("Choose the data file");
// The bar parts the shown description from the file pattern; a translation has to keep both the
// bar and the pattern behind it.
constexpr const char* BROWSE_WILDCARD = wxTRANSLATE("All files (*)|*");

#include <wx/string.h>
#include <wx/translation.h>

// "Slot 5" for slot 5.
wxString slot_label(int slot);
// The slot number of a cell's text with every slot label word removed; -1 when no number is left.
int slot_number_of_label(const wxString& text);
// The text of item 6 to 11 in the active-item choice: the translated format with its placeholders
// replaced (never used as a printf format).
wxString item_selection_text(int item);
