/*
 * Checks the plain functions behind the tool windows, none of which needs a device here: storing
 * and restoring window geometry, judging and formatting axis values, placing the progress gauge
 * and writing the history file. Most tests walk a table of inputs and expected results, with a
 * trace that names the failing case. The history tests work on real files in a temporary workspace
 * and compare the bytes on disk.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cmath>
#include <limits>

#include "tests/support/sim_workspace.h"
#include "tests/tool_windows/file_bytes.h"
#include "tool_windows/axis_values.h"
#include "tool_windows/device_progress_dialog.h"
#include "tool_windows/history_file.h"
#include "tool_windows/window_geometry.h"

namespace {

// NaN compares unequal to everything, itself included, so a plain range check can let it through
// or drop it by accident. The tables below therefore list it as a case of its own.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

}  // namespace

TEST(WindowGeometry, WindowValuesComeBackAsTheSameRectangleAndStyle)
{
    struct Case { wxRect outer; long style; int32_t stored_on_top; };
    const Case cases[] = {
        {wxRect(10, 20, 600, 400), wxDEFAULT_FRAME_STYLE, 0},
        {wxRect(-1200, -30, 500, 300), wxDEFAULT_FRAME_STYLE | wxSTAY_ON_TOP, 1},  // a monitor left of the first
        {wxRect(-1, -1, -1, -1), wxSTAY_ON_TOP, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outer.x);
        const window_geometry stored = window_geometry_from_window(c.outer, c.style);
        EXPECT_EQ(stored.stay_on_top, c.stored_on_top);
        EXPECT_EQ(window_geometry_rect(stored), c.outer);
        // The flag is taken out of the style that goes in, so it can come back only from the
        // stored field.
        EXPECT_EQ(window_geometry_style(stored, c.style & ~long{wxSTAY_ON_TOP}), c.style);
    }
}

TEST(WindowGeometry, RestoreAddsStayOnTopButNeverClearsIt)
{
    const window_geometry defaults = window_geometry_defaults(wxSize(600, 400));
    EXPECT_EQ(window_geometry_rect(defaults), wxRect(-1, -1, 600, 400));  // centred position kept
    EXPECT_EQ(defaults.stay_on_top, 0);
    // A stored 0 does not remove the flag when the caller's own style already has it.
    EXPECT_EQ(window_geometry_style(defaults, wxCAPTION | wxSTAY_ON_TOP), wxCAPTION | wxSTAY_ON_TOP);
    window_geometry on_top = defaults;
    on_top.stay_on_top = -7;  // any non-zero value
    EXPECT_EQ(window_geometry_style(on_top, wxCAPTION), wxCAPTION | wxSTAY_ON_TOP);
}

TEST(AxisValues, DistanceIsMovableFromTheToleranceAndOnlyWhenFinite)
{
    // The tolerance itself already counts as movable, half of it does not, and the sign makes no
    // difference.
    struct Case { double distance; bool movable; };
    const Case cases[] = {
        {0, false}, {LIVE_DISTANCE_TOLERANCE / 2, false}, {LIVE_DISTANCE_TOLERANCE, true},
        {-LIVE_DISTANCE_TOLERANCE, true}, {-250.5, true}, {NOT_A_NUMBER, false}, {INFINITE, false}, {-INFINITE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(live_distance_movable(c.distance), c.movable);
    }
}

TEST(AxisValues, PositionFormatUsesADecimalPointAndThreeDecimals)
{
    EXPECT_EQ(format_axis_position(2.5), "2.500");
    // The fourth decimal is rounded, not cut: .5678 becomes .568.
    EXPECT_EQ(format_axis_position(-1234.5678), "-1234.568");
    EXPECT_EQ(format_axis_position(0), "0.000");
}

TEST(ProgressGauge, ReportsMoveTheGaugeWithinItsRange)
{
    // current is the gauge before the report and shown the gauge after it. Fractions are cut, so
    // 99.9 gives 99 and the gauge is full only at 100. Reports outside the range end at 0 or 100;
    // 1e300 has to be limited before it becomes an int, since that conversion is undefined for
    // values that do not fit.
    struct Case { double percent; int current; int shown; };
    const Case cases[] = {
        {10, 0, 10}, {50, 10, 50}, {100, 50, 100}, {99.9, 50, 99},
        {0, 40, 40},             // a report of 0 keeps the gauge
        {NOT_A_NUMBER, 40, 40},  // so does one that is not a number
        {150, 40, 100}, {-5, 40, 0}, {1e300, 40, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(progress_gauge_value(c.percent, c.current), c.shown);
    }
}

TEST(HistoryFile, WritesOneLinePerLineAndReplacesAnOldFile)
{
    TempWorkspace workspace;
    const wxString path = wxString::FromUTF8(workspace.path()) + "/history.txt";
    {
        // The block closes the old file before the new one is written. Its 500 bytes are longer
        // than the new content, so a write over the old bytes would leave a tail of them.
        wxFFile old(path, "wb");
        old.Write(std::string(500, 'o').data(), 500);
    }
    wxArrayString lines;
    lines.Add("first\n");
    lines.Add(wxString::FromUTF8("zweite Zeile \xC3\xA4\xC3\xB6\r\n"));
    lines.Add("Loaded square.txt");
    lines.Add("");
    lines.Add("last");
    ASSERT_TRUE(write_history_file(path, lines));
    // No BOM; a line's own break is kept, a line without one gets one.
    EXPECT_EQ(file_bytes(path), "first\nzweite Zeile \xC3\xA4\xC3\xB6\r\nLoaded square.txt\n\nlast\n");

    // An empty list still makes a file, and the earlier content is gone.
    ASSERT_TRUE(write_history_file(path, wxArrayString()));
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_EQ(file_bytes(path), "");
}

TEST(HistoryFile, AFailedWriteLeavesWhatWasThereAndNoTemporaryFile)
{
    TempWorkspace workspace;
    const wxString folder = wxString::FromUTF8(workspace.path());
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/taken"));  // a folder cannot be replaced by the file
    wxArrayString lines;
    lines.Add("line");
    // Both writes are meant to fail; this keeps wx from reporting the errors while it is in scope.
    wxLogNull quiet;
    EXPECT_FALSE(write_history_file(folder + "/missing/history.txt", lines));
    EXPECT_FALSE(write_history_file(folder + "/taken", lines));
    EXPECT_TRUE(wxFileName::DirExists(folder + "/taken"));
    wxArrayString left;
    // The search goes into subfolders but lists files only, so the folder "taken" does not count
    // while a leftover temporary file would.
    wxDir::GetAllFiles(folder, &left);
    // left[0] is evaluated only when the check fails, and then the list has an element.
    EXPECT_TRUE(left.empty()) << left[0];
}
