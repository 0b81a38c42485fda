// Grid sizers, grid bag sizers with their positions and spans, and sizer flags.
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

// Gives Lua scripts grid sizers, grid bag sizers, the positions and spans that place items in
// them, and chainable sizer flags. Sizers are pushed with gui_push_sizer, while positions, spans
// and flags are small values wrapped in GuiValue, which their handles own and delete. grid_bag_add
// is where these meet: it reads a position and a span, refuses taken cells and cycles, then hands
// the window, sizer or spacer to wx. gui_sizer_flags_at unpacks a flags object into plain numbers
// for other code.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

constexpr int MAX_CELLS = 1000;  // rows, columns, positions and spans stay below this

// Both ends count: 1000 passes and 1001 is refused. The fallback applies when the argument is left
// out and takes the same test, so it must not be below low; spans use 1 for both, so wxGBSpan()
// covers one cell.
int bounded(lua_State* state, int index, int fallback, int low, const char* problem)
{
    const int value = gui_opt_integer(state, index, fallback);
    if (value < low || value > MAX_CELLS)
        script_argument_problem(state, index, problem);
    return value;
}

// wxGridSizer(rows, columns, vertical gap, horizontal gap) (0 rows: as many as the items need)
int new_grid_sizer(lua_State* state)
{
    const int rows = bounded(state, 1, 0, 0, "rows from 0 to 1000 expected");
    const int columns = bounded(state, 2, 0, 0, "columns from 0 to 1000 expected");
    const int vertical_gap = bounded(state, 3, 0, 0, "gap from 0 to 1000 expected");
    const int horizontal_gap = bounded(state, 4, 0, 0, "gap from 0 to 1000 expected");
    // wx works out a count of 0 from the number of items and the other count: 0 rows and 3 columns
    // with 7 items give 3 rows. Both default to 0, so wxGridSizer() without arguments is refused
    // here too.
    if (rows == 0 && columns == 0)
        script_argument_problem(state, 2, "rows or columns must not be 0 both");
    auto* sizer = new GuiSizer<wxGridSizer>(rows, columns, vertical_gap, horizontal_gap);
    gui_push_sizer(state, GUI_GRID_SIZER_CLASS, sizer, sizer);  // push the handle
    return 1;
}

wxGridSizer* self_grid(lua_State* state)
{
    return gui_get<wxGridSizer>(state, 1, GUI_GRID_SIZER_CLASS);
}

int grid_get_cols(lua_State* state) { return gui_push_integer(state, self_grid(state)->GetCols()); }
int grid_get_rows(lua_State* state) { return gui_push_integer(state, self_grid(state)->GetRows()); }

const ScriptFunction GRID_SIZER_METHODS[] = {METHOD("GetCols", grid_get_cols), METHOD("GetRows", grid_get_rows)};

using GuiPosition = GuiValue<wxGBPosition>;
using GuiSpan = GuiValue<wxGBSpan>;

// wxGBPosition is a plain value and not a wxObject, so it travels inside a GuiValue, which a
// handle can own.
int new_position(lua_State* state)
{
    const int row = bounded(state, 1, 0, 0, "row from 0 to 1000 expected");
    const int column = bounded(state, 2, 0, 0, "column from 0 to 1000 expected");
    gui_push_untracked(state, GUI_GB_POSITION_CLASS, new GuiPosition(wxGBPosition(row, column)), true);  // push it
    return 1;
}

int new_span(lua_State* state)
{
    const int rows = bounded(state, 1, 1, 1, "row span from 1 to 1000 expected");
    const int columns = bounded(state, 2, 1, 1, "column span from 1 to 1000 expected");
    gui_push_untracked(state, GUI_GB_SPAN_CLASS, new GuiSpan(wxGBSpan(rows, columns)), true);  // push it
    return 1;
}

int position_get_row(lua_State* state) { return gui_push_integer(state, gui_get<GuiPosition>(state, 1, GUI_GB_POSITION_CLASS)->value.GetRow()); }
int position_get_col(lua_State* state) { return gui_push_integer(state, gui_get<GuiPosition>(state, 1, GUI_GB_POSITION_CLASS)->value.GetCol()); }
int span_get_rowspan(lua_State* state) { return gui_push_integer(state, gui_get<GuiSpan>(state, 1, GUI_GB_SPAN_CLASS)->value.GetRowspan()); }
int span_get_colspan(lua_State* state) { return gui_push_integer(state, gui_get<GuiSpan>(state, 1, GUI_GB_SPAN_CLASS)->value.GetColspan()); }

const ScriptFunction POSITION_METHODS[] = {METHOD("GetRow", position_get_row), METHOD("GetCol", position_get_col)};
const ScriptFunction SPAN_METHODS[] = {METHOD("GetRowspan", span_get_rowspan), METHOD("GetColspan", span_get_colspan)};

// wxGridBagSizer(vertical gap, horizontal gap)
int new_grid_bag_sizer(lua_State* state)
{
    const int vertical_gap = bounded(state, 1, 0, 0, "gap from 0 to 1000 expected");
    const int horizontal_gap = bounded(state, 2, 0, 0, "gap from 0 to 1000 expected");
    auto* sizer = new GuiSizer<wxGridBagSizer>(vertical_gap, horizontal_gap);
    gui_push_sizer(state, GUI_GRID_BAG_SIZER_CLASS, sizer, sizer);  // push the handle
    return 1;
}

wxGridBagSizer* self_grid_bag(lua_State* state)
{
    return gui_get<wxGridBagSizer>(state, 1, GUI_GRID_BAG_SIZER_CLASS);
}

// True when inner is outer or one of the sizers outer holds, looking at most `budget` items deep.
bool holds(wxSizer* outer, const wxSizer* inner, int& budget)
{
    if (outer == inner)
        return true;
    for (wxSizerItem* item : outer->GetChildren()) {
        // The budget is passed by reference, so it counts the items visited in the whole search,
        // not the depth. Starting from 10000 it reaches 0 at the 10,000th item, so a tree of up to
        // 9,999 items is searched in full.
        if (--budget <= 0)
            return true;  // too large to tell: refused as if it were a cycle
        if (item->IsSizer() && holds(item->GetSizer(), inner, budget))
            return true;
    }
    return false;
}

// Add(window or sizer, position, span, flags, border), or Add(width, height, position, span,
// flags, border) for a spacer: the cells must be free.
int grid_bag_add(lua_State* state)
{
    wxGridBagSizer* sizer = self_grid_bag(state);
    // A number in argument 2 means a spacer, whose width and height take two places instead of
    // one. So position, span, flags and border are arguments 4 to 7 for a spacer and 3 to 6 for a
    // window or sizer.
    const bool spacer = lua_type(state, 2) == LUA_TNUMBER;
    const int first = spacer ? 4 : 3;
    wxSize spacer_size;
    if (spacer) {
        spacer_size = wxSize(script_get_enum(state, 2), script_get_enum(state, 3));
        if (spacer_size.x < 0 || spacer_size.y < 0 || spacer_size.x > 10000 || spacer_size.y > 10000)
            script_argument_problem(state, 2, "spacer size from 0 to 10000 expected");
    }
    const wxGBPosition position = gui_get<GuiPosition>(state, first, GUI_GB_POSITION_CLASS)->value;
    // A nil or null span is accepted like a missing one and gives wxDefaultSpan, one row by one
    // column. The flags and border fall back only when left out.
    const wxGBSpan span = gui_is_null(state, first + 1) ? wxDefaultSpan
                                                       : gui_get<GuiSpan>(state, first + 1, GUI_GB_SPAN_CLASS)->value;
    const int flags = gui_opt_integer(state, first + 2, 0);
    const int border = gui_opt_integer(state, first + 3, 0);
    // An item at row 0, column 0 with a span of 1 row and 2 columns takes columns 0 and 1, so
    // another at row 0, column 1 is refused. The test covers spacers as well as windows and
    // sizers.
    if (sizer->CheckForIntersection(position, span))
        script_argument_problem(state, first, "the cells are taken by another item");
    if (spacer) {
        sizer->Add(spacer_size.x, spacer_size.y, position, span, flags, border);
        return 0;
    }
    const GuiHandle* item = gui_handle_at(state, 2);
    // The result is null when argument 2 is no handle, its object is gone or it is not a sizer;
    // these cases go on to the window branch, where gui_get asks for a window.
    auto* child_sizer = item && item->live_object() ? dynamic_cast<wxSizer*>(item->live_object()) : nullptr;
    if (!child_sizer) {
        wxWindow* window = gui_get<wxWindow>(state, 2, GUI_WINDOW_CLASS);
        if (window->GetContainingSizer())
            script_argument_problem(state, 2, "the window is in a sizer already");
        sizer->Add(window, position, span, flags, border);
        return 0;
    }
    int budget = 10000;
    // The child is the outer one here: the question is whether it already contains this sizer. If
    // A holds B, B:Add(A) finds B inside A and stops; otherwise layout would go round the loop
    // without end.
    if (holds(child_sizer, sizer, budget))
        script_argument_problem(state, 2, "a sizer cannot hold itself");
    // gui_take_sizer comes after the last check, so a refused Add never reaches it. wx then makes
    // the parent sizer the owner of the nested one and deletes it with itself.
    sizer->Add(gui_take_sizer(state, 2), position, span, flags, border);
    return 0;
}

// Stands in this class's own method table, where it is found before a method of the same name
// inherited from the base.
int no_position(lua_State*)
{
    throw ScriptArgumentError("a grid bag sizer places each item at a position: use Add(item, wx.wxGBPosition(row, column))");
}

// The grid bag's own growable rows and columns: it has no fixed count of them.
int grid_bag_add_growable(lua_State* state, bool column)
{
    wxGridBagSizer* sizer = self_grid_bag(state);
    const int index = bounded(state, 2, 0, 0, column ? "column from 0 to 1000 expected" : "row from 0 to 1000 expected");
    // The proportion weighs how spare space is shared: growable columns with 1 and 2 split 90
    // spare pixels into 30 and 60. When the proportions are all 0, wx shares the space equally.
    const int proportion = gui_opt_integer(state, 3, 0);
    if (column)
        sizer->AddGrowableCol(static_cast<std::size_t>(index), proportion);
    else
        sizer->AddGrowableRow(static_cast<std::size_t>(index), proportion);
    return 0;
}

int grid_bag_add_growable_col(lua_State* state) { return grid_bag_add_growable(state, true); }
int grid_bag_add_growable_row(lua_State* state) { return grid_bag_add_growable(state, false); }

const ScriptFunction GRID_BAG_SIZER_METHODS[] = {
    METHOD("Add", grid_bag_add), METHOD("AddSpacer", no_position), METHOD("AddStretchSpacer", no_position),
    METHOD("AddGrowableCol", grid_bag_add_growable_col), METHOD("AddGrowableRow", grid_bag_add_growable_row)};

// wxSizerFlags(proportion): each method changes the flags and returns them, for chains such as
// wx.wxSizerFlags(1):Expand():Border(wx.wxALL, 5).
using GuiFlags = GuiValue<wxSizerFlags>;

GuiFlags* self_flags(lua_State* state)
{
    return gui_get<GuiFlags>(state, 1, GUI_SIZER_FLAGS_CLASS);
}

// Pushes the same userdata, not a copy, so a chain keeps changing one object, including flags the
// script has stored in a variable.
int return_self(lua_State* state)
{
    lua_pushvalue(state, 1);  // push the flags again
    return 1;
}

int new_sizer_flags(lua_State* state)
{
    const int proportion = bounded(state, 1, 0, 0, "proportion from 0 to 1000 expected");
    gui_push_untracked(state, GUI_SIZER_FLAGS_CLASS, new GuiFlags(wxSizerFlags(proportion)), true);  // push them
    return 1;
}

int flags_proportion(lua_State* state)
{
    GuiFlags* flags = self_flags(state);
    flags->value.Proportion(bounded(state, 2, 0, 0, "proportion from 0 to 1000 expected"));
    return return_self(state);
}

// Border(directions, pixels): the default border of the platform when the pixels are left out.
int flags_border(lua_State* state)
{
    GuiFlags* flags = self_flags(state);
    const int directions = gui_opt_integer(state, 2, wxALL);
    // Bits outside the four sides are refused: wxLEFT | wxTOP passes, wxALL | wxEXPAND does not. 0
    // also passes and means no side.
    if (directions & ~wxALL)
        script_argument_problem(state, 2, "wxLEFT, wxRIGHT, wxTOP, wxBOTTOM or wxALL expected");
    // Left out and nil differ: a nil goes on to bounded, whose fallback is for a missing argument,
    // so the 0 given there is never used.
    if (lua_isnone(state, 3))
        flags->value.Border(directions);
    else
        flags->value.Border(directions, bounded(state, 3, 0, 0, "border from 0 to 1000 expected"));
    return return_self(state);
}

int flags_align(lua_State* state)
{
    GuiFlags* flags = self_flags(state);
    flags->value.Align(script_get_enum(state, 2));
    return return_self(state);
}

// The member pointer is a template argument, so METHOD can name each instance like an ordinary
// function. It fits wx members without parameters, whose returned reference is dropped because the
// value has changed in place.
template <wxSizerFlags& (wxSizerFlags::*Change)()>
int flags_change(lua_State* state)
{
    (self_flags(state)->value.*Change)();
    return return_self(state);
}

const ScriptFunction SIZER_FLAGS_METHODS[] = {
    METHOD("Proportion", flags_proportion), METHOD("Border", flags_border), METHOD("Align", flags_align),
    METHOD("Expand", flags_change<&wxSizerFlags::Expand>), METHOD("Centre", flags_change<&wxSizerFlags::Centre>),
    METHOD("Center", flags_change<&wxSizerFlags::Center>), METHOD("Left", flags_change<&wxSizerFlags::Left>),
    METHOD("Right", flags_change<&wxSizerFlags::Right>), METHOD("Top", flags_change<&wxSizerFlags::Top>),
    METHOD("Bottom", flags_change<&wxSizerFlags::Bottom>), METHOD("Shaped", flags_change<&wxSizerFlags::Shaped>),
    METHOD("FixedMinSize", flags_change<&wxSizerFlags::FixedMinSize>)};

}  // namespace

// Compares the class by address, so it matches wxSizerFlags handles alone. On false the three
// outputs are left as they were, so a caller can set defaults first.
bool gui_sizer_flags_at(lua_State* state, int index, int& proportion, int& flags, int& border)
{
    const GuiHandle* handle = gui_handle_at(state, index);
    if (!handle || &handle->type() != &GUI_SIZER_FLAGS_CLASS)
        return false;
    const wxSizerFlags& value = gui_get<GuiFlags>(state, index, GUI_SIZER_FLAGS_CLASS)->value;
    proportion = value.GetProportion();
    flags = value.GetFlags();
    border = value.GetBorderInPixels();
    return true;
}

GUI_CLASS(GUI_GRID_SIZER_CLASS, "wxGridSizer", &GUI_SIZER_CLASS, GRID_SIZER_METHODS, wxGridSizer, nullptr);
GUI_CLASS(GUI_GRID_BAG_SIZER_CLASS, "wxGridBagSizer", &GUI_FLEX_GRID_SIZER_CLASS, GRID_BAG_SIZER_METHODS,
          wxGridBagSizer, nullptr);
GUI_CLASS(GUI_GB_POSITION_CLASS, "wxGBPosition", nullptr, POSITION_METHODS, GuiValue<wxGBPosition>, nullptr);
GUI_CLASS(GUI_GB_SPAN_CLASS, "wxGBSpan", nullptr, SPAN_METHODS, GuiValue<wxGBSpan>, nullptr);
GUI_CLASS(GUI_SIZER_FLAGS_CLASS, "wxSizerFlags", nullptr, SIZER_FLAGS_METHODS, GuiValue<wxSizerFlags>, nullptr);

const std::vector<ScriptFunction>& gui_grid_sizer_functions()
{
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxGridSizer", new_grid_sizer), METHOD("wxGridBagSizer", new_grid_bag_sizer),
        METHOD("wxGBPosition", new_position),  METHOD("wxGBSpan", new_span),
        METHOD("wxSizerFlags", new_sizer_flags)};
    return functions;
}
