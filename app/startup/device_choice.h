#pragma once

#include <string>
#include <vector>

#include "app/startup/device_enumeration.h"

// The device objects to choose from, in enumeration order.
struct DeviceObjectRows {
    std::vector<std::string> object_names;   // what is stored as the choice
    std::vector<std::string> object_labels;  // what the list shows
    int checked_index = -1;                  // the last row named current_choice, -1 when none
    bool complete = true;                    // false when the device's list did not end
};

// Reads the kind-1 objects; names and display texts are read within their 80-byte fields and
// decoded leniently from UTF-8.
DeviceObjectRows read_device_objects(const DeviceEnumeration<DeviceTextPairRecord>& objects,
                                     const std::string& current_choice);

// The texts to store as the device choice, in row order: the names of the checked rows; when none
// is checked, the highlighted row's name (-1: none), else the default text.
std::vector<std::string> device_choice_texts(const std::vector<std::string>& object_names,
                                             const std::vector<bool>& checked, int highlighted_row = -1);
