// More controls of the wx module: radio boxes and buttons, combo boxes, static boxes and lines,
// check list boxes, list controls in report mode, static bitmaps and bitmap buttons.
#include <wx/bmpbuttn.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include "script/gui/gui_classes.h"
#include "script/gui/gui_window_making.h"
#include "script/gui/gui_item_methods.h"
#include "script/script_arguments.h"

// Lets scripts create and drive a further set of wx controls. A creating function reads its
// arguments in script order, checks them, and only then builds the control and hands it to
// gui_push_new, so a refused argument leaves no half-made window under the parent. Later calls
// find the control again through its handle with gui_get and check rows, columns and items against
// its present contents before they reach wx. The GUI_CLASS definitions give each handle its
// methods and its base, and gui_control_functions lists the creating functions by script name.
#define METHOD(name, body) {name, script_boundary<body>}

namespace {

// A list control holds at most this many rows and columns a script made.
constexpr int MAX_LIST_ROWS = 100000;
// Both limits are checked only when a row or column is inserted. The error messages there spell
// out the numbers, so a change here needs the same change in those texts.
constexpr int MAX_LIST_COLUMNS = 100;

// wxRadioBox(parent, id, label, position, size, texts, major dimension, style)
int new_radio_box(lua_State* state)
{
    // Only the parent and the texts are required. The arguments between may be left to their
    // defaults, but a number must then be truly absent or given, since an explicit nil is an error
    // for numbers.
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxString label = gui_opt_text(state, 3, wxString());
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const wxArrayString texts = gui_items::optional_texts(state, 6);
    // Zero makes wx use the number of choices: 4 choices with wxRA_SPECIFY_COLS stand side by side
    // in one row.
    const int major = gui_opt_integer(state, 7, 0);
    const long style = gui_opt_style(state, 8, wxRA_SPECIFY_COLS);
    // optional_texts takes nil as an empty list, so a missing table is caught here rather than
    // there.
    if (texts.empty())
        script_argument_problem(state, 6, "at least one choice expected");
    // A tighter limit than the 100000 of optional_texts, as each choice is a button of its own.
    if (texts.size() > 1000)
        script_argument_problem(state, 6, "at most 1000 choices expected");
    if (major < 0 || major > 1000)
        script_argument_problem(state, 7, "major dimension from 0 to 1000 expected");
    // The new window belongs to its parent, which deletes it with its other children. It is built
    // only after the last check.
    return gui_push_new(state, GUI_RADIO_BOX_CLASS,
                    new wxRadioBox(parent, id, label, position, size, texts, major, style));
}

int radio_box_enable_item(lua_State* state)
{
    auto* box = gui_get<wxRadioBox>(state, 1, GUI_RADIO_BOX_CLASS);
    const unsigned int item = gui_items::item_index(state, box, 2, false);
    // The overload with an item enables one button, not the whole box. The result is false when
    // the button was already in the wanted state.
    return gui_push_boolean(state, box->Enable(item, gui_opt_boolean(state, 3, true)));
}

const ScriptFunction RADIO_BOX_METHODS[] = {GUI_FIXED_ITEM_METHODS(wxRadioBox, GUI_RADIO_BOX_CLASS),
                                            METHOD("EnableItem", radio_box_enable_item)};

// The C++ type and the class constant must name the same control. With a mismatch, later gui_get
// calls on the handle would fail their type check.
int new_radio_button(lua_State* state) { return gui_new_labelled<wxRadioButton>(state, GUI_RADIO_BUTTON_CLASS); }
int new_static_box(lua_State* state) { return gui_new_labelled<wxStaticBox>(state, GUI_STATIC_BOX_CLASS); }

// Setting one button to true clears the others of its group, which wx does itself.
const ScriptFunction RADIO_BUTTON_METHODS[] = {
    METHOD("SetValue", (gui_items::set_flag<wxRadioButton, GUI_RADIO_BUTTON_CLASS>)),
    METHOD("GetValue", (gui_items::get_flag<wxRadioButton, GUI_RADIO_BUTTON_CLASS>))};
// GUI_CLASS sizes the array with sizeof, so static boxes and lines, which add no methods, still
// need one entry. Its function is null.
const ScriptFunction NO_METHODS[] = {{"", nullptr}};

// wxStaticLine(parent, id, position, size, style)
int new_static_line(lua_State* state)
{
    // There is no label, so position is argument 3 here and not 4 as in the radio box.
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxPoint position = gui_opt_point(state, 3);
    const wxSize size = gui_opt_size(state, 4);
    const long style = gui_opt_style(state, 5, wxLI_HORIZONTAL);
    return gui_push_new(state, GUI_STATIC_LINE_CLASS, new wxStaticLine(parent, id, position, size, style));
}

// wxComboBox(parent, id, value, position, size, texts, style)
int new_combo_box(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxString value = gui_opt_text(state, 3, wxString());
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    // An empty list is accepted, unlike for a radio box: the user can type a value, and items can
    // be appended later.
    const wxArrayString texts = gui_items::optional_texts(state, 6);
    const long style = gui_opt_style(state, 7, 0);
    // The initial value need not be among the texts unless the style is wxCB_READONLY.
    return gui_push_new(state, GUI_COMBO_BOX_CLASS, new wxComboBox(parent, id, value, position, size, texts, style));
}

wxComboBox* self_combo(lua_State* state)
{
    return gui_get<wxComboBox>(state, 1, GUI_COMBO_BOX_CLASS);
}

// Gives what the text field shows, including typed text that matches no item. GetStringSelection
// looks only at the selected item.
int combo_get_value(lua_State* state) { return gui_push_text(state, self_combo(state)->GetValue()); }

int combo_set_value(lua_State* state)
{
    wxComboBox* combo = self_combo(state);
    // With wxCB_READONLY, wx ignores a value that is not in the list, and the script is not told;
    // SetStringSelection reports that case as false.
    combo->SetValue(gui_get_text(state, 2));
    return 0;
}

const ScriptFunction COMBO_BOX_METHODS[] = {GUI_ITEM_METHODS(wxComboBox, GUI_COMBO_BOX_CLASS),
                                            METHOD("GetValue", combo_get_value),
                                            METHOD("SetValue", combo_set_value)};

// wxCheckListBox(parent, id, position, size, texts, style)
int new_check_list_box(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxPoint position = gui_opt_point(state, 3);
    const wxSize size = gui_opt_size(state, 4);
    // May be empty. The item methods can fill the list afterwards, since a check list box is also
    // a list box to scripts.
    const wxArrayString texts = gui_items::optional_texts(state, 5);
    const long style = gui_opt_style(state, 6, 0);
    return gui_push_new(state, GUI_CHECK_LIST_BOX_CLASS, new wxCheckListBox(parent, id, position, size, texts, style));
}

int check_list_check(lua_State* state)
{
    auto* list = gui_get<wxCheckListBox>(state, 1, GUI_CHECK_LIST_BOX_CLASS);
    // -1 is refused, because a check mark needs an item even when nothing is selected.
    const unsigned int item = gui_items::item_index(state, list, 2, false);
    // Checked and selected are separate states, so this leaves the selection alone. wx sends no
    // check event for a mark set by code.
    list->Check(item, gui_opt_boolean(state, 3, true));
    return 0;
}

int check_list_is_checked(lua_State* state)
{
    auto* list = gui_get<wxCheckListBox>(state, 1, GUI_CHECK_LIST_BOX_CLASS);
    return gui_push_boolean(state, list->IsChecked(gui_items::item_index(state, list, 2, false)));
}

// Just the check marks. The rest comes from the list box class that GUI_CHECK_LIST_BOX_CLASS names
// as its base.
const ScriptFunction CHECK_LIST_BOX_METHODS[] = {METHOD("Check", check_list_check),
                                                 METHOD("IsChecked", check_list_is_checked)};

// The list control is the report view only: rows of texts under column headings.
wxListView* self_list(lua_State* state)
{
    // new_list_ctrl creates a wxListView, which adds the selection walk to wxListCtrl. A plain
    // wxListCtrl would fail the cast in gui_get.
    return gui_get<wxListView>(state, 1, GUI_LIST_CTRL_CLASS);
}

long row_index(lua_State* state, wxListView* list, int index)
{
    const int row = script_get_enum(state, index);
    // The count is read on each call, so a row deleted since the script saved its number may be
    // refused or mean another row. With 5 rows, 0 to 4 pass.
    if (row < 0 || row >= list->GetItemCount())
        script_argument_problem(state, index, "no such row");
    return row;
}

int column_index(lua_State* state, wxListView* list, int index, int fallback)
{
    // The fallback stands in only for an absent argument and is range-checked too: in a list
    // without columns even the default 0 is refused.
    const int column = gui_opt_integer(state, index, fallback);
    if (column < 0 || column >= list->GetColumnCount())
        script_argument_problem(state, index, "no such column");
    return column;
}

// wxListCtrl(parent, id, position, size, style): wxLC_REPORT is always part of the style.
int new_list_ctrl(lua_State* state)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    const wxPoint position = gui_opt_point(state, 3);
    const wxSize size = gui_opt_size(state, 4);
    const long style = gui_opt_style(state, 5, wxLC_REPORT);
    // The view styles exclude each other, so another view must be refused before wxLC_REPORT is
    // added. A virtual list would also need a C++ override to supply its texts.
    if (style & (wxLC_ICON | wxLC_SMALL_ICON | wxLC_LIST | wxLC_VIRTUAL))
        script_argument_problem(state, 5, "only the report view (wxLC_REPORT) is offered");
    // Adding the bit here lets a script pass only what it cares about: wxLC_SINGLE_SEL alone still
    // gives a report view.
    return gui_push_new(state, GUI_LIST_CTRL_CLASS, new wxListView(parent, id, position, size, style | wxLC_REPORT));
}

// InsertColumn(column, heading, format, width): the column's index.
int list_insert_column(lua_State* state)
{
    wxListView* list = self_list(state);
    const int column = script_get_enum(state, 2);
    const wxString heading = gui_get_text(state, 3);
    const int format = gui_opt_integer(state, 4, wxLIST_FORMAT_LEFT);
    const int width = gui_opt_integer(state, 5, wxLIST_AUTOSIZE_USEHEADER);
    // The count itself is allowed and appends: with 2 columns, positions 0 to 2 pass and 3 is
    // refused.
    if (column < 0 || column > list->GetColumnCount())
        script_argument_problem(state, 2, "no such column position");
    // With 99 columns one more is accepted, and with 100 the next is refused, so the list stops
    // exactly at the limit.
    if (list->GetColumnCount() >= MAX_LIST_COLUMNS)
        script_argument_problem(state, 1, "the list has 100 columns already");
    if (format != wxLIST_FORMAT_LEFT && format != wxLIST_FORMAT_RIGHT && format != wxLIST_FORMAT_CENTRE)
        script_argument_problem(state, 4, "wxLIST_FORMAT_LEFT, wxLIST_FORMAT_RIGHT or wxLIST_FORMAT_CENTRE expected");
    // wxLIST_AUTOSIZE_USEHEADER is -2 and wxLIST_AUTOSIZE is -1, so the two automatic widths pass
    // along with 0 to 10000, and -3 is refused.
    if (width < wxLIST_AUTOSIZE_USEHEADER || width > 10000)
        script_argument_problem(state, 5, "width up to 10000 expected");
    return gui_push_integer(state, static_cast<int>(list->InsertColumn(column, heading, format, width)));
}

// InsertItem(row, text): the new row's index.
int list_insert_item(lua_State* state)
{
    wxListView* list = self_list(state);
    const int row = script_get_enum(state, 2);
    const wxString text = gui_get_text(state, 3);
    // A row equal to the count appends. Inserting further up moves the rows from there on down by
    // one.
    if (row < 0 || row > list->GetItemCount())
        script_argument_problem(state, 2, "no such row position");
    if (list->GetItemCount() >= MAX_LIST_ROWS)
        script_argument_problem(state, 1, "the list has 100000 rows already");
    // In report view a row's text sits in a column, so without one there would be nowhere to show
    // it. Scripts must call InsertColumn first.
    if (list->GetColumnCount() == 0)
        script_argument_problem(state, 1, "the list has no column yet");
    // Fills column 0 only. The script passes the returned index to SetItem for the other columns.
    return gui_push_integer(state, static_cast<int>(list->InsertItem(row, text)));
}

// SetItem(row, column, text)
int list_set_item(lua_State* state)
{
    wxListView* list = self_list(state);
    // Row and column are checked in statements of their own, so a call with several bad arguments
    // reports the row first, then the column, then the text.
    const long row = row_index(state, list, 2);
    const int column = column_index(state, list, 3, 0);
    return gui_push_boolean(state, list->SetItem(row, column, gui_get_text(state, 4)));
}

int list_delete_item(lua_State* state)
{
    wxListView* list = self_list(state);
    // The rows below move up: after deleting row 1, the former row 2 is row 1. A script that
    // deletes several rows should go from the last to the first.
    return gui_push_boolean(state, list->DeleteItem(row_index(state, list, 2)));
}

// The columns stay, so rows can be inserted again at once.
int list_delete_all_items(lua_State* state) { return gui_push_boolean(state, self_list(state)->DeleteAllItems()); }
int list_get_item_count(lua_State* state) { return gui_push_integer(state, self_list(state)->GetItemCount()); }
int list_get_column_count(lua_State* state) { return gui_push_integer(state, self_list(state)->GetColumnCount()); }

// GetItemText(row, column)
int list_get_item_text(lua_State* state)
{
    wxListView* list = self_list(state);
    const long row = row_index(state, list, 2);
    // Without a column argument this reads column 0, the text that InsertItem set.
    return gui_push_text(state, list->GetItemText(row, column_index(state, list, 3, 0)));
}

int list_get_first_selected(lua_State* state)
{
    // -1 when no row is selected.
    return gui_push_integer(state, static_cast<int>(self_list(state)->GetFirstSelected()));
}

// GetNextSelected(row): the next selected row after it, -1 when there is none.
int list_get_next_selected(lua_State* state)
{
    wxListView* list = self_list(state);
    const int row = script_get_enum(state, 2);
    // -1 is a valid start and means before the first row. The given row need not be selected
    // itself.
    if (row < -1 || row >= list->GetItemCount())
        script_argument_problem(state, 2, "no such row");
    // With rows 1 and 3 selected, GetFirstSelected gives 1, then 1 leads to 3 and 3 to -1. A loop
    // must stop at -1, as passing it back begins again from the top.
    return gui_push_integer(state, static_cast<int>(list->GetNextSelected(row)));
}

int list_set_column_width(lua_State* state)
{
    wxListView* list = self_list(state);
    const int column = column_index(state, list, 2, 0);
    const int width = script_get_enum(state, 3);
    // The same range as in InsertColumn, automatic widths included, so both should change
    // together.
    if (width < wxLIST_AUTOSIZE_USEHEADER || width > 10000)
        script_argument_problem(state, 3, "width up to 10000 expected");
    return gui_push_boolean(state, list->SetColumnWidth(column, width));
}

// GetFirstSelected and GetNextSelected are meant to be used as a pair, to walk through a multiple
// selection.
const ScriptFunction LIST_CTRL_METHODS[] = {
    METHOD("InsertColumn", list_insert_column),      METHOD("InsertItem", list_insert_item),
    METHOD("SetItem", list_set_item),                METHOD("DeleteItem", list_delete_item),
    METHOD("DeleteAllItems", list_delete_all_items), METHOD("GetItemCount", list_get_item_count),
    METHOD("GetColumnCount", list_get_column_count), METHOD("GetItemText", list_get_item_text),
    METHOD("GetFirstSelected", list_get_first_selected), METHOD("GetNextSelected", list_get_next_selected),
    METHOD("SetColumnWidth", list_set_column_width)};

// The event handle ends with its handler, so a script that needs the row later must save the
// number and not the event.
wxListEvent* self_list_event(lua_State* state)
{
    return gui_get<wxListEvent>(state, 1, GUI_LIST_EVENT_CLASS);
}

// wx counts rows as long. The cast loses nothing for rows made here, which stay within
// MAX_LIST_ROWS.
int list_event_get_index(lua_State* state) { return gui_push_integer(state, static_cast<int>(self_list_event(state)->GetIndex())); }
// Meaningful for column events; a click in the header beside the columns gives -1.
int list_event_get_column(lua_State* state) { return gui_push_integer(state, self_list_event(state)->GetColumn()); }
int list_event_get_text(lua_State* state) { return gui_push_text(state, self_list_event(state)->GetText()); }

const ScriptFunction LIST_EVENT_METHODS[] = {METHOD("GetIndex", list_event_get_index),
                                             METHOD("GetColumn", list_event_get_column),
                                             METHOD("GetText", list_event_get_text)};

const wxBitmap& bitmap_argument(lua_State* state, int index)
{
    const wxBitmap* bitmap = gui_get<wxBitmap>(state, index, GUI_BITMAP_CLASS);
    // A bitmap handle can be live and still hold no image, for example after a failed load.
    // Controls are given only bitmaps with image data.
    if (!bitmap->IsOk())
        script_argument_problem(state, index, "the bitmap is empty");
    // A reference to the object behind the script's handle, not a copy. It holds during the call,
    // because the argument on the Lua stack keeps the handle from being collected.
    return *bitmap;
}

// parent, id, bitmap, position, size, style
template <typename Control>
int new_with_bitmap(lua_State* state, const GuiClass& type)
{
    wxWindow* parent = gui_required_parent(state, 1);
    const int id = gui_opt_integer(state, 2, wxID_ANY);
    // Copying a wxBitmap shares its image data by reference count, so this is cheap. The control
    // keeps its own reference, and the script may drop its handle afterwards.
    const wxBitmap bitmap = bitmap_argument(state, 3);
    const wxPoint position = gui_opt_point(state, 4);
    const wxSize size = gui_opt_size(state, 5);
    const long style = gui_opt_style(state, 6, 0);
    // Control must have a constructor that takes these six arguments in this order, which is what
    // lets both bitmap controls share the body.
    return gui_push_new(state, type, new Control(parent, id, bitmap, position, size, style));
}

int new_static_bitmap(lua_State* state) { return new_with_bitmap<wxStaticBitmap>(state, GUI_STATIC_BITMAP_CLASS); }
int new_bitmap_button(lua_State* state) { return new_with_bitmap<wxBitmapButton>(state, GUI_BITMAP_BUTTON_CLASS); }

int static_bitmap_set_bitmap(lua_State* state)
{
    auto* control = gui_get<wxStaticBitmap>(state, 1, GUI_STATIC_BITMAP_CLASS);
    // bitmap_argument runs first, so an empty bitmap raises its error while the control still
    // shows the old picture.
    control->SetBitmap(bitmap_argument(state, 2));
    return 0;
}

int bitmap_button_set_bitmap_label(lua_State* state)
{
    auto* button = gui_get<wxBitmapButton>(state, 1, GUI_BITMAP_BUTTON_CLASS);
    // Replaces the normal picture of the button, with the same check first.
    button->SetBitmapLabel(bitmap_argument(state, 2));
    return 0;
}

// One method each; the base classes named in the definitions below supply the rest.
const ScriptFunction STATIC_BITMAP_METHODS[] = {METHOD("SetBitmap", static_bitmap_set_bitmap)};
const ScriptFunction BITMAP_BUTTON_METHODS[] = {METHOD("SetBitmapLabel", bitmap_button_set_bitmap_label)};

}  // namespace

// The base pointer decides which further methods a script sees, so it has to follow the C++
// inheritance. The null deleter means plain delete, for a handle that owns its object.
GUI_CLASS(GUI_RADIO_BOX_CLASS, "wxRadioBox", &GUI_CONTROL_CLASS, RADIO_BOX_METHODS, wxRadioBox, nullptr);
GUI_CLASS(GUI_RADIO_BUTTON_CLASS, "wxRadioButton", &GUI_CONTROL_CLASS, RADIO_BUTTON_METHODS, wxRadioButton, nullptr);
GUI_CLASS(GUI_COMBO_BOX_CLASS, "wxComboBox", &GUI_CONTROL_CLASS, COMBO_BOX_METHODS, wxComboBox, nullptr);
GUI_CLASS(GUI_STATIC_BOX_CLASS, "wxStaticBox", &GUI_CONTROL_CLASS, NO_METHODS, wxStaticBox, nullptr);
GUI_CLASS(GUI_STATIC_LINE_CLASS, "wxStaticLine", &GUI_CONTROL_CLASS, NO_METHODS, wxStaticLine, nullptr);
// Based on the list box class and not directly on the control class, as wxCheckListBox is itself a
// wxListBox.
GUI_CLASS(GUI_CHECK_LIST_BOX_CLASS, "wxCheckListBox", &GUI_LIST_BOX_CLASS, CHECK_LIST_BOX_METHODS, wxCheckListBox,
          nullptr);
// Scripts see the name wxListCtrl, but the instance test is for wxListView, the type new_list_ctrl
// creates and self_list expects.
GUI_CLASS(GUI_LIST_CTRL_CLASS, "wxListCtrl", &GUI_CONTROL_CLASS, LIST_CTRL_METHODS, wxListView, nullptr);
GUI_CLASS(GUI_STATIC_BITMAP_CLASS, "wxStaticBitmap", &GUI_CONTROL_CLASS, STATIC_BITMAP_METHODS, wxStaticBitmap,
          nullptr);
// The button class as base makes the methods of ordinary buttons available on bitmap buttons too.
GUI_CLASS(GUI_BITMAP_BUTTON_CLASS, "wxBitmapButton", &GUI_BUTTON_CLASS, BITMAP_BUTTON_METHODS, wxBitmapButton,
          nullptr);
// There is no creating function for this class, since wx makes the events and scripts only receive
// them.
GUI_CLASS(GUI_LIST_EVENT_CLASS, "wxListEvent", &GUI_COMMAND_EVENT_CLASS, LIST_EVENT_METHODS, wxListEvent, nullptr);

const std::vector<ScriptFunction>& gui_control_functions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new control needs an entry here besides its GUI_CLASS definition, or scripts cannot
    // create it.
    static const std::vector<ScriptFunction> functions = {
        METHOD("wxRadioBox", new_radio_box),       METHOD("wxRadioButton", new_radio_button),
        METHOD("wxComboBox", new_combo_box),       METHOD("wxStaticBox", new_static_box),
        METHOD("wxStaticLine", new_static_line),   METHOD("wxCheckListBox", new_check_list_box),
        METHOD("wxListCtrl", new_list_ctrl),       METHOD("wxStaticBitmap", new_static_bitmap),
        METHOD("wxBitmapButton", new_bitmap_button)};
    return functions;
}
