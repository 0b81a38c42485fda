#include <gtest/gtest.h>
#include <wx/panel.h>

#include <cstdlib>

#include "ui/controls/control_pictures.h"
#include "ui/controls/indicator_light.h"
#include "tests/support/wx_test_support.h"

namespace {

const wxColour PANEL_COLOUR(10, 20, 30);
constexpr int LIGHT_SIZE = 24;
constexpr int LOOK = 2;

// What the light shows: its back buffer, which its paint handler copies to the screen. (The
// screen itself is shared with the other window tests running beside this one.)
wxImage capture(IndicatorLight* light)
{
    handle_pending_events();
    return light->get_back_buffer().ConvertToImage();
}

wxColour pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 3 && std::abs(a.Green() - b.Green()) <= 3 && std::abs(a.Blue() - b.Blue()) <= 3;
}

// The colour of an opaque pixel of the light's own picture.
wxColour picture_centre(bool first)
{
    const wxImage image = indicator_picture(LOOK, first).ConvertToImage();
    return pixel(image, INDICATOR_PICTURE_SIZE / 2, INDICATOR_PICTURE_SIZE / 2);
}

class IndicatorLightWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel = new wxPanel(g_test_frame, wxID_ANY, wxDefaultPosition, wxSize(100, 100));
        panel->SetBackgroundColour(PANEL_COLOUR);
        light = new IndicatorLight(panel, wxID_ANY, wxPoint(50, 50), wxSize(LIGHT_SIZE, LIGHT_SIZE), 12345);
        light->indicator_set_look(LOOK);
        ASSERT_TRUE(wait_for([&] { return light->IsShownOnScreen(); }));
        ASSERT_TRUE(handle_pending_events());
    }
    void TearDown() override { panel->Destroy(); }

    // The centre of the light as shown, and the corner that the icon never covers.
    wxColour shown_centre() { return pixel(capture(light), LIGHT_SIZE / 2, LIGHT_SIZE / 2); }

    wxPanel* panel = nullptr;
    IndicatorLight* light = nullptr;
};

}  // namespace

TEST_F(IndicatorLightWindow, ShowsTheLitPictureWhileEnabledAndTheDarkOneWhileDisabled)
{
    EXPECT_EQ(light->GetPosition(), wxPoint(0, 0));  // the position argument is ignored
    ASSERT_FALSE(near(picture_centre(true), picture_centre(false)));
    light->Enable(true);
    const wxImage enabled = capture(light);
    EXPECT_TRUE(near(pixel(enabled, LIGHT_SIZE / 2, LIGHT_SIZE / 2), picture_centre(true)));
    EXPECT_TRUE(near(pixel(enabled, 0, 0), PANEL_COLOUR)) << "the surroundings show the parent's colour";

    light->Enable(false);
    EXPECT_TRUE(near(shown_centre(), picture_centre(false)));
    EXPECT_TRUE(light->IsThisEnabled() == false);
    save_screenshot(panel, "indicator_light_disabled");
}

TEST_F(IndicatorLightWindow, BlinksOnlyWhileEnabledAndSwitchedOn)
{
    light->Enable(false);
    light->indicator_set_blink_period(20);
    light->indicator_set_on(1);
    EXPECT_EQ(light->blink_interval(), 0) << "a disabled light does not blink";
    EXPECT_TRUE(near(shown_centre(), picture_centre(false)));

    light->Enable(true);
    ASSERT_EQ(light->blink_interval(), 20);
    EXPECT_TRUE(wait_for([&] { return near(shown_centre(), picture_centre(false)); })) << "no blink step to dark";
    EXPECT_TRUE(wait_for([&] { return near(shown_centre(), picture_centre(true)); })) << "no blink step to lit";

    light->Enable(false);  // stops at once and shows the dark picture
    EXPECT_EQ(light->blink_interval(), 0);
    EXPECT_TRUE(near(shown_centre(), picture_centre(false)));

    light->Enable(true);
    light->indicator_set_on(2);  // anything but 1 switches off
    EXPECT_FALSE(light->is_switched_on());
    EXPECT_EQ(light->blink_interval(), 0);
}

TEST_F(IndicatorLightWindow, NeverSetBlinkPeriodStillBlinks)
{
    light->Enable(true);
    light->indicator_set_on(1);
    EXPECT_EQ(light->blink_interval(), 500);
    light->indicator_set_blink_period(0);  // no zero-period timer: the default period serves
    EXPECT_EQ(light->blink_interval(), 500);
    light->indicator_set_look(-1);
    EXPECT_EQ(light->get_look(), 3);
}
