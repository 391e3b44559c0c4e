#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// A new bitmap is clear, or all of its fill, however much was written to the memory that bitmaps before it gave
// back: small ones, taken from the heap's holes, and ones the size of an atlas page, mapped on their own.
TEST(BitmapTest, ANewBitmapIsClearOrItsFillWhateverTheMemoryBeforeItHeld) {
    constexpr Pixel Dirty{1, 2, 3, 4}, Fill{10, 20, 30, 255};
    const auto isAll = [](const Bitmap& bitmap, Pixel pixel) {
        return std::ranges::all_of(bitmap.Pixels(), [&](const Pixel& each) { return each == pixel; });
    };
    for (const auto& [width, height] : {std::pair{37, 41}, std::pair{3, 2}, std::pair{1024, 1024}}) {
        for (int round = 0; round < 4; ++round) {
            std::vector<Bitmap> dirty;
            for (int each = 0; each < 8; ++each) {
                dirty.emplace_back(width, height, Dirty);
                dirty.back().At(width - 1, height - 1) = Fill;
            }
            dirty.clear();
            const Bitmap clear(width, height), filled(width, height, Fill);
            ASSERT_TRUE(isAll(clear, Pixel{})) << width << " by " << height << ", round " << round;
            ASSERT_TRUE(isAll(filled, Fill)) << width << " by " << height << ", round " << round;
            const Bitmap copy = filled;
            EXPECT_TRUE(isAll(copy, Fill));
        }
    }
}

}  // namespace
}  // namespace Engine
