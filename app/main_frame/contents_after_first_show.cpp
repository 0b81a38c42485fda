#include "app/main_frame/contents_after_first_show.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <memory>
#include <vector>

void show_contents_after_first_show(wxFrame& frame)
{
    auto hidden = std::make_shared<std::vector<wxWindow*>>();
    if (wxMenuBar* bar = frame.GetMenuBar())
        hidden->push_back(bar);
    for (wxWindow* child : frame.GetChildren())
        if (!child->IsTopLevel() && child->IsShown() && child != frame.GetMenuBar())
            hidden->push_back(child);
    for (wxWindow* window : *hidden)
        window->Show(false);
    // The first size event of the shown frame comes just before that layout: the contents
    // return right after it.
    frame.Bind(wxEVT_SIZE, [&frame, hidden](wxSizeEvent& event) {
        event.Skip();
        if (hidden->empty() || !frame.IsShown())
            return;
        frame.CallAfter([&frame, windows = std::move(*hidden)] {
            for (wxWindow* window : windows)
                window->Show(true);
            frame.SendSizeEvent();
        });
        hidden->clear();
    });
}
