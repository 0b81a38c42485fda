#pragma once

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>

// The pictures built into the program for the tool windows, drawn in code, and the way a window
// finds one by name.

// A picture under the name a window asks for it by.
struct NamedPicture {
    const char* name;
    wxBitmap (*draw)();
};

// The picture getter: the picture whose name matches, the null bitmap for any other name.
wxBitmap find_named_picture(const NamedPicture* pictures, std::size_t count, const wxString& name);
template <std::size_t N>
wxBitmap find_named_picture(const NamedPicture (&pictures)[N], const wxString& name)
{
    return find_named_picture(pictures, N, name);
}

// The icon getter: the icon of the window's one icon name, the null icon for any other name.
wxIcon find_named_icon(const NamedPicture& icon, const wxString& name);

// A width x height picture drawn by draw on a key colour that becomes its mask.
wxBitmap draw_masked_picture(int width, int height, const std::function<void(wxDC&)>& draw);

// The names and pictures the tool frames and the message-log window share.
extern const char* const TOOL_FRAME_ICON_NAME;
extern const char* const STAY_ON_TOP_PICTURE_NAME;
// A pin: keep the window on top.
wxBitmap stay_on_top_picture();
// A sheet with lines: the icon of the message log and the table frames.
wxBitmap tool_frame_icon_picture();
// The getters of the table frames, whose only picture is the pin and whose icon is the sheet.
wxBitmap find_table_frame_picture(const wxString& name);
wxIcon find_tool_frame_icon(const wxString& name);
// A small tree: the inventory's icon.
wxBitmap inventory_icon_picture();
// The device information dialog's device (built-in picture 1) and its footer (picture 2).
wxBitmap device_picture();
wxBitmap device_info_footer_picture();
