/*
 * Appends label and value together so that the two arrays keep matching indexes, and answers an
 * out-of-range row with an empty string.
 */
#include "tool_windows/property_list.h"

void PropertyList::property_list_add(const wxString& label, const wxString& value)
{
    row_labels.Add(label);
    row_values.Add(value);
}

wxString PropertyList::property_list_label(std::size_t i) const
{
    return i < row_labels.size() ? row_labels[i] : wxString();
}

wxString PropertyList::property_list_value(std::size_t i) const
{
    return i < row_labels.size() && i < row_values.size() ? row_values[i] : wxString();
}
