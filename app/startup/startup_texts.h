#pragma once

#include <cstdint>
#include <wx/translation.h>

// Fixed texts of the device start-up that stay within the program. Captions and messages are
// English and go through the translation look-up where they are shown.

constexpr const char* OPEN_FAILURE_MESSAGE = wxTRANSLATE("The device could not be opened.");
constexpr const char* OPEN_FAILURE_CAPTION = wxTRANSLATE("Device start");

// The title gets the device's own model text after the separator (never translated), or one of
// these names, which carry their own separator.
constexpr const char* TITLE_MODEL_SEPARATOR = " - ";
struct FeatureModelName {
    uint64_t flag;
    const char* name;
};
constexpr FeatureModelName FEATURE_MODEL_NAMES[] = {
    {0x40000, wxTRANSLATE(" - Compact series")},
    {0x80000, wxTRANSLATE(" - Standard series")},
    {0x100000, wxTRANSLATE(" - Heavy series")},
    {0x200000, wxTRANSLATE(" - Gantry series")},
};
constexpr const char* FALLBACK_MODEL_NAME = wxTRANSLATE(" - Motion device");

constexpr const char* DEVICE_ENTRY_MENU_TITLE = wxTRANSLATE("&Device");
constexpr int DEVICE_ENTRY_MENU_POSITION = 2;
constexpr int32_t DEVICE_ENTRY_KIND_FILTER = 16;

// Below the device folder: projects/<start folder>/<sub-folder>/<file>.
constexpr const char* PROJECT_FOLDER_NAME = "projects";
constexpr const char* FIRST_PATH_FOLDER_NAME = "data";
constexpr const char* FIRST_PATH_FILE_NAME = "data.txt";
constexpr const char* SECOND_PATH_FOLDER_NAME = "tools";
constexpr const char* SECOND_PATH_FILE_NAME = "tools.txt";
constexpr const char* MAIN_SCRIPT_FILE_NAME = "main.lua";

// The option list starts with these two, before the eleven texts of the list section.
constexpr const char* OPTION_LIST_FIRST = "Off";
constexpr const char* OPTION_LIST_SECOND = "All";
constexpr char OPTION_LIST_SEPARATOR = ';';

constexpr int JOG_AXIS_COUNT = 6;

constexpr const char* DEVICE_SELECT_CAPTION = wxTRANSLATE("Device selection");
constexpr const char* DEVICE_SELECT_LABEL = wxTRANSLATE("Choose the device to work with:");
constexpr const char* DEVICE_SELECT_ICON_NAME = "device_select_icon_16";
