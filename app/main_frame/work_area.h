#pragma once

#include <wx/gdicmn.h>

#include <chrono>

class wxTopLevelWindow;
class wxWindow;

// The part of the window's display that windows may cover: without panels and docks.
wxRect work_area_of(const wxWindow& window);

// A window of the wanted size, cut down to the area and centred in it.
wxRect fitted_in(const wxSize& wanted, const wxRect& area);

// Shrinks the window's minimum and size to its display's work area and centres it there, unless
// it lies inside the area already; also when the window manager places it elsewhere.
void fit_to_work_area(wxTopLevelWindow& window, const wxSize& wanted_minimum);

// Lets events run until the window is active, for at most bound; true when it is. A dialog shown
// before its parent is mapped may be stacked below it by a window manager.
bool wait_until_active(wxTopLevelWindow& window, std::chrono::milliseconds bound);
