// Writes the script authors' reference page: script_reference <example folder> <output file>.
#include <wx/init.h>

#include <fstream>
#include <iostream>

#include "device/device_api_binding.h"
#include "device/device_script_reference.h"
#include "script/gui/gui_binding.h"
#include "script/gui/gui_reference.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: script_reference EXAMPLE_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    gui_binding_init();  // the main window's order
    device_api_binding_init();
    const std::vector<ScriptBinding*>& registered = script_registered_bindings();
    const std::vector<const ScriptBinding*> modules(registered.begin(), registered.end());
    std::ofstream out(argv[2]);
    out << script_reference_text(modules, script_reference_examples(argv[1]), {device_script_reference_notes()});
    return out ? 0 : 1;
}
