#pragma once

#include <wx/bitmap.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <memory>

class IndicatorLight;

// Toggles its light's blink phase; its own owner, so no timer event is sent.
class IndicatorBlinkTimer : public wxTimer {
public:
    explicit IndicatorBlinkTimer(IndicatorLight& indicator) : indicator(indicator) {}
    void Notify() override;

private:
    IndicatorLight& indicator;
};

// A small lamp: its enabled state chooses the picture (the lit one while enabled), and a light
// that is enabled and switched on blinks between its two pictures with a period of its own. The
// enabled state doubles as a mode flag that its owner reads back with IsThisEnabled().
class IndicatorLight : public wxWindow {
public:
    // position and style are ignored: the light fixes its own.
    IndicatorLight(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    ~IndicatorLight() override;

    // Looks 0 to 6; others give look 3. No repaint.
    void indicator_set_look(int n);
    // 1 switches the light on (it blinks while enabled), anything else off. No repaint.
    void indicator_set_on(int on);
    void indicator_set_blink_period(int ms);
    bool Enable(bool enable = true) override;

    int get_look() const { return look; }
    bool is_switched_on() const { return switched_on != 0; }
    // The blink timer's interval in ms while the light blinks, 0 while it does not.
    // What the window shows: its paint handler copies this picture of the whole client area.
    const wxBitmap& get_back_buffer() const { return back_buffer; }
    int blink_interval() const { return timer->IsRunning() ? timer->GetInterval() : 0; }

private:
    friend class IndicatorBlinkTimer;
    void toggle_phase();
    void restart_timer();
    void indicator_draw();
    void indicator_refresh();
    void indicator_on_erase_background(wxEraseEvent& event);
    void indicator_on_paint(wxPaintEvent& event);
    void indicator_on_size(wxSizeEvent& event);

    wxBitmap back_buffer;
    wxBitmap first_icon;
    wxBitmap second_icon;
    int switched_on = 0;
    int look = 0;
    int blink_period = 0;
    int phase = 0;
    int image_x = 0;
    int image_y = 0;
    std::unique_ptr<IndicatorBlinkTimer> timer;

    wxDECLARE_EVENT_TABLE();
};
