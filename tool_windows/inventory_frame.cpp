#include "tool_windows/inventory_frame.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <vector>

#include "ui/controls/device_text.h"
#include "ui/toolkit/dialog_parts.h"

#include "ui/controls/device_text.h"
#include "ui/toolkit/dialog_parts.h"
#include "device/device_entries.h"
#include "device/device_walk.h"
#include "tool_windows/device_info_dialog.h"
#include "tool_windows/device_walks.h"
#include "tool_windows/module_list_dialog.h"
#include "tool_windows/property_list.h"
#include "tool_windows/tool_pictures.h"
#include "tool_windows/window_geometry.h"

const char* const INVENTORY_ICON_NAME = "inventory_window";
const char* const INVENTORY_ENTRIES_BRANCH = wxTRANSLATE("Entries");
const char* const INVENTORY_OBJECTS_BRANCH = wxTRANSLATE("Objects");

namespace {

constexpr long INVENTORY_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;
const wxSize INVENTORY_DEFAULT_SIZE(500, 300);
constexpr int32_t ENTRY_ITEM_TEXT = 80;
// The first size shows a path of this many characters whole, and tree labels up to the other
// number (longer ones scroll).
constexpr int SHOWN_PATH_CHARACTERS = 60;
constexpr int SHOWN_TREE_CHARACTERS = 24;
// Room besides the texts: the tree's expander and lines, the list's cell padding, scroll bars.
constexpr int TREE_MARGIN = 60;
constexpr int LIST_MARGIN = 60;

const char* const ROOT_TEXT = wxTRANSLATE("Inventory");
const char* const LABEL_HEADING = wxTRANSLATE("Property");
const char* const VALUE_HEADING = wxTRANSLATE("Value");
const char* const NAME_LABEL = wxTRANSLATE("Name");
const char* const SECOND_TEXT_LABEL = wxTRANSLATE("Label");
const char* const PATH_LABEL = wxTRANSLATE("Path");
const char* const KIND_LABEL = wxTRANSLATE("Main kind");
const char* const ITEM_PREFIX = wxTRANSLATE("Item: ");
const char* const UNNAMED_TEXT = wxTRANSLATE("(unnamed)");
const char* const NO_PATH_PLACEHOLDER = "-";
const char* const YES_TEXT = wxTRANSLATE("yes");
const char* const NO_TEXT = wxTRANSLATE("no");

struct FlagRow {
    int32_t bit;
    const char* label;
};
// Bits 0x1, 0x2 and 0x20 have one label for entries and objects.
const char* const FLAG_1_LABEL = wxTRANSLATE("Flag 0x1");
const char* const FLAG_2_LABEL = wxTRANSLATE("Flag 0x2");
const char* const FLAG_20_LABEL = wxTRANSLATE("Flag 0x20");
const FlagRow ENTRY_FLAGS[] = {{0x1, FLAG_1_LABEL},
                               {0x2, FLAG_2_LABEL},
                               {0x4, wxTRANSLATE("Flag 0x4")},
                               {0x8, wxTRANSLATE("Offers an action")},
                               {0x10, wxTRANSLATE("In the device menu")},
                               {0x20, FLAG_20_LABEL}};
// Table order is the order of the rows in the list, not the numeric order of the bits. A set bit
// without a row here, such as 0x4, is not shown for objects.
const FlagRow OBJECT_FLAGS[] = {{0x1, FLAG_1_LABEL},
                                {0x2, FLAG_2_LABEL},
                                {0x20, FLAG_20_LABEL},
                                {0x800, wxTRANSLATE("Flag 0x800")},
                                {0x80, wxTRANSLATE("Flag 0x80")},
                                {0x1000, wxTRANSLATE("Flag 0x1000")},
                                {0x100, wxTRANSLATE("Flag 0x100")},
                                {0x200, wxTRANSLATE("Flag 0x200")},
                                {0x400, wxTRANSLATE("Flag 0x400")}};

wxString yes_no(bool condition)
{
    return condition ? _(YES_TEXT) : _(NO_TEXT);
}

// The array length is deduced, so a table can grow without a count to maintain. With ENTRY_FLAGS,
// the word 0x21 gives "yes" for 0x1 and 0x20 and "no" for the other four.
template <std::size_t N>
void add_flag_rows(PropertyList& rows, const FlagRow (&flags)[N], int32_t word)
{
    for (const FlagRow& flag : flags)
        rows.property_list_add(wxGetTranslation(flag.label), yes_no((word & flag.bit) != 0));
}

// Returns a new list that the caller must hand to a tree item, which then owns it. The name has to
// stay the first row: inventory_frame_fill_tree uses value 0 as the item's label, so an unnamed
// entry gets its substitute text in the tree as well.
PropertyList* entry_rows(uint32_t entry, const DeviceEntryInfo& info)
{
    auto* rows = new PropertyList();
    wxString name = decode_device_text(info.name, sizeof info.name);
    if (name.empty())
        name = _(UNNAMED_TEXT);
    wxString path = decode_device_text(info.path, sizeof info.path);
    if (path.empty())
        path = NO_PATH_PLACEHOLDER;
    rows->property_list_add(_(NAME_LABEL), name);
    rows->property_list_add(_(SECOND_TEXT_LABEL), decode_device_text(info.label, sizeof info.label));
    rows->property_list_add(_(PATH_LABEL), path);
    rows->property_list_add(_(DESCRIPTION_HEADING), decode_device_text(info.description, sizeof info.description));
    // Exactly 1 counts as yes; any other value, even a non-zero one, is shown as no.
    rows->property_list_add(_(ENABLED_HEADING), yes_no(info.visible == 1));
    // Preset to 0, so a call that fails without writing leaves the row at "no".
    int32_t kind = 0;
    device_get_entry_kind(entry, &kind);
    rows->property_list_add(_(KIND_LABEL), yes_no(kind == 1));
    add_flag_rows(*rows, ENTRY_FLAGS, info.flags);
    // The number of items is not known beforehand: indexes are asked for until the device returns
    // something other than DEVICE_OK. The limit ends the loop even if the device accepts every
    // index.
    for (uint32_t index = 0; index < MAX_DEVICE_WALK_ELEMENTS; ++index) {
        // Cleared on each round, so an item whose text is not written cannot show the text of the
        // one before.
        char text[ENTRY_ITEM_TEXT] = {};
        int32_t value = 0;
        if (device_get_entry_item(entry, static_cast<int32_t>(index), text, ENTRY_ITEM_TEXT, &value) != DEVICE_OK)
            break;
        rows->property_list_add(_(ITEM_PREFIX) + decode_device_text(text, sizeof text),
                                value == 1 ? _(FLAGGED_FEATURE_TEXT) : _(UNFLAGGED_FEATURE_TEXT));
    }
    return rows;
}

// Ownership is as in entry_rows. An empty name stays empty here, and nothing is asked of the
// device because the record holds all that is shown.
PropertyList* object_rows(const DeviceTextPairRecord& info)
{
    auto* rows = new PropertyList();
    rows->property_list_add(_(NAME_LABEL), decode_device_text(info.name, sizeof info.name));
    rows->property_list_add(_(SECOND_TEXT_LABEL), decode_device_text(info.display_text, sizeof info.display_text));
    add_flag_rows(*rows, OBJECT_FLAGS, info.flags);
    return rows;
}

}  // namespace

wxIMPLEMENT_CLASS(InventoryFrame, wxFrame);

// The close box and the OK button share one handler. The button sits on the panel, but its command
// event travels up the parents to this table.
wxBEGIN_EVENT_TABLE(InventoryFrame, wxFrame)
    wx__DECLARE_EVT1(wxEVT_CLOSE_WINDOW, wxID_ANY, wxEventHandler(InventoryFrame::inventory_frame_on_close))
    EVT_TREE_SEL_CHANGED(ID_INVENTORY_TREE, InventoryFrame::inventory_frame_on_selection_changed)
    wx__DECLARE_EVT1(wxEVT_BUTTON, wxID_OK, wxEventHandler(InventoryFrame::inventory_frame_on_close))
wxEND_EVENT_TABLE()

InventoryFrame::InventoryFrame(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& position,
                               const wxSize& size, long style)
    : geometry(INVENTORY_GEOMETRY_SECTION, INVENTORY_DEFAULT_SIZE)
{
    inventory_frame_create(parent, id, caption, position, size, style);
}

bool InventoryFrame::inventory_frame_create(wxWindow* parent, wxWindowID, const wxString& caption, const wxPoint&,
                                            const wxSize& size, long)
{
    // The id, position and style arguments are not used: the frame has its own id and style, and
    // its position comes from centring or from the restored geometry.
    wxFrame::Create(parent, ID_INVENTORY_FRAME, caption, wxDefaultPosition, size, INVENTORY_STYLE);
    inventory_frame_create_controls();
    SetIcon(inventory_frame_get_icon_resource(INVENTORY_ICON_NAME));
    Centre(wxBOTH);
    device_index = 0;
    return true;
}

void InventoryFrame::inventory_frame_create_controls()
{
    auto* panel = new wxPanel(this, ID_INVENTORY_PANEL, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxSUNKEN_BORDER);
    auto* column = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(column);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND | wxALL, 0);
    inventory_tree = new wxTreeCtrl(panel, ID_INVENTORY_TREE, wxDefaultPosition, wxSize(100, 100),
                                    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_ROW_LINES | wxTR_HIDE_ROOT);
    row->Add(inventory_tree, 0, wxEXPAND | wxALL, 2);  // as wide as its labels need (fill)
    property_view = new wxListCtrl(panel, ID_INVENTORY_LIST, wxDefaultPosition, wxSize(100, 100), wxLC_REPORT);
    row->Add(property_view, 1, wxEXPAND | wxALL, 2);
    auto* buttons = new wxStdDialogButtonSizer();
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 5);
    buttons->AddButton(new_button(panel, wxID_OK, wxTRANSLATE("&OK")));
    buttons->Realize();
}

bool InventoryFrame::Show(bool show)
{
    if (show && IsShown()) {
        // Asked for while open (the opener raises it): the device as it is now, the window where
        // the operator has it.
        inventory_frame_refill_keeping_selection();
    } else if (show) {
        inventory_frame_fill_tree();
        geometry.set_default_size(inventory_frame_first_size());
        inventory_frame_restore_geometry();
    }
    return wxFrame::Show(show);
}

namespace {

// An element of the tree as the operator sees it: its branch (the root's child number), and below
// it its text and which of the elements of that text it is. branch -1: nothing is selected.
struct TreePlace {
    int branch = -1;
    bool is_branch = true;
    wxString text;
    int occurrence = 0;
};

std::vector<wxTreeItemId> children_of(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    std::vector<wxTreeItemId> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk(); child = tree.GetNextChild(item, cookie))
        children.push_back(child);
    return children;
}

TreePlace place_of(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    TreePlace place;
    if (!item.IsOk() || item == tree.GetRootItem())
        return place;
    const wxTreeItemId parent = tree.GetItemParent(item);
    const wxTreeItemId branch = parent == tree.GetRootItem() ? item : parent;
    const std::vector<wxTreeItemId> branches = children_of(tree, tree.GetRootItem());
    place.branch = static_cast<int>(std::find(branches.begin(), branches.end(), branch) - branches.begin());
    if (branch == item)
        return place;
    place.is_branch = false;
    place.text = tree.GetItemText(item);
    for (const wxTreeItemId& sibling : children_of(tree, parent)) {
        if (sibling == item)
            break;
        place.occurrence += tree.GetItemText(sibling) == place.text ? 1 : 0;
    }
    return place;
}

// The element at place; not ok when the tree holds none there any more.
wxTreeItemId item_at(const wxTreeCtrl& tree, const TreePlace& place)
{
    const std::vector<wxTreeItemId> branches = children_of(tree, tree.GetRootItem());
    if (place.branch < 0 || place.branch >= static_cast<int>(branches.size()))
        return wxTreeItemId();
    const wxTreeItemId branch = branches[static_cast<std::size_t>(place.branch)];
    if (place.is_branch)
        return branch;
    int occurrence = 0;
    for (const wxTreeItemId& child : children_of(tree, branch))
        if (tree.GetItemText(child) == place.text && occurrence++ == place.occurrence)
            return child;
    return wxTreeItemId();
}

}  // namespace

void InventoryFrame::inventory_frame_refill_keeping_selection()
{
    const TreePlace selected = place_of(*inventory_tree, inventory_tree->GetSelection());
    std::vector<bool> expanded;
    for (const wxTreeItemId& branch : children_of(*inventory_tree, inventory_tree->GetRootItem()))
        expanded.push_back(inventory_tree->IsExpanded(branch));
    inventory_frame_fill_tree();
    const std::vector<wxTreeItemId> branches = children_of(*inventory_tree, inventory_tree->GetRootItem());
    for (std::size_t i = 0; i < branches.size() && i < expanded.size(); ++i)
        if (expanded[i])
            inventory_tree->Expand(branches[i]);
    const wxTreeItemId item = item_at(*inventory_tree, selected);
    if (item.IsOk())
        inventory_tree->SelectItem(item);  // the list shows its rows as the device gives them now
}

void InventoryFrame::inventory_frame_fill_tree()
{
    inventory_tree->DeleteAllItems();
    property_view->DeleteAllItems();
    const wxTreeItemId root = inventory_tree->AddRoot(_(ROOT_TEXT));
    const wxTreeItemId entries = inventory_tree->AppendItem(root, _(INVENTORY_ENTRIES_BRANCH));
    walk_device_entries([&](uint32_t entry, DeviceStatus status, const DeviceEntryInfo& info) {
        if (status != DEVICE_OK)
            return;
        PropertyList* rows = entry_rows(entry, info);
        inventory_tree->AppendItem(entries, rows->property_list_value(0), -1, -1, rows);
    });
    const wxTreeItemId objects = inventory_tree->AppendItem(root, _(INVENTORY_OBJECTS_BRANCH));
    walk_device_objects(device_index, -1, [&](uint32_t, DeviceStatus status, const DeviceTextPairRecord& info) {
        if (status != DEVICE_OK)
            return;
        inventory_tree->AppendItem(objects, decode_device_text(info.name, sizeof info.name), -1, -1, object_rows(info));
    });
}

wxSize InventoryFrame::inventory_frame_first_size()
{
    // The tree as wide as its longest label; the list as wide as its longest property label
    // beside a path of SHOWN_PATH_CHARACTERS.
    int tree_width = 0;
    int label_width = inventory_tree->GetTextExtent(_(LABEL_HEADING)).x;
    wxTreeItemIdValue branches;
    const wxTreeItemId root = inventory_tree->GetRootItem();
    for (wxTreeItemId branch = inventory_tree->GetFirstChild(root, branches); branch.IsOk();
         branch = inventory_tree->GetNextChild(root, branches)) {
        tree_width = std::max(tree_width, inventory_tree->GetTextExtent(inventory_tree->GetItemText(branch)).x);
        wxTreeItemIdValue leaves;
        for (wxTreeItemId leaf = inventory_tree->GetFirstChild(branch, leaves); leaf.IsOk();
             leaf = inventory_tree->GetNextChild(branch, leaves)) {
            tree_width = std::max(tree_width, inventory_tree->GetTextExtent(inventory_tree->GetItemText(leaf)).x
                                                  + static_cast<int>(inventory_tree->GetIndent()));
            if (const auto* rows = static_cast<const PropertyList*>(inventory_tree->GetItemData(leaf)))
                for (std::size_t i = 0; i < rows->property_list_count(); ++i)
                    label_width = std::max(label_width, property_view->GetTextExtent(rows->property_list_label(i)).x);
        }
    }
    tree_width = std::min(tree_width, inventory_tree->GetTextExtent(wxString('x', SHOWN_TREE_CHARACTERS)).x
                                          + static_cast<int>(inventory_tree->GetIndent()))
                 + TREE_MARGIN;
    inventory_tree->SetMinSize(wxSize(tree_width, -1));
    const int path_width = property_view->GetTextExtent(wxString('x', SHOWN_PATH_CHARACTERS)).x;
    const wxSize frame_over_client = GetSize() - GetClientSize();
    const int width = tree_width + label_width + path_width + LIST_MARGIN + frame_over_client.x;
    return wxSize(std::min(width, wxGetClientDisplayRect().width), INVENTORY_DEFAULT_SIZE.y);
}

void InventoryFrame::inventory_frame_on_selection_changed(wxTreeEvent& event)
{
    property_view->ClearAll();
    // The list's heading is a window of its own that clearing the columns does not repaint.
    for (wxWindow* part : property_view->GetChildren())
        part->Refresh(true);
    property_view->Refresh(true);
    const wxTreeItemId item = event.GetItem();
    const auto* rows = item.IsOk() ? static_cast<const PropertyList*>(inventory_tree->GetItemData(item)) : nullptr;
    if (rows == nullptr) {
        event.Skip();
        return;
    }
    property_view->AppendColumn(_(LABEL_HEADING), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    property_view->AppendColumn(_(VALUE_HEADING), wxLIST_FORMAT_LEFT, wxLIST_AUTOSIZE);
    for (std::size_t i = 0; i < rows->property_list_count(); ++i) {
        const long row = property_view->InsertItem(static_cast<long>(i), rows->property_list_label(i));
        property_view->SetItem(row, 1, rows->property_list_value(i));
    }
    property_view->SetColumnWidth(0, wxLIST_AUTOSIZE);
    property_view->SetColumnWidth(1, wxLIST_AUTOSIZE);
    event.Skip();
}

void InventoryFrame::inventory_frame_on_close(wxEvent&)
{
    // Neither skipped nor vetoed: the frame is hidden, never destroyed before its parent.
    inventory_frame_save_geometry();
    // Once hidden, the frame fails the IsShown test in Show, so the next opening reads the device
    // afresh.
    Show(false);
}

void InventoryFrame::inventory_frame_save_geometry()
{
    // Saved under the same device index that the restore uses, so the two must change together.
    geometry.save(*this, device_index);
}

void InventoryFrame::inventory_frame_restore_geometry()
{
    geometry.restore(*this, device_index);
}

wxIcon InventoryFrame::inventory_frame_get_icon_resource(const wxString& name)
{
    // The lookup is given a single name and picture pair, so INVENTORY_ICON_NAME is the one name
    // this frame supplies a picture for.
    return find_named_icon({INVENTORY_ICON_NAME, inventory_icon_picture}, name);
}
