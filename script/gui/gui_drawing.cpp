// Device contexts of the wx module: drawing on a window in its paint or another handler, and on
// a bitmap. A window's DC lives only as long as the handler that made it: it is deleted when the
// handler returns, so a kept handle is dead instead of drawing on a window that may be gone.
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

#include <memory>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

// Makes one table entry from a script name and a body. The body is a template argument of
// script_boundary, so the table holds the wrapped function and not the bare one.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// DrawLines takes at most this many points.
constexpr std::size_t MAX_POINTS = 100000;
// Coordinates and sizes reach the toolkit within this bound: far past any window or bitmap, and
// small enough that its own sums (a circle's x - r and 2 r, a point plus an offset) hold in an int.
constexpr int MAX_DRAW_MAGNITUDE = 1000000;
const char* const DRAW_RANGE_PROBLEM = "a coordinate or size from -1000000 to 1000000 expected";

// One holder type serves paint, client and memory DCs alike; the is_..._dc tests below tell them
// apart by the dynamic type of dc. The wxObject base lets those tests start from a plain object
// pointer, and wxTrackable lets wx weak references notice the holder's deletion.
class GuiDC : public wxObject, public wxTrackable {
public:
    explicit GuiDC(wxDC* made) : dc(made) {}
    std::unique_ptr<wxDC> dc;
    wxBitmap selected;  // the memory DC's bitmap, held while it is selected
};

// Entry check shared by the DC_METHODS bodies: argument 1 must be a DC, and one that can draw now.
// The returned pointer is borrowed from the holder, so it must not be kept beyond the call.
wxDC* self_dc(lua_State* state)
{
    GuiDC* holder = gui_get<GuiDC>(state, 1, GUI_DC_CLASS);
    // A wxMemoryDC made without a bitmap, or one whose bitmap was deselected, stops here before
    // any wx drawing call.
    if (!holder->dc->IsOk())
        script_argument_problem(state, 1, "the DC cannot draw (no bitmap selected)");
    return holder->dc.get();
}

bool drawable(double value)
{
    return value >= -MAX_DRAW_MAGNITUDE && value <= MAX_DRAW_MAGNITUDE;  // false for NaN too
}

// A coordinate or a size, truncated toward zero as other integer arguments are.
int integer(lua_State* state, int index)
{
    const double value = script_get_number(state, index);
    if (!drawable(value))
        script_argument_problem(state, index, DRAW_RANGE_PROBLEM);
    return static_cast<int>(value);
}

int optional_integer(lua_State* state, int index)
{
    return lua_isnoneornil(state, index) ? 0 : integer(state, index);
}

int dc_draw_line(lua_State* state)
{
    wxDC* dc = self_dc(state);
    // The conversions all finish before DrawLine runs, so one that raises leaves nothing drawn.
    dc->DrawLine(integer(state, 2), integer(state, 3), integer(state, 4), integer(state, 5));
    return 0;
}

// DrawLines(points, x offset, y offset): points is a table of wxPoint or of {x, y}.
int dc_draw_lines(lua_State* state)
{
    wxDC* dc = self_dc(state);
    if (!lua_istable(state, 2))
        script_argument_error(state, 2, "table of points");
    const std::size_t count = lua_rawlen(state, 2);
    if (count > MAX_POINTS)
        script_argument_problem(state, 2, "more than 100000 points");
    const int dx = optional_integer(state, 3);
    const int dy = optional_integer(state, 4);
    std::vector<wxPoint> points;
    points.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) {
        lua_rawgeti(state, 2, static_cast<int>(i));  // push the point
        bool ok = false;
        bool in_range = true;
        wxPoint point;
        if (const GuiHandle* handle = gui_handle_at(state, -1)) {
            if (auto* value = dynamic_cast<GuiValue<wxPoint>*>(handle->live_object()))
                point = value->value, ok = true, in_range = drawable(point.x) && drawable(point.y);
        } else if (lua_istable(state, -1)) {
            lua_rawgeti(state, -1, 1);  // push x
            lua_rawgeti(state, -2, 2);  // push y
            ok = lua_type(state, -2) == LUA_TNUMBER && lua_type(state, -1) == LUA_TNUMBER;
            const double x = lua_tonumber(state, -2);
            const double y = lua_tonumber(state, -1);
            in_range = drawable(x) && drawable(y);
            if (ok && in_range)
                point = wxPoint(static_cast<int>(x), static_cast<int>(y));
            lua_pop(state, 2);          // pop x and y
        }
        lua_pop(state, 1);                           // pop the point
        if (!ok)
            script_argument_problem(state, 2, "table of points expected, element " + std::to_string(i) +
                                                  " is neither a wxPoint nor {x, y}");
        if (!in_range)
            script_argument_problem(state, 2, "element " + std::to_string(i) + ": " + DRAW_RANGE_PROBLEM);
        points.push_back(point);
    }
    if (points.size() >= 2)
        dc->DrawLines(static_cast<int>(points.size()), points.data(), dx, dy);
    return 0;
}

int dc_draw_rectangle(lua_State* state)
{
    wxDC* dc = self_dc(state);
    // Arguments 4 and 5 are a width and a height, not a second corner as in DrawLine.
    dc->DrawRectangle(integer(state, 2), integer(state, 3), integer(state, 4), integer(state, 5));
    return 0;
}

int dc_draw_rounded_rectangle(lua_State* state)
{
    wxDC* dc = self_dc(state);
    const int x = integer(state, 2), y = integer(state, 3), width = integer(state, 4), height = integer(state, 5);
    const double radius = script_get_number(state, 6);  // negative: a share of the smaller side
    if (!drawable(radius))
        script_argument_problem(state, 6, DRAW_RANGE_PROBLEM);
    dc->DrawRoundedRectangle(x, y, width, height, radius);
    return 0;
}

int dc_draw_circle(lua_State* state)
{
    wxDC* dc = self_dc(state);
    // x and y are the centre here, while DrawEllipse takes the top left corner of the bounding
    // box.
    dc->DrawCircle(integer(state, 2), integer(state, 3), integer(state, 4));
    return 0;
}

int dc_draw_ellipse(lua_State* state)
{
    wxDC* dc = self_dc(state);
    dc->DrawEllipse(integer(state, 2), integer(state, 3), integer(state, 4), integer(state, 5));
    return 0;
}

int dc_draw_point(lua_State* state)
{
    wxDC* dc = self_dc(state);
    dc->DrawPoint(integer(state, 2), integer(state, 3));
    return 0;
}

int dc_draw_text(lua_State* state)
{
    wxDC* dc = self_dc(state);
    const wxString text = gui_get_text(state, 2);
    dc->DrawText(text, integer(state, 3), integer(state, 4));
    return 0;
}

// DrawBitmap(bitmap, x, y, transparent): a bitmap selected in a memory DC cannot be drawn.
int dc_draw_bitmap(lua_State* state)
{
    wxDC* dc = self_dc(state);
    const wxBitmap* bitmap = gui_get<wxBitmap>(state, 2, GUI_BITMAP_CLASS);
    // A live handle is not enough: the wxBitmap behind it can exist and still hold no image, as
    // wxNullBitmap does.
    if (!bitmap->IsOk())
        script_argument_problem(state, 2, "the bitmap is empty");
    const int x = integer(state, 3);
    const int y = integer(state, 4);
    dc->DrawBitmap(*bitmap, x, y, gui_opt_boolean(state, 5, false));
    return 0;
}

int dc_set_pen(lua_State* state)
{
    wxDC* dc = self_dc(state);
    // The DC keeps its own reference-counted pen, so the script may drop its handle afterwards;
    // brushes and fonts work the same way.
    dc->SetPen(*gui_get<wxPen>(state, 2, GUI_PEN_CLASS));
    return 0;
}

int dc_set_brush(lua_State* state)
{
    wxDC* dc = self_dc(state);
    dc->SetBrush(*gui_get<wxBrush>(state, 2, GUI_BRUSH_CLASS));
    return 0;
}

int dc_set_background(lua_State* state)
{
    wxDC* dc = self_dc(state);
    // This brush is what Clear fills with; the inside of shapes uses the one from SetBrush.
    dc->SetBackground(*gui_get<wxBrush>(state, 2, GUI_BRUSH_CLASS));
    return 0;
}

int dc_set_font(lua_State* state)
{
    wxDC* dc = self_dc(state);
    dc->SetFont(*gui_get<wxFont>(state, 2, GUI_FONT_CLASS));
    return 0;
}

int dc_set_text_foreground(lua_State* state)
{
    wxDC* dc = self_dc(state);
    dc->SetTextForeground(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS));
    return 0;
}

int dc_set_text_background(lua_State* state)
{
    wxDC* dc = self_dc(state);
    dc->SetTextBackground(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS));
    return 0;
}

// GetTextExtent(text): width and height.
int dc_get_text_extent(lua_State* state)
{
    wxDC* dc = self_dc(state);
    // Measured in the DC's current font, so SetFont must come first for the result to match a
    // later DrawText.
    const wxSize extent = dc->GetTextExtent(gui_get_text(state, 2));
    lua_pushinteger(state, extent.GetWidth());   // push the width
    lua_pushinteger(state, extent.GetHeight());  // push the height
    return 2;
}

int dc_get_size(lua_State* state)
{
    const wxSize size = self_dc(state)->GetSize();
    // The size is a fresh copy owned by its handle, so it stays usable after the DC is gone.
    gui_push_untracked(state, GUI_SIZE_CLASS, new GuiValue<wxSize>(size), true);  // push the size
    return 1;
}

int dc_clear(lua_State* state)
{
    self_dc(state)->Clear();
    return 0;
}

const ScriptFunction DC_METHODS[] = {
    METHOD("DrawLine", dc_draw_line),           METHOD("DrawLines", dc_draw_lines),
    METHOD("DrawRectangle", dc_draw_rectangle), METHOD("DrawRoundedRectangle", dc_draw_rounded_rectangle),
    METHOD("DrawCircle", dc_draw_circle),       METHOD("DrawEllipse", dc_draw_ellipse),
    METHOD("DrawPoint", dc_draw_point),         METHOD("DrawText", dc_draw_text),
    METHOD("DrawBitmap", dc_draw_bitmap),       METHOD("SetPen", dc_set_pen),
    METHOD("SetBrush", dc_set_brush),           METHOD("SetBackground", dc_set_background),
    METHOD("SetFont", dc_set_font),             METHOD("SetTextForeground", dc_set_text_foreground),
    METHOD("SetTextBackground", dc_set_text_background), METHOD("GetTextExtent", dc_get_text_extent),
    METHOD("GetSize", dc_get_size),             METHOD("Clear", dc_clear)};
// C++ has no zero-length arrays, so a class without methods of its own points at this single entry
// with a null function and passes a count of 1.
const ScriptFunction NO_METHODS[] = {{"", nullptr}};

// A window's DC: inside a handler only, and for a paint DC the paint handler of that window.
template <typename DC>
int new_window_dc(lua_State* state, const GuiClass& type, bool paint)
{
    wxWindow* window = gui_get<wxWindow>(state, 1, GUI_WINDOW_CLASS);
    const wxEvent* event = gui_current_event();
    // The event must come from this very window: a panel's paint handler cannot make a paint DC
    // for a child of the panel. The null test comes first because the other two dereference the
    // event.
    if (paint && (!event || event->GetEventType() != wxEVT_PAINT || event->GetEventObject() != window))
        script_argument_problem(state, 1, "a wxPaintDC is made only in the window's own wxEVT_PAINT function");
    if (!event)
        script_argument_problem(state, 1, "a wxClientDC is made only inside an event or timer function");
    if (!window->IsShownOnScreen() && !paint)
        script_argument_problem(state, 1, "the window is not shown");
    // Created only after the checks have passed, so a refused call leaves no DC behind.
    auto* holder = new GuiDC(new DC(window));
    gui_push_tracked(state, type, holder, holder, false);  // push the handle; the handler's end deletes the DC
    // The handle was pushed as not owning the holder, so this registration is what frees the DC.
    // Without it the DC would outlive the handler.
    gui_delete_at_handler_end(holder, holder);
    return 1;
}

int new_paint_dc(lua_State* state) { return new_window_dc<wxPaintDC>(state, GUI_PAINT_DC_CLASS, true); }
int new_client_dc(lua_State* state) { return new_window_dc<wxClientDC>(state, GUI_CLIENT_DC_CLASS, false); }

// wxMemoryDC(bitmap): draws on the bitmap; the script's handle owns the DC.
int new_memory_dc(lua_State* state)
{
    // Must be read before the handle is pushed: with no arguments the new handle itself lands at
    // index 1 and would be taken for the bitmap. An explicit nil is not none, so it goes on to the
    // bitmap check.
    const bool with_bitmap = !lua_isnone(state, 1);
    auto* holder = new GuiDC(new wxMemoryDC());
    gui_push_tracked(state, GUI_MEMORY_DC_CLASS, holder, holder, true);  // push the handle first: it frees the DC on an error
    if (with_bitmap) {
        wxBitmap* bitmap = gui_get<wxBitmap>(state, 1, GUI_BITMAP_CLASS);
        if (!bitmap->IsOk())
            script_argument_problem(state, 1, "the bitmap is empty");
        holder->selected = *bitmap;
        static_cast<wxMemoryDC*>(holder->dc.get())->SelectObject(holder->selected);
    }
    return 1;
}

// SelectObject(bitmap): drawing goes to the bitmap from now on (wx.wxNullBitmap: to none, and
// what was drawn shows in the bitmap drawn before).
int memory_dc_select_object(lua_State* state)
{
    // Does not use self_dc, which refuses a DC without a bitmap; selecting one is how such a DC
    // becomes usable.
    GuiDC* holder = gui_get<GuiDC>(state, 1, GUI_MEMORY_DC_CLASS);
    wxBitmap* bitmap = gui_get<wxBitmap>(state, 2, GUI_BITMAP_CLASS);
    auto* dc = static_cast<wxMemoryDC*>(holder->dc.get());
    // The old bitmap is deselected before holder->selected is overwritten, so the DC is not left
    // using a bitmap that is being replaced. If the new one is empty, the DC stays without a
    // bitmap and self_dc refuses to draw.
    dc->SelectObject(wxNullBitmap);
    holder->selected = *bitmap;
    if (holder->selected.IsOk())
        dc->SelectObject(holder->selected);
    return 0;
}

const ScriptFunction MEMORY_DC_METHODS[] = {METHOD("SelectObject", memory_dc_select_object)};

bool is_memory_dc(wxObject* object)
{
    auto* holder = dynamic_cast<GuiDC*>(object);
    return holder && dynamic_cast<wxMemoryDC*>(holder->dc.get());
}

bool is_paint_dc(wxObject* object)
{
    auto* holder = dynamic_cast<GuiDC*>(object);
    return holder && dynamic_cast<wxPaintDC*>(holder->dc.get());
}

bool is_client_dc(wxObject* object)
{
    auto* holder = dynamic_cast<GuiDC*>(object);
    // wxPaintDC derives from wxClientDC, so the first cast also succeeds for a paint DC and the
    // second has to exclude it.
    return holder && dynamic_cast<wxClientDC*>(holder->dc.get()) && !dynamic_cast<wxPaintDC*>(holder->dc.get());
}

// True for client and paint DCs, false for memory DCs, which do not derive from wxWindowDC.
bool is_window_dc(wxObject* object)
{
    auto* holder = dynamic_cast<GuiDC*>(object);
    return holder && dynamic_cast<wxWindowDC*>(holder->dc.get());
}

}  // namespace

// The second field links each class to its parent by address: wxPaintDC to wxClientDC, then
// wxWindowDC, then wxDC. The drawing methods are therefore listed only here, and wxMemoryDC adds
// just SelectObject.
const GuiClass GUI_DC_CLASS = {"wxDC", nullptr, DC_METHODS, sizeof(DC_METHODS) / sizeof(DC_METHODS[0]),
                               gui_is_instance<GuiDC>, nullptr};
const GuiClass GUI_WINDOW_DC_CLASS = {"wxWindowDC", &GUI_DC_CLASS, NO_METHODS, 1, is_window_dc, nullptr};
const GuiClass GUI_CLIENT_DC_CLASS = {"wxClientDC", &GUI_WINDOW_DC_CLASS, NO_METHODS, 1, is_client_dc, nullptr};
const GuiClass GUI_PAINT_DC_CLASS = {"wxPaintDC", &GUI_CLIENT_DC_CLASS, NO_METHODS, 1, is_paint_dc, nullptr};
const GuiClass GUI_MEMORY_DC_CLASS = {"wxMemoryDC", &GUI_DC_CLASS, MEMORY_DC_METHODS,
                                      sizeof(MEMORY_DC_METHODS) / sizeof(MEMORY_DC_METHODS[0]), is_memory_dc, nullptr};

// Only these three kinds have a constructor; wxDC and wxWindowDC serve as parent classes. The list
// is built on the first call and the same one is returned afterwards.
const std::vector<ScriptFunction>& gui_drawing_functions()
{
    static const std::vector<ScriptFunction> functions = {METHOD("wxPaintDC", new_paint_dc),
                                                          METHOD("wxClientDC", new_client_dc),
                                                          METHOD("wxMemoryDC", new_memory_dc)};
    return functions;
}
