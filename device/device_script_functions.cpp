#include "device/device_script_functions.h"

const std::vector<ScriptFunction>& device_script_functions()
{
    static const std::vector<ScriptFunction> functions;
    return functions;
}
