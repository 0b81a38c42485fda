// The sizer classes of the wx module.
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/window.h>

#include <vector>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

// Lets Lua scripts build wxWidgets sizers and fill them with windows, spacers and other sizers. A
// constructor reads its arguments from the Lua stack, makes a GuiSizer and pushes a handle that
// owns it; the methods find their sizer again at stack index 1. Ownership moves once:
// gui_take_sizer releases the handle when the sizer goes into another sizer or a window, and a
// second attempt is refused. The GUI_CLASS lines tie the method tables to their classes, and
// gui_sizer_functions hands out the constructors.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

wxSizer* self_sizer(lua_State* state)
{
    return gui_get<wxSizer>(state, 1, GUI_SIZER_CLASS);
}

// Whether inner is outer or lies anywhere below it. The walk is bounded: a tree larger than that
// is taken to hold it, so that a cycle can never be made.
bool sizer_holds(const wxSizer* outer, const wxSizer* inner)
{
    constexpr std::size_t MOST_SIZERS = 100000;
    std::vector<const wxSizer*> pending{outer};
    // Depth-first walk with a stack of its own instead of recursion. The count starts at 0, so
    // 100000 sizers are compared and the next one taken from the stack ends the walk with true.
    for (std::size_t visited = 0; !pending.empty(); ++visited) {
        const wxSizer* sizer = pending.back();
        pending.pop_back();
        if (sizer == inner || visited == MOST_SIZERS)
            return true;
        // Window and spacer items are passed over; a nested sizer is what could close a cycle.
        for (const wxSizerItem* item : sizer->GetChildren())
            if (item->IsSizer())
                pending.push_back(item->GetSizer());
    }
    return false;
}

template <typename Sizer>
int push_new(lua_State* state, const GuiClass& type, GuiSizer<Sizer>* sizer)
{
    // The same object is passed twice, once as the wxObject and once as the GuiSizerLife.
    gui_push_sizer(state, type, sizer, sizer);  // push the handle
    return 1;
}

// Add(window or sizer, proportion, flags, border) or Add(window or sizer, sizer flags), or a spacer: Add(width, height, proportion, flags, border).
int sizer_add(lua_State* state)
{
    wxSizer* sizer = self_sizer(state);
    // A number in this place selects the spacer form. lua_type does not convert, so a text of
    // digits is not taken for a width.
    if (lua_type(state, 2) == LUA_TNUMBER) {
        const int width = script_get_enum(state, 2);
        const int height = script_get_enum(state, 3);
        const int proportion = gui_opt_integer(state, 4, 0);
        const int flags = gui_opt_integer(state, 5, 0);
        const int border = gui_opt_integer(state, 6, 0);
        sizer->Add(width, height, proportion, flags, border);
        return 0;
    }
    const GuiHandle* item = gui_handle_at(state, 2);
    // A handle whose object is gone counts as no sizer and goes to the window lookup.
    const bool is_sizer = item && item->live_object() && dynamic_cast<wxSizer*>(item->live_object());
    wxWindow* window = is_sizer ? nullptr : gui_get<wxWindow>(state, 2, GUI_WINDOW_CLASS);
    int proportion = 0, flags = 0, border = 0;
    // Without a flags object the three values are plain numbers, 0 when left out: Add(item, 1)
    // gives proportion 1, flags 0 and border 0.
    if (!gui_sizer_flags_at(state, 3, proportion, flags, border)) {  // Add(item, wx.wxSizerFlags(...))
        proportion = gui_opt_integer(state, 3, 0);
        flags = gui_opt_integer(state, 4, 0);
        border = gui_opt_integer(state, 5, 0);
    }
    if (window) {
        if (window->GetContainingSizer())
            script_argument_problem(state, 2, "the window is in a sizer already");
        sizer->Add(window, proportion, flags, border);
    } else {
        // sizer_holds would catch this case too, since it compares the outer sizer first; the
        // separate test gives a clearer message.
        if (item->live_object() == sizer)
            script_argument_problem(state, 2, "a sizer cannot hold itself");
        // The walk starts at the new item, not at this sizer: if A holds B, then B:Add(A) searches
        // A, finds B and is refused.
        if (sizer_holds(dynamic_cast<wxSizer*>(item->live_object()), sizer))
            script_argument_problem(state, 2, "the sizer holds this sizer already");
        // Ownership is taken last, so that a call refused above leaves the script's handle as the
        // owner.
        sizer->Add(gui_take_sizer(state, 2), proportion, flags, border);
    }
    return 0;
}

int sizer_add_spacer(lua_State* state)
{
    wxSizer* sizer = self_sizer(state);
    sizer->AddSpacer(script_get_enum(state, 2));
    return 0;
}

int sizer_add_stretch_spacer(lua_State* state)
{
    wxSizer* sizer = self_sizer(state);
    sizer->AddStretchSpacer(gui_opt_integer(state, 2, 1));
    return 0;
}

int sizer_layout(lua_State* state)
{
    self_sizer(state)->Layout();
    return 0;
}

int sizer_fit(lua_State* state)
{
    wxSizer* sizer = self_sizer(state);
    sizer->Fit(gui_get<wxWindow>(state, 2, GUI_WINDOW_CLASS));
    return 0;
}

int sizer_set_size_hints(lua_State* state)
{
    wxSizer* sizer = self_sizer(state);
    sizer->SetSizeHints(gui_get<wxWindow>(state, 2, GUI_WINDOW_CLASS));
    return 0;
}

const ScriptFunction SIZER_METHODS[] = {
    METHOD("Add", sizer_add),       METHOD("AddSpacer", sizer_add_spacer),
    METHOD("AddStretchSpacer", sizer_add_stretch_spacer), METHOD("Layout", sizer_layout),
    METHOD("Fit", sizer_fit),       METHOD("SetSizeHints", sizer_set_size_hints)};
// C++ has no empty arrays, so a class without methods of its own gets one entry with a null
// function.
const ScriptFunction NO_METHODS[] = {{"", nullptr}};

int orientation(lua_State* state, int index)
{
    const int orient = script_get_enum(state, index);
    // The value is compared whole, not bit by bit, so wxBOTH, which combines the two, is refused.
    if (orient != wxHORIZONTAL && orient != wxVERTICAL)
        script_argument_problem(state, index, "wxHORIZONTAL or wxVERTICAL expected");
    return orient;
}

int new_box_sizer(lua_State* state)
{
    return push_new(state, GUI_BOX_SIZER_CLASS, new GuiSizer<wxBoxSizer>(orientation(state, 1)));
}

// orientation, parent window, label: the sizer's box is a child of the parent.
int new_static_box_sizer(lua_State* state)
{
    // The arguments are read before the sizer is made, because making it also puts a box into the
    // parent; a bad argument must not leave a stray box there.
    const int orient = orientation(state, 1);
    wxWindow* parent = gui_get<wxWindow>(state, 2, GUI_WINDOW_CLASS);
    const wxString label = gui_opt_text(state, 3, wxString());
    return push_new(state, GUI_STATIC_BOX_SIZER_CLASS, new GuiSizer<wxStaticBoxSizer>(orient, parent, label));
}

int new_std_dialog_button_sizer(lua_State* state)
{
    return push_new(state, GUI_STD_DIALOG_BUTTON_SIZER_CLASS, new GuiSizer<wxStdDialogButtonSizer>());
}

int std_buttons_add_button(lua_State* state)
{
    auto* sizer = gui_get<wxStdDialogButtonSizer>(state, 1, GUI_STD_DIALOG_BUTTON_SIZER_CLASS);
    wxButton* button = gui_get<wxButton>(state, 2, GUI_BUTTON_CLASS);
    if (button->GetContainingSizer())
        script_argument_problem(state, 2, "the window is in a sizer already");
    sizer->AddButton(button);
    return 0;
}

int std_buttons_realize(lua_State* state)
{
    // Realize arranges the buttons in the platform's order, so a script calls it after its last
    // AddButton.
    gui_get<wxStdDialogButtonSizer>(state, 1, GUI_STD_DIALOG_BUTTON_SIZER_CLASS)->Realize();
    return 0;
}

const ScriptFunction STD_DIALOG_BUTTON_SIZER_METHODS[] = {METHOD("AddButton", std_buttons_add_button),
                                                          METHOD("Realize", std_buttons_realize)};

// rows, columns, vertical gap, horizontal gap (0 rows: as many as the items need)
int new_flex_grid_sizer(lua_State* state)
{
    const int rows = script_get_enum(state, 1);
    const int columns = script_get_enum(state, 2);
    const int vertical_gap = gui_opt_integer(state, 3, 0);
    const int horizontal_gap = gui_opt_integer(state, 4, 0);
    // A count of 0 is worked out from the items: 7 items in 3 columns take 3 rows. With both 0
    // there is nothing to work from, so (0, 0) passes this test and fails the next.
    if (rows < 0 || rows > 1000)
        script_argument_problem(state, 1, "rows from 0 to 1000 expected");
    if (columns < 0 || columns > 1000 || (rows == 0 && columns == 0))
        script_argument_problem(state, 2, "columns from 0 to 1000 expected, not both 0");
    return push_new(state, GUI_FLEX_GRID_SIZER_CLASS,
                    new GuiSizer<wxFlexGridSizer>(rows, columns, vertical_gap, horizontal_gap));
}

int flex_add_growable_col(lua_State* state)
{
    auto* sizer = gui_get<wxFlexGridSizer>(state, 1, GUI_FLEX_GRID_SIZER_CLASS);
    const int column = script_get_enum(state, 2);
    // With 3 columns, 0 to 2 are accepted. A column count of 0 sets no upper limit, since the
    // number then depends on the items; a negative index is refused before the cast would make it
    // huge.
    if (column < 0 || (sizer->GetCols() > 0 && column >= sizer->GetCols()))
        script_argument_problem(state, 2, "no such column");
    sizer->AddGrowableCol(static_cast<std::size_t>(column), gui_opt_integer(state, 3, 0));
    return 0;
}

int flex_add_growable_row(lua_State* state)
{
    auto* sizer = gui_get<wxFlexGridSizer>(state, 1, GUI_FLEX_GRID_SIZER_CLASS);
    const int row = script_get_enum(state, 2);
    if (row < 0 || (sizer->GetRows() > 0 && row >= sizer->GetRows()))
        script_argument_problem(state, 2, "no such row");
    sizer->AddGrowableRow(static_cast<std::size_t>(row), gui_opt_integer(state, 3, 0));
    return 0;
}

const ScriptFunction FLEX_GRID_SIZER_METHODS[] = {METHOD("AddGrowableCol", flex_add_growable_col),
                                                  METHOD("AddGrowableRow", flex_add_growable_row)};

}  // namespace

void gui_push_sizer(lua_State* state, const GuiClass& type, wxObject* sizer, GuiSizerLife* life)
{
    gui_push_tracked(state, type, sizer, life, true);
}

wxSizer* gui_take_sizer(lua_State* state, int index)
{
    wxSizer* sizer = gui_get<wxSizer>(state, index, GUI_SIZER_CLASS);
    GuiHandle* handle = gui_handle_at(state, index);
    // A handle gives its sizer away once. Two owners would both delete it.
    if (!handle->owns_object())
        script_argument_problem(state, index, "the sizer belongs to a window or a sizer already");
    // From here the handle no longer owns the sizer, so the caller must pass it to its new owner
    // at once.
    handle->release_object();
    return sizer;
}

// The base classes follow the C++ inheritance of wxWidgets, so a wxStaticBoxSizer also counts as a
// wxBoxSizer and a wxSizer.
GUI_CLASS(GUI_SIZER_CLASS, "wxSizer", nullptr, SIZER_METHODS, wxSizer, nullptr);
GUI_CLASS(GUI_BOX_SIZER_CLASS, "wxBoxSizer", &GUI_SIZER_CLASS, NO_METHODS, wxBoxSizer, nullptr);
GUI_CLASS(GUI_STATIC_BOX_SIZER_CLASS, "wxStaticBoxSizer", &GUI_BOX_SIZER_CLASS, NO_METHODS, wxStaticBoxSizer, nullptr);
GUI_CLASS(GUI_STD_DIALOG_BUTTON_SIZER_CLASS, "wxStdDialogButtonSizer", &GUI_BOX_SIZER_CLASS,
          STD_DIALOG_BUTTON_SIZER_METHODS, wxStdDialogButtonSizer, nullptr);
GUI_CLASS(GUI_FLEX_GRID_SIZER_CLASS, "wxFlexGridSizer", &GUI_GRID_SIZER_CLASS, FLEX_GRID_SIZER_METHODS, wxFlexGridSizer,
          nullptr);

const std::vector<ScriptFunction>& gui_sizer_functions()
{
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxBoxSizer", new_box_sizer), METHOD("wxStaticBoxSizer", new_static_box_sizer),
        METHOD("wxStdDialogButtonSizer", new_std_dialog_button_sizer),
        METHOD("wxFlexGridSizer", new_flex_grid_sizer)};
    return functions;
}
