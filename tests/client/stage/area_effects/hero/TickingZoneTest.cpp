/*
 * Feeds clock times to a ZoneTicker by hand, with no stage behind it, to pin when a tick falls due
 * and which periods are refused.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/area_effects/hero/TickingZone.h"

namespace Vexel {
namespace {

TEST(ZoneTicker, TicksOnceAFrameFromItsFirstMomentAtItsPeriod) {
    ZoneTicker ticker;
    ticker.Start(100, 0.25f);
    EXPECT_FALSE(ticker.TakeTick(99.9f));
    EXPECT_TRUE(ticker.TakeTick(100));
    EXPECT_FALSE(ticker.TakeTick(100.1f));
    // A long frame passes two ticks; the second waits for the next frame.
    EXPECT_TRUE(ticker.TakeTick(100.6f));
    // With ticks due at 100.25 and 100.5, both are owed by 100.6, so the same time must be asked
    // twice.
    EXPECT_TRUE(ticker.TakeTick(100.6f));
    EXPECT_FALSE(ticker.TakeTick(100.6f));
    ticker.Stop();
    EXPECT_FALSE(ticker.TakeTick(200));
}

TEST(ZoneTicker, CanWaitUntilStrictlyAfterATick) {
    ZoneTicker ticker;
    ticker.Start(100, 1);
    // With true, reaching the due time exactly is not enough.
    EXPECT_FALSE(ticker.TakeTick(100, true));
    EXPECT_TRUE(ticker.TakeTick(100.01f, true));
}

TEST(ZoneTicker, RefusesAPeriodThatWouldNeverEnd) {
    ZoneTicker ticker;
    EXPECT_THROW(ticker.Start(100, 0), ArgumentException);
    EXPECT_THROW(ticker.Start(100, -1), ArgumentException);
    EXPECT_FALSE(ticker.IsRunning());
}

}  // namespace
}  // namespace Vexel
