#pragma once

#include "settings/plot/plot_item.h"

// A text at a place given in percent of the plot area's size.
class PlotLabelItem : public PlotItem {
public:
    // A percentage above 100 gives 5 (x) or 50 (y).
    PlotLabelItem(unsigned x_percent, unsigned y_percent, const wxString& text);
    PlotLabelItem();

    void draw(wxDC& dc, PlotCanvas& canvas) override;

    unsigned x_percent = 5;
    unsigned y_percent = 50;

private:
    wxDECLARE_DYNAMIC_CLASS(PlotLabelItem);
};
