#pragma once

#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <chrono>
#include <functional>

// Window tests run the real windows in-process, each test on an Xvfb server of its own. The main
// of tests/support/wx_test_main.cpp starts that server and wx, makes a failed wx assertion fail
// the running test and shows g_test_frame as a parent for the windows under test.
extern wxFrame* g_test_frame;

// Processes events until condition holds or the timeout passes; true when it held.
bool wait_for(const std::function<bool()>& condition,
              std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// Returns once every event that was waiting when it was called has been handled: what the X
// server holds for this process (simulated input included), the events queued in wx and the
// repaints they asked for. A test that proves something did NOT happen waits for this, never for
// a time. False on the timeout.
bool handle_pending_events(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

class wxUIActionSimulator;
// Moves the pointer and returns once the X server has it there and the events it caused are
// handled: the simulator sends each step on a connection of its own, so a press sent right after
// a move can reach the server first and land where the pointer was. False when it never got there.
bool move_pointer(wxUIActionSimulator& input, const wxPoint& where);

// Returns once a timer of this interval, started now, has fired `firings` times, handling events
// meanwhile: by then a timer of the program's with no longer an interval has had at least
// firings - 1 turns, however loaded the machine. A test that proves a timer's work did NOT
// happen waits for this, never for a time. False on the timeout.
bool wait_for_timer_firings(std::chrono::milliseconds interval, int firings,
                            std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// Sets the toolkit's double-click time for this process and returns the time it had (zero when
// the toolkit could not be reached): a test that needs two clicks to pair up whatever the load.
std::chrono::milliseconds set_double_click_time(std::chrono::milliseconds time);

// Lets pending events, idle handlers and paints run for a moment.
void process_events(std::chrono::milliseconds duration = std::chrono::milliseconds(50));

// Writes a PNG of the window's client area to <build>/screenshots/<name>.png for review; returns
// the file's path, empty when it could not be written.
wxString save_screenshot(wxWindow* window, const wxString& name);
