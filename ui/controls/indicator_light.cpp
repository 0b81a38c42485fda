#include "ui/controls/indicator_light.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "ui/controls/control_pictures.h"
#include "ui/controls/indicator_logic.h"

wxBEGIN_EVENT_TABLE(IndicatorLight, wxWindow)
    EVT_ERASE_BACKGROUND(IndicatorLight::indicator_on_erase_background)
    EVT_PAINT(IndicatorLight::indicator_on_paint)
    EVT_SIZE(IndicatorLight::indicator_on_size)
wxEND_EVENT_TABLE()

void IndicatorBlinkTimer::Notify()
{
    indicator.toggle_phase();
}

IndicatorLight::IndicatorLight(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize& size, long)
    : blink_period(INDICATOR_DEFAULT_BLINK_PERIOD), timer(std::make_unique<IndicatorBlinkTimer>(*this))
{
    // The paint handler covers every pixel from the back buffer, so nothing is erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, size, 0);
    back_buffer = wxBitmap(16, 16, wxBITMAP_SCREEN_DEPTH);
    indicator_set_look(INDICATOR_DEFAULT_LOOK);
}

IndicatorLight::~IndicatorLight()
{
    timer->Stop();
}

void IndicatorLight::indicator_set_look(int n)
{
    look = indicator_valid_look(n);
    first_icon = indicator_picture(look, true);
    second_icon = indicator_picture(look, false);
}

void IndicatorLight::indicator_set_on(int on)
{
    switched_on = on == 1 ? 1 : 0;
    restart_timer();
}

void IndicatorLight::indicator_set_blink_period(int ms)
{
    blink_period = ms;
    restart_timer();
}

bool IndicatorLight::Enable(bool enable)
{
    const bool changed = wxWindow::Enable(enable);
    restart_timer();
    indicator_refresh();
    return changed;
}

void IndicatorLight::toggle_phase()
{
    phase = phase == 0 ? 1 : 0;
    indicator_refresh();
}

void IndicatorLight::restart_timer()
{
    timer->Stop();
    // A period of 0 or less would make a timer that never fires or spins; the default serves.
    if (indicator_blinks(IsThisEnabled(), switched_on != 0))
        timer->Start(blink_period > 0 ? blink_period : INDICATOR_DEFAULT_BLINK_PERIOD, wxTIMER_CONTINUOUS);
}

void IndicatorLight::indicator_draw()
{
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    if (back_buffer.GetSize() != client)
        back_buffer = wxBitmap(client.x, client.y, wxBITMAP_SCREEN_DEPTH);
    const wxPoint offset = indicator_draw_offset(client, first_icon.GetSize(), wxPoint(image_x, image_y));
    image_x = offset.x;
    image_y = offset.y;

    wxMemoryDC dc(back_buffer);
    const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    const IndicatorIcon icon = indicator_shown_icon(IsThisEnabled(), switched_on != 0, phase);
    dc.DrawBitmap(icon == IndicatorIcon::FIRST ? first_icon : second_icon, image_x, image_y, true);
}

void IndicatorLight::indicator_refresh()
{
    // GTK 3 shows only what is drawn in a paint handler, so the fresh buffer is shown from there.
    indicator_draw();
    Refresh(false);
}

void IndicatorLight::indicator_on_erase_background(wxEraseEvent&)
{
    // Not passed on: the paint handler covers the whole window, so there is no flicker.
}

void IndicatorLight::indicator_on_paint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (back_buffer.IsOk())
        dc.DrawBitmap(back_buffer, 0, 0, false);
}

void IndicatorLight::indicator_on_size(wxSizeEvent& event)
{
    const wxPoint offset = indicator_size_offset(event.GetSize(), first_icon.GetSize());
    image_x = offset.x;
    image_y = offset.y;
    indicator_draw();
}
