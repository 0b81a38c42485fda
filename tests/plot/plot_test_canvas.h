#pragma once

#include <wx/dcmemory.h>
#include <wx/dynarray.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <initializer_list>

#include "settings/plot/plot_canvas.h"
#include "tests/support/wx_test_support.h"

inline wxArrayDouble doubles(std::initializer_list<double> values)
{
    wxArrayDouble array;
    for (double v : values)
        array.push_back(v);
    return array;
}

// A canvas of a fixed client size on a panel of the test frame; the panel goes with the fixture.
class PlotCanvasTest : public testing::Test {
protected:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 300;

    void SetUp() override
    {
        panel = new wxPanel(g_test_frame);
        g_test_frame->SendSizeEvent();
        canvas = new PlotCanvas(panel);
        canvas->SetPosition(wxPoint(20, 20));
        canvas->SetClientSize(WIDTH, HEIGHT);
        handle_pending_events();
        ASSERT_EQ(canvas->GetClientSize(), wxSize(WIDTH, HEIGHT));
    }
    void TearDown() override { delete panel; }

    // What a paint shows, drawn into a bitmap of the client size.
    wxImage render()
    {
        const wxSize size = canvas->GetClientSize();
        canvas->client_width = size.x, canvas->client_height = size.y;
        wxBitmap bitmap(size.x, size.y);
        {
            wxMemoryDC dc(bitmap);
            canvas->plot_canvas_draw(dc);
        }
        return bitmap.ConvertToImage();
    }

    static wxColour pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    wxPanel* panel = nullptr;
    PlotCanvas* canvas = nullptr;
};
