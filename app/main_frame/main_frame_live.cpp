// The main window's poll and blink timers and its device events.
#include <wx/intl.h>

#include "app/device_event.h"
#include "app/live/device_events.h"
#include "app/live/live_window.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/main_frame_live_view.h"
#include "device/device_entries.h"

namespace {

wxString translated(const std::string& text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

LiveCaptions translated_live_captions()
{
    LiveCaptions captions;
    for (std::string* caption : {&captions.blink_start, &captions.blink_stop, &captions.mode_text,
                                 &captions.path_prefix, &captions.second_prefix})
        *caption = translated(*caption).utf8_string();
    return captions;
}

}  // namespace

void MainFrame::make_live_window()
{
    // Made at first use, when the interface language is set and the layout exists.
    if (!live_window)
        live_window = std::make_unique<LiveWindow>(translated_live_captions());
    if (!live_view)
        live_view = std::make_unique<MainFrameLiveView>(*this);
}

void MainFrame::on_poll_timer(wxTimerEvent& event)
{
    event.Skip();
    check_held_jogs();
    make_live_window();
    live_window->poll_tick(*live_view);
}

void MainFrame::on_blink_timer(wxTimerEvent&)
{
    make_live_window();
    live_window->blink_tick(*live_view);
}

void MainFrame::on_device_event(DeviceEvent& event)
{
    make_live_window();
    ::on_device_event(*live_window, *live_view, event.code, event.value, event.value2);
}

void MainFrame::show_device_output_lines()
{
    make_live_window();
    live_window->show_device_output_lines(*live_view);
}

void MainFrame::close_device_session()
{
    if (poll_timer)
        poll_timer->Stop();
    if (blink_timer)
        blink_timer->Stop();
    if (!device_opened)
        return;
    // First the callback, so that the device's thread never calls into a closing program.
    device_set_event_callback(0, nullptr);
    device_close(0);
    device_opened = false;
}
