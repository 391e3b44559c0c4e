// Where a page's texels show and where they are one opaque colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "engine/render/TexelCover.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Base::Random;

constexpr int Block = TexelCover::Block;

// A picture of one of the kinds a page holds: all clear, one opaque colour, or texels of a few colours (two of them
// opaque, one faint, one clear), so that blocks of each kind come and go.
Bitmap RandomPicture(Random& random, int width, int height) {
    constexpr Pixel Palette[] = {{200, 40, 40, 255}, {40, 200, 40, 255}, {10, 10, 200, 90}, {}};
    switch (random.Range(0, 4)) {
        case 0: return Bitmap(width, height);
        case 1: return Bitmap(width, height, Palette[random.Range(0, 2)]);
        default: {
            Bitmap picture(width, height, Palette[random.Range(0, 4)]);
            // Mostly runs of one colour, so that some blocks inside the picture come out of one colour.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (random.Range(0, 6) == 0)
                        picture.At(x, y) = Palette[random.Range(0, 4)];
            return picture;
        }
    }
}

// What the cover must say of the texels from (left, top) to (right, bottom), both included, worked out from them:
// at the grain of whole blocks, as far as the texture reaches.
struct Expected {
    bool Any = false;
    std::optional<Pixel> OneColour;
};

Expected ExpectedIn(const Bitmap& pixels, int left, int top, int right, int bottom) {
    const int firstX = left / Block * Block, endX = std::min(pixels.Width(), (right / Block + 1) * Block);
    const int firstY = top / Block * Block, endY = std::min(pixels.Height(), (bottom / Block + 1) * Block);
    Expected expected;
    bool isOneColour = pixels.At(firstX, firstY).A == 255;
    for (int y = firstY; y < endY; ++y)
        for (int x = firstX; x < endX; ++x) {
            expected.Any = expected.Any || pixels.At(x, y).A != 0;
            isOneColour = isOneColour && pixels.At(x, y) == pixels.At(firstX, firstY);
        }
    if (isOneColour)
        expected.OneColour = pixels.At(firstX, firstY);
    return expected;
}

TEST(TexelCoverTest, AnswersWhatTheTexelsOfEachBlockHold) {
    // Sides that blocks do not divide, so that the last column and row of blocks hold fewer texels.
    Random random(7);
    for (const auto& [width, height] : {std::pair{64, 64}, std::pair{61, 38}}) {
        const auto page = std::make_shared<Texture>(Bitmap(width, height));
        for (int i = 0; i < 12; ++i)
            page->Write(random.Range(-4, width), random.Range(-4, height),
                        RandomPicture(random, random.Range(1, 30), random.Range(1, 30)));
        TexelCovers covers;
        const TexelCover* cover = covers.Of(page.get(), page->AnyWriteCount());
        ASSERT_NE(cover, nullptr);
        for (int i = 0; i < 2000; ++i) {
            const int left = random.Range(0, width), top = random.Range(0, height);
            const int right = random.Range(left, std::min(width, left + 12)),
                      bottom = random.Range(top, std::min(height, top + 12));
            const Expected expected = ExpectedIn(page->Pixels(), left, top, right, bottom);
            ASSERT_EQ(cover->AnyIn(left, top, right, bottom), expected.Any)
                << width << "x" << height << " at " << left << "," << top << " to " << right << "," << bottom;
            ASSERT_EQ(cover->OneColourIn(left, top, right, bottom), expected.OneColour)
                << width << "x" << height << " at " << left << "," << top << " to " << right << "," << bottom;
        }
    }
}

}  // namespace
}  // namespace Engine
