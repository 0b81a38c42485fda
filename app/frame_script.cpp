#include "app/frame_script.h"

#include <atomic>

bool register_script_binding_modules()
{
    static std::atomic<bool> registered{false};
    if (registered.exchange(true))
        return false;
    // The script layer's binding modules are registered here in their order, the device API
    // module last, once script/ and its device binding are linked into the program.
    return true;
}

std::shared_ptr<ScriptState> create_frame_script_state(wxEvtHandler& handler)
{
    (void)handler;
    // The script layer's state is created here with handler as its event target once script/ is
    // linked in; until then the frame has no interpreter and script runs report that.
    return nullptr;
}
