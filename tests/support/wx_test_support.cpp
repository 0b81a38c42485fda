#include "tests/support/wx_test_support.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <dlfcn.h>

#include <thread>

bool wait_for(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool move_pointer(wxUIActionSimulator& input, const wxPoint& where)
{
    input.MouseMove(where);
    return wait_for([&where] { return wxGetMousePosition() == where; }) && handle_pending_events();
}

bool handle_pending_events(std::chrono::milliseconds timeout)
{
    // A round trip to the X server first, so that the events it generated for us (the input a test
    // simulated a moment ago among them) are in the toolkit's queue before the marker is posted.
    // The toolkit's calls are looked up so that the test support needs no toolkit headers.
    using DefaultDisplay = void* (*)();
    using SyncDisplay = void (*)(void*);
    static const auto default_display = reinterpret_cast<DefaultDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync_display = reinterpret_cast<SyncDisplay>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (default_display != nullptr && sync_display != nullptr) {
        if (void* display = default_display())
            sync_display(display);
    }
    bool reached = false;
    wxTheApp->CallAfter([&reached] { reached = true; });
    if (!wait_for([&reached] { return reached; }, timeout))
        return false;
    // What the handled events queued in their turn (a size event's layout, an update-UI pass), and
    // the repaints they asked for: the toolkit would draw those on its next frame, not as events.
    wxTheApp->ProcessPendingEvents();
    wxYield();
    for (wxWindow* window : wxTopLevelWindows)
        window->Update();
    return true;
}

bool wait_for_timer_firings(std::chrono::milliseconds interval, int firings, std::chrono::milliseconds timeout)
{
    int fired = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&fired](wxTimerEvent&) { ++fired; });
    timer.Start(static_cast<int>(interval.count()), wxTIMER_CONTINUOUS);
    const bool reached = wait_for([&] { return fired >= firings; }, timeout);
    timer.Stop();
    return reached;
}

std::chrono::milliseconds set_double_click_time(std::chrono::milliseconds time)
{
    // The toolkit's settings object passes its time on to the display, which pairs the clicks.
    using DefaultSettings = void* (*)();
    using ObjectProperties = void (*)(void*, const char*, ...);
    static const auto default_settings = reinterpret_cast<DefaultSettings>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    static const auto object_get = reinterpret_cast<ObjectProperties>(dlsym(RTLD_DEFAULT, "g_object_get"));
    static const auto object_set = reinterpret_cast<ObjectProperties>(dlsym(RTLD_DEFAULT, "g_object_set"));
    void* settings = default_settings != nullptr ? default_settings() : nullptr;
    if (settings == nullptr || object_get == nullptr || object_set == nullptr)
        return std::chrono::milliseconds(0);
    int before = 0;
    object_get(settings, "gtk-double-click-time", &before, nullptr);
    object_set(settings, "gtk-double-click-time", static_cast<int>(time.count()), nullptr);
    return std::chrono::milliseconds(before);
}

void process_events(std::chrono::milliseconds duration)
{
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

wxString save_screenshot(wxWindow* window, const wxString& name)
{
    if (window == nullptr)
        return wxString();
    window->Update();
    handle_pending_events();
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return wxString();
    wxClientDC source(window);
    wxBitmap bitmap(size.x, size.y);
    {
        wxMemoryDC target(bitmap);
        target.Blit(0, 0, size.x, size.y, &source, 0, 0);
    }
    wxFileName file(wxString::FromUTF8(SCREENSHOT_FOLDER), name + ".png");
    file.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return bitmap.ConvertToImage().SaveFile(file.GetFullPath(), wxBITMAP_TYPE_PNG) ? file.GetFullPath() : wxString();
}
