#pragma once

#include <cstddef>
#include <memory>

class ScriptState;  // the script layer's interpreter state (script/)
class wxEvtHandler;

// Registers the script binding modules once per process, in their fixed order: the script layer's
// own modules first, the device API module last. True when this call did the registration.
bool register_script_binding_modules();

// The memory an operator's scripts may take, all together: generous, and far below the machine's.
constexpr std::size_t FRAME_SCRIPT_MEMORY_LIMIT = std::size_t{512} << 20;

// A new interpreter whose print and error events go to handler, its memory bounded; null when
// none could be made.
std::shared_ptr<ScriptState> create_frame_script_state(wxEvtHandler& handler);
