#pragma once

#include <sys/types.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "simulator/sim_control.h"
#include "tests/support/sim_call_log.h"

// Answers every modal dialog with Cancel before it is shown, as an operator would at once, and
// counts them. Registered before the frame, so the frame's own hook runs first, as it does for an
// operator.
class CancelEveryDialog : public wxModalDialogHook {
public:
    CancelEveryDialog() { Register(); }
    int answered = 0;

protected:
    int Enter(wxDialog*) override { return ++answered, wxID_CANCEL; }
    void Exit(wxDialog*) override {}
};

// Answers every message box with OK and keeps what it showed, for as long as it lives.
struct ShownMessage {
    wxString message;
    wxString caption;
    long style;
};
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    const std::vector<ShownMessage>& shown() const;
};

// A program started in a process group of its own, with its own working directory and extra
// environment; the destructor ends that group and reaps it.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& arguments, const std::string& working_directory,
                 const std::map<std::string, std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running();
    pid_t id() const { return pid; }
    // Waits for the process to end; its exit status, or -1 when it did not end in time or was killed.
    int wait_for_exit(int timeout_seconds);

private:
    pid_t pid = -1;
    bool reaped = false;
    int status = 0;
};

// True once the process has ended and been reaped: whoever started it has handled its end.
bool process_reaped(long pid);

class TempWorkspace;

// The working directory the program expects: the device library and a configuration folder.
void prepare_run_folder(const TempWorkspace& workspace);
// A program's own home and runtime folders, for its instance lock and configuration.
std::map<std::string, std::string> program_environment(const TempWorkspace& workspace);
// Checks condition every 50 ms until it holds (true) or the seconds pass (false); no events run.
bool wait_until(const std::function<bool()>& condition, int seconds);

// The simulated device's call log without the initialisation entry, which loading calls.
std::vector<SimCall> entry_calls();
std::vector<int> called_entries();
// Device 0's position of axis as the simulated device holds it.
double axis_position(int axis);

// The program's texts in German from the catalogs below catalog_folder, until
// wxTranslations::Set(nullptr).
void use_german_texts(const char* catalog_folder);

// Sets HOME to folder for this process (wx reads it when it builds configuration and lock paths).
void use_home_folder(const std::string& folder);

class MainFrame;

// Stores a device choice in the configuration folder below configurations/ of the working
// directory (created when missing), so that the start-up asks for no device; the call log is
// empty afterwards.
void store_device_choice(const std::string& start_folder);

// The main frame as the application creates and shows it, before its start step: the layout alone.
MainFrame* make_main_frame(const std::string& start_folder = "demo");

// The main frame as the application makes it, over the simulated device of the working directory,
// with a device already chosen: created, shown, started. The caller destroys it.
MainFrame* start_main_frame(const std::string& start_folder = "demo");

// A global of the frame's script state as an integer (0 when it is none).
long long script_global_integer(const MainFrame& frame, const char* name);
