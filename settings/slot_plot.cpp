#include "settings/slot_plot.h"

void SlotPlot::create(wxPanel* plot_panel, wxSizer* sizer)
{
    plot_canvas = new wxPanel(plot_panel, wxID_ANY);
    plot_canvas->SetBackgroundColour(*wxBLACK);
    sizer->Add(plot_canvas, 1, wxEXPAND | wxALL, 0);
}

void SlotPlot::show_profile(const ProfilePoints& points, int)
{
    profile_shown = !points.x.empty();
    plot_canvas->Refresh();
}
