#include "tests/app/app_test_support.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <wx/translation.h>

#include <lua.hpp>

#include "app/main_frame/main_frame.h"
#include "ui/toolkit/main_window_ids.h"
#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "device/device_literals.h"
#include "tests/app/x11_windows.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"

namespace {

// Shared by all recorders, since record_message is a free function with no object to reach. Only
// one recorder may live at a time: a second would clear the first one's messages and overwrite
// previous_shower.
std::vector<ShownMessage> recorded_messages;
MessageBoxShower previous_shower = nullptr;

int record_message(const wxString& message, const wxString& caption, long style, wxWindow*)
{
    recorded_messages.push_back({message, caption, style});
    return wxOK;
}

}  // namespace

MessageBoxRecorder::MessageBoxRecorder()
{
    recorded_messages.clear();
    previous_shower = set_message_box_shower(record_message);
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    set_message_box_shower(previous_shower);
}

const std::vector<ShownMessage>& MessageBoxRecorder::shown() const
{
    return recorded_messages;
}

void prepare_run_folder(const TempWorkspace& workspace)
{
    std::filesystem::create_directories(workspace.path() + "/configurations/demo");
    workspace.link_library(SIMULATOR_LIBRARY, "libmotionctl.so");
}

std::map<std::string, std::string> program_environment(const TempWorkspace& workspace)
{
    return {{"HOME", workspace.path()}, {"XDG_RUNTIME_DIR", workspace.path()}};
}

bool wait_until(const std::function<bool()>& condition, int seconds)
{
    // The steady clock ignores changes of the system time. The condition is checked before the
    // deadline, so even 0 seconds gives it one try.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool process_reaped(long pid)
{
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& working_directory,
                           const std::map<std::string, std::string>& environment)
{
    // Everything the child needs is built before fork: after it only async-signal-safe calls.
    std::vector<std::string> variables;
    // The name is the text before the first '='. Inherited variables that the caller also sets are
    // left out, because with a name listed twice it would depend on the reader which value counts.
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string text = *variable;
        if (environment.count(text.substr(0, text.find('='))) == 0)
            variables.push_back(text);
    }
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    // These pointers lead into the strings of variables, which must not change or grow until
    // execve has used them.
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid = fork();
    if (pid == 0) {
        // Zeros mean the calling process and its own pid as group id, so a later kill(-pid) also
        // reaches processes the child has started in that group.
        setpgid(0, 0);
        // Exit status 126 tells a failed chdir from a failed execve, which gives 127. _exit skips
        // the exit handlers and the stdio buffers copied from the parent.
        if (chdir(working_directory.c_str()) != 0)
            _exit(126);
        // execve does not search PATH: the first argument must be a path, and a relative one
        // counts from the new working directory. It returns only on failure.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid > 0)
        setpgid(pid, pid);  // also here, so that the group exists before either side goes on
}

ChildProcess::~ChildProcess()
{
    // Once the child is reaped, the system may give its pid to another process, so no signal is
    // sent then.
    if (!running())
        return;
    kill(-pid, SIGTERM);
    // wait_for_exit also gives -1 for a child that SIGTERM killed, so running() decides whether
    // SIGKILL is still needed. The waitpid after it blocks until the child is reaped.
    if (wait_for_exit(10) < 0 && running()) {
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

bool ChildProcess::running()
{
    if (pid <= 0 || reaped)
        return false;
    // With WNOHANG the result is 0 while the child lives and its pid once it has ended. That same
    // call fills status, and reaped prevents a second wait on a child that is gone.
    if (waitpid(pid, &status, WNOHANG) == pid)
        reaped = true;
    return !reaped;
}

int ChildProcess::wait_for_exit(int timeout_seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    while (running()) {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit status and gives -1, as a timeout does; running()
    // tells the two apart.
    return reaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void use_home_folder(const std::string& folder)
{
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);  // the instance lock lives there
    // If set, this variable would take precedence over HOME for configuration paths.
    unsetenv("XDG_CONFIG_HOME");
}

std::vector<SimCall> entry_calls()
{
    std::vector<SimCall> calls = sim_calls();
    calls.erase(std::remove_if(calls.begin(), calls.end(),
        [](const SimCall& call) { return call.number == ENTRY_device_api_init; }),
                calls.end());
    return calls;
}

std::vector<int> called_entries()
{
    std::vector<int> numbers;
    for (const SimCall& call : entry_calls())
        numbers.push_back(call.number);
    return numbers;
}

double axis_position(int axis)
{
    double value = 0;
    device_get_position(0, axis, &value);
    return value;
}

void store_device_choice(const std::string& start_folder)
{
    std::filesystem::create_directories("configurations/" + start_folder);
    device_open(start_folder.c_str(), 0);
    device_write_setting_text(0, DEVICE_SECTION_MAIN, DEVICE_KEY_DEVICE_CHOICE, "sim-unit-a");
    device_close(0);
    // Without this, the calls made here would appear among those a test reads back.
    sim_clear_calls();
}

MainFrame* make_main_frame(const std::string& start_folder)
{
    auto* frame = new MainFrame;
    frame->start_folder = wxString::FromUTF8(start_folder);
    frame->main_frame_create(nullptr, MAIN_FRAME_ID, "Operator station", wxDefaultPosition, wxSize(1024, 768),
                             wxDEFAULT_FRAME_STYLE);
    frame->Show();
    return frame;
}

MainFrame* start_main_frame(const std::string& start_folder)
{
    store_device_choice(start_folder);
    MainFrame* frame = make_main_frame(start_folder);
    // The handler is called directly instead of through the event loop, so it needs an event made
    // here.
    wxInitDialogEvent start(0);
    frame->start_device_session(start);
    return frame;
}

void use_german_texts(const char* catalog_folder)
{
    // Set takes ownership of this object, so it is not deleted here.
    auto* translations = new wxTranslations;
    translations->SetLanguage(wxLANGUAGE_GERMAN);
    // The prefix must be known before AddCatalog, which searches for the catalog at once. It
    // belongs to the loader class, so it stays registered after the translations are replaced.
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(catalog_folder);
    translations->AddCatalog("operator_station");
    wxTranslations::Set(translations);
}

long long script_global_integer(const MainFrame& frame, const char* name)
{
    lua_State* state = frame.script_run.state->lua();
    lua_getglobal(state, name);  // push the global
    const lua_Integer value = lua_tointeger(state, -1);
    lua_pop(state, 1);  // pop it
    return value;
}
