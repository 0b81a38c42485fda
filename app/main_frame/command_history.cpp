#include "app/main_frame/command_history.h"

bool CommandHistory::submit(const wxString& text)
{
    if (entries.Index(text, true, false) == wxNOT_FOUND)
        entries.Add(text);
    return !text.empty();
}

const wxString* CommandHistory::previous()
{
    const auto count = static_cast<uint32_t>(entries.size());
    // A position past the end (after stepping forward over an empty history) counts as the end,
    // so the first step back after new entries shows the newest one.
    if (index > count)
        index = count;
    if (index > 1 && count != 0)
        --index;
    else
        index = 0;
    return entry_at_index();
}

const wxString* CommandHistory::next()
{
    const auto count = static_cast<uint32_t>(entries.size());
    ++index;
    if (index < count)
        return entry_at_index();
    index = count - 1;  // unsigned: an empty history gives the largest position
    return nullptr;
}

const wxString* CommandHistory::entry_at_index() const
{
    return index < entries.size() ? &entries[index] : nullptr;
}
