#pragma once

#include <sys/types.h>
#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

#include "simulator/sim_control.h"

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

// The simulated device's call log without the initialisation entry, which loading calls.
std::vector<SimCall> entry_calls();
std::vector<int> called_entries();

// Sets HOME to folder for this process (wx reads it when it builds configuration and lock paths).
void use_home_folder(const std::string& folder);
