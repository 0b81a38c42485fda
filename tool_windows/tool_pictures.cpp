/*
 * Draws the tool windows' pictures at run time and finds them by name. A lookup compares the name
 * with a table of name and function pairs and calls the matching function, so each successful
 * lookup draws a new bitmap. The icons and the device picture pass through draw_masked_picture,
 * which makes the untouched background transparent; the footer is drawn on plain white instead.
 */
#include "tool_windows/tool_pictures.h"

#include <wx/dcmemory.h>

// The header's extern declaration gives these constants external linkage; without it, const would
// keep them local to this file.
const char* const TOOL_FRAME_ICON_NAME = "message_log_icon";
const char* const STAY_ON_TOP_PICTURE_NAME = "log_stay_on_top_icon";

namespace {

constexpr int ICON_SIZE = 16;
// No picture may draw in this colour: such pixels would turn transparent with the background.
const wxColour TRANSPARENT_KEY(255, 0, 255);

}  // namespace

wxBitmap find_named_picture(const NamedPicture* pictures, std::size_t count, const wxString& name)
{
    // The first match wins, and nothing is drawn for the entries passed over.
    for (std::size_t i = 0; i < count; ++i)
        if (name == pictures[i].name)
            return pictures[i].draw();
    return wxNullBitmap;
}

wxIcon find_named_icon(const NamedPicture& icon, const wxString& name)
{
    wxIcon result;
    if (name == icon.name)
        result.CopyFromBitmap(icon.draw());
    return result;
}

wxBitmap find_table_frame_picture(const wxString& name)
{
    // The array overload takes the length from the table, so a new row needs no count changed.
    static const NamedPicture pictures[] = {{STAY_ON_TOP_PICTURE_NAME, stay_on_top_picture}};
    return find_named_picture(pictures, name);
}

wxIcon find_tool_frame_icon(const wxString& name)
{
    return find_named_icon({TOOL_FRAME_ICON_NAME, tool_frame_icon_picture}, name);
}

wxBitmap draw_masked_picture(int width, int height, const std::function<void(wxDC&)>& draw)
{
    // At 24 bits there is no alpha channel; transparency comes from the mask alone.
    wxBitmap bitmap(width, height, 24);
    {
        // The inner block ends the DC, and so releases the bitmap, before the mask is made from
        // it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(TRANSPARENT_KEY));
        dc.Clear();
        draw(dc);
    }
    // The bitmap takes ownership of the mask and deletes it.
    bitmap.SetMask(new wxMask(bitmap, TRANSPARENT_KEY));
    return bitmap;
}

wxBitmap stay_on_top_picture()
{
    return draw_masked_picture(ICON_SIZE, ICON_SIZE, [](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(60, 60, 60), 2));
        // The needle comes first, so the head, which reaches down to about y = 11, covers its
        // upper end.
        dc.DrawLine(8, 9, 8, 15);
        dc.SetPen(wxPen(wxColour(120, 20, 20)));
        dc.SetBrush(wxBrush(wxColour(220, 40, 40)));
        dc.DrawCircle(8, 6, 5);
    });
}

wxBitmap tool_frame_icon_picture()
{
    return draw_masked_picture(ICON_SIZE, ICON_SIZE, [](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(60, 60, 60)));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(2, 1, 12, 14);
        // Gives three lines, at y = 4, 7 and 10; the next step, 13, is past the limit.
        for (int y = 4; y <= 12; y += 3)
            dc.DrawLine(4, y, 12, y);
    });
}

wxBitmap inventory_icon_picture()
{
    return draw_masked_picture(ICON_SIZE, ICON_SIZE, [](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(60, 60, 60)));
        // The lines come first, so the boxes cover their ends. The branches at y = 8 and 13 meet
        // the middles of the two lower boxes, which start at 6 and 11 and are 5 high.
        dc.DrawLine(4, 4, 4, 13);
        dc.DrawLine(4, 8, 9, 8);
        dc.DrawLine(4, 13, 9, 13);
        dc.SetBrush(wxBrush(wxColour(60, 120, 220)));
        dc.DrawRectangle(1, 1, 7, 5);
        dc.SetBrush(wxBrush(wxColour(40, 180, 80)));
        dc.DrawRectangle(9, 6, 6, 5);
        dc.DrawRectangle(9, 11, 6, 5);
    });
}

wxBitmap device_picture()
{
    // A gantry over a table: the multi-axis device.
    return draw_masked_picture(160, 100, [](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(50, 50, 60), 2));
        dc.SetBrush(wxBrush(wxColour(200, 205, 215)));
        // Drawn from back to front: the columns end at y = 73, just over the table's top at 70,
        // and the bridge then covers their upper ends. The tool starts at 46, where the carriage
        // stops.
        dc.DrawRectangle(10, 70, 140, 20);                    // table
        dc.SetBrush(wxBrush(wxColour(60, 110, 200)));
        dc.DrawRectangle(30, 15, 10, 58);                     // left column
        dc.DrawRectangle(120, 15, 10, 58);                    // right column
        dc.DrawRectangle(25, 10, 110, 12);                    // bridge
        dc.SetBrush(wxBrush(wxColour(240, 150, 30)));
        dc.DrawRectangle(72, 20, 16, 26);                     // carriage
        dc.SetBrush(wxBrush(wxColour(90, 90, 90)));
        dc.DrawRectangle(77, 46, 6, 16);                      // tool
    });
}

wxBitmap device_info_footer_picture()
{
    // Drawn on white, the dialog's background: a mask would fringe the text's smoothed edges.
    wxBitmap bitmap(185, 50, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(60, 110, 200), 3));
    // Five slanted strokes, starting at x = 8, 18, 28, 38 and 48.
    for (int x = 8; x < 50; x += 10)
        dc.DrawLine(x, 40, x + 8, 10);
    dc.SetTextForeground(wxColour(60, 60, 60));
    dc.SetFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS).Bold());
    dc.DrawText("Operator station", 54, 17);
    // Releases the bitmap while the DC still exists, so the caller does not get one that is
    // selected into a DC.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
