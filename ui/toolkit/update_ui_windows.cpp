#include "ui/toolkit/update_ui_windows.h"

#include <wx/window.h>

namespace {

// wx keeps a window's event table getter for its subclasses; a member pointer taken here reads the
// table of any window.
struct EventTableReader : wxWindow {
    static const wxEventTable* table_of(const wxWindow& window)
    {
        const wxEventTable* (wxWindow::*getter)() const = &EventTableReader::GetEventTable;
        return (window.*getter)();
    }
};

// Controls nest only a few levels deep; the bound guards against a cycle of reparented windows.
constexpr int MAX_WINDOW_DEPTH = 64;

void mark_children(wxWindow& window, int depth)
{
    if (depth > MAX_WINDOW_DEPTH)
        return;
    for (wxWindow* child : window.GetChildren()) {
        if (has_update_ui_rule(*child))
            child->SetExtraStyle(child->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
        mark_children(*child, depth + 1);
    }
}

}  // namespace

bool has_update_ui_rule(wxWindow& window)
{
    // Rules sit in the event tables of the window and its parents (the event travels up). The
    // tables are read, not run: a rule may ask the device, and creating a window asks it nothing.
    const int id = window.GetId();
    for (wxWindow* owner = &window; owner != nullptr; owner = owner->GetParent()) {
        for (const wxEventTable* table = EventTableReader::table_of(*owner); table != nullptr; table = table->baseTable) {
            for (const wxEventTableEntry* entry = table->entries; entry != nullptr && entry->m_fn != nullptr;
                 ++entry) {
                if (entry->m_eventType != wxEVT_UPDATE_UI)
                    continue;
                const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
                if (entry->m_id == wxID_ANY || (id >= entry->m_id && id <= last))
                    return true;
            }
        }
        if (owner->IsTopLevel())
            break;
    }
    return false;
}

void mark_update_ui_windows(wxWindow& top)
{
    top.SetExtraStyle(top.GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
    mark_children(top, 0);
}
