#include "script/gui/gui_window_motion.h"

#include <memory>

#include "script/gui/gui_handle.h"
#include "script/script_motion.h"

namespace {

// Bound on the window itself; it never runs Lua, so it may come inside a script's own call.
class JogStopOnClose {
public:
    JogStopOnClose(const std::shared_ptr<GuiSessionLink>& link, wxWindow* window) : link(link), window(window) {}
    void operator()(wxEvent& event) const
    {
        event.Skip();  // the window's own close and destroy go on
        if (event.GetEventObject() != window)
            return;  // a child's
        const std::shared_ptr<GuiSessionLink> session = link.lock();
        if (session && session->state)
            script_motion_window_closed(session->state);
    }

private:
    std::weak_ptr<GuiSessionLink> link;  // expired once the state closed
    wxWindow* window;
};

}  // namespace

void gui_stop_jogs_when_closed(lua_State* state, wxWindow* window)
{
    const JogStopOnClose stop(gui_session(state), window);
    window->Bind(wxEVT_CLOSE_WINDOW, stop);
    window->Bind(wxEVT_DESTROY, stop);
}
