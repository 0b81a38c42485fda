#pragma once

#include <string>
#include <vector>

#include "app/startup/device_enumeration.h"

struct DeviceEntryMenuItem {
    int id;             // DEVICE_MENU_ID_BASE plus the entry number
    std::string label;  // the entry's label, decoded leniently from UTF-8
};

struct DeviceEntryMenu {
    std::vector<DeviceEntryMenuItem> items;  // the visible entries, in enumeration order
    bool any_entry_read = false;             // the menu is inserted when true, even with no item
    bool complete = true;                    // false when the device's list did not end
};

// The device-entry menu as the device describes it. An entry whose information call fails is
// skipped; so is one whose number gives no usable command id (negative, or past the int range).
DeviceEntryMenu read_device_entry_menu(const DeviceEnumeration<DeviceEntryInfo>& entries = device_entry_enumeration());
