// Graphics values of the wx module: fonts, pens, brushes, bitmaps and images, and the stock
// colours, pens, brushes and fonts under their wx names.
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include "script/gui/picture_file.h"
#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

// Lets Lua scripts make, read and change drawing values held as C++ wx objects. A constructor
// checks its arguments, builds the wx value and hands it to push_value, which gives the script a
// handle owning a copy of it. A method fetches that object back from argument 1 through its self_
// helper, then reads it, changes it in place or pushes another copy. Bad arguments leave through
// calls that do not return, so the code after a check can rely on it. The method arrays reach
// scripts through the class descriptors, the constructors and stock values through the two tables
// at the end.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// An image or bitmap a script makes may not be larger than one it may load.
constexpr int MAX_SIDE = 16384;

// Value must be the C++ class named in type's GUI_CLASS entry, since gui_get later casts the
// object to it dynamically. A wxPen pushed under GUI_BRUSH_CLASS would get brush methods, and each
// of them would raise an argument error.
template <typename Value>
int push_value(lua_State* state, const GuiClass& type, const Value& value)
{
    // The true makes the handle the owner: the copy is freed when the script calls delete() or the
    // handle is collected. Nothing tracks the object's lifetime, so no other code may delete it.
    gui_push_untracked(state, type, new Value(value), true);  // push the copy
    return 1;
}

// Returns the integer at index if it is in allowed. The callers cast the result straight to a wx
// enum, so this list is what keeps other numbers out of wx.
int choose(lua_State* state, int index, int fallback, std::initializer_list<int> allowed, const char* problem)
{
    // An argument left out becomes the fallback, which then goes through the same test, so a
    // fallback must itself be in allowed. An explicit nil does not count as left out and is an
    // error.
    const int value = gui_opt_integer(state, index, fallback);
    for (int each : allowed)
        if (value == each)
            return value;
    // Does not return, which is why the function can end here without a value.
    script_argument_problem(state, index, problem);
}

// wxFont(point size, family, style, weight, underlined, face name)
int new_font(lua_State* state)
{
    // The size has no default, unlike the arguments after it. Both ends of the range pass: 1 and
    // 1000 are accepted, 0 and 1001 are not.
    const int size = script_get_enum(state, 1);
    if (size < 1 || size > 1000)
        script_argument_problem(state, 1, "point size from 1 to 1000 expected");
    const int family = choose(state, 2, wxFONTFAMILY_DEFAULT,
                              {wxFONTFAMILY_DEFAULT, wxFONTFAMILY_DECORATIVE, wxFONTFAMILY_ROMAN, wxFONTFAMILY_SCRIPT,
                               wxFONTFAMILY_SWISS, wxFONTFAMILY_MODERN, wxFONTFAMILY_TELETYPE},
                              "a wxFONTFAMILY_ value expected");
    const int style = choose(state, 3, wxFONTSTYLE_NORMAL, {wxFONTSTYLE_NORMAL, wxFONTSTYLE_ITALIC, wxFONTSTYLE_SLANT},
                             "a wxFONTSTYLE_ value expected");
    // Weights are checked as a range and not against a list, because wx weights are a numeric
    // scale: 450, between two named weights, is accepted.
    const int weight = gui_opt_integer(state, 4, wxFONTWEIGHT_NORMAL);
    if (weight < wxFONTWEIGHT_THIN || weight > wxFONTWEIGHT_MAX)
        script_argument_problem(state, 4, "a wxFONTWEIGHT_ value expected");
    // For this flag and the face name nil counts as missing, while a nil family, style or weight
    // is an error. A script can therefore pass nil here to reach the face name.
    const bool underlined = gui_opt_boolean(state, 5, false);
    const wxString face = gui_opt_text(state, 6, wxString());
    return push_value(state, GUI_FONT_CLASS,
                      wxFont(size, static_cast<wxFontFamily>(family), static_cast<wxFontStyle>(style),
                             static_cast<wxFontWeight>(weight), underlined, face));
}

// Argument 1 is the receiver in font:Method(). The pointer is to the object inside the script's
// handle, so a setter changes what the script holds; the handle keeps ownership. A font already
// ended with delete() raises an error here.
wxFont* self_font(lua_State* state)
{
    return gui_get<wxFont>(state, 1, GUI_FONT_CLASS);
}

int font_get_point_size(lua_State* state) { return gui_push_integer(state, self_font(state)->GetPointSize()); }
int font_get_face_name(lua_State* state) { return gui_push_text(state, self_font(state)->GetFaceName()); }
// Gives the number on the scale SetWeight takes, so a weight read from one font can be set on
// another.
int font_get_weight(lua_State* state) { return gui_push_integer(state, self_font(state)->GetNumericWeight()); }

// The new size is argument 2, after the font itself. It is checked before the font is touched, so
// a refused call leaves the font as it was.
int font_set_point_size(lua_State* state)
{
    wxFont* font = self_font(state);
    const int size = script_get_enum(state, 2);
    if (size < 1 || size > 1000)
        script_argument_problem(state, 2, "point size from 1 to 1000 expected");
    font->SetPointSize(size);
    return 0;
}

int font_set_weight(lua_State* state)
{
    wxFont* font = self_font(state);
    // Required here, whereas the constructor falls back to the normal weight.
    const int weight = script_get_enum(state, 2);
    if (weight < wxFONTWEIGHT_THIN || weight > wxFONTWEIGHT_MAX)
        script_argument_problem(state, 2, "a wxFONTWEIGHT_ value expected");
    font->SetNumericWeight(weight);
    return 0;
}

// This must stay a real array with static lifetime: GUI_CLASS counts its entries with sizeof and
// keeps a pointer to it.
const ScriptFunction FONT_METHODS[] = {
    METHOD("GetPointSize", font_get_point_size), METHOD("SetPointSize", font_set_point_size),
    METHOD("GetFaceName", font_get_face_name), METHOD("GetWeight", font_get_weight),
    METHOD("SetWeight", font_set_weight)};

// Styles that need more than a colour and a width, such as user dashes or a stipple bitmap, are
// not accepted, as no function here can supply that data. The list is at namespace scope, so its
// backing array lives as long as the program.
const std::initializer_list<int> PEN_STYLES = {
    wxPENSTYLE_SOLID, wxPENSTYLE_DOT, wxPENSTYLE_LONG_DASH, wxPENSTYLE_SHORT_DASH, wxPENSTYLE_DOT_DASH,
    wxPENSTYLE_TRANSPARENT};
// Stipple styles are left out for the same reason: the brush constructor takes a colour and a
// style, no bitmap.
const std::initializer_list<int> BRUSH_STYLES = {
    wxBRUSHSTYLE_SOLID, wxBRUSHSTYLE_TRANSPARENT, wxBRUSHSTYLE_BDIAGONAL_HATCH, wxBRUSHSTYLE_CROSSDIAG_HATCH,
    wxBRUSHSTYLE_FDIAGONAL_HATCH, wxBRUSHSTYLE_CROSS_HATCH, wxBRUSHSTYLE_HORIZONTAL_HATCH,
    wxBRUSHSTYLE_VERTICAL_HATCH};

// Shared by the constructor and SetWidth, so both keep the same range. Zero is a valid width; the
// fallback is used only when the argument is absent.
int pen_width(lua_State* state, int index, int fallback)
{
    const int width = gui_opt_integer(state, index, fallback);
    if (width < 0 || width > 1000)
        script_argument_problem(state, index, "width from 0 to 1000 expected");
    return width;
}

// wxPen(colour, width, style)
int new_pen(lua_State* state)
{
    // The colour is required and copied, so changing the script's colour object later does not
    // affect the pen.
    const wxColour colour = *gui_get<wxColour>(state, 1, GUI_COLOUR_CLASS);
    const int width = pen_width(state, 2, 1);
    const int style = choose(state, 3, wxPENSTYLE_SOLID, PEN_STYLES, "a wxPENSTYLE_ value expected");
    return push_value(state, GUI_PEN_CLASS, wxPen(colour, width, static_cast<wxPenStyle>(style)));
}

wxPen* self_pen(lua_State* state)
{
    return gui_get<wxPen>(state, 1, GUI_PEN_CLASS);
}

int pen_set_colour(lua_State* state)
{
    wxPen* pen = self_pen(state);
    // A wrong second argument raises its error before SetColour runs, so the pen keeps its old
    // colour.
    pen->SetColour(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS));
    return 0;
}

int pen_set_width(lua_State* state)
{
    wxPen* pen = self_pen(state);
    // With fallback 1, SetWidth() called without a number resets the pen to width 1, the
    // constructor's default.
    pen->SetWidth(pen_width(state, 2, 1));
    return 0;
}

int pen_get_width(lua_State* state) { return gui_push_integer(state, self_pen(state)->GetWidth()); }
// The script gets a separate colour object. Changing that one does not change the pen; it has to
// be passed back through SetColour.
int pen_get_colour(lua_State* state) { return push_value(state, GUI_COLOUR_CLASS, self_pen(state)->GetColour()); }

const ScriptFunction PEN_METHODS[] = {METHOD("SetColour", pen_set_colour), METHOD("GetColour", pen_get_colour),
                                      METHOD("SetWidth", pen_set_width), METHOD("GetWidth", pen_get_width)};

// wxBrush(colour, style)
int new_brush(lua_State* state)
{
    const wxColour colour = *gui_get<wxColour>(state, 1, GUI_COLOUR_CLASS);
    const int style = choose(state, 2, wxBRUSHSTYLE_SOLID, BRUSH_STYLES, "a wxBRUSHSTYLE_ value expected");
    return push_value(state, GUI_BRUSH_CLASS, wxBrush(colour, static_cast<wxBrushStyle>(style)));
}

wxBrush* self_brush(lua_State* state)
{
    return gui_get<wxBrush>(state, 1, GUI_BRUSH_CLASS);
}

int brush_set_colour(lua_State* state)
{
    wxBrush* brush = self_brush(state);
    brush->SetColour(*gui_get<wxColour>(state, 2, GUI_COLOUR_CLASS));
    return 0;
}

// Returns a copy, as the pen's GetColour does.
int brush_get_colour(lua_State* state) { return push_value(state, GUI_COLOUR_CLASS, self_brush(state)->GetColour()); }

const ScriptFunction BRUSH_METHODS[] = {METHOD("SetColour", brush_set_colour), METHOD("GetColour", brush_get_colour)};

// A width and a height at index and index + 1 that a bitmap or an image may have.
wxSize picture_size(lua_State* state, int index)
{
    // Both numbers are read before either range is tested, so a missing height is reported even
    // when the width is out of range too.
    const int width = script_get_enum(state, index);
    const int height = script_get_enum(state, index + 1);
    if (width < 1 || width > MAX_SIDE)
        script_argument_problem(state, index, "width from 1 to 16384 expected");
    // The sides alone do not bound the memory: 16384 by 16384 passes both side limits but makes
    // 268,435,456 pixels and is refused. The product is reached only once both sides are known to
    // be in range, and an excess is reported against the height.
    if (height < 1 || height > MAX_SIDE || int64_t{width} * height > MAX_PICTURE_PIXELS)
        script_argument_problem(state, index + 1, "height from 1 to 16384 expected, at most 16 M pixels in all");
    return {width, height};
}

// An image read from the file at index: the argument error when it cannot be read or is too big.
wxImage image_from_file(lua_State* state, int index)
{
    wxImage image;
    // The remaining cases need no break because script_argument_problem does not return. A new
    // PictureLoad value needs its own case here, or the function would hand back whatever image
    // then holds.
    switch (load_picture_file(gui_get_text(state, index), image)) {
    case PictureLoad::LOADED:
        break;
    case PictureLoad::NO_FILE:
        script_argument_problem(state, index, "no readable file");
    case PictureLoad::FILE_TOO_LARGE:
        script_argument_problem(state, index, "the file is larger than 64 MiB");
    case PictureLoad::NOT_A_PICTURE:
        script_argument_problem(state, index, "not an image file the program can read");
    case PictureLoad::TOO_MANY_PIXELS:
        script_argument_problem(state, index, "the image has more than 16 M pixels");
    }
    return image;
}

// wxImage(file name) or wxImage(width, height)
int new_image(lua_State* state)
{
    // Tests the actual Lua type, so a string of digits such as "100" is taken as a file name, not
    // as a width. Anything that is not a number goes to the file branch, where gui_get_text checks
    // it.
    if (lua_type(state, 1) == LUA_TNUMBER) {
        const wxSize size = picture_size(state, 1);
        return push_value(state, GUI_IMAGE_CLASS, wxImage(size.GetWidth(), size.GetHeight()));
    }
    return push_value(state, GUI_IMAGE_CLASS, image_from_file(state, 1));
}

wxImage* self_image(lua_State* state)
{
    return gui_get<wxImage>(state, 1, GUI_IMAGE_CLASS);
}

int image_get_width(lua_State* state) { return gui_push_integer(state, self_image(state)->GetWidth()); }
int image_get_height(lua_State* state) { return gui_push_integer(state, self_image(state)->GetHeight()); }
int image_is_ok(lua_State* state) { return gui_push_boolean(state, self_image(state)->IsOk()); }

// Scale(width, height): a new image of that size.
int image_scale(lua_State* state)
{
    const wxImage* image = self_image(state);
    // Arguments 2 and 3, under the same limits as a new image, so scaling cannot get round the
    // pixel limit. The original image is left unchanged.
    const wxSize size = picture_size(state, 2);
    return push_value(state, GUI_IMAGE_CLASS, image->Scale(size.GetWidth(), size.GetHeight(), wxIMAGE_QUALITY_HIGH));
}

const ScriptFunction IMAGE_METHODS[] = {METHOD("GetWidth", image_get_width), METHOD("GetHeight", image_get_height),
                                        METHOD("IsOk", image_is_ok), METHOD("Scale", image_scale)};

// wxBitmap(file name), wxBitmap(image) or wxBitmap(width, height)
int new_bitmap(lua_State* state)
{
    // The type of argument 1 picks the form: a number means a size, a string a file, and anything
    // else must be an image handle.
    if (lua_type(state, 1) == LUA_TNUMBER) {
        const wxSize size = picture_size(state, 1);
        return push_value(state, GUI_BITMAP_CLASS, wxBitmap(size.GetWidth(), size.GetHeight()));
    }
    if (lua_type(state, 1) == LUA_TSTRING)
        return push_value(state, GUI_BITMAP_CLASS, wxBitmap(image_from_file(state, 1)));
    const wxImage* image = gui_get<wxImage>(state, 1, GUI_IMAGE_CLASS);
    // An image handle can hold an image without data, which wxBitmap cannot convert, so it is
    // turned into an argument error first.
    if (!image->IsOk())
        script_argument_problem(state, 1, "the image is empty");
    return push_value(state, GUI_BITMAP_CLASS, wxBitmap(*image));
}

wxBitmap* self_bitmap(lua_State* state)
{
    return gui_get<wxBitmap>(state, 1, GUI_BITMAP_CLASS);
}

int bitmap_get_width(lua_State* state) { return gui_push_integer(state, self_bitmap(state)->GetWidth()); }
int bitmap_get_height(lua_State* state) { return gui_push_integer(state, self_bitmap(state)->GetHeight()); }
// False for the script's copy of wxNullBitmap, for example.
int bitmap_is_ok(lua_State* state) { return gui_push_boolean(state, self_bitmap(state)->IsOk()); }

int bitmap_convert_to_image(lua_State* state)
{
    const wxBitmap* bitmap = self_bitmap(state);
    // wx.wxNullBitmap is an ordinary bitmap handle for scripts, so an empty bitmap can arrive here
    // and must be stopped before the conversion.
    if (!bitmap->IsOk())
        script_argument_problem(state, 1, "the bitmap is empty");
    return push_value(state, GUI_IMAGE_CLASS, bitmap->ConvertToImage());
}

const ScriptFunction BITMAP_METHODS[] = {METHOD("GetWidth", bitmap_get_width), METHOD("GetHeight", bitmap_get_height),
                                         METHOD("IsOk", bitmap_is_ok),
                                         METHOD("ConvertToImage", bitmap_convert_to_image)};

}  // namespace

// In these five entries the first nullptr means no base class, so push_methods gives each class
// its own delete method. The last one means no special deleter, so an owned value is freed with
// plain delete. The address of each variable is the registry key of its metatable, so pushes and
// installation must use this same object.
GUI_CLASS(GUI_FONT_CLASS, "wxFont", nullptr, FONT_METHODS, wxFont, nullptr);
GUI_CLASS(GUI_PEN_CLASS, "wxPen", nullptr, PEN_METHODS, wxPen, nullptr);
GUI_CLASS(GUI_BRUSH_CLASS, "wxBrush", nullptr, BRUSH_METHODS, wxBrush, nullptr);
GUI_CLASS(GUI_IMAGE_CLASS, "wxImage", nullptr, IMAGE_METHODS, wxImage, nullptr);
GUI_CLASS(GUI_BITMAP_CLASS, "wxBitmap", nullptr, BITMAP_METHODS, wxBitmap, nullptr);

const std::vector<ScriptFunction>& gui_graphics_functions()
{
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid. These are plain functions without a receiver: their own arguments start at 1.
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxFont", new_font),   METHOD("wxPen", new_pen),       METHOD("wxBrush", new_brush),
        METHOD("wxImage", new_image), METHOD("wxBitmap", new_bitmap)};
    return functions;
}

// Each state gets copies of its own: a script that changes wx.wxBLACK_PEN changes only its own.
const std::vector<GuiStockValue>& gui_graphics_stock_values()
{
    // Each lambda reads its wx stock object only when it is called, so building the table does not
    // touch them; wx must be initialised before the lambdas run. A call leaves exactly one new
    // value on the Lua stack. The class name in an entry must agree with the GuiClass its lambda
    // pushes. wxNullBitmap is an object and not a pointer, hence no star.
    static const std::vector<GuiStockValue> values = {
        {"wxBLACK", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxBLACK); }},
        {"wxWHITE", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxWHITE); }},
        {"wxRED", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxRED); }},
        {"wxGREEN", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxGREEN); }},
        {"wxBLUE", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxBLUE); }},
        {"wxYELLOW", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxYELLOW); }},
        {"wxCYAN", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxCYAN); }},
        {"wxLIGHT_GREY", "wxColour", [](lua_State* s) { push_value(s, GUI_COLOUR_CLASS, *wxLIGHT_GREY); }},
        {"wxBLACK_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxBLACK_PEN); }},
        {"wxWHITE_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxWHITE_PEN); }},
        {"wxRED_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxRED_PEN); }},
        {"wxTRANSPARENT_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxTRANSPARENT_PEN); }},
        {"wxBLACK_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxBLACK_BRUSH); }},
        {"wxWHITE_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxWHITE_BRUSH); }},
        {"wxTRANSPARENT_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxTRANSPARENT_BRUSH); }},
        {"wxGREEN_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxGREEN_PEN); }},
        {"wxBLUE_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxBLUE_PEN); }},
        {"wxGREY_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxGREY_PEN); }},
        {"wxLIGHT_GREY_PEN", "wxPen", [](lua_State* s) { push_value(s, GUI_PEN_CLASS, *wxLIGHT_GREY_PEN); }},
        {"wxRED_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxRED_BRUSH); }},
        {"wxGREEN_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxGREEN_BRUSH); }},
        {"wxBLUE_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxBLUE_BRUSH); }},
        {"wxGREY_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxGREY_BRUSH); }},
        {"wxLIGHT_GREY_BRUSH", "wxBrush", [](lua_State* s) { push_value(s, GUI_BRUSH_CLASS, *wxLIGHT_GREY_BRUSH); }},
        {"wxNORMAL_FONT", "wxFont", [](lua_State* s) { push_value(s, GUI_FONT_CLASS, *wxNORMAL_FONT); }},
        {"wxSMALL_FONT", "wxFont", [](lua_State* s) { push_value(s, GUI_FONT_CLASS, *wxSMALL_FONT); }},
        {"wxNullBitmap", "wxBitmap", [](lua_State* s) { push_value(s, GUI_BITMAP_CLASS, wxNullBitmap); }},
    };
    return values;
}
