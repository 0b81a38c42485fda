#pragma once

#include <wx/frame.h>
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
// server holds for this process (simulated input included) and the events queued in wx. A test
// that proves something did NOT happen waits for this, never for a time. False on the timeout.
bool handle_pending_events(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

// Lets pending events, idle handlers and paints run for a moment.
void process_events(std::chrono::milliseconds duration = std::chrono::milliseconds(50));

// Writes a PNG of the window's client area to <build>/screenshots/<name>.png for review; returns
// the file's path, empty when it could not be written.
wxString save_screenshot(wxWindow* window, const wxString& name);
