// Values and free functions of the wx module: colours, sizes, points, the application, and the
// standard message, text and file dialogs.
#include <wx/app.h>
#include <wx/colour.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

// The body is a template argument, so each table entry is a plain function of its own type that
// Lua can call. Bodies in this file throw ScriptArgumentError, so they enter the tables through
// this wrapper and not bare.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// wxColour(red, green, blue, alpha) or wxColour(name)
int new_colour(lua_State* state)
{
    wxColour colour;
    // The exact type is tested because lua_isstring also accepts numbers, and wxColour(255, 0, 0)
    // would then be taken for a colour name.
    if (lua_type(state, 1) == LUA_TSTRING) {
        colour.Set(gui_get_text(state, 1));
        // An unknown name leaves the colour invalid without any other sign, so it is checked
        // before a handle is made from it.
        if (!colour.IsOk())
            script_argument_problem(state, 1, "not a colour name");
    } else {
        // Red, green and blue are required. Alpha starts as opaque and keeps that value when the
        // fourth argument is left out.
        int parts[4] = {0, 0, 0, wxALPHA_OPAQUE};
        for (int i = 0; i < 4; ++i) {
            parts[i] = i < 3 ? script_get_enum(state, i + 1) : gui_opt_integer(state, i + 1, parts[i]);
            // The check has to come before the casts below: as an unsigned char 256 would turn
            // into 0 and -1 into 255. The message names the argument by its Lua position, which is
            // one more than the index here.
            if (parts[i] < 0 || parts[i] > 255)
                script_argument_problem(state, i + 1, "a value from 0 to 255 expected");
        }
        colour.Set(static_cast<unsigned char>(parts[0]), static_cast<unsigned char>(parts[1]),
                   static_cast<unsigned char>(parts[2]), static_cast<unsigned char>(parts[3]));
    }
    // The local colour ends with this call, so the handle gets a copy of its own on the heap.
    gui_push_untracked(state, GUI_COLOUR_CLASS, new wxColour(colour), true);  // push the colour
    return 1;
}

wxColour* self_colour(lua_State* state)
{
    return gui_get<wxColour>(state, 1, GUI_COLOUR_CLASS);
}

int colour_red(lua_State* state) { return gui_push_integer(state, self_colour(state)->Red()); }
int colour_green(lua_State* state) { return gui_push_integer(state, self_colour(state)->Green()); }
int colour_blue(lua_State* state) { return gui_push_integer(state, self_colour(state)->Blue()); }
int colour_alpha(lua_State* state) { return gui_push_integer(state, self_colour(state)->Alpha()); }

const ScriptFunction COLOUR_METHODS[] = {METHOD("Red", colour_red), METHOD("Green", colour_green),
                                         METHOD("Blue", colour_blue), METHOD("Alpha", colour_alpha)};

int new_size(lua_State* state)
{
    // A part left out becomes -1, which wxWidgets reads as "not specified": wxSize(200) gives the
    // width 200 and leaves the height to the toolkit.
    const int width = gui_opt_integer(state, 1, -1);
    const int height = gui_opt_integer(state, 2, -1);
    // The size is stored inside a GuiValue, and each reader of this class asks for
    // GuiValue<wxSize>. The two types must stay the same.
    gui_push_untracked(state, GUI_SIZE_CLASS, new GuiValue<wxSize>(wxSize(width, height)), true);  // push the size
    return 1;
}

int size_get_width(lua_State* state) { return gui_push_integer(state, gui_get<GuiValue<wxSize>>(state, 1, GUI_SIZE_CLASS)->value.GetWidth()); }
int size_get_height(lua_State* state) { return gui_push_integer(state, gui_get<GuiValue<wxSize>>(state, 1, GUI_SIZE_CLASS)->value.GetHeight()); }

const ScriptFunction SIZE_METHODS[] = {METHOD("GetWidth", size_get_width), METHOD("GetHeight", size_get_height)};

int new_point(lua_State* state)
{
    // As for sizes, -1 means "not specified", so wxPoint() equals the toolkit's default position.
    const int x = gui_opt_integer(state, 1, -1);
    const int y = gui_opt_integer(state, 2, -1);
    gui_push_untracked(state, GUI_POINT_CLASS, new GuiValue<wxPoint>(wxPoint(x, y)), true);  // push the point
    return 1;
}

int point_get_x(lua_State* state) { return gui_push_integer(state, gui_get<GuiValue<wxPoint>>(state, 1, GUI_POINT_CLASS)->value.x); }
int point_get_y(lua_State* state) { return gui_push_integer(state, gui_get<GuiValue<wxPoint>>(state, 1, GUI_POINT_CLASS)->value.y); }

const ScriptFunction POINT_METHODS[] = {METHOD("GetX", point_get_x), METHOD("GetY", point_get_y)};

// The application: its top window is the program's main window, the parent for a script's windows.
int get_app(lua_State* state)
{
    if (!wxTheApp)
        throw ScriptArgumentError("there is no application");
    // The last argument is false because the handle does not own the application; deleting the
    // handle must leave the running program alone.
    gui_push_tracked(state, GUI_APP_CLASS, wxTheApp, wxTheApp, false);  // push the application
    return 1;
}

int app_get_top_window(lua_State* state)
{
    wxWindow* window = gui_get<wxAppConsole>(state, 1, GUI_APP_CLASS) == wxTheApp && wxTheApp->GetTopWindow()
                           ? wxTheApp->GetTopWindow()
                           : nullptr;
    // A window already on its way out is treated like no window, so a script never receives a
    // handle to it here. Callers must be ready for nil.
    if (!window || window->IsBeingDeleted()) {
        lua_pushnil(state);  // push: no window
        return 1;
    }
    gui_push_window(state, gui_class_of(window, GUI_WINDOW_CLASS), window);  // push the window
    return 1;
}

// The program runs the event loop: a script's MainLoop returns at once, and its windows go on.
int app_main_loop(lua_State* state)
{
    // The result is not used. The call is made for its check that the method was called on an
    // application handle.
    gui_get<wxAppConsole>(state, 1, GUI_APP_CLASS);
    return gui_push_integer(state, 0);
}

const ScriptFunction APP_METHODS[] = {METHOD("GetTopWindow", app_get_top_window), METHOD("MainLoop", app_main_loop)};

wxWindow* optional_window(lua_State* state, int index)
{
    return gui_is_null(state, index) ? nullptr : gui_get<wxWindow>(state, index, GUI_WINDOW_CLASS);
}

// wxMessageBox(message, caption, style, parent): the button pressed (wxOK, wxYES, wxNO, wxCANCEL).
int message_box(lua_State* state)
{
    const wxString message = gui_get_text(state, 1);
    const wxString caption = gui_opt_text(state, 2, wxMessageBoxCaptionStr);
    const long style = gui_opt_style(state, 3, wxOK | wxCENTRE);
    wxWindow* parent = optional_window(state, 4);
    // Declared outside the block so that it outlives the modal scope. The arguments are read
    // before the scope opens, so an argument error is raised without entering it, and the scope
    // has ended before the result is pushed.
    int answer = 0;
    {
        const GuiModalScope modal(state);
        answer = wxMessageBox(message, caption, style, parent);
    }
    return gui_push_integer(state, answer);
}

// wxGetTextFromUser(message, caption, default text, parent): the text, empty when cancelled.
int get_text_from_user(lua_State* state)
{
    const wxString message = gui_get_text(state, 1);
    const wxString caption = gui_opt_text(state, 2, wxGetTextFromUserPromptStr);
    const wxString value = gui_opt_text(state, 3, wxString());
    wxWindow* parent = optional_window(state, 4);
    wxString text;
    {
        const GuiModalScope modal(state);
        text = wxGetTextFromUser(message, caption, value, parent);
    }
    // An empty result does not tell a cancelled dialog from one confirmed with an empty field.
    return gui_push_text(state, text);
}

// wxFileSelector(message, path, file name, extension, wildcard, flags, parent): the chosen path,
// empty when cancelled.
int file_selector(lua_State* state)
{
    const wxString message = gui_get_text(state, 1);
    const wxString path = gui_opt_text(state, 2, wxString());
    const wxString name = gui_opt_text(state, 3, wxString());
    const wxString extension = gui_opt_text(state, 4, wxString());
    const wxString wildcard = gui_opt_text(state, 5, wxFileSelectorDefaultWildcardStr);
    const int flags = gui_opt_integer(state, 6, 0);
    wxWindow* parent = optional_window(state, 7);
    wxString chosen;
    {
        const GuiModalScope modal(state);
        chosen = wxFileSelector(message, path, name, extension, wildcard, flags, parent);
    }
    return gui_push_text(state, chosen);
}

}  // namespace

// These definitions stand outside the unnamed namespace because other files use the classes too;
// the window methods, for example, read and push colours, sizes and points. A null base ends the
// chain, while wxApp inherits the event handler's methods.
GUI_CLASS(GUI_COLOUR_CLASS, "wxColour", nullptr, COLOUR_METHODS, wxColour, nullptr);
GUI_CLASS(GUI_SIZE_CLASS, "wxSize", nullptr, SIZE_METHODS, GuiValue<wxSize>, nullptr);
GUI_CLASS(GUI_POINT_CLASS, "wxPoint", nullptr, POINT_METHODS, GuiValue<wxPoint>, nullptr);
GUI_CLASS(GUI_APP_CLASS, "wxApp", &GUI_EVT_HANDLER_CLASS, APP_METHODS, wxAppConsole, nullptr);

const std::vector<ScriptFunction>& gui_value_functions()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxColour", new_colour),         METHOD("wxSize", new_size),
        METHOD("wxPoint", new_point),           METHOD("wxGetApp", get_app),
        METHOD("wxMessageBox", message_box),    METHOD("wxGetTextFromUser", get_text_from_user),
        METHOD("wxFileSelector", file_selector)};
    return functions;
}
