#pragma once

#include <wx/button.h>
#include <wx/colour.h>

// A command button with a background colour of its own. The toolkit keeps a set colour in every
// state, so a disabled coloured button would look enabled: this one shows a greyed colour and
// label while disabled, and its colour again once enabled.
class ColouredButton : public wxButton {
public:
    ColouredButton(wxWindow* parent, int id, const wxString& caption, const wxSize& size);

    // The colour shown while enabled (null: the theme's); the label follows it, readable on it.
    bool SetBackgroundColour(const wxColour& colour) override;

protected:
    void DoEnable(bool enable) override;

private:
    void show_colours();
    wxColour enabled_background;
};

// The greyed form of a button colour: mostly the theme's button face, a little of the colour's
// brightness, no hue.
wxColour greyed_colour(const wxColour& colour, const wxColour& face);
