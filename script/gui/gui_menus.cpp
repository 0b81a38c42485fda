// Menus, menu bars and status bars of the wx module, and the frame methods that use them.
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/window.h>

#include <cmath>
#include <string>
#include <vector>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// Bounds of what a script may build: menus nest at most this deep, hold at most this many items.
constexpr int MAX_MENU_DEPTH = 32;
// Counts the entries of one menu only; those of its submenus count for themselves. The message in
// check_room spells the number out, so the two change together.
constexpr std::size_t MAX_MENU_ITEMS = 1000;

wxMenu* self_menu(lua_State* state)
{
    return gui_get<wxMenu>(state, 1, GUI_MENU_CLASS);
}

// A menu (or menu bar) that no other menu, bar or window holds yet: it is handed over, and the
// holder deletes it from now on.
template <typename T>
T* take_free(lua_State* state, int index, const GuiClass& type, const char* taken)
{
    // Only looks and changes nothing: the handle still owns the object afterwards. The callers
    // finish their other checks and call release() last, so an argument error on the way leaves
    // the object with its handle.
    T* object = gui_get<T>(state, index, type);
    GuiHandle* handle = gui_handle_at(state, index);
    // The handle gives up ownership in release(), and one pushed for an object that a frame holds
    // never had it. Without this test two holders would delete the same object.
    if (!handle->owns_object())
        script_argument_problem(state, index, taken);
    return object;
}

// Call it directly before the wxWidgets call that takes the object over, with no check that can
// fail in between: until that call nobody owns the object.
void release(lua_State* state, int index)
{
    gui_handle_at(state, index)->release_object();
}

void check_room(lua_State* state, wxMenu* menu)
{
    // Tested before the new item is added: a menu with 999 items takes one more, one with 1000
    // refuses.
    if (menu->GetMenuItemCount() >= MAX_MENU_ITEMS)
        script_argument_problem(state, 1, "the menu has 1000 items already");
}

// The item of the id in the menu or its submenus, else the argument error.
wxMenuItem* menu_item(lua_State* state, wxMenu* menu, int index)
{
    const int id = script_get_enum(state, index);
    wxMenuItem* item = menu->FindItem(id);
    // The callers use the item without a null test, so they rely on script_argument_problem not
    // returning.
    if (!item)
        script_argument_problem(state, index, "no such menu item");
    return item;
}

int menu_id(lua_State* state, int index)
{
    const int id = script_get_enum(state, index);
    // wxWidgets makes a separator of any item with this id, whatever its text and kind; scripts
    // have AppendSeparator for that.
    if (id == wxID_SEPARATOR)
        script_argument_problem(state, index, "a menu item id expected");
    return id;
}

// Append(id, text, help, kind)
int menu_append(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    check_room(state, menu);
    const int id = menu_id(state, 2);
    // The text may be left out here, unlike in AppendCheckItem, because wxWidgets supplies the
    // label itself for stock ids such as wxID_EXIT.
    const wxString text = gui_opt_text(state, 3, wxString());
    const wxString help = gui_opt_text(state, 4, wxString());
    const int kind = gui_opt_integer(state, 5, wxITEM_NORMAL);
    // Any integer can arrive here, so this has to come before the cast to wxItemKind below. It
    // also turns away the other kinds, such as wxITEM_SEPARATOR.
    if (kind != wxITEM_NORMAL && kind != wxITEM_CHECK && kind != wxITEM_RADIO)
        script_argument_problem(state, 5, "wxITEM_NORMAL, wxITEM_CHECK or wxITEM_RADIO expected");
    // Radio items appended one after another form a group in which one is checked; an item of
    // another kind between them ends the group.
    menu->Append(id, text, help, static_cast<wxItemKind>(kind));
    return 0;
}

int menu_append_check_item(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    check_room(state, menu);
    const int id = menu_id(state, 2);
    const wxString text = gui_get_text(state, 3);
    const wxString help = gui_opt_text(state, 4, wxString());
    menu->AppendCheckItem(id, text, help);
    return 0;
}

int menu_append_separator(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    // A separator counts as an item too, for this limit and for GetMenuItemCount.
    check_room(state, menu);
    menu->AppendSeparator();
    return 0;
}

// AppendSubMenu(submenu, text, help): the menu holds the submenu from now on.
int menu_append_sub_menu(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    check_room(state, menu);
    wxMenu* sub = take_free<wxMenu>(state, 2, GUI_MENU_CLASS, "the menu belongs to a menu or a menu bar already");
    const wxString text = gui_get_text(state, 3);
    const wxString help = gui_opt_text(state, 4, wxString());
    int depth = 0;
    // Goes from the menu up through its parents. Finding the submenu among them would close a
    // ring, in which a menu ends up deleting itself; the first round compares the menu with itself
    // and catches m:AppendSubMenu(m, text).
    for (wxMenu* outer = menu; outer; outer = outer->GetParent(), ++depth)
        if (outer == sub || depth >= MAX_MENU_DEPTH)
            script_argument_problem(state, 2, outer == sub ? "a menu cannot hold itself" : "menus nest too deep");
    // So nested menus are built from the inside out: the innermost gets its items first, then goes
    // into the next, and the outermost goes into the bar last.
    if (menu->IsAttached() || menu->GetParent())
        script_argument_problem(state, 1, "add the submenus before the menu goes into a menu bar or a menu");
    // Every check is behind us, so the handle can let go; from the next line on the outer menu
    // deletes the submenu.
    release(state, 2);
    menu->AppendSubMenu(sub, text, help);
    return 0;
}

int menu_check(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    wxMenuItem* item = menu_item(state, menu, 2);
    const bool check = script_get_boolean(state, 3);
    // Checked here because wxWidgets treats Check() on a plain item as a programming error and
    // raises an assertion.
    if (!item->IsCheckable())
        script_argument_problem(state, 2, "the menu item is no check or radio item");
    // Setting the mark from code sends no menu event, so the script's connected functions do not
    // run. Checking a radio item clears the others of its group.
    item->Check(check);
    return 0;
}

int menu_is_checked(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    wxMenuItem* item = menu_item(state, menu, 2);
    // An error rather than false, so that a script notices a wrong id instead of reading it as an
    // unchecked item.
    if (!item->IsCheckable())
        script_argument_problem(state, 2, "the menu item is no check or radio item");
    return gui_push_boolean(state, item->IsChecked());
}

int menu_enable(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    wxMenuItem* item = menu_item(state, menu, 2);
    // Enable(id) alone enables the item and Enable(id, false) greys it out; Check, in contrast,
    // insists on its value.
    item->Enable(gui_opt_boolean(state, 3, true));
    return 0;
}

int menu_is_enabled(lua_State* state)
{
    wxMenu* menu = self_menu(state);
    return gui_push_boolean(state, menu_item(state, menu, 2)->IsEnabled());
}

int menu_get_menu_item_count(lua_State* state)
{
    // A submenu counts as one item whatever it holds: two items, a separator and a submenu of five
    // give 4.
    return gui_push_integer(state, static_cast<int>(self_menu(state)->GetMenuItemCount()));
}

const ScriptFunction MENU_METHODS[] = {
    METHOD("Append", menu_append),           METHOD("AppendCheckItem", menu_append_check_item),
    METHOD("AppendSeparator", menu_append_separator), METHOD("AppendSubMenu", menu_append_sub_menu),
    METHOD("Check", menu_check),             METHOD("IsChecked", menu_is_checked),
    METHOD("Enable", menu_enable),           METHOD("IsEnabled", menu_is_enabled),
    METHOD("GetMenuItemCount", menu_get_menu_item_count)};

// wxMenu(title, style): the handle holds the menu until a menu bar or a menu takes it.
int new_menu(lua_State* state)
{
    const wxString title = gui_opt_text(state, 1, wxString());
    const long style = gui_opt_style(state, 2, 0);
    auto* menu = new wxMenu(title, style);
    // The menu is passed twice, as the object and as the trackable that tells of its deletion. The
    // last argument makes the handle the owner, which is what take_free asks for later.
    gui_push_tracked(state, GUI_MENU_CLASS, menu, menu, true);  // push the handle
    return 1;
}

wxMenuBar* self_menu_bar(lua_State* state)
{
    return gui_get<wxMenuBar>(state, 1, GUI_MENU_BAR_CLASS);
}

// Append(menu, title): the bar holds the menu from now on.
int menu_bar_append(lua_State* state)
{
    wxMenuBar* bar = self_menu_bar(state);
    wxMenu* menu = take_free<wxMenu>(state, 2, GUI_MENU_CLASS, "the menu belongs to a menu or a menu bar already");
    const wxString title = gui_get_text(state, 3);
    // The limit stands both in the test and in the message. It comes before release(), so a
    // refused menu still belongs to its handle and can be used elsewhere.
    if (bar->GetMenuCount() >= 100)
        script_argument_problem(state, 1, "the menu bar has 100 menus already");
    release(state, 2);
    return gui_push_boolean(state, bar->Append(menu, title));
}

int menu_bar_get_menu_count(lua_State* state)
{
    return gui_push_integer(state, static_cast<int>(self_menu_bar(state)->GetMenuCount()));
}

int menu_bar_is_checked(lua_State* state)
{
    wxMenuBar* bar = self_menu_bar(state);
    // Looks through all menus of the bar and their submenus, so a script can ask by id without
    // keeping the menu's handle.
    wxMenuItem* item = bar->FindItem(script_get_enum(state, 2));
    // The null test has to come first, since the second half reads the item. Both cases give the
    // same error.
    if (!item || !item->IsCheckable())
        script_argument_problem(state, 2, "no check or radio item of that id");
    return gui_push_boolean(state, item->IsChecked());
}

const ScriptFunction MENU_BAR_METHODS[] = {METHOD("Append", menu_bar_append),
                                           METHOD("GetMenuCount", menu_bar_get_menu_count),
                                           METHOD("IsChecked", menu_bar_is_checked)};

// wxMenuBar(style): the handle holds the bar until a frame takes it.
int new_menu_bar(lua_State* state)
{
    auto* bar = new wxMenuBar(gui_opt_style(state, 1, 0));
    gui_push_tracked(state, GUI_MENU_BAR_CLASS, bar, bar, true);  // push the handle
    return 1;
}

// A menu bar the script still holds is destroyed as a window is, never deleted in place.
void delete_menu_bar(wxObject* object)
{
    // The cast is right only because this function is registered for GUI_MENU_BAR_CLASS alone,
    // whose objects are all menu bars.
    static_cast<wxMenuBar*>(object)->Destroy();
}

wxStatusBar* self_status_bar(lua_State* state)
{
    return gui_get<wxStatusBar>(state, 1, GUI_STATUS_BAR_CLASS);
}

// Shared by the methods of the bar and of the frame, so both count fields from 0 and use the first
// when none is named. With 3 fields 0 to 2 pass and 3 is refused.
int field_index(lua_State* state, int index, int count)
{
    const int field = gui_opt_integer(state, index, 0);
    if (field < 0 || field >= count)
        script_argument_problem(state, index, "no such status field");
    return field;
}

int status_bar_set_status_text(lua_State* state)
{
    wxStatusBar* bar = self_status_bar(state);
    const wxString text = gui_get_text(state, 2);
    bar->SetStatusText(text, field_index(state, 3, bar->GetFieldsCount()));
    return 0;
}

int status_bar_get_status_text(lua_State* state)
{
    wxStatusBar* bar = self_status_bar(state);
    return gui_push_text(state, bar->GetStatusText(field_index(state, 2, bar->GetFieldsCount())));
}

int status_bar_get_fields_count(lua_State* state)
{
    return gui_push_integer(state, self_status_bar(state)->GetFieldsCount());
}

// SetStatusWidths(widths) or SetStatusWidths(count, widths): one width per field (a negative one is
// a share of the rest), as many as the bar has fields.
void set_status_widths(lua_State* state, wxStatusBar* bar)
{
    // Argument 1 is the object, so SetStatusWidths({100, -1}) has its table at 2 and
    // SetStatusWidths(2, {100, -1}) at 3.
    const int table = lua_gettop(state) >= 3 ? 3 : 2;
    if (table == 3 && script_get_enum(state, 2) != bar->GetFieldsCount())
        script_argument_problem(state, 2, "the count of the bar's fields (" + std::to_string(bar->GetFieldsCount()) +
                                              ") expected");
    // Must come before lua_rawlen, which also measures strings: a text of two characters would
    // pass the length test of a bar with two fields.
    if (!lua_istable(state, table))
        script_argument_error(state, table, "table of widths");
    const int count = bar->GetFieldsCount();
    if (lua_rawlen(state, table) != static_cast<std::size_t>(count))
        script_argument_problem(state, table, "one width for each of the bar's " + std::to_string(count) + " fields expected");
    std::vector<int> widths;
    for (int i = 1; i <= count; ++i) {
        // Lua tables count from 1. The raw read calls no metamethod, so no script code runs in the
        // middle of the loop.
        lua_rawgeti(state, table, i);  // push the width
        int is_number = 0;
        const lua_Number width = lua_tonumberx(state, -1, &is_number);
        lua_pop(state, 1);             // pop it
        // Refuses 50.5, as its whole part is 50, and also NaN, which equals nothing, itself
        // included. The range keeps the cast below within an int. Of the negative widths, {100,
        // -1, -2} in a bar 400 wide leaves 300, shared as about 100 and 200.
        if (!is_number || width != std::trunc(width) || width < -1000 || width > 100000)
            script_argument_problem(state, table, "width " + std::to_string(i) + " is no whole number from -1000 to 100000");
        widths.push_back(static_cast<int>(width));
    }
    bar->SetStatusWidths(count, widths.data());
}

int status_bar_set_status_widths(lua_State* state)
{
    set_status_widths(state, self_status_bar(state));
    return 0;
}

const ScriptFunction STATUS_BAR_METHODS[] = {METHOD("SetStatusText", status_bar_set_status_text),
                                             METHOD("SetStatusWidths", status_bar_set_status_widths),
                                             METHOD("GetStatusText", status_bar_get_status_text),
                                             METHOD("GetFieldsCount", status_bar_get_fields_count)};

// wxFrame
wxFrame* self_frame(lua_State* state)
{
    return gui_get<wxFrame>(state, 1, GUI_FRAME_CLASS);
}

int frame_set_menu_bar(lua_State* state)
{
    wxFrame* frame = self_frame(state);
    wxMenuBar* bar = take_free<wxMenuBar>(state, 2, GUI_MENU_BAR_CLASS, "the menu bar belongs to a frame already");
    // Replacing a bar would detach the old one without deleting it, and its handle no longer owns
    // it, so nobody would. A frame therefore takes a bar only once.
    if (frame->GetMenuBar())
        script_argument_problem(state, 1, "the frame has a menu bar already");
    release(state, 2);
    frame->SetMenuBar(bar);
    return 0;
}

int frame_get_menu_bar(lua_State* state)
{
    wxMenuBar* bar = self_frame(state)->GetMenuBar();
    if (!bar) {
        lua_pushnil(state);  // push: no menu bar
        return 1;
    }
    // The last argument is false because the frame owns the bar: the handle must not delete it,
    // and take_free refuses it when a script offers it to another frame.
    gui_push_tracked(state, GUI_MENU_BAR_CLASS, bar, bar, false);  // push the frame's bar
    return 1;
}

// CreateStatusBar(fields, style, id): the frame's status bar, made once.
int frame_create_status_bar(lua_State* state)
{
    wxFrame* frame = self_frame(state);
    const int fields = gui_opt_integer(state, 2, 1);
    const long style = gui_opt_style(state, 3, wxSTB_DEFAULT_STYLE);
    const int id = gui_opt_integer(state, 4, 0);
    if (fields < 1 || fields > 32)
        script_argument_problem(state, 2, "fields from 1 to 32 expected");
    // Checked first because wxWidgets allows one status bar per frame and raises an assertion on a
    // second CreateStatusBar.
    if (frame->GetStatusBar())
        script_argument_problem(state, 1, "the frame has a status bar already");
    // The bar is a child window of the frame, which destroys it, so it is pushed as a window and
    // nothing is handed over.
    gui_push_window(state, GUI_STATUS_BAR_CLASS, frame->CreateStatusBar(fields, style, id));  // push the bar
    return 1;
}

int frame_get_status_bar(lua_State* state)
{
    wxStatusBar* bar = self_frame(state)->GetStatusBar();
    if (!bar) {
        lua_pushnil(state);  // push: no status bar
        return 1;
    }
    gui_push_window(state, GUI_STATUS_BAR_CLASS, bar);  // push the bar
    return 1;
}

int frame_set_status_text(lua_State* state)
{
    wxFrame* frame = self_frame(state);
    const wxString text = gui_get_text(state, 2);
    wxStatusBar* bar = frame->GetStatusBar();
    // A frame has no status bar until CreateStatusBar was called. The bar is fetched here, not
    // left to the frame's own SetStatusText, because its field count is needed to check the index.
    if (!bar)
        script_argument_problem(state, 1, "the frame has no status bar");
    bar->SetStatusText(text, field_index(state, 3, bar->GetFieldsCount()));
    return 0;
}

int frame_set_status_widths(lua_State* state)
{
    wxStatusBar* bar = self_frame(state)->GetStatusBar();
    if (!bar)
        script_argument_problem(state, 1, "the frame has no status bar");
    // Argument 1 is the frame here, but the widths stand at the same places as in the bar's own
    // method.
    set_status_widths(state, bar);
    return 0;
}

const ScriptFunction FRAME_METHODS[] = {
    METHOD("SetStatusWidths", frame_set_status_widths),
    METHOD("SetMenuBar", frame_set_menu_bar),     METHOD("GetMenuBar", frame_get_menu_bar),
    METHOD("CreateStatusBar", frame_create_status_bar), METHOD("GetStatusBar", frame_get_status_bar),
    METHOD("SetStatusText", frame_set_status_text)};

}  // namespace

// PopupMenu(menu, x, y) or PopupMenu(menu, point): shows the menu where asked (at the mouse when
// no place is given) and returns when it closes; its selection reaches the window's
// wxEVT_COMMAND_MENU_SELECTED functions first. The menu must not be in a menu bar.
int gui_window_popup_menu(lua_State* state)
{
    wxWindow* window = gui_get<wxWindow>(state, 1, GUI_WINDOW_CLASS);
    wxMenu* menu = gui_get<wxMenu>(state, 2, GUI_MENU_CLASS);
    // The menu is only borrowed: its handle keeps it, so a script can show the same menu again.
    // One that a bar or another menu holds cannot pop up by itself.
    if (menu->IsAttached() || menu->GetParent())
        script_argument_problem(state, 2, "the menu belongs to a menu or a menu bar");
    // wxDefaultPosition tells wxWidgets to use the mouse position.
    wxPoint where = wxDefaultPosition;
    // Only a real Lua number selects the x, y form, and then y is required as well. Anything else,
    // including a missing argument, goes to gui_opt_point. The place is relative to the window's
    // client area.
    if (lua_type(state, 3) == LUA_TNUMBER) {
        where.x = script_get_integer(state, 3);
        where.y = script_get_integer(state, 4);
    } else {
        where = gui_opt_point(state, 3);
    }
    // Also fails when the window itself is shown but one of its parents is hidden.
    if (!window->IsShownOnScreen())
        script_argument_problem(state, 1, "the window is not shown");
    // Script functions can run inside this call and change windows and menus, so nothing fetched
    // above is used once it returns; only its result is pushed.
    return gui_push_boolean(state, window->PopupMenu(menu, where));
}

GUI_CLASS(GUI_FRAME_CLASS, "wxFrame", &GUI_TOP_LEVEL_WINDOW_CLASS, FRAME_METHODS, wxFrame, nullptr);
GUI_CLASS(GUI_MENU_CLASS, "wxMenu", &GUI_EVT_HANDLER_CLASS, MENU_METHODS, wxMenu, nullptr);
// The only class here with a delete function of its own. Its base is GUI_EVT_HANDLER_CLASS
// although a wxMenuBar is a window in wxWidgets.
GUI_CLASS(GUI_MENU_BAR_CLASS, "wxMenuBar", &GUI_EVT_HANDLER_CLASS, MENU_BAR_METHODS, wxMenuBar, delete_menu_bar);
GUI_CLASS(GUI_STATUS_BAR_CLASS, "wxStatusBar", &GUI_WINDOW_CLASS, STATUS_BAR_METHODS, wxStatusBar, nullptr);

const std::vector<ScriptFunction>& gui_menu_functions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Frames and status bars are missing from it: this list makes only menus and menu bars.
    static const std::vector<ScriptFunction> functions = {METHOD("wxMenu", new_menu), METHOD("wxMenuBar", new_menu_bar)};
    return functions;
}
