#pragma once

#include <wx/frame.h>

#include <cstdint>

#include "tool_windows/window_geometry.h"

class wxListCtrl;
class wxTreeCtrl;
class wxTreeEvent;

// What the device enumerates, as a tree of its entries and its objects; selecting an element
// lists its rows beside the tree. Every showing rebuilds the tree; closing hides it.
class InventoryFrame : public wxFrame {
public:
    // The id, position and style are the frame's own; those arguments are not used.
    InventoryFrame(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(500, 300),
                   long style = 0);

    bool inventory_frame_create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                                const wxSize& size, long style);
    bool Show(bool show = true) override;
    void inventory_frame_fill_tree();

    static wxIcon inventory_frame_get_icon_resource(const wxString& name);

    wxTreeCtrl* inventory_tree = nullptr;  // children: wx deletes them with us
    wxListCtrl* property_view = nullptr;
    int32_t device_index = 0;

private:
    void inventory_frame_create_controls();
    void inventory_frame_on_selection_changed(wxTreeEvent& event);
    void inventory_frame_on_close(wxEvent& event);
    void inventory_frame_save_geometry();
    void inventory_frame_restore_geometry();
    // Rebuilds the tree of the open frame; the selected element and the open branches stay where
    // the tree still holds them.
    void inventory_frame_refill_keeping_selection();
    // The size without a stored geometry, measured from the filled tree; gives the tree its width.
    wxSize inventory_frame_first_size();

    WindowGeometryKeeper geometry;

    wxDECLARE_CLASS(InventoryFrame);
    wxDECLARE_EVENT_TABLE();
};

constexpr int ID_INVENTORY_FRAME = 30600;
constexpr int ID_INVENTORY_PANEL = 30601;
constexpr int ID_INVENTORY_TREE = 30602;
constexpr int ID_INVENTORY_LIST = 30603;

extern const char* const INVENTORY_ICON_NAME;
extern const char* const INVENTORY_ENTRIES_BRANCH;  // untranslated, for wxGetTranslation
extern const char* const INVENTORY_OBJECTS_BRANCH;
