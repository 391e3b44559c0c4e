// Where a page's texels show and where they are one opaque colour, kept for the page as pictures are put on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Random.h"
#include "engine/render/PackedBitmap.h"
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

void ExpectSameCover(const TexelCover& kept, const TexelCover& fresh, int step) {
    ASSERT_EQ(kept.Columns, fresh.Columns);
    ASSERT_EQ(kept.Rows, fresh.Rows);
    EXPECT_EQ(kept.Shows, fresh.Shows) << "after step " << step;
    EXPECT_EQ(kept.Sums, fresh.Sums) << "after step " << step;
    EXPECT_EQ(kept.Uniform, fresh.Uniform) << "after step " << step;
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

// Three covers of one page after each few writes: one kept and brought up to date, one first made then from the writes
// alone, as the page started clear, and one made whole from a copy of its texels.
TEST(TexelCoverTest, KeptAndClearStartedCoversOverWritesAreTheOneMadeWhole) {
    Random random(11);
    for (const auto& [width, height] : {std::pair{512, 512}, std::pair{61, 38}}) {
        const auto page = std::make_shared<Texture>(Bitmap(width, height), Texture::Start::Clear);
        TexelCovers kept;
        ASSERT_NE(kept.Of(page.get(), page->AnyWriteCount()), nullptr);
        for (int step = 0; step < 120; ++step) {
            // Mostly a few writes between two looks, now and then more than the page keeps the areas of.
            const int writes = step % 40 == 39 ? static_cast<int>(Texture::KeptWrittenAreas) + 5 : random.Range(1, 4);
            for (int i = 0; i < writes; ++i) {
                const int pictureWidth = random.Range(1, std::min(width, 90)),
                          pictureHeight = random.Range(1, std::min(height, 90));
                const Bitmap picture = RandomPicture(random, pictureWidth, pictureHeight);
                const auto room = random.Range(0, 2) == 0 ? Texture::Room::Fresh : Texture::Room::MayBeDrawn;
                if (random.Range(0, 4) == 0)
                    page->Write(random.Range(0, width - pictureWidth + 1), random.Range(0, height - pictureHeight + 1),
                                PackedBitmap(picture), room);
                else
                    // Up to and past the page's edges.
                    page->Write(random.Range(-pictureWidth, width), random.Range(-pictureHeight, height), picture,
                                room);
            }
            TexelCovers clearStarted, whole;
            const auto copy = std::make_shared<Texture>(page->Pixels());
            const TexelCover* keptCover = kept.Of(page.get(), page->AnyWriteCount());
            const TexelCover* clearStartedCover = clearStarted.Of(page.get(), page->AnyWriteCount());
            const TexelCover* wholeCover = whole.Of(copy.get(), copy->AnyWriteCount());
            ASSERT_NE(keptCover, nullptr);
            ASSERT_NE(clearStartedCover, nullptr);
            ASSERT_NE(wholeCover, nullptr);
            ExpectSameCover(*keptCover, *wholeCover, step);
            ExpectSameCover(*clearStartedCover, *wholeCover, step);
            if (HasFailure())
                return;
        }
    }
}

TEST(TexelCoverTest, APageTellsWhereItsLastWritesWentWithTheirGutters) {
    Texture page(Bitmap(32, 32));
    page.Write(0, 4, Bitmap(3, 2, {1, 2, 3, 255}));
    page.Write(30, 30, Bitmap(5, 5, {1, 2, 3, 255}), Texture::Room::Fresh);
    const auto both = page.WrittenSince(0);
    ASSERT_TRUE(both);
    ASSERT_EQ(both->size(), 2u);
    EXPECT_EQ((*both)[0].Left, 0);
    EXPECT_EQ((*both)[0].Top, 3);
    EXPECT_EQ((*both)[0].Right, 4);
    EXPECT_EQ((*both)[0].Bottom, 7);
    // Clipped to the page.
    EXPECT_EQ((*both)[1].Left, 29);
    EXPECT_EQ((*both)[1].Bottom, 32);
    EXPECT_EQ(page.WrittenSince(1)->size(), 1u);
    EXPECT_TRUE(page.WrittenSince(2)->empty());
    for (std::size_t i = 0; i < 2 * Texture::KeptWrittenAreas; ++i)
        page.Write(8, 8, Bitmap(1, 1));
    EXPECT_FALSE(page.WrittenSince(0)) << "the first writes are no longer kept";
    const std::uint64_t now = page.AnyWriteCount();
    EXPECT_EQ(page.WrittenSince(now - Texture::KeptWrittenAreas)->size(), Texture::KeptWrittenAreas);
}

}  // namespace
}  // namespace Engine
