#include <gtest/gtest.h>

#include "tests/support/wx_test_support.h"

namespace {

// The window tests of all folders share one display and run side by side; some of them click at
// the top-left corner, where every test frame opens. These tests use no real input, so their frame
// moves out of that corner before any test runs and never takes another test's click.
class TestFrameAside : public testing::Environment {
public:
    void SetUp() override { g_test_frame->SetSize(860, 0, 400, 540); }
};

const testing::Environment* const test_frame_aside = testing::AddGlobalTestEnvironment(new TestFrameAside);

}  // namespace
