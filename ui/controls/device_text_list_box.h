#pragma once

#include <wx/htmllbox.h>

// The main window's virtual list of the device's text rows: it keeps no texts and asks the device
// for row n whenever the list needs it, so it always shows the device's current rows. Its owner
// sets the row count and selection with the list's own functions.
class DeviceTextListBox : public wxHtmlListBox {
public:
    DeviceTextListBox() = default;  // for the class factory: no window yet
    // position and style are ignored: the list is always sunken.
    DeviceTextListBox(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0);

    // Rows with their 1-based number in front, or without; redraws every row.
    void set_show_numbers(bool show);
    bool get_show_numbers() const { return show_numbers; }

    // The markup of row n (0-based) as read from the device now.
    wxString device_text_list_get_item(size_t n) const;

protected:
    wxString OnGetItem(size_t n) const override;

private:
    bool show_numbers = false;

    wxDECLARE_DYNAMIC_CLASS(DeviceTextListBox);
    wxDECLARE_EVENT_TABLE();
};

// The markup of one row: its text escaped, numbered (number = row + 1) when show_numbers is set.
wxString device_row_markup(size_t row, const wxString& text, bool show_numbers);
