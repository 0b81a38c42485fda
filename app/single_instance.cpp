#include "app/single_instance.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "ui/toolkit/message_box.h"
#include "platform/instance_lock.h"

namespace {

const char* const LOCK_FILE_NAME = "operator_station.lock";

}  // namespace

wxString single_instance_lock_folder(const wxString& runtime_folder, const wxString& config_folder)
{
    return !runtime_folder.empty() && wxDirExists(runtime_folder) ? runtime_folder : config_folder;
}

std::unique_ptr<InstanceLock> acquire_single_instance()
{
    wxString runtime_folder;
    wxGetEnv("XDG_RUNTIME_DIR", &runtime_folder);
    const wxString config_folder = wxStandardPaths::Get().GetUserConfigDir();
    const wxString folder = single_instance_lock_folder(runtime_folder, config_folder);
    // A fresh account may have no configuration folder yet.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::string error;
    std::unique_ptr<InstanceLock> lock =
        InstanceLock::try_acquire(wxFileName(folder, LOCK_FILE_NAME).GetFullPath().utf8_string(), error);
    if (lock)
        return lock;
    const wxString message = error.empty() ? _("The operator station is already running.")
                                           : _("The operator station cannot take its instance lock:") + "\n" +
                                                 wxString::FromUTF8(error);
    // Above every window: a window manager may place a window of a program started while another
    // has the focus below that one, where the operator would not see why nothing opened.
    show_message_box(message, _("Operator station"), wxOK | wxCENTRE | wxSTAY_ON_TOP, nullptr);
    return nullptr;
}
