#pragma once

#include <wx/process.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <vector>

// An outside program started without a shell, and what its end does: the callback runs on the GUI
// thread when the program ends, and only while the parent window still exists. The object deletes
// itself after the end.
class ExternalProcess : public wxProcess {
public:
    using EndCallback = std::function<void(ExternalProcess& process, int exit_status)>;

    // The command text and the further argument are not read: the program is given to start().
    ExternalProcess(wxWindow* parent, const wxString& command, const wxString& unused);

    // Starts the program at the path arguments[0] with the rest as its arguments, each reaching
    // it whole. On success the new object is owned by the running program and its process id is
    // returned; when the path names no executable file nothing is kept and 0 is returned.
    static long start(wxWindow* parent, const std::vector<wxString>& arguments, const wxString& text,
                      EndCallback on_end);

    void OnTerminate(int pid, int status) override;

    wxWeakRef<wxWindow> parent_frame;  // cleared by the window's destruction
    int32_t device_index = 0;
    wxString text;  // for the callback: e.g. the file the program works on

private:
    EndCallback on_end;
};
