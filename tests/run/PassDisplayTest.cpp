#include "run/PassDisplay.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

TEST(PassDisplayRules, SizeMeasureRoundsHalvesToEven) {
    EXPECT_EQ(SizeMeasure(64), 0);
    EXPECT_EQ(SizeMeasure(65), 1);
    EXPECT_EQ(SizeMeasure(192), 2);
    EXPECT_EQ(SizeMeasure(320), 2);
    EXPECT_EQ(SizeMeasure(448), 4);
    EXPECT_EQ(ProgressValue(0, 0), 100);
    EXPECT_EQ(ProgressValue(128, 2), 50);
    EXPECT_EQ(ProgressValue(320, 2), 100) << "never above 100";
}

}  // namespace
}  // namespace pellorin
