#pragma once

#include <wx/arrstr.h>
#include <wx/treebase.h>

#include <cstddef>

// The label and value rows of one element of the inventory tree; the tree owns it with its item.
class PropertyList : public wxTreeItemData {
public:
    void property_list_add(const wxString& label, const wxString& value);
    // A copy of row i's text; empty when there is no row i.
    wxString property_list_label(std::size_t i) const;
    wxString property_list_value(std::size_t i) const;
    std::size_t property_list_count() const { return row_labels.size(); }

    wxArrayString row_labels;
    wxArrayString row_values;  // as many as row_labels
};
