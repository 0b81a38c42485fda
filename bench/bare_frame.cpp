// The yardstick of the whole-program benchmark: a bare wx frame with a few controls and a timer
// at the main window's poll period that changes nothing, so its cost is the toolkit's own.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {

constexpr int POLL_MS = 50;

class BareFrame : public wxFrame {
public:
    BareFrame() : wxFrame(nullptr, wxID_ANY, "bare frame", wxDefaultPosition, wxSize(1024, 768)), timer(this)
    {
        auto* panel = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        panel->SetSizer(sizer);
        sizer->Add(new wxStaticText(panel, wxID_ANY, "Position"), 0, wxALL, 5);
        sizer->Add(new wxTextCtrl(panel, wxID_ANY, "0.000"), 0, wxALL, 5);
        sizer->Add(new wxButton(panel, wxID_ANY, "Start"), 0, wxALL, 5);
        sizer->Add(new wxGauge(panel, wxID_ANY, 100), 0, wxALL, 5);
        Bind(wxEVT_TIMER, [](wxTimerEvent&) {});
        timer.Start(POLL_MS);
    }

private:
    wxTimer timer;
};

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        (new BareFrame)->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
