#include <gtest/gtest.h>

#include <functional>

#include "ui/controls/indicator_logic.h"
#include "ui/controls/value_entry_layout.h"
#include "ui/toolkit/menu_label.h"

// The phase matters only while the light is enabled and on; then phase 1 swaps to the second icon.
// A disabled light keeps the second icon even when switched on.
TEST(IndicatorLogic, StateToPicture)
{
    const struct {
        bool enabled, on;
        int phase;
        IndicatorIcon shown;
        bool blinks;
    } cases[] = {
        {false, false, 0, IndicatorIcon::SECOND, false}, {false, true, 0, IndicatorIcon::SECOND, false},
        {false, true, 1, IndicatorIcon::SECOND, false},  {true, false, 0, IndicatorIcon::FIRST, false},
        {true, false, 1, IndicatorIcon::FIRST, false},   {true, true, 0, IndicatorIcon::FIRST, true},
        {true, true, 1, IndicatorIcon::SECOND, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.on << c.phase);
        EXPECT_EQ(indicator_shown_icon(c.enabled, c.on, c.phase), c.shown);
        EXPECT_EQ(indicator_blinks(c.enabled, c.on), c.blinks);
    }
}

TEST(IndicatorLogic, LooksOutsideTheTableFallBackToTheDefault)
{
    const int cases[][2] = {{0, 0}, {6, 6}, {3, 3}, {7, 3}, {-1, 3}, {1000, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(indicator_valid_look(c[0]), c[1]) << c[0];
}

// Drawing centres the icon unless the client area is no larger than it in both directions, when
// the offset passed in is kept. For 30 x 10 that is (30 - 16) / 2 = 7 and (10 - 16) / 2 = -3; the
// resize offset turns the negative part into 0.
TEST(IndicatorLogic, IconOffsets)
{
    const wxSize icon(16, 16);
    const wxPoint kept(1, 2);
    const struct {
        wxSize client;
        wxPoint drawn, resized;
    } cases[] = {
        {{16, 16}, kept, {0, 0}},     // exactly the icon: the offset stays
        {{10, 10}, kept, {0, 0}},     // smaller both ways: top-left corner, cut
        {{30, 10}, {7, -3}, {7, 0}},  // wider but lower: centred, cut top and bottom when drawn
        {{20, 21}, {2, 2}, {2, 2}},
        {{15, 40}, {0, 12}, {0, 12}}, // division truncates toward zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.x << "x" << c.client.y);
        EXPECT_EQ(indicator_draw_offset(c.client, icon, kept), c.drawn);
        EXPECT_EQ(indicator_size_offset(c.client, icon), c.resized);
    }
}

// Below the label comes before above it, and left-aligned before right-aligned. For the label at
// 720, 720 + 100 passes the frame's 800, so the right edges are aligned: 720 + 80 - 100 = 700. If
// none of the four fits, the keypad goes to the frame's own top-left corner.
TEST(ValueEntryLayout, KeypadTakesTheFirstSpotThatFits)
{
    const wxRect frame(0, 0, 800, 600);
    const wxSize keypad(100, 120);
    const struct {
        const char* name;
        wxRect frame, label;
        wxPoint spot;
    } cases[] = {
        {"below left", frame, {100, 100, 80, 20}, {100, 120}},
        {"below right", frame, {720, 100, 80, 20}, {700, 120}},
        {"above left", frame, {100, 550, 80, 20}, {100, 430}},
        {"above right", frame, {720, 550, 80, 20}, {700, 430}},
        {"last pixel on the edge fits", {0, 0, 100, 600}, {0, 0, 100, 480}, {0, 480}},
        {"one pixel short", {0, 0, 100, 599}, {0, 0, 100, 480}, {0, 0}},
        {"frame too small", {10, 20, 50, 50}, {15, 25, 20, 10}, {10, 20}},
        {"frame not at the origin", {300, 200, 400, 300}, {320, 220, 80, 20}, {320, 240}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(place_keypad(c.frame, c.label, keypad), c.spot);
    }
}

// The font gets the client height less 4, so 30 gives 26; 0 stands for no usable height.
TEST(ValueEntryLayout, FontOnlyForAPositivePixelHeight)
{
    const int cases[][2] = {{-1, 0}, {0, 0}, {2, 0}, {4, 0}, {5, 1}, {30, 26}};
    for (const auto& c : cases)
        EXPECT_EQ(value_label_font_height(c[0]), c[1]) << c[0];
}

TEST(ValueEntryLayout, TooWideTextsAreDrawnSmallerNeverCut)
{
    // A text 10 pixels wide per pixel of height, or one whose width grows faster than that.
    const auto proportional = [](int height) { return height * 10; };
    const auto stepped = [](int height) { return height * 10 + (height > 20 ? 50 : 0); };
    const struct {
        const char* name;
        int full_height;
        int width;
        std::function<int(int)> text_width;
        int height;
    } cases[] = {
        {"fits", 30, 400, proportional, 30},
        {"fits exactly", 30, 300, proportional, 30},
        {"half the room", 30, 150, proportional, 15},
        {"the estimate is too large", 30, 250, stepped, 20},
        {"no room at all: the smallest font", 30, 10, proportional, VALUE_LABEL_MIN_FONT_HEIGHT},
        {"a font already at the smallest", VALUE_LABEL_MIN_FONT_HEIGHT, 1, proportional, VALUE_LABEL_MIN_FONT_HEIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int measured = 0;
        const int height = fitting_font_height(c.full_height, c.width, [&](int h) {
            ++measured;
            return c.text_width(h);
        });
        EXPECT_EQ(height, c.height);
        EXPECT_LE(measured, c.full_height);
        if (height > VALUE_LABEL_MIN_FONT_HEIGHT) {
            EXPECT_LE(c.text_width(height), c.width);
        }
    }
}

// In a wx menu label a single ampersand marks the shortcut letter and a tab starts the
// accelerator, so the first is doubled and the second becomes a space.
TEST(MenuLabelText, OutsideTextsKeepTheirAmpersandsAndTabs)
{
    EXPECT_EQ(menu_label_text("Drill & tap"), "Drill && tap");
    EXPECT_EQ(menu_label_text("&&"), "&&&&");
    EXPECT_EQ(menu_label_text("a\tCtrl+Q"), "a Ctrl+Q");
    EXPECT_EQ(menu_label_text("plain"), "plain");
}
