#include <gtest/gtest.h>

#include "tests/support/wx_test_support.h"

namespace {

// Window tests of other executables run at the same time on the same display and click on their
// own test frame at the top left; this executable's frame is only a parent, so it stays hidden.
class TestFrameAside : public ::testing::Environment {
public:
    void SetUp() override { g_test_frame->Hide(); }
};

const ::testing::Environment* const TEST_FRAME_ASIDE = ::testing::AddGlobalTestEnvironment(new TestFrameAside);

}  // namespace
