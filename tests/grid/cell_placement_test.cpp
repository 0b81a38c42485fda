/*
 * Checks the arithmetic that places a picture or an editor control in a grid cell, and the two
 * texts that stand for true and false. The placement tests feed tables of plain sizes to free
 * functions, so they need no window. The texts are shared by the whole process, so the last test
 * puts the defaults back.
 */
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "ui/grid/bool_cell_texts.h"
#include "ui/grid/cell_placement.h"

TEST(CellPlacement, RendererPlacesByThePictureOrASquareOfTheSmallerSide)
{
    // Once a side of the picture reaches the cell's, the smaller cell side s gives (s + 1, s): a
    // 40 by 12 cell gives 13 by 12.
    const struct {
        wxSize picture;
        wxRect cell;
        wxSize expected;
    } cases[] = {
        {{16, 16}, {0, 0, 50, 25}, {17, 16}},  // fits: one wider
        {{16, 16}, {0, 0, 50, 16}, {17, 16}},  // as tall as the cell: the cell's square
        {{16, 16}, {0, 0, 10, 30}, {11, 10}},  // narrower cell than picture
        {{20, 8}, {0, 0, 40, 12}, {13, 12}},   // one side too big is enough
        {{0, 0}, {0, 0, 40, 12}, {1, 0}},      // no picture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.width << "x" << c.cell.height);
        EXPECT_EQ(renderer_placement_size(c.picture, c.cell), c.expected);
    }
}

TEST(CellPlacement, EditorControlTakesItsBestSizeOrShrinksInsideTheCell)
{
    // The shrunken square is 2 less than the smaller cell side: 12 gives 10, 16 gives 14.
    const struct {
        wxSize current, best;
        wxRect cell;
        wxSize expected;
        bool resize;
    } cases[] = {
        {{16, 16}, {16, 16}, {0, 0, 50, 25}, {16, 16}, false},
        {{20, 20}, {16, 16}, {0, 0, 50, 25}, {16, 16}, true},
        {{16, 16}, {16, 16}, {0, 0, 50, 12}, {10, 10}, true},
        {{10, 10}, {16, 16}, {0, 0, 16, 40}, {14, 14}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.width << "x" << c.cell.height);
        // Starts as the opposite of the expected answer, so a call that leaves it unset fails.
        bool resize = !c.resize;
        EXPECT_EQ(editor_control_size(c.current, c.best, c.cell, resize), c.expected);
        EXPECT_EQ(resize, c.resize);
    }
}

TEST(CellPlacement, PositionFollowsTheHorizontalAlignmentAndCentresVertically)
{
    const wxRect cell(100, 40, 51, 25);
    const wxSize size(17, 16);
    // Mixed or invalid alignment gives the point (0, 0), not the cell's corner.
    const struct {
        int horizontal, margin;
        wxPoint expected;
    } cases[] = {
        {wxALIGN_LEFT, 4, {104, 44}},
        {wxALIGN_LEFT, 5, {105, 44}},
        {wxALIGN_RIGHT, 4, {132, 44}},                    // 100 + 51 - 17 - 2
        {wxALIGN_CENTRE_HORIZONTAL, 4, {117, 44}},        // 100 + 25 - 8, 40 + 12 - 8
        {wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT, 4, {0, 0}},
        {wxALIGN_INVALID, 4, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.horizontal);
        EXPECT_EQ(cell_item_position(cell, size, c.horizontal, c.margin), c.expected);
    }
}

TEST(BoolCellTexts, DefaultsAreTheDigitsAndTheSetterReplacesBoth)
{
    EXPECT_EQ(bool_true_text(), "1");
    EXPECT_EQ(bool_false_text(), "0");
    bool_cell_editor_set_strings(bool_true_text(), bool_false_text());  // the very same strings
    EXPECT_EQ(bool_true_text(), "1");
    EXPECT_EQ(bool_false_text(), "0");
    bool_cell_editor_set_strings("Y", "N");
    EXPECT_EQ(bool_true_text(), "Y");
    EXPECT_EQ(bool_false_text(), "N");
    // Other tests in this process compare with "0" and "1".
    bool_cell_editor_set_strings("1", "0");
}
