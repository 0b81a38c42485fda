// The main window's poll and blink timers and its device events.
#include <wx/intl.h>

#include <chrono>

#include "app/live/device_events.h"
#include "app/live/live_window.h"
#include "app/main_frame/main_frame.h"
#include "app/main_frame/main_frame_live_view.h"
#include "app/services/device_callback_mutex.h"
#include "app/services/device_event.h"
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
                                 &captions.path_prefix, &captions.second_prefix, &captions.not_a_number})
        *caption = translated(*caption).utf8_string();
    return captions;
}

}  // namespace

void MainFrame::make_live_window()
{
    // Made with the layout: the interface language is set by then, and the ticks and events come later.
    live_window = std::make_unique<LiveWindow>(translated_live_captions());
    live_view = std::make_unique<MainFrameLiveView>(*this);
}

void MainFrame::on_poll_timer(wxTimerEvent& event)
{
    event.Skip();
    check_held_jogs();
    live_window->poll_tick(*live_view);
}

void MainFrame::on_blink_timer(wxTimerEvent&)
{
    live_window->blink_tick(*live_view);
}

void MainFrame::on_device_event(DeviceEvent& event)
{
    ::on_device_event(*live_window, *live_view, event.code, event.value, event.value2);
}

void MainFrame::deliver_queued_device_events(wxEvent&)
{
    // A budget per turn of the event loop: the operator's input and the drawing come in between.
    constexpr int MAX_EVENTS_PER_TURN = 5000;
    constexpr auto MAX_TIME_PER_TURN = std::chrono::milliseconds(20);
    const auto started = std::chrono::steady_clock::now();
    for (int delivered = 0;; ++delivered) {
        QueuedDeviceEvent queued;
        std::size_t overflow = 0;
        bool taken = false;
        {
            // One at a time: a handler that runs a modal loop may deliver the next ones itself.
            wxMutexLocker lock(device_callback_mutex);
            taken = device_event_queue.take(queued);
            overflow = device_event_queue.take_overflow_count();
        }
        if (overflow > 0)
            add_message_log_line(wxString::Format(_("The device sent more events than the window could take: %zu were left "
                                          "out."),
                                        overflow));
        if (!taken)
            return;
        DeviceEvent event(queued.code, queued.value, queued.value2, queued.source);
        ProcessWindowEvent(event);
        if (delivered + 1 >= MAX_EVENTS_PER_TURN || std::chrono::steady_clock::now() - started > MAX_TIME_PER_TURN) {
            device_queue_timer.StartOnce(1);
            return;
        }
    }
}

void MainFrame::show_device_output_lines()
{
    live_window->show_device_output_lines(*live_view);
}

void MainFrame::close_device_session()
{
    if (poll_timer)
        poll_timer->Stop();
    if (blink_timer)
        blink_timer->Stop();
    stop_table_frame_device_reads();
    if (!device_opened)
        return;
    // First the callback, so that the device's thread never calls into a closing program.
    device_set_event_callback(0, nullptr);
    device_close(0);
    device_opened = false;
}
