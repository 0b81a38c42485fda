#pragma once

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/object.h>
#include <wx/pen.h>
#include <wx/string.h>

#include "settings/plot/plot_clip.h"

class PlotCanvas;

// Role codes of the items; the canvas's colour setter goes by them.
enum PlotItemKind { PLOT_KIND_NONE = 0, PLOT_KIND_AXIS = 1, PLOT_KIND_POINTS = 2, PLOT_KIND_ANNOTATION = 3 };

// Something a plot canvas draws on every paint, reading the canvas's view (scales, offsets,
// client size, margins). The canvas owns the items handed to it.
class PlotItem : public wxObject {
public:
    PlotItem();

    virtual bool has_data_range() const { return false; }
    virtual bool is_draggable() const { return false; }
    virtual double min_x() const { return -1.0; }
    virtual double max_x() const { return -1.0; }
    virtual double min_y() const { return -1.0; }
    virtual double max_y() const { return -1.0; }
    virtual void draw(wxDC& dc, PlotCanvas& canvas);

    wxString get_label() const { return label; }
    void set_font(const wxFont& value) { font = value; }
    void set_ignore_margins(bool value) { ignore_margins = value; }

    // The rectangle the item draws into: the client area, or the plot area when margins apply.
    PlotLimits limits(const PlotCanvas& canvas) const;

    wxFont font;
    wxPen pen;
    wxString label;
    bool connect_points = false;
    bool show_label = true;
    bool ignore_margins = true;
    int kind = PLOT_KIND_NONE;
    // An invisible item draws nothing and gets no hover calls, but can still be grabbed.
    bool visible = true;

private:
    wxDECLARE_ABSTRACT_CLASS(PlotItem);
};
