/*
 * Assembles the script reference page as one Markdown string. A fixed introduction comes first,
 * then one section per module in the order of the caller's list, then the example scripts and a
 * closing list of what is left out. The GUI module is recognised by its address and gets a layout
 * with classes, bases and stock values; other modules get a plainer layout that uses their notes
 * when there are some. The helpers append to one shared stream, so the order of the calls is the
 * order of the page. The examples are read by a separate function, whose result the caller passes
 * in.
 */
#include "script/gui/gui_reference.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "script/gui/gui_binding.h"
#include "script/gui/gui_classes.h"

namespace {

// Goes to the page exactly as written, line breaks included, up to the closing parenthesis and
// quote, so that pair must not occur inside the text. Nothing here is derived from the binding
// tables: when a limit or a behaviour named below changes, such as the 100 modal dialogs or the 10
// ms timer, this text has to be edited by hand.
const char* const INTRODUCTION = R"(# Scripts: the `dev` and `wx` modules

This page is generated from the program's own binding tables (`update_script_reference` rewrites
it; a test fails when it differs from them). It lists every function, class, method, constant and
value a script can reach. Names and arguments are those of the device API and of wxWidgets 3.2: the
wxWidgets documentation describes each call; the notes below say where this program differs.

## How the `wx` module behaves

- A script holds handles, never objects. When a window is destroyed (by the operator, by its
  parent, by `Destroy`) every handle of it is dead: a call raises "window has been destroyed"
  instead of touching freed memory. A handle kept past its event (`wxEvent`) or its paint
  (`wxPaintDC`, `wxClientDC`) is dead the same way.
- Reading a name that the `wx` or `dev` module does not have raises "wx.wxID_ADDD is not part of
  the wx module" at that line, so a misspelt or missing name shows where it is written.
- Arguments are checked: a wrong type, a value out of range or a missing required argument raises
  a Lua error that names the argument (and, for a call of several forms given none of them, the
  forms). An optional number may be left out, but not given as `nil`.
- Calls take the forms wxWidgets documents: `SetSize(x, y, width, height [, sizeFlags])`,
  `SetSize(width, height)` or `SetSize(size)`; `Move(x, y)` or `Move(point)`;
  `SetClientSize(width, height)` or `SetClientSize(size)`; `SetStatusWidths(widths)` or
  `SetStatusWidths(count, widths)`. `GetSizeWH`, `GetClientSizeWH` and `GetPositionXY` give two
  numbers. `Thaw` without `Freeze`, `ReleaseMouse` without `CaptureMouse` and a slider or spin
  control whose minimum lies above its maximum are refused.
- Every handle has `delete()`: what the handle owns (a colour, pen, timer, or a sizer or menu that
  nothing took) goes at once; for what the program or the window tree owns it does nothing.
  `wxGetApp():MainLoop()` returns at once: the program runs the event loop.
- Each connected function runs as a protected call under the script's time and memory limits; an
  error in it is the script's error event, and the window goes on. A function that raised is
  disconnected, whatever its event (a paint, a button, a timer: a timer stops too), so its error
  comes once. `Disconnect(id, event type)` or `Disconnect(event type)`, as `Connect` was given
  them, ends every function the script connected there (a function may disconnect itself); it
  returns whether there was one.
- A run is the script, or one call of a connected or timer function. When a run ends with an
  error, the top-level windows it made are destroyed, the timers it made stop and the functions it
  connected are disconnected: nothing is left that no script will show, close or stop. A run that
  ends well keeps them.
- Modal dialogs (`ShowModal`, `wxMessageBox`, `wxGetTextFromUser`, `wxFileSelector`) wait
  inside the calling function. The time limit counts the processor time the script uses, not the
  operator's wait. A script opens at most 100 modal dialogs from the time the operator starts it
  (a chosen script, or the main script), its timers and connected functions included; past that it
  stops with an error, and every further dialog raises until the operator starts a script again.
- A timer never fires more often than every 10 ms, and a repeating timer fires again only after
  the program has handled the operator's input and its windows' painting. When the timer and
  connected functions take more than half of the program's time for two seconds, the one that
  ran last raises an error at its next call instead (and is disconnected).
- A `wxProgressDialog` always has Cancel (its close box and Escape do the same; `Update` returns
  false after it). It keeps the other windows disabled while the run that made it goes on. When
  that run ends well, the other windows are usable again and Cancel hides the dialog; when it ends
  with an error, or the script's state closes, the dialog is destroyed.
- Ownership: a sizer, menu or menu bar belongs to its handle until a window, sizer, menu or
  frame takes it; then it goes with its holder and cannot be given to a second one.
- Drawing: `wxPaintDC(window)` only inside that window's `wxEVT_PAINT` function, `wxClientDC`
  only inside an event or timer function; both end with the function. `wxMemoryDC` draws on a
  bitmap and lives with its handle.
- Mouse handlers on controls should call `event:Skip()` so the control keeps its own behaviour.

## Press and hold

A jog that runs while a button is held must stop on every way the hold can end. The button's
release (`wxEVT_LEFT_UP`) alone is not enough: the pointer may leave the button before it is let
go, another window may take the mouse, the window may lose the focus, and then the release never
reaches the button and the axis would run on. Stop on `wxEVT_LEFT_UP`, `wxEVT_LEAVE_WINDOW`,
`wxEVT_MOUSE_CAPTURE_LOST` and `wxEVT_KILL_FOCUS`, and when the window closes. The first example
below does this. When a window the script made is closed or destroyed, the program stops the jogs
(`dev.device_jog_start`) its scripts started and did not stop, and says so in the message log; a
relative move may finish.

## Stop all holds

After the operator's Stop all (the button or the space key) no script moves an axis until the
operator starts again: every motion function (`dev.device_jog_start`, `dev.device_move_relative`,
`dev.device_e023_i`, the homing of the main window's Home, and `dev.device_e057_i`, the start of
the loaded program) returns `dev.SCRIPT_DEVICE_MOTION_HELD` without reaching the device, from the
main script's tick, a chosen script, a timer or a connected function alike. The message log says
so once per hold. The hold ends when the operator presses Start (the device's start) or Cycle
start, or runs a script again (`Script...`, `Run again`, or the main script after an edit). Stops
and readings are never held. A script that moves should look at the status: a refused move did
not happen.
)";

std::vector<std::string> sorted_function_names(const ScriptBinding& module)
{
    // The names are copied into strings so that the sort compares their characters, and the
    // module's own table keeps its order. Sorting makes the page independent of the order in which
    // functions were registered.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < module.function_count(); ++i)
        names.emplace_back(module.functions()[i].name);
    std::sort(names.begin(), names.end());
    return names;
}

// Writes the names as a comma-separated list in lines of about 100 characters. The prefix goes
// inside the backticks, such as the namespace with its dot for functions or a colon for methods.
// An empty list writes nothing, not even a line break.
void write_list(std::ostringstream& page, const std::vector<std::string>& names, const char* prefix)
{
    std::string line;
    for (const std::string& name : names) {
        const std::string item = std::string("`") + prefix + name + "`";
        // The 2 stands for the comma and space before the item. With 80 characters in the line, an
        // item of 18 still fits (80 + 18 + 2 = 100) and one of 19 starts a new line. The comma
        // that ends a full line is not counted. The test for an empty line lets an item that is
        // too long by itself stand alone, instead of first writing a line with nothing but a
        // comma.
        if (!line.empty() && line.size() + item.size() + 2 > 100) {
            page << line << ",\n";
            line.clear();
        }
        line += (line.empty() ? "" : ", ") + item;
    }
    // The last line is still waiting here, as the loop only writes a line when the next item does
    // not fit. It gets no comma.
    if (!line.empty())
        page << line << "\n";
}

// Entries with a null function are placeholders and are skipped. A class without methods of its
// own has a table with one such entry (NO_METHODS in gui_windows.cpp), so its result here is
// empty.
std::vector<std::string> method_names(const ScriptFunction* methods, std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i)
        if (methods[i].function)
            names.emplace_back(methods[i].name);
    std::sort(names.begin(), names.end());
    return names;
}

void write_constants(std::ostringstream& page, const ScriptBinding& module)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < module.constant_count(); ++i)
        names.emplace_back(module.constants()[i].name);
    std::sort(names.begin(), names.end());
    // The heading is written even when the module has no constants; it then shows a count of 0
    // with no list below it.
    page << "\n### Constants (" << names.size() << ")\n\n";
    write_list(page, names, "");
}

void write_gui_module(std::ostringstream& page, const ScriptBinding& module)
{
    const std::string space = module.namespace_name();
    page << "\n## Module `" << space << "`\n\n### Functions\n\nConstructors carry their class's name.\n\n";
    // The temporary string made for the prefix lives until the end of this statement, so the
    // pointer taken from it holds for the whole call.
    write_list(page, sorted_function_names(module), (space + ".").c_str());
    page << "\n### Classes\n\nEach class has its own methods and those of its base.\n";
    // This vector is the function's own, so sorting it below changes no other order of the
    // classes.
    std::vector<const GuiClass*> classes = gui_class_list();
    // Turning one name into a std::string makes the comparison go by characters. Comparing two
    // character pointers would order the classes by address, and the page could differ from build
    // to build.
    std::sort(classes.begin(), classes.end(),
              [](const GuiClass* a, const GuiClass* b) { return std::string(a->name) < b->name; });
    for (const GuiClass* type : classes) {
        page << "\n#### " << type->name;
        if (type->base)
            page << " (base " << type->base->name << ")";
        page << "\n\n";
        // Only the class's own table is read. Inherited methods are listed once, under the base
        // that the heading names, so a reader follows the bases upwards.
        const std::vector<std::string> names = method_names(type->methods, type->method_count);
        if (names.empty())
            page << "No methods of its own.\n";
        else
            write_list(page, names, ":");
    }
    page << "\n### Values\n\nEach state has copies of its own.\n\n";
    // The values keep the order of their table, unlike the functions, classes and constants, which
    // are sorted.
    for (const GuiStockValue& value : gui_stock_values())
        page << "- `" << space << "." << value.name << "`: " << value.class_name << "\n";
    write_constants(page, module);
}

// One function per item: its call with the arguments, its results, and what it does.
void write_noted_functions(std::ostringstream& page, const ScriptBinding& module, const ScriptModuleNotes& notes)
{
    const std::string space = module.namespace_name();
    for (const std::string& name : sorted_function_names(module)) {
        // Stays null when no note carries this name. The function is then still listed, with "..."
        // for its arguments, so a new binding shows on the page before anyone has described it.
        const ScriptFunctionNote* note = nullptr;
        // The search runs to the end of the notes, so of two notes with the same name the later
        // one is used.
        for (const ScriptFunctionNote& candidate : notes.functions)
            if (candidate.name == name)
                note = &candidate;
        // Opens a code span that both branches below must close. With the arguments "axis, speed"
        // and the result "status", the item reads as the call with (axis, speed), then "gives",
        // then status in a code span of its own, then the summary.
        page << "- `" << space << "." << name << "(";
        if (note)
            page << note->arguments << ")` gives `" << note->results << "`" << (note->summary.empty() ? "." : ". ")
                 << note->summary;
        else
            page << "...)`";
        page << "\n";
    }
}

void write_plain_module(std::ostringstream& page, const ScriptBinding& module, const ScriptModuleNotes* notes)
{
    const std::string space = module.namespace_name();
    page << "\n## Module `" << space << "`\n\n";
    // The introduction of the notes takes the place of the "Functions" heading, so an introduction
    // that wants such a heading has to bring it.
    if (notes)
        page << notes->introduction;
    else
        page << "### Functions\n";
    page << "\n" << module.function_count() << " functions.\n\n";
    if (notes)
        write_noted_functions(page, module, *notes);
    else
        write_list(page, sorted_function_names(module), (space + ".").c_str());
    // A module without record classes gets no such section, while the constants heading below is
    // always written.
    if (module.class_count() > 0) {
        page << "\n### Record classes\n\nRead-only records; each method reads one field.\n";
        for (std::size_t i = 0; i < module.class_count(); ++i) {
            const ScriptClass& type = module.classes()[i];
            page << "\n#### " << type.name << "\n\n";
            write_list(page, method_names(type.methods, type.method_count), ":");
        }
    }
    write_constants(page, module);
}

// Returns the first notes whose namespace matches, or null, which write_plain_module takes as
// "list the names only". The pointer leads into the caller's vector and holds only while that
// vector is alive and unchanged.
const ScriptModuleNotes* module_notes(const std::vector<ScriptModuleNotes>& notes, const std::string& space)
{
    for (const ScriptModuleNotes& module : notes)
        if (module.space == space)
            return &module;
    return nullptr;
}

std::string read_text(const std::string& path)
{
    std::ifstream file(path);
    std::ostringstream text;
    // When the file did not open or is empty, no character is inserted. That only sets the fail
    // state of the text stream, nothing is thrown, and the result is an empty string.
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string script_reference_text(const std::vector<const ScriptBinding*>& modules,
                                  const std::vector<ScriptExample>& examples,
                                  const std::vector<ScriptModuleNotes>& notes)
{
    std::ostringstream page;
    page << INTRODUCTION;
    for (const ScriptBinding* module : modules) {
        // The address is compared, not the namespace, so only the very object that gui_binding()
        // returns gets the class layout. Notes given for that module are not looked up. The
        // pointers in the list must not be null, as both branches dereference them.
        if (module == &gui_binding())
            write_gui_module(page, *module);
        else
            write_plain_module(page, *module, module_notes(notes, module->namespace_name()));
    }
    page << "\n## Worked examples\n\nEach one runs as a test; the files are in `resources/scripts/`.\n";
    // The closing fence must begin on a line of its own. A text that ends without a line break
    // gets one; an empty text needs none, because the opening fence already ended its line. The
    // test for empty comes first because back() must not be called on an empty string.
    for (const ScriptExample& example : examples)
        page << "\n### " << example.title << " (`" << example.file_name << "`)\n\n```lua\n" << example.text
             << (example.text.empty() || example.text.back() == '\n' ? "" : "\n") << "```\n";
    // Written by hand, like the introduction: a control that becomes available to scripts must
    // also be taken out of this list.
    page << "\n## What a script cannot reach\n\n"
            "Only what is listed here. Of the GUI library's standard modules there is no debugger, no HTML,\n"
            "no AUI, no grid (wxGrid), no rich text, no XRC, no OpenGL, no sockets or file system classes,\n"
            "no printing, no clipboard or drag and drop, and no tree or data view controls.\n";
    return page.str();
}

std::vector<ScriptExample> script_reference_examples(const std::string& folder)
{
    struct Entry {
        const char* title;
        const char* file;
    };
    // The page shows the examples in this order. A demo script appears there only when it has a
    // row here with its title and its file name in the folder.
    const Entry entries[] = {{"Jog panel: press and hold", "jog_hold_panel.lua"},
                             {"Gauge dialog: a notebook, a timer and a gauge", "gauge_dialog.lua"},
                             {"Position list: a list with a text field", "position_list.lua"}};
    std::vector<ScriptExample> examples;
    for (const Entry& entry : entries)
        examples.push_back({entry.title, entry.file, read_text(folder + "/" + entry.file)});
    return examples;
}
