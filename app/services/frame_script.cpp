#include "app/services/frame_script.h"

#include <wx/event.h>

#include <atomic>

#include "device/device_api_binding.h"
#include "script/gui/gui_binding.h"
#include "script/script_state.h"

bool register_script_binding_modules()
{
    static std::atomic<bool> registered{false};
    if (registered.exchange(true))
        return false;
    // The wx module stands for the GUI library's modules; the device API module comes last.
    gui_binding_init();
    device_api_binding_init();
    return true;
}

std::shared_ptr<ScriptState> create_frame_script_state(wxEvtHandler& handler)
{
    auto state = std::make_shared<ScriptState>(&handler, wxID_ANY);
    if (!state->is_ok())
        return nullptr;
    state->set_memory_limit(FRAME_SCRIPT_MEMORY_LIMIT);
    return state;
}
