#include "app/main_frame/layout_pictures.h"

#include <wx/dcmemory.h>

#include <functional>

const char* const HISTORY_PREVIOUS_BITMAP_NAME = "history_previous";
const char* const HISTORY_NEXT_BITMAP_NAME = "history_next";

namespace {

constexpr int PICTURE_SIZE = 16;
const wxColour TRANSPARENT_KEY(255, 0, 255);

wxBitmap draw_masked(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(PICTURE_SIZE, PICTURE_SIZE, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(TRANSPARENT_KEY));
        dc.Clear();
        draw(dc);
    }
    bitmap.SetMask(new wxMask(bitmap, TRANSPARENT_KEY));
    return bitmap;
}

}  // namespace

wxBitmap history_arrow_picture(bool previous)
{
    return draw_masked([previous](wxDC& dc) {
        const wxPoint up[3] = {{8, 2}, {14, 12}, {2, 12}};
        const wxPoint down[3] = {{2, 4}, {14, 4}, {8, 14}};
        dc.SetPen(wxPen(wxColour(20, 60, 140)));
        dc.SetBrush(wxBrush(wxColour(60, 120, 220)));
        dc.DrawPolygon(3, previous ? up : down);
    });
}

wxBitmap stay_on_top_picture()
{
    return draw_masked([](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(60, 60, 60), 2));
        dc.DrawLine(8, 9, 8, 15);
        dc.SetPen(wxPen(wxColour(120, 20, 20)));
        dc.SetBrush(wxBrush(wxColour(220, 40, 40)));
        dc.DrawCircle(8, 6, 5);
    });
}

wxBitmap messages_switch_picture(bool on)
{
    return draw_masked([on](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(40, 40, 40)));
        dc.SetBrush(wxBrush(on ? wxColour(40, 200, 60) : wxColour(90, 90, 90)));
        dc.DrawCircle(8, 8, 6);
    });
}

wxBitmap message_log_picture()
{
    return draw_masked([](wxDC& dc) {
        dc.SetPen(wxPen(wxColour(60, 60, 60)));
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(2, 1, 12, 14);
        for (int y = 4; y <= 12; y += 3)
            dc.DrawLine(4, y, 12, y);
    });
}
