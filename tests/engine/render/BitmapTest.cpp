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

// Halving, as a sprite shown smaller is made: each target pixel weighs the source pixels under a tent of 1.6 source
// pixels either side of its centre by their alpha (to halve six, target 0 reads pixel 0 at 12/24, 1 at 11/24 and 2 at
// 1/24), and a pixel that only clear ones reach stays plain clear.
TEST(BitmapTest, HalvingWeighsTheVisiblePixelsUnderATentByTheirAlpha) {
    constexpr Pixel Orange{240, 120, 48, 255}, Blue{0, 0, 200, 255}, Green{10, 250, 10, 255}, Clear{};
    Bitmap bitmap(6, 4, Pixel{90, 90, 90, 0});
    bitmap.At(0, 0) = Orange;
    bitmap.At(2, 1) = Blue;
    bitmap.At(5, 3) = Green;
    const Bitmap halved = bitmap.Resized(3, 2);
    const struct {
        int X, Y;
        Pixel Expected;
    } cases[] = {
        // Orange at a quarter of 255, Blue at 11/24 by 1/24 of it.
        {0, 0, {223, 111, 59, 69}},
        // Blue at 11/24 by 11/24: its own colour.
        {1, 0, {0, 0, 200, 54}},
        // Blue at 1/24 by 1/24, its colour at an alpha that rounds to nothing, and at 1/24 by 11/24.
        {0, 1, {0, 0, 200, 0}},
        {1, 1, {0, 0, 200, 5}},
        // Green on the last column and row reaches only the last target pixel, at a quarter.
        {2, 1, {10, 250, 10, 64}},
        {2, 0, Clear},
    };
    for (const auto& c : cases)
        EXPECT_EQ(halved.At(c.X, c.Y), c.Expected) << c.X << ", " << c.Y;
    EXPECT_EQ(Bitmap(5, 7, Pixel{1, 2, 3, 0}).Resized(3, 4).At(1, 2), Clear);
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
