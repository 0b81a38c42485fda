/*
 * Builds the operator's messages for failed device calls: device_open_failure_text puts the
 * translated failure message and the folder in front of the reason that device_status_reason picks
 * from the status.
 */
#include "app/startup/device_status_text.h"

#include <wx/intl.h>

#include "app/startup/startup_texts.h"
#include "device/device_loader.h"

wxString device_status_reason(DeviceStatus status)
{
    if (status == DEVICE_API_NOT_LOADED) {
        wxString reason = _("The device control library could not be loaded.");
        // A null or empty loader text adds nothing, so the message does not end in a bare line
        // break.
        if (device_library.error_text != nullptr && device_library.error_text[0] != '\0')
            reason += "\n" + wxString::FromUTF8(device_library.error_text);
        return reason;
    }
    if (status == DEVICE_API_ENTRY_MISSING)
        return _("The device control library lacks the entry for this command.");
    return wxString::Format(_("The device answered with status %d."), status);
}

wxString device_open_failure_text(const wxString& folder, DeviceStatus status)
{
    return wxGetTranslation(OPEN_FAILURE_MESSAGE) + "\n\n" + wxString::Format(_("Folder: %s"), folder) + "\n" +
           device_status_reason(status);
}
