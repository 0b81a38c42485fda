#pragma once

#include <wx/translation.h>

// Fixed texts of the main script: its wrapping, its tick function, the outside editor and the
// messages the operator sees. Messages are English and translated where they are shown.

// Written into a main script file that is missing at start-up: a tick function that does nothing.
constexpr const char* MAIN_SCRIPT_DEFAULT_TEXT = "function tick()\n -- nothing\nend\n";
// The file text runs inside one block, so its locals stay its own; the prefix adds no line, so
// error lines are the file's own.
constexpr const char* MAIN_SCRIPT_PREFIX = "do ";
constexpr const char* MAIN_SCRIPT_SUFFIX = "\nend";
constexpr const char* MAIN_SCRIPT_TICK_FUNCTION = "tick";

constexpr const char* SCRIPT_ERROR_LINE_PREFIX = wxTRANSLATE("Script error in line ");
constexpr const char* SCRIPT_ERROR_SEPARATOR = "\n";
constexpr const char* SCRIPT_ERROR_CAPTION = wxTRANSLATE("Script error");
constexpr const char* SCRIPT_TICK_STOPPED_TEXT = wxTRANSLATE("\n\nThe script tick has stopped.");
constexpr const char* SCRIPT_TICK_CAPTION = wxTRANSLATE("Script tick");
constexpr const char* EDITOR_MISSING_TEXT =
    wxTRANSLATE("The script editor \"%s\" is not an executable program; the main script runs unchanged.");
constexpr const char* NO_SCRIPT_CHOSEN_TEXT =
    wxTRANSLATE("No script has been chosen yet, so none runs. Choose one with \"Script...\".");
constexpr const char* NO_SCRIPT_CHOSEN_CAPTION = wxTRANSLATE("Run again");
constexpr const char* EDITOR_FAILED_TEXT =
    wxTRANSLATE("The editor \"%s\" did not open \"%s\" (it ended with status %d).\n\n"
                "Name your editor in the environment variable VISUAL or EDITOR (for example VISUAL=nano) "
                "before you start the program; it opens in a terminal window (x-terminal-emulator or xterm, "
                "one of them installed).");
constexpr const char* EDITOR_FAILED_CAPTION = wxTRANSLATE("Editor");
constexpr const char* SCRIPT_UNREADABLE_TEXT =
    wxTRANSLATE("The main script \"%s\" cannot be read or created; no script runs.");
