#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random.h"
#include "engine/render/PackedBitmap.h"

namespace Engine {
namespace {

// A round badge on a clear ground, as the stand-in art paints, with a noisy rim so that no two rows are alike.
Bitmap Badge(int side, Random& random) {
    Bitmap bitmap(side, side);
    const float centre = side / 2.0f;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
            if (distance < centre * 0.7f)
                bitmap.At(x, y) = {220, 60, 30, 255};
            else if (distance < centre * 0.8f)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(random.Range(0, 256)), 200, 40,
                                   static_cast<std::uint8_t>(random.Range(1, 256))};
        }
    return bitmap;
}

TEST(PackedBitmapTest, UnpacksToTheSamePixelsInAFractionOfTheirSize) {
    Random random(7);
    const struct { int Width, Height; } sizes[] = {{1, 1}, {3, 200}, {257, 129}};
    for (const auto& size : sizes) {
        Bitmap bitmap(size.Width, size.Height);
        for (Pixel& pixel : bitmap.Pixels())
            pixel = {static_cast<std::uint8_t>(random.Range(0, 256)), static_cast<std::uint8_t>(random.Range(0, 256)),
                     static_cast<std::uint8_t>(random.Range(0, 256)), static_cast<std::uint8_t>(random.Range(0, 256))};
        const Bitmap unpacked = PackedBitmap(bitmap).Unpacked();
        ASSERT_EQ(unpacked.Width(), size.Width);
        ASSERT_EQ(unpacked.Height(), size.Height);
        EXPECT_TRUE(std::ranges::equal(unpacked.Pixels(), bitmap.Pixels())) << size.Width << " by " << size.Height;
    }

    const Bitmap badge = Badge(256, random);
    const PackedBitmap packed(badge);
    EXPECT_TRUE(std::ranges::equal(packed.Unpacked().Pixels(), badge.Pixels()));
    EXPECT_LT(packed.PackedBytes() * 4, 256 * 256 * 4) << "a quarter of its pixels' bytes at most";

    const PackedBitmap nothing{Bitmap()};
    EXPECT_TRUE(nothing.IsEmpty());
    EXPECT_TRUE(nothing.Unpacked().IsEmpty());
}

// Unpacked onto a larger bitmap, as onto an atlas page, it fills its own rectangle and nothing beside it.
TEST(PackedBitmapTest, UnpacksOntoALargerBitmapRowByRowAndTouchesNothingElse) {
    Random random(11);
    const Bitmap badge = Badge(40, random);
    const Pixel untouched{1, 2, 3, 4};
    // Anywhere inside, against the top left and against the bottom right.
    for (const auto& [x, y] : {std::pair{7, 5}, std::pair{0, 0}, std::pair{60, 50}}) {
        Bitmap page(100, 90, untouched);
        PackedBitmap(badge).UnpackOnto(&page.At(x, y), page.Width());
        for (int row = 0; row < page.Height(); ++row)
            for (int column = 0; column < page.Width(); ++column) {
                const bool isInside = column >= x && column < x + 40 && row >= y && row < y + 40;
                ASSERT_EQ(page.At(column, row), isInside ? badge.At(column - x, row - y) : untouched)
                    << "at " << x << ", " << y << ": pixel " << column << ", " << row;
            }
    }
}

}  // namespace
}  // namespace Engine
