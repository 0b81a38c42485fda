#include "app/startup/device_entry_menu.h"

#include <limits>

#include "ui/text/utf8_text.h"
#include "device/device_literals.h"

DeviceEntryMenu read_device_entry_menu(const DeviceEnumeration<DeviceEntryInfo>& entries)
{
    DeviceEntryMenu menu;
    menu.complete = enumerate_device(entries, [&](DeviceStatus status, const DeviceEntryInfo& info) {
        if (status != DEVICE_OK)
            return;
        // Set before the visibility test, so a device whose entries are all hidden still counts as
        // read.
        menu.any_entry_read = true;
        // A negative id would reach wx's own ids (-1 binds every command).
        const bool usable = info.entry_number >= 0 &&
                            info.entry_number <= std::numeric_limits<int>::max() - DEVICE_MENU_ID_BASE;
        // The sum cannot overflow, because usable has already compared the number with the int
        // maximum less the base.
        if (info.visible != 0 && usable)
            menu.items.push_back({DEVICE_MENU_ID_BASE + info.entry_number,
                                  utf8_replacing_invalid(device_field_text(info.label))});
    });
    return menu;
}
