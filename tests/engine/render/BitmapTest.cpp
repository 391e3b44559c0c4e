#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

TEST(BitmapTest, BleedingGivesAClearPixelItsStrongestNeighboursColourAndClearsTheRest) {
    constexpr Pixel Red{200, 0, 0, 200}, Blue{0, 0, 200, 100}, Clear{0, 0, 0, 0};
    Bitmap bitmap(8, 6, Pixel{9, 9, 9, 0});
    bitmap.At(2, 2) = Red;
    bitmap.At(4, 2) = Blue;
    bitmap.BleedColors();
    const struct {
        int X, Y;
        Pixel Expected;
    } cases[] = {
        {2, 2, Red},             // a visible pixel keeps its own
        {3, 2, {200, 0, 0, 0}},  // between the two the stronger wins
        {1, 1, {200, 0, 0, 0}},  // and across a corner
        {5, 3, {0, 0, 200, 0}},  // beside the weaker alone
        {0, 2, Clear},           // two pixels off the row's first visible one
        {5, 2, {0, 0, 200, 0}},  // one past its last
        {6, 2, Clear},           // two past it
        {3, 0, Clear},           // two rows above
        {4, 5, Clear},           // a row with no visible pixel near it
    };
    for (const auto& c : cases)
        EXPECT_EQ(bitmap.At(c.X, c.Y), c.Expected) << c.X << ", " << c.Y;
}

}  // namespace
}  // namespace Engine
