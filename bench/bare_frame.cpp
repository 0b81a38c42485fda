// The yardsticks of the whole-program benchmark, each the toolkit alone doing what the main window
// must: a bare wx frame with a few controls and a timer at the main window's poll period that
// changes nothing (start-up); with --main-window-timers the main window's three timers as well,
// each tick doing nothing but what their periods and the poll's sleep cost (the idle floor); with
// --moving those timers and, on every poll, three position labels and a status field rewritten
// as one moving axis changes them (the floor while an axis moves).
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <array>
#include <chrono>
#include <thread>

namespace {

constexpr int POLL_MS = 50;
constexpr int BLINK_MS = 500;
constexpr int SCRIPT_TICK_MS = 100;
constexpr int POLL_TIMER_ID = 500;
constexpr int BLINK_TIMER_ID = 501;
constexpr int SCRIPT_TICK_TIMER_ID = 502;

enum class Floor { BARE, MAIN_WINDOW_TIMERS, MOVING };

class BareFrame : public wxFrame {
public:
    explicit BareFrame(Floor floor)
        : wxFrame(nullptr, wxID_ANY, "bare frame", wxDefaultPosition, wxSize(1024, 768)),
          timer(this, POLL_TIMER_ID),
          blink_timer(this, BLINK_TIMER_ID),
          script_tick_timer(this, SCRIPT_TICK_TIMER_ID)
    {
        auto* panel = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        sizer->Add(new wxStaticText(panel, wxID_ANY, "Position"), 0, wxALL, 5);
        sizer->Add(new wxTextCtrl(panel, wxID_ANY, "0.000"), 0, wxALL, 5);
        sizer->Add(new wxButton(panel, wxID_ANY, "Start"), 0, wxALL, 5);
        sizer->Add(new wxGauge(panel, wxID_ANY, 100), 0, wxALL, 5);
        if (floor == Floor::MOVING) {
            for (wxStaticText*& label : position_labels) {
                label = new wxStaticText(panel, wxID_ANY, "0.000");
                sizer->Add(label, 0, wxALL, 5);
            }
            CreateStatusBar(2);
        }
        if (floor == Floor::BARE) {
            Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
            timer.Start(POLL_MS);
            return;
        }
        Bind(wxEVT_TIMER,
             [this, floor](wxTimerEvent&) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 if (floor == Floor::MOVING)
                     show_moving_axis();
             },
             timer.GetId());
        Bind(wxEVT_TIMER, [](wxTimerEvent&) {}, blink_timer.GetId());
        // Re-armed once a tick is done, as the main script's tick is.
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { script_tick_timer.StartOnce(SCRIPT_TICK_MS); },
             script_tick_timer.GetId());
        timer.Start(POLL_MS);
        blink_timer.Start(BLINK_MS);
        script_tick_timer.StartOnce(SCRIPT_TICK_MS);
    }

private:
    // One axis's position in its three readouts and the status bar's value field.
    void show_moving_axis()
    {
        position += 0.125;
        const wxString text = wxString::Format("%.3f", position);
        for (wxStaticText* label : position_labels)
            label->SetLabel(text);
        SetStatusText("Value: " + text, 1);
    }

    std::array<wxStaticText*, 3> position_labels{};
    double position = 0;
    wxTimer timer;
    wxTimer blink_timer;
    wxTimer script_tick_timer;
};

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        Floor floor = Floor::BARE;
        if (argc > 1 && wxString(argv[1]) == "--main-window-timers")
            floor = Floor::MAIN_WINDOW_TIMERS;
        else if (argc > 1 && wxString(argv[1]) == "--moving")
            floor = Floor::MOVING;
        (new BareFrame(floor))->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
