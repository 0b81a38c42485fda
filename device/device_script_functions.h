#pragma once

#include <vector>

#include "script/script_binding.h"

// The script functions of the device API module, registered under the library's entry names.
const std::vector<ScriptFunction>& device_script_functions();
