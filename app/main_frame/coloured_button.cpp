#include "app/main_frame/coloured_button.h"

#include <wx/settings.h>

#include <algorithm>
#include <cmath>

#include "app/main_frame/layout_parts.h"

ColouredButton::ColouredButton(wxWindow* parent, int id, const wxString& caption, const wxSize& size)
    : wxButton(parent, id, caption, wxDefaultPosition, native_control_size(size), wxBU_EXACTFIT)
{
}

bool ColouredButton::SetBackgroundColour(const wxColour& colour)
{
    enabled_background = colour;
    show_colours();
    return true;
}

void ColouredButton::DoEnable(bool enable)
{
    wxButton::DoEnable(enable);
    show_colours();
}

void ColouredButton::show_colours()
{
    wxColour background;  // null: the theme's
    wxColour foreground;
    if (enabled_background.IsOk() && IsThisEnabled()) {
        background = enabled_background;
        foreground = readable_text_colour(enabled_background);  // the theme's grey is unreadable on red
    } else if (enabled_background.IsOk()) {
        background = greyed_colour(enabled_background, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
        foreground = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    }
    // The toolkit reloads the button's style for each colour set, and each reload restyles and
    // repaints it (the blink does this twice a second): when both change, the label's colour is
    // only noted and goes into the style that the background's change applies.
    if (background != GetBackgroundColour() && foreground != GetForegroundColour())
        wxWindowBase::SetForegroundColour(foreground);
    else
        wxButton::SetForegroundColour(foreground);
    wxButton::SetBackgroundColour(background);
    Refresh();
}

wxColour greyed_colour(const wxColour& colour, const wxColour& face)
{
    const double brightness = 0.299 * colour.Red() + 0.587 * colour.Green() + 0.114 * colour.Blue();
    const auto channel = [brightness](unsigned char face_channel) {
        return static_cast<unsigned char>(std::clamp(std::lround(0.75 * face_channel + 0.25 * brightness), 0L, 255L));
    };
    return wxColour(channel(face.Red()), channel(face.Green()), channel(face.Blue()));
}
