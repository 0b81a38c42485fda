/*
 * Assembles the wx script module from the pieces that the role files provide, and adds a first set
 * of numbers and stock values of its own. The binding object is built once: its constructor
 * gathers functions and numeric constants into two flat tables and hands them to the base class.
 * What can't be a number goes another way: install_values runs with a given Lua state and creates
 * fresh stock values in that state's namespace. gui_binding_init ties this together by registering
 * the single object.
 */
#include "script/gui/gui_binding.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/defs.h>
#include <wx/event.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>

#include "script/gui/gui_classes.h"

namespace {

// The # operator takes the argument before macro expansion, so the script name stays right even
// where wx defines the constant as a macro: CONSTANT(wxOK) gives {"wxOK",
// static_cast<double>(wxOK)}. A double holds 32-bit flags exactly.
#define CONSTANT(name) {#name, static_cast<double>(name)}

// Numbers fixed at compile time: ids, styles, sizer flags, message-box styles and answers.
const ScriptConstant FIXED_CONSTANTS[] = {
    CONSTANT(wxID_ANY), CONSTANT(wxID_OK), CONSTANT(wxID_CANCEL), CONSTANT(wxID_YES), CONSTANT(wxID_NO),
    CONSTANT(wxID_APPLY), CONSTANT(wxID_CLOSE), CONSTANT(wxID_STATIC), CONSTANT(wxID_HIGHEST), CONSTANT(wxNOT_FOUND),
    CONSTANT(wxDEFAULT_FRAME_STYLE), CONSTANT(wxDEFAULT_DIALOG_STYLE), CONSTANT(wxCAPTION), CONSTANT(wxRESIZE_BORDER),
    CONSTANT(wxSYSTEM_MENU), CONSTANT(wxCLOSE_BOX), CONSTANT(wxMINIMIZE_BOX), CONSTANT(wxMAXIMIZE_BOX),
    CONSTANT(wxSTAY_ON_TOP), CONSTANT(wxFRAME_TOOL_WINDOW), CONSTANT(wxFRAME_FLOAT_ON_PARENT),
    CONSTANT(wxTAB_TRAVERSAL), CONSTANT(wxBORDER_NONE), CONSTANT(wxBORDER_SIMPLE), CONSTANT(wxBORDER_SUNKEN),
    CONSTANT(wxTE_PROCESS_ENTER), CONSTANT(wxTE_MULTILINE), CONSTANT(wxTE_READONLY), CONSTANT(wxTE_PASSWORD),
    CONSTANT(wxTE_RIGHT), CONSTANT(wxALIGN_LEFT), CONSTANT(wxALIGN_RIGHT), CONSTANT(wxALIGN_TOP),
    CONSTANT(wxALIGN_BOTTOM), CONSTANT(wxALIGN_CENTRE), CONSTANT(wxALIGN_CENTER),
    CONSTANT(wxALIGN_CENTRE_HORIZONTAL), CONSTANT(wxALIGN_CENTER_HORIZONTAL), CONSTANT(wxALIGN_CENTRE_VERTICAL),
    CONSTANT(wxALIGN_CENTER_VERTICAL), CONSTANT(wxST_NO_AUTORESIZE), CONSTANT(wxBU_EXACTFIT), CONSTANT(wxLB_SINGLE),
    CONSTANT(wxLB_SORT), CONSTANT(wxCB_SORT), CONSTANT(wxSL_HORIZONTAL), CONSTANT(wxSL_VERTICAL),
    CONSTANT(wxSL_LABELS), CONSTANT(wxSP_ARROW_KEYS), CONSTANT(wxSP_WRAP), CONSTANT(wxGA_HORIZONTAL),
    CONSTANT(wxGA_VERTICAL), CONSTANT(wxGA_SMOOTH), CONSTANT(wxNB_TOP), CONSTANT(wxNB_BOTTOM), CONSTANT(wxNB_LEFT),
    CONSTANT(wxNB_RIGHT), CONSTANT(wxHORIZONTAL), CONSTANT(wxVERTICAL), CONSTANT(wxBOTH), CONSTANT(wxEXPAND),
    CONSTANT(wxSHAPED), CONSTANT(wxFIXED_MINSIZE), CONSTANT(wxALL), CONSTANT(wxLEFT), CONSTANT(wxRIGHT),
    CONSTANT(wxTOP), CONSTANT(wxBOTTOM), CONSTANT(wxOK), CONSTANT(wxCANCEL), CONSTANT(wxYES), CONSTANT(wxNO),
    CONSTANT(wxYES_NO), CONSTANT(wxCENTRE), CONSTANT(wxCENTER), CONSTANT(wxNO_DEFAULT), CONSTANT(wxCANCEL_DEFAULT),
    CONSTANT(wxICON_INFORMATION), CONSTANT(wxICON_WARNING), CONSTANT(wxICON_ERROR), CONSTANT(wxICON_QUESTION),
    CONSTANT(wxICON_EXCLAMATION), CONSTANT(wxFD_OPEN), CONSTANT(wxFD_SAVE), CONSTANT(wxFD_OVERWRITE_PROMPT),
    CONSTANT(wxFD_FILE_MUST_EXIST),
};

// Event types are numbered when the program starts, so they are read when the module is made.
std::vector<ScriptConstant> event_types()
{
    // The string is the name scripts see and need not match the C++ identifier beside it:
    // wx.wxEVT_COMMAND_BUTTON_CLICKED carries the number of wxEVT_BUTTON.
    return {
        {"wxEVT_COMMAND_BUTTON_CLICKED", static_cast<double>(wxEVT_BUTTON)},
        {"wxEVT_COMMAND_TOGGLEBUTTON_CLICKED", static_cast<double>(wxEVT_TOGGLEBUTTON)},
        {"wxEVT_COMMAND_CHECKBOX_CLICKED", static_cast<double>(wxEVT_CHECKBOX)},
        {"wxEVT_COMMAND_CHOICE_SELECTED", static_cast<double>(wxEVT_CHOICE)},
        {"wxEVT_COMMAND_LISTBOX_SELECTED", static_cast<double>(wxEVT_LISTBOX)},
        {"wxEVT_COMMAND_LISTBOX_DOUBLECLICKED", static_cast<double>(wxEVT_LISTBOX_DCLICK)},
        {"wxEVT_COMMAND_TEXT_UPDATED", static_cast<double>(wxEVT_TEXT)},
        {"wxEVT_COMMAND_TEXT_ENTER", static_cast<double>(wxEVT_TEXT_ENTER)},
        {"wxEVT_COMMAND_SLIDER_UPDATED", static_cast<double>(wxEVT_SLIDER)},
        {"wxEVT_COMMAND_SPINCTRL_UPDATED", static_cast<double>(wxEVT_SPINCTRL)},
        {"wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED", static_cast<double>(wxEVT_NOTEBOOK_PAGE_CHANGED)},
        {"wxEVT_CLOSE_WINDOW", static_cast<double>(wxEVT_CLOSE_WINDOW)},
        {"wxEVT_TIMER", static_cast<double>(wxEVT_TIMER)},
    };
}

}  // namespace

// The list holds recipes, not Lua values: each entry has a function that makes the value in
// whichever state is passed, so one list serves several states.
const std::vector<GuiStockValue>& gui_stock_values()
{
    // The lambda is called on the spot, which lets the list be put together in steps and still be
    // const. It runs once, on the first call.
    static const std::vector<GuiStockValue> values = [] {
        // These lambdas must stay free of captures, since push is a plain function pointer. NULL
        // is a light userdata rather than nil because setting a table field to nil would leave no
        // wx.NULL at all.
        std::vector<GuiStockValue> all = {
            {"NULL", "the null window", [](lua_State* state) { lua_pushlightuserdata(state, nullptr); }},
            {"wxDefaultSize", "wxSize",
             [](lua_State* state) {
                 gui_push_untracked(state, GUI_SIZE_CLASS, new GuiValue<wxSize>(wxDefaultSize), true);
             }},
            {"wxDefaultPosition", "wxPoint",
             [](lua_State* state) {
                 gui_push_untracked(state, GUI_POINT_CLASS, new GuiValue<wxPoint>(wxDefaultPosition), true);
             }},
        };
        // This runs while the static above is still being initialised, so
        // gui_graphics_stock_values must not call gui_stock_values in turn.
        const std::vector<GuiStockValue>& drawing = gui_graphics_stock_values();
        all.insert(all.end(), drawing.begin(), drawing.end());
        return all;
    }();
    return values;
}

// A class declared in gui_classes.h gets into this list only by a line here. Keep the order when
// adding one: wxFileDialog names GUI_DIALOG_CLASS as its base, so it has to stand somewhere after
// it.
const std::vector<const GuiClass*>& gui_class_list()
{
    static const std::vector<const GuiClass*> classes = {
        &GUI_EVT_HANDLER_CLASS, &GUI_WINDOW_CLASS, &GUI_TOP_LEVEL_WINDOW_CLASS, &GUI_FRAME_CLASS, &GUI_DIALOG_CLASS,
        &GUI_PANEL_CLASS, &GUI_CONTROL_CLASS, &GUI_NOTEBOOK_CLASS, &GUI_STATIC_TEXT_CLASS, &GUI_BUTTON_CLASS,
        &GUI_TOGGLE_BUTTON_CLASS, &GUI_TEXT_CTRL_CLASS, &GUI_CHECK_BOX_CLASS, &GUI_CHOICE_CLASS, &GUI_LIST_BOX_CLASS,
        &GUI_SLIDER_CLASS, &GUI_SPIN_CTRL_CLASS, &GUI_GAUGE_CLASS, &GUI_SIZER_CLASS, &GUI_BOX_SIZER_CLASS,
        &GUI_STATIC_BOX_SIZER_CLASS, &GUI_STD_DIALOG_BUTTON_SIZER_CLASS, &GUI_GRID_SIZER_CLASS,
        &GUI_FLEX_GRID_SIZER_CLASS, &GUI_GRID_BAG_SIZER_CLASS, &GUI_TIMER_CLASS, &GUI_APP_CLASS, &GUI_EVENT_CLASS,
        &GUI_COMMAND_EVENT_CLASS, &GUI_COLOUR_CLASS, &GUI_SIZE_CLASS, &GUI_POINT_CLASS, &GUI_STOP_WATCH_CLASS,
        &GUI_FONT_CLASS, &GUI_PEN_CLASS, &GUI_BRUSH_CLASS, &GUI_IMAGE_CLASS, &GUI_BITMAP_CLASS, &GUI_MENU_CLASS,
        &GUI_MENU_BAR_CLASS, &GUI_STATUS_BAR_CLASS, &GUI_RADIO_BOX_CLASS, &GUI_RADIO_BUTTON_CLASS,
        &GUI_COMBO_BOX_CLASS, &GUI_STATIC_BOX_CLASS, &GUI_STATIC_LINE_CLASS, &GUI_CHECK_LIST_BOX_CLASS,
        &GUI_LIST_CTRL_CLASS, &GUI_STATIC_BITMAP_CLASS, &GUI_BITMAP_BUTTON_CLASS, &GUI_LIST_EVENT_CLASS,
        &GUI_MOUSE_EVENT_CLASS, &GUI_KEY_EVENT_CLASS, &GUI_SIZE_EVENT_CLASS, &GUI_CLOSE_EVENT_CLASS,
        &GUI_FOCUS_EVENT_CLASS, &GUI_PAINT_EVENT_CLASS, &GUI_ACTIVATE_EVENT_CLASS, &GUI_DC_CLASS, &GUI_WINDOW_DC_CLASS, &GUI_CLIENT_DC_CLASS,
        &GUI_PAINT_DC_CLASS, &GUI_MEMORY_DC_CLASS, &GUI_GB_POSITION_CLASS, &GUI_GB_SPAN_CLASS,
        &GUI_SIZER_FLAGS_CLASS, &GUI_FILE_DIALOG_CLASS, &GUI_DIR_DIALOG_CLASS, &GUI_SINGLE_CHOICE_DIALOG_CLASS,
        &GUI_TEXT_ENTRY_DIALOG_CLASS, &GUI_PROGRESS_DIALOG_CLASS, &GUI_COLOUR_DIALOG_CLASS, &GUI_COLOUR_DATA_CLASS,
    };
    return classes;
}

GuiLuaBinding::GuiLuaBinding()
{
    set_names("wx", GUI_NAMESPACE);
    // Each part is copied in, so function_list ends up as one contiguous array. A new role file
    // needs its function list named here for its constructors to reach scripts.
    for (const std::vector<ScriptFunction>* part :
         {&gui_window_functions(), &gui_sizer_functions(), &gui_event_functions(), &gui_value_functions(),
          &gui_base_functions(), &gui_graphics_functions(), &gui_menu_functions(), &gui_control_functions(),
          &gui_drawing_functions(), &gui_grid_sizer_functions(), &gui_dialog_functions()})
        function_list.insert(function_list.end(), part->begin(), part->end());
    constant_list.assign(std::begin(FIXED_CONSTANTS), std::end(FIXED_CONSTANTS));
    // Kept in a local because event_types returns by value: begin() and end() taken from two
    // separate calls would belong to different vectors.
    const std::vector<ScriptConstant> types = event_types();
    constant_list.insert(constant_list.end(), types.begin(), types.end());
    const std::vector<ScriptConstant> more = gui_more_constants();
    constant_list.insert(constant_list.end(), more.begin(), more.end());
    // The raw pointers are taken only after the last insert, since growing a vector may move its
    // elements. Both vectors are members, so the arrays last as long as the binding; don't add to
    // them after this point.
    set_functions(function_list.data(), function_list.size());
    set_constants(constant_list.data(), constant_list.size());
    init_binding();
}

// namespace_index must be an absolute stack index. With a relative one such as -1, the value
// pushed in the loop would itself be at that index when lua_setfield looks for the table.
void GuiLuaBinding::install_values(lua_State* state, int namespace_index) const
{
    // Classes come before the stock values, which are pushed as objects of classes such as
    // GUI_SIZE_CLASS.
    gui_install_classes(state);
    gui_install_session(state);
    for (const GuiStockValue& value : gui_stock_values()) {
        // Has to leave exactly one value on the stack, as lua_setfield takes off just one.
        value.push(state);                                   // push the value
        lua_setfield(state, namespace_index, value.name);    // pop it into the namespace
    }
}

GuiLuaBinding& gui_binding()
{
    // The first call runs the constructor, which reads the event type numbers, so it must not come
    // from a static initialiser that could run before wx has assigned them.
    static GuiLuaBinding binding;
    return binding;
}

// Also builds the binding with its tables if nothing has called gui_binding before.
bool gui_binding_init()
{
    return script_register_binding(gui_binding());
}
