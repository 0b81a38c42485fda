#pragma once

#include <wx/gdicmn.h>

// Where the boolean cells put their picture inside a cell: pure arithmetic, shared by the renderer
// and the editor.

// The size the renderer places by: the picture's size, or a square of the cell's smaller side when
// the picture does not fit; one pixel wider.
wxSize renderer_placement_size(const wxSize& picture, const wxRect& cell);

// The editor control's size: its best size, shrunk to a square two pixels inside the cell's smaller
// side when it does not fit. resize tells whether that differs from current.
wxSize editor_control_size(const wxSize& current, const wxSize& best, const wxRect& cell, bool& resize);

// The top-left corner of an item of the given size for a horizontal alignment (wxALIGN_LEFT,
// wxALIGN_RIGHT, wxALIGN_CENTRE_HORIZONTAL), centred vertically; left_margin is the gap on the
// left. Any other alignment gives (0, 0).
wxPoint cell_item_position(const wxRect& cell, const wxSize& size, int horizontal, int left_margin);
