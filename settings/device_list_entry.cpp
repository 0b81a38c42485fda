/*
 * Gives DeviceListEntry its wxWidgets run-time class record, so it can be created by name.
 */
#include "settings/device_list_entry.h"

wxIMPLEMENT_DYNAMIC_CLASS(DeviceListEntry, wxObject);
