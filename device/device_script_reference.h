#pragma once

#include "script/script_reference_notes.h"

// What the reference page says of the device module: how its functions are called, what they
// give back and how scripts use them, made from the entry table and its description rows.
ScriptModuleNotes device_script_reference_notes();
