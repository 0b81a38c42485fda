#pragma once

#include <wx/panel.h>

// A notebook page that takes no part in the idle pass while it is not the shown page. wx visits
// every window after each timer event; the pages not shown hold most of the main window's
// controls, and their update-UI rules do not run while hidden anyway. Once the page is shown
// again the next pass reaches its windows as before.
class NotebookPage : public wxPanel {
public:
    using wxPanel::wxPanel;

    bool SendIdleEvents(wxIdleEvent& event) override;
};
