/*
 * Looks up small picture tables by name and checks that a match gives the right image and a miss
 * gives one that is not OK.
 */
#include <gtest/gtest.h>

#include "tool_windows/tool_pictures.h"

TEST(ToolPictures, AKnownNameGivesItsPictureAndAnyOtherTheNullOne)
{
    const NamedPicture pictures[] = {{"first", device_picture}, {"second", device_info_footer_picture}};
    EXPECT_EQ(find_named_picture(pictures, "first").GetSize(), device_picture().GetSize());
    EXPECT_EQ(find_named_picture(pictures, "second").GetSize(), wxSize(185, 50));
    // The match is exact: an empty name, a different case and a trailing space all miss.
    for (const char* other : {"", "First", "first ", "third"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(find_named_picture(pictures, other).IsOk());
    }
    const NamedPicture icon{TOOL_FRAME_ICON_NAME, tool_frame_icon_picture};
    EXPECT_TRUE(find_named_icon(icon, TOOL_FRAME_ICON_NAME).IsOk());
    EXPECT_EQ(find_named_icon(icon, TOOL_FRAME_ICON_NAME).GetWidth(), 16);
    EXPECT_FALSE(find_named_icon(icon, STAY_ON_TOP_PICTURE_NAME).IsOk());
}
