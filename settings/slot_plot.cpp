#include "settings/slot_plot.h"

#include <wx/intl.h>
#include <wx/settings.h>

#include "ui/text/number_text.h"
#include "settings/settings_texts.h"

void SlotPlot::create(wxPanel* plot_panel, wxSizer* sizer)
{
    plot_canvas = new PlotCanvas(plot_panel);
    sizer->Add(plot_canvas, 1, wxEXPAND | wxALL, 0);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(10);
    plot_canvas->plot_canvas_set_margins(0, 0, 50, 50);
    plot_canvas->plot_canvas_set_colours(*wxBLACK, *wxWHITE, *wxWHITE);
    x_axis_item = new PlotXAxisItem(PLOT_X_AXIS_BOTTOM, true, PLOT_LABELS_DURATIONS, _(X_AXIS_TITLE));
    y_axis_item = new PlotYAxisItem(PLOT_Y_AXIS_LEFT, true, _(Y_AXIS_TITLE));
    // The casts give the braced list a single element type; two different pointer types would not
    // compile here.
    for (PlotItem* axis : {static_cast<PlotItem*>(x_axis_item), static_cast<PlotItem*>(y_axis_item)}) {
        axis->set_ignore_margins(false);
        axis->set_font(font);
    }
    x_axis_item->set_ticks_only(false);  // both axes draw grid lines across the plot
    y_axis_item->set_ticks_only(false);
    plot_canvas->plot_canvas_add_item(x_axis_item);
    plot_canvas->plot_canvas_add_item(y_axis_item);
}

void SlotPlot::show_profile(const ProfilePoints& points, int slot)
{
    if (profile_series_item) {
        // Taken off the canvas before the delete, so that the canvas is not left holding a pointer
        // to a freed item.
        plot_canvas->plot_canvas_remove_item(profile_series_item);
        delete profile_series_item;
        profile_series_item = nullptr;
    }
    if (points.x.empty()) {  // no finite ramp: no curve
        plot_canvas->Refresh();
        return;
    }
    profile_series_item = new PlotSeriesItem(0, wxString::FromUTF8(format_integer(slot)));
    wxArrayDouble xs, ys;
    for (std::size_t i = 0; i < points.x.size(); ++i) {
        xs.Add(points.x[i]);
        ys.Add(points.y[i]);
    }
    profile_series_item->x_values.Clear();
    profile_series_item->y_values.Clear();
    profile_series_item->set_data(xs, ys);
    profile_series_item->connect_points = true;
    profile_series_item->pen = wxPen(*wxBLUE, 3, wxPENSTYLE_SOLID);
    profile_series_item->ignore_margins = true;
    wxFont font = *wxNORMAL_FONT;
    font.SetPointSize(12);
    profile_series_item->font = font;
    plot_canvas->items.emplace_back(profile_series_item);
    plot_canvas->plot_canvas_refresh_view();
    plot_canvas->margin_top = 25;
    plot_canvas->Fit();
    plot_canvas->interactive = false;
}
