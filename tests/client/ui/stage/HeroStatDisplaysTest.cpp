#include "client/ui/stage/hud/HeroStatDisplays.h"

#include <gtest/gtest.h>

namespace Vexel {
namespace {

// A step that takes something away, as a challenge's weakened hero may show, reads with its own sign.
TEST(HeroStatDisplays, StepIncrementsShowTheirSign) {
    const struct {
        float Increment;
        const char* Expected;
    } cases[] = {{120, "+120"}, {0, "+0"}, {12.6f, "+13"}, {-15, "-15"}, {-0.4f, "+0"}, {-2.6f, "-3"}};
    for (const auto& c : cases)
        EXPECT_EQ(StepIncrementText(c.Increment), c.Expected) << c.Increment;
}

}  // namespace
}  // namespace Vexel
