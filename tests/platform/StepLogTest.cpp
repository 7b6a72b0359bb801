#include "platform/StepLog.h"

#include <gtest/gtest.h>

namespace pellorin {
namespace {

TEST(StepLog, AFailedStepIsRecordedAndTheCommandGoesOn) {
    StepLog log;
    int after = 0;
    EXPECT_FALSE(log.Run([] { throw RunTimeError(ErrorCode::FileNotFound, "/p/A.FRM"); }, [] { return std::string("A.FRM"); }));
    EXPECT_FALSE(log.Run([] { throw std::bad_alloc(); }, [] { return std::string("B.FRM"); }));
    EXPECT_TRUE(log.Run([&] { ++after; }, [] { return std::string("C.FRM"); }));
    EXPECT_EQ(after, 1);
    ASSERT_EQ(log.Failures().size(), 2u);
    EXPECT_EQ(log.Failures()[0].where, "A.FRM");
    EXPECT_EQ(log.Failures()[0].reason, "File not found (/p/A.FRM)");
    EXPECT_EQ(log.Failures()[1].reason, "Out of memory");
}

}  // namespace
}  // namespace pellorin
