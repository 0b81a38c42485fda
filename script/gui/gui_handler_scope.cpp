// The handler scopes of the wx module: which event a script function handles now, and what goes
// when its handler ends. GUI thread only, like every window.
#include <wx/event.h>

#include <memory>
#include <vector>

#include "script/gui/gui_classes.h"

namespace {

// Learns when a watched object was deleted before its handler ended.
class EndWatch : public wxTrackerNode {
public:
    EndWatch(wxObject* o, wxTrackable* t) : object(o), tracked(t) { tracked->AddNode(this); }
    ~EndWatch() override
    {
        if (tracked)
            tracked->RemoveNode(this);
    }
    EndWatch(const EndWatch&) = delete;
    EndWatch& operator=(const EndWatch&) = delete;
    void OnObjectDestroy() override { object = nullptr, tracked = nullptr; }
    // Deletes the object unless it is gone already.
    void finish()
    {
        wxObject* const gone = object;
        if (tracked)
            tracked->RemoveNode(this);
        object = nullptr, tracked = nullptr;
        delete gone;
    }

private:
    wxObject* object;
    wxTrackable* tracked;
};

struct HandlerFrame {
    wxEvent* event;
    std::vector<std::unique_ptr<EndWatch>> at_end;
};

std::vector<HandlerFrame>& frames()
{
    static std::vector<HandlerFrame> stack;
    return stack;
}

}  // namespace

GuiHandlerScope::GuiHandlerScope(wxEvent& event)
{
    frames().push_back({&event, {}});
}

GuiHandlerScope::~GuiHandlerScope()
{
    std::vector<std::unique_ptr<EndWatch>> ending = std::move(frames().back().at_end);
    frames().pop_back();
    for (auto watch = ending.rbegin(); watch != ending.rend(); ++watch)
        (*watch)->finish();
}

wxEvent* gui_current_event()
{
    return frames().empty() ? nullptr : frames().back().event;
}

bool gui_delete_at_handler_end(wxObject* object, wxTrackable* tracked)
{
    if (frames().empty())
        return false;
    frames().back().at_end.push_back(std::make_unique<EndWatch>(object, tracked));
    return true;
}
