/*
 * Draws a list whose rows are fetched from the device when the control asks for them. OnGetItem
 * reads one row into a local buffer, decodes it and passes it to device_row_markup, which escapes
 * and optionally numbers it.
 */
#include "ui/controls/device_text_list_box.h"

#include <cstdint>

#include "ui/controls/device_text.h"
#include "device/device_entries.h"

namespace {

constexpr int32_t DEVICE_ROW_BUFFER_SIZE = 1024;
const char* const ROW_PREFIX = "<nobr>";
const char* const ROW_SUFFIX = "</nobr>";

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(DeviceTextListBox, wxHtmlListBox);

wxBEGIN_EVENT_TABLE(DeviceTextListBox, wxHtmlListBox)
wxEND_EVENT_TABLE()

DeviceTextListBox::DeviceTextListBox(wxWindow* parent, wxWindowID id, const wxPoint&, const wxSize& size, long)
{
    Create(parent, id, wxDefaultPosition, size, wxBORDER_SUNKEN);
}

void DeviceTextListBox::set_show_numbers(bool show)
{
    show_numbers = show;
    // The numbers are part of the markup made in OnGetItem, so the rows must be asked for again
    // before the change shows.
    RefreshAll();
}

wxString DeviceTextListBox::device_text_list_get_item(size_t n) const
{
    char buffer[DEVICE_ROW_BUFFER_SIZE] = {};
    // A failed read leaves the buffer empty: the row shows no text.
    device_e077_ii_to_s(0, static_cast<int32_t>(n), buffer, DEVICE_ROW_BUFFER_SIZE);
    return device_row_markup(n, decode_device_text(buffer, sizeof buffer), show_numbers);
}

wxString DeviceTextListBox::OnGetItem(size_t n) const
{
    return device_text_list_get_item(n);
}

wxString device_row_markup(size_t row, const wxString& text, bool show_numbers)
{
    // Escaped before the wrapping, so characters from the device cannot act as tags while the
    // prefix and suffix still do.
    const wxString escaped = escape_html(text);
    // The row is widened before 1 is added, to match the format's type on every platform: row 0
    // with text AB reads "1: AB".
    const wxString shown = show_numbers ? wxString::Format("%llu: %s", static_cast<unsigned long long>(row) + 1, escaped) : escaped;
    return ROW_PREFIX + shown + ROW_SUFFIX;
}
