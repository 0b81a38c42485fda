/*
 * Gives several list-like and on/off controls one set of script method bodies, as templates over
 * the C++ control and its GuiClass. Each instantiation is a plain function with its class built
 * in, which is what a method table needs. The bodies fetch the control from argument 1, check
 * indexes and texts against its present state, and only then call wx. The macros at the end list
 * the bodies as table entries; they use METHOD, which the including source must define before it
 * expands them.
 */
#pragma once

// Method bodies that several window classes of the wx module share: a boolean value, and the
// list of texts of choices, list boxes, combo boxes, check list boxes and radio boxes.
#include <wx/arrstr.h>

#include <string>

#include "script/gui/gui_classes.h"
#include "script/script_arguments.h"

namespace gui_items {

// The list of texts a choice or a list box starts with: a table of texts, or nothing.
inline wxArrayString optional_texts(lua_State* state, int index)
{
    wxArrayString texts;
    // Nil and a missing argument both give an empty list. A caller that needs at least one text
    // has to test for that itself.
    if (lua_isnoneornil(state, index))
        return texts;
    if (!lua_istable(state, index))
        script_argument_error(state, index, "table of strings");
    // The raw length ignores a __len metamethod. In a table with holes it may count past one, and
    // the loop then reports the hole as an element that is not a string.
    const std::size_t count = lua_rawlen(state, index);
    // Bounds the work before the first element is read, and keeps the index well within int for
    // the cast below.
    if (count > 100000)
        script_argument_problem(state, index, "more than 100000 strings");
    for (std::size_t i = 1; i <= count; ++i) {
        lua_rawgeti(state, index, static_cast<int>(i));  // push the element
        // lua_isstring also accepts numbers, so 5 becomes "5". The conversion changes the pushed
        // copy, not the script's table.
        const char* text = lua_isstring(state, -1) ? lua_tostring(state, -1) : nullptr;
        // The text is copied before the pop, because afterwards Lua may free a string that only
        // the stack held.
        if (text)
            texts.Add(wxString::FromUTF8(text));
        lua_pop(state, 1);                               // pop it
        // Raised after the pop, so the stack is level again. The pointer is only compared with
        // null here, not read.
        if (!text)
            script_argument_problem(state, index, "table of strings expected, element " + std::to_string(i) +
                                                      " is not a string");
    }
    return texts;
}

// A boolean value: toggle buttons and check boxes.
template <typename Control, const GuiClass& Type>
int set_flag(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // wx sends no event for a value set by code, so the script's own handlers do not run because
    // of this call.
    control->SetValue(script_get_boolean(state, 2));
    return 0;
}

template <typename Control, const GuiClass& Type>
int get_flag(lua_State* state)
{
    return gui_push_boolean(state, gui_get<Control>(state, 1, Type)->GetValue());
}

// Choices and list boxes: a list of texts, one of them selected.
template <typename Control, const GuiClass& Type>
int items_append(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // The result is the new item's index from 0. In a sorted control it need not be the last one.
    return gui_push_integer(state, control->Append(gui_get_text(state, 2)));
}

template <typename Control, const GuiClass& Type>
int items_clear(lua_State* state)
{
    gui_get<Control>(state, 1, Type)->Clear();
    return 0;
}

template <typename Control, const GuiClass& Type>
int items_get_count(lua_State* state)
{
    return gui_push_integer(state, static_cast<int>(gui_get<Control>(state, 1, Type)->GetCount()));
}

template <typename Control, const GuiClass& Type>
int items_get_selection(lua_State* state)
{
    // Counted from 0, unlike Lua tables: the text at texts[1] is item 0. Without a selection the
    // result is wxNOT_FOUND, -1.
    return gui_push_integer(state, gui_get<Control>(state, 1, Type)->GetSelection());
}

// An index of the list (wxNOT_FOUND too where allowed), else the argument error.
template <typename Control>
unsigned int item_index(lua_State* state, Control* control, int index, bool none_allowed)
{
    // With 3 items, 0 to 2 pass and 3 is refused; in an empty list every index is refused. -1
    // passes only where none_allowed is set.
    const int item = script_get_enum(state, index);
    // The -1 travels as a large unsigned number, and the caller's cast to int turns it back into
    // -1.
    if (none_allowed && item == wxNOT_FOUND)
        return static_cast<unsigned int>(wxNOT_FOUND);
    if (item < 0 || static_cast<unsigned int>(item) >= control->GetCount())
        script_argument_problem(state, index, "no such item");
    return static_cast<unsigned int>(item);
}

template <typename Control, const GuiClass& Type>
int items_set_selection(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // -1 is allowed here because it removes the selection of a choice or list box. wx sends no
    // selection event for this call.
    control->SetSelection(static_cast<int>(item_index(state, control, 2, true)));
    return 0;
}

template <typename Control, const GuiClass& Type>
int items_get_string(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // GetString needs a real item, so a -1 from GetSelection has to be handled by the script
    // first.
    return gui_push_text(state, control->GetString(item_index(state, control, 2, false)));
}

template <typename Control, const GuiClass& Type>
int items_get_string_selection(lua_State* state)
{
    return gui_push_text(state, gui_get<Control>(state, 1, Type)->GetStringSelection());
}

template <typename Control, const GuiClass& Type>
int items_set_string_selection(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // False when no item has the text.
    return gui_push_boolean(state, control->SetStringSelection(gui_get_text(state, 2)));
}


// Inserts at an index from 0 to the count (the end).
template <typename Control, const GuiClass& Type>
int items_insert(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    const wxString text = gui_get_text(state, 2);
    const int position = script_get_enum(state, 3);
    // One more than item_index allows: with 3 items, position 3 appends and 4 is refused.
    if (position < 0 || static_cast<unsigned int>(position) > control->GetCount())
        script_argument_problem(state, 3, "no such position");
    return gui_push_integer(state, control->Insert(text, static_cast<unsigned int>(position)));
}

template <typename Control, const GuiClass& Type>
int items_delete(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // Later items move down by one: after deleting item 1 of 3, the former item 2 is item 1.
    // Indexes a script saved before are then stale.
    control->Delete(item_index(state, control, 2, false));
    return 0;
}

// Set(texts): the list becomes the texts.
template <typename Control, const GuiClass& Type>
int items_set(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    // The whole table is checked before Set runs, so a bad element raises its error with the old
    // items still in place.
    control->Set(optional_texts(state, 2));
    return 0;
}

template <typename Control, const GuiClass& Type>
int items_find_string(lua_State* state)
{
    Control* control = gui_get<Control>(state, 1, Type);
    const wxString text = gui_get_text(state, 2);
    // Compares whole texts, ignoring case unless argument 3 is true, and gives -1 when nothing
    // matches.
    return gui_push_integer(state, control->FindString(text, gui_opt_boolean(state, 3, false)));
}

}  // namespace gui_items

// The methods of a list that cannot change (radio boxes), and of one that can.
#define GUI_FIXED_ITEM_METHODS(Control, Type)                                                     \
    METHOD("GetCount", (gui_items::items_get_count<Control, Type>)),                              \
        METHOD("GetSelection", (gui_items::items_get_selection<Control, Type>)),                  \
        METHOD("SetSelection", (gui_items::items_set_selection<Control, Type>)),                  \
        METHOD("GetString", (gui_items::items_get_string<Control, Type>)),                        \
        METHOD("GetStringSelection", (gui_items::items_get_string_selection<Control, Type>)),     \
        METHOD("SetStringSelection", (gui_items::items_set_string_selection<Control, Type>)),     \
        METHOD("FindString", (gui_items::items_find_string<Control, Type>))
// The parentheses around each template name keep its comma from splitting the METHOD argument in
// two. Radio boxes must stay with the fixed list above, since wxRadioBox has no Append, Insert,
// Delete or Set to instantiate.
#define GUI_ITEM_METHODS(Control, Type)                                                           \
    GUI_FIXED_ITEM_METHODS(Control, Type), METHOD("Append", (gui_items::items_append<Control, Type>)), \
        METHOD("Clear", (gui_items::items_clear<Control, Type>)),                                 \
        METHOD("Insert", (gui_items::items_insert<Control, Type>)),                               \
        METHOD("Delete", (gui_items::items_delete<Control, Type>)),                               \
        METHOD("Set", (gui_items::items_set<Control, Type>))
