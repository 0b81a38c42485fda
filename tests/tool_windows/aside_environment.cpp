#include <gtest/gtest.h>

#include "tests/support/wx_test_support.h"

namespace {

// This executable's test frame is only a parent: it stays hidden, so that it covers none of the
// windows under test.
class TestFrameAside : public ::testing::Environment {
public:
    void SetUp() override { g_test_frame->Hide(); }
};

const ::testing::Environment* const TEST_FRAME_ASIDE = ::testing::AddGlobalTestEnvironment(new TestFrameAside);

}  // namespace
