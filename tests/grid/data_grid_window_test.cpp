/*
 * Drives a grid in a shown frame with simulated mouse and key input, then checks cell values,
 * change events and drawn pixels. The fixture gives column 0 the bitmap renderer and the plain
 * editor; its helpers aim the pointer or set the focus, send the input and let the pending events
 * run before a test looks at the result. Tests that replace attributes also exercise the reference
 * counts of the renderers.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include "ui/grid/bitmap_cell_renderer.h"
#include "ui/grid/bool_cell_texts.h"
#include "ui/grid/button_cell_renderer.h"
#include "ui/grid/data_grid.h"
#include "ui/grid/plain_cell_editor.h"
#include "tests/support/wx_test_support.h"

namespace {

// A grid of three boolean rows and one text column, in a frame of its own away from the corner.
class DataGridWindow : public testing::Test {
protected:
    // Ends only when the grid is on the screen, because simulated input goes to real screen
    // positions.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(100, 100), wxSize(400, 300));
        grid = new DataGrid(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 300), wxWANTS_CHARS);
        grid->CreateGrid(3, 2);
        grid->SetDefaultRowSize(25);
        // No DecRef() follows: the attribute takes over the references to the renderer and the
        // editor, and the grid takes over the attribute.
        auto* attr = new wxGridCellAttr();
        attr->SetRenderer(new BitmapCellRenderer());
        attr->SetEditor(new PlainCellEditor());
        grid->SetColAttr(0, attr);
        for (int row = 0; row < 3; ++row) {
            // Only row 1 starts true; the click test relies on rows 0 and 2 starting false.
            grid->SetCellValue(row, 0, row == 1 ? bool_true_text() : bool_false_text());
            grid->SetCellValue(row, 1, "text");
        }
        grid->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent&) { ++changes; });
        frame->Show();
        ASSERT_TRUE(wait_for([&] { return grid->IsShownOnScreen(); }));
        ASSERT_TRUE(handle_pending_events());
    }
    void TearDown() override
    {
        // A frame's Destroy() puts the deletion off until events are handled, so the next line
        // completes it before another test starts.
        frame->Destroy();
        handle_pending_events();
    }

    // Clicks the middle of the cell. The cell's rectangle matches window positions because this
    // small grid is not scrolled. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void click_cell(int row, int col)
    {
        const wxRect rect = grid->CellToRect(row, col);
        wxWindow* cells = grid->GetGridWindow();
        EXPECT_TRUE(move_pointer(input, cells->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2)));
        handle_pending_events();
        input.MouseClick();
        ASSERT_TRUE(handle_pending_events());
    }
    void press(int key, int modifiers = wxMOD_NONE)
    {
        // Simulated keys go to whichever window has the focus, so the cells need it first.
        grid->GetGridWindow()->SetFocus();
        handle_pending_events();
        input.Char(key, modifiers);
        ASSERT_TRUE(handle_pending_events());
    }

    wxFrame* frame = nullptr;
    DataGrid* grid = nullptr;
    wxUIActionSimulator input;
    int changes = 0;
};

}  // namespace

TEST_F(DataGridWindow, OneClickOnABooleanCellFlipsItAndASecondClickFlipsItBack)
{
    // The cursor must start elsewhere, or the test would not show that one click both selects and
    // flips.
    ASSERT_NE(grid->GetGridCursorRow(), 2);
    click_cell(2, 0);
    EXPECT_TRUE(wait_for([&] { return grid->GetCellValue(2, 0) == bool_true_text(); }));
    // The second click has to meet a closed cell, not an editor still open from the first.
    EXPECT_TRUE(wait_for([&] { return !grid->IsCellEditControlShown(); })) << "the edit closes by itself";
    save_screenshot(frame, "data_grid_after_click");
    click_cell(2, 0);
    EXPECT_TRUE(wait_for([&] { return grid->GetCellValue(2, 0) == bool_false_text(); }));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(grid->GetCellValue(0, 0), bool_false_text()) << "other rows keep their values";
    EXPECT_EQ(grid->GetCellValue(1, 0), bool_true_text());
}

TEST_F(DataGridWindow, KeysSetOrFlipTheCurrentCellAndModifiedKeysDoNothing)
{
    // Space flips, plus sets and minus clears. A key that leaves the value as it was must not send
    // a change event either.
    const struct {
        int key;
        int modifiers;
        const char* before;
        const char* after;
        bool changed;
    } cases[] = {
        {' ', wxMOD_NONE, "0", "1", true},
        {' ', wxMOD_NONE, "1", "0", true},
        {'+', wxMOD_SHIFT, "0", "1", true},  // the plus of a US keyboard
        {'+', wxMOD_SHIFT, "1", "1", false},
        {'-', wxMOD_NONE, "1", "0", true},
        {'-', wxMOD_NONE, "0", "0", false},
        {'x', wxMOD_NONE, "0", "0", false},
        {' ', wxMOD_CONTROL, "0", "0", false},
        {'+', wxMOD_ALT, "0", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers << " on " << c.before);
        grid->SetCellValue(0, 0, c.before);
        grid->SetGridCursor(0, 0);
        // Reset after the cell is prepared, so that only the key press is counted.
        changes = 0;
        press(c.key, c.modifiers);
        ASSERT_TRUE(handle_pending_events());
        EXPECT_TRUE(wait_for([&] { return !grid->IsCellEditControlShown(); }));
        EXPECT_EQ(grid->GetCellValue(0, 0), c.after);
        EXPECT_EQ(changes, c.changed ? 1 : 0);
    }
}

// Global because an assert handler is a plain function pointer, and a lambda that captures cannot
// become one.
int g_assert_reports = 0;

TEST_F(DataGridWindow, ACellWithNeitherTextIsReportedAndStartsFromFalse)
{
    grid->SetCellValue(0, 0, "?");
    g_assert_reports = 0;
    const wxAssertHandler_t previous =
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) {
            ++g_assert_reports;
        });
    click_cell(0, 0);
    EXPECT_TRUE(wait_for([&] { return grid->GetCellValue(0, 0) == bool_true_text(); }));
    // Reached even after a failed check above, since EXPECT goes on and an ASSERT inside
    // click_cell() leaves only that helper. The handler therefore never stays in place for later
    // tests.
    wxSetAssertHandler(previous);
    EXPECT_EQ(g_assert_reports, 1);
}

TEST_F(DataGridWindow, ARendererSharedByTwoColumnsSurvivesTheFirstRelease)
{
    auto* renderer = new BitmapCellRenderer();
    auto* first = new wxGridCellAttr();
    first->SetRenderer(renderer);
    // SetRenderer() takes over a reference without adding one. The new renderer has one, and two
    // attributes need two.
    renderer->IncRef();  // a second holder
    auto* second = new wxGridCellAttr();
    second->SetRenderer(renderer);
    grid->SetColAttr(0, first);
    grid->SetColAttr(1, second);
    for (int row = 0; row < 3; ++row)
        grid->SetCellValue(row, 1, bool_true_text());
    grid->ForceRefresh();
    ASSERT_TRUE(handle_pending_events());

    grid->SetColAttr(0, nullptr);  // column 0 lets go of its attribute and its reference
    grid->ForceRefresh();
    ASSERT_TRUE(handle_pending_events());  // column 1 still draws with the renderer
    EXPECT_TRUE(renderer->current_is_true());

    wxGridCellRenderer* clone = renderer->Clone();
    EXPECT_FALSE(static_cast<BitmapCellRenderer*>(clone)->current_is_true()) << "a clone starts with false";
    clone->DecRef();
    save_screenshot(frame, "data_grid_shared_renderer");
    // The frame's destruction releases the last reference: the sanitizer build sees a leak or a
    // double free.
}

TEST_F(DataGridWindow, AButtonCellLooksTheSameSelectedOrNotAndMeasuresOnce)
{
    auto* attr = new wxGridCellAttr();
    auto* renderer = new ButtonCellRenderer();
    attr->SetRenderer(renderer);
    attr->SetReadOnly();
    grid->SetAttr(0, 1, attr);
    grid->SetCellValue(0, 1, "12");
    wxBitmap canvas(60, 30);
    wxMemoryDC dc(canvas);
    // Comes with a reference of its own, which the DecRef() near the end gives back.
    wxGridCellAttr* cell_attr = grid->GetOrCreateCellAttr(0, 1);
    const wxSize size = renderer->GetBestSize(*grid, *cell_attr, dc, 0, 1);
    EXPECT_GT(size.x, 0);
    EXPECT_GT(size.y, 0);
    // Row 5 and column 5 lie outside the 3 by 2 grid, so the size has to come from the first
    // measurement.
    EXPECT_EQ(renderer->GetBestSize(*grid, *cell_attr, dc, 5, 5), size);

    auto draw = [&](bool selected) {
        wxBitmap picture(60, 30);
        {
            // The inner block ends the drawing context before the bitmap is converted, as a bitmap
            // should not be read while selected into one. The red ground shows through wherever
            // Draw() leaves a pixel untouched.
            wxMemoryDC picture_dc(picture);
            picture_dc.SetBackground(*wxRED_BRUSH);
            picture_dc.Clear();
            renderer->Draw(*grid, *cell_attr, picture_dc, wxRect(0, 0, 60, 30), 0, 1, selected);
        }
        return picture.ConvertToImage();
    };
    const wxImage plain = draw(false);
    const wxImage selected = draw(true);
    // Guards the memcmp() below, which takes its length from the first image alone.
    ASSERT_EQ(plain.GetWidth() * plain.GetHeight(), selected.GetWidth() * selected.GetHeight());
    EXPECT_EQ(0, memcmp(plain.GetData(), selected.GetData(), plain.GetWidth() * plain.GetHeight() * 3));
    const wxColour background = cell_attr->GetBackgroundColour();
    EXPECT_EQ(wxColour(plain.GetRed(0, 0), plain.GetGreen(0, 0), plain.GetBlue(0, 0)).GetAsString(wxC2S_HTML_SYNTAX), background.GetAsString(wxC2S_HTML_SYNTAX))
        << "the cell's own background covers the whole rectangle";
    cell_attr->DecRef();
    save_screenshot(frame, "data_grid_button_cell");
}
