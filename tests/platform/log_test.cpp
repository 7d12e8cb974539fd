// The developer log reaches an installed capture and nothing else.
#include "platform/log.h"

#include <gtest/gtest.h>

namespace ninesquare {

TEST(Log, CaptureCollectsLinesAndRestoresThePreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::write("x=6, y=3, z=9");
        EXPECT_TRUE(inner.contains("x=6, y=3, z=9"));
        EXPECT_TRUE(outer.lines().empty());
    }
    Log::write("default Case");
    ASSERT_EQ(outer.lines().size(), 1u);
    EXPECT_EQ(outer.lines()[0], "default Case");
}

}  // namespace ninesquare
