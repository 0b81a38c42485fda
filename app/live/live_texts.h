#pragma once

#include <string>

#include "ui/text/number_text.h"
#include "ui/text/translatable_text.h"

// The fixed texts of the live window, untranslated. The frame hands their translations to
// LiveWindow; the blink captions are also the ones the blink button's update-UI compares with.
struct LiveCaptions {
    std::string blink_start = TRANSLATABLE_TEXT("Start");      // device idle: the blink button starts
    std::string blink_stop = TRANSLATABLE_TEXT("Stop");        // device busy: the blink button stops
    std::string mode_text = "Mode on";                         // handed to the device when signal 164 turns on
    std::string path_prefix = TRANSLATABLE_TEXT("Path: ");     // status-bar field 3, before the number
    std::string second_prefix = TRANSLATABLE_TEXT("Value: ");  // status-bar field 4, before the number
    std::string not_a_number = NOT_A_NUMBER_TEXT;                // a readout the device gave as NaN or infinity
};

// The names of the fixed colours, for the frame's wxColour lookup.
constexpr const char* LIVE_BLINK_COLOUR_NAME = "YELLOW";
constexpr const char* LIVE_ON_COLOUR_NAME = "GREEN";
constexpr const char* LIVE_OFF_COLOUR_NAME = "RED";
