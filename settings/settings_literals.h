#pragma once

#include <cstdint>

#include "device/device_literals.h"

// The settings dialog's fixed texts that cross to the device: sections, keys, stored value texts
// and defaults. The keys the main window also reads are those of device/device_literals.h.

constexpr const char* GENERAL_SECTION = DEVICE_SECTION_MAIN;
constexpr const char* DIALOG_SECTION = DEVICE_SECTION_LIST;
constexpr const char* COLOUR_SECTION = "Colours";

// General section keys of the options page that only the dialog reads.
constexpr const char* KEY_UNITS = DEVICE_KEY_UNITS;        // 200 or 210
constexpr const char* KEY_DISPLAY_DIGITS = "PositionDigits";  // in the dialog section: a choice index
constexpr const char* KEY_CONFIRM_START = "ConfirmStart";
constexpr const char* KEY_RELOAD_LAST_FILE = "ReloadLastFile";
constexpr const char* KEY_STOP_ON_ERROR = "StopOnError";
constexpr const char* KEY_STATION_NAME = "StationName";
constexpr const char* DEFAULT_STATION_NAME = "Station 1";  // at most 11 characters
constexpr const char* KEY_DATA_FILE = "DataFile";
constexpr const char* DATA_FILE_NAME = "log.txt";  // below the device folder: the data file's default
constexpr const char* KEY_SHOW_HISTORY = "ShowHistory";
constexpr const char* KEY_CONFIRM_STOP = "ConfirmStop";
constexpr const char* KEY_SOUND_AT_END = "SoundAtEnd";
constexpr const char* KEY_HOME_AT_START = "HomeAtStart";
constexpr const char* KEY_RETURN_DELAY = "ReturnDelay";
constexpr const char* DEFAULT_RETURN_DELAY = "500";
// Page 7.
constexpr const char* KEY_ACTIVE_ITEM_AT_START = "ActiveItemAtStart";
constexpr const char* KEY_LIMIT_FEED = "LimitFeed";
constexpr const char* KEY_FEED_LIMIT = "FeedLimit";
constexpr int32_t DEFAULT_FEED_LIMIT = 90;
constexpr const char* KEY_TABLE_VALUE = "TableValue";  // written only: the device reports its own

// Row sections of the row table: the prefix and the row number.
constexpr const char* ROW_SECTION_PREFIX = "Row";
// Keys of its six columns; those of columns 0, 1 and 5 are the columns' untranslated labels.
constexpr const char* ROW_KEYS[6] = {"Offset", "Length", "Speed", "Start", "Tolerance", "Active"};

constexpr int COLOUR_KEY_COUNT = 9;
constexpr const char* COLOUR_KEYS[COLOUR_KEY_COUNT] = {"Colour1", "Colour2", "Colour3", "Colour4", "Colour5",
                                                     "Colour6", "Colour7", "Colour8", "Colour9"};

// The boolean cells' texts: the true text reads as the number 1, the false text does not.
constexpr const char* BOOL_TRUE_TEXT = "1";
constexpr const char* BOOL_FALSE_TEXT = "0";

// The five-character word of the slot labels ("Slot 5"), removed again when a label is read back.
constexpr const char* SLOT_LABEL_WORD = "Slot ";
