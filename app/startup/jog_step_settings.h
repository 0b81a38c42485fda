#pragma once

#include <string>
#include <vector>

#include "app/startup/device_settings_reader.h"

struct JogStepSettings {
    double current_step = 0;
    std::vector<double> step_list;  // only values greater than 0, in key order
    int step_index = 0;             // always a valid index of step_list, or 0 when it is empty
    std::string axes_factor_text;   // as read, for the factor's text field
    int axes_factor_slider = 0;     // integer part of the factor times 10
};

// The index of the first entry exactly equal to current, else old_index; an index outside the
// list becomes 0.
int choose_step_index(const std::vector<double>& step_list, double current, int old_index);

// The axes factor slider shows the factor times this.
constexpr int AXES_FACTOR_SLIDER_SCALE = 10;

// The slider position of an axes factor: its integer part times 10, kept within int.
int axes_factor_slider_value(double factor);

// The label of the current jog step; empty when step_index does not name an entry.
std::string step_label(const std::vector<double>& step_list, int step_index);

// Reads the jog step settings and hands the current step and the axes factor to the device for
// each axis (device_e182_iid, then device_e183_iid), in the order the device expects.
JogStepSettings load_jog_step_settings(int old_step_index,
                                       const DeviceSettingsReader& settings = device_settings_reader());
