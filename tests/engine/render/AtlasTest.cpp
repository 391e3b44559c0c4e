// The atlas pages that pictures are drawn from: which ones go, what is painted again, and what a page keeps.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

// What a region holds on its page.
Bitmap PixelsOf(const TextureRegion& region) {
    Bitmap copy(region.Width, region.Height);
    for (int y = 0; y < region.Height; ++y)
        for (int x = 0; x < region.Width; ++x)
            copy.At(x, y) = region.Source->Pixels().At(region.X + x, region.Y + y);
    return copy;
}

// Pages of 64 pixels, so that each 40-pixel square takes one of its own.
TEST(AtlasTest, DropsOnlyPagesThatNoRecentDrawingUsedAndTheirSpritesAreMadeAgain) {
    Atlas atlas(64);
    int paints = 0;
    const auto square = [&](Pixel colour) {
        return Sprite("Square", atlas, SpriteLayout{}, [&paints, colour] {
            ++paints;
            return Bitmap(40, 40, colour);
        });
    };
    const Sprite old = square({255, 0, 0, 255}), kept = square({0, 255, 0, 255}), fresh = square({0, 0, 255, 255});
    // About as many pixels as the squares have, so that no smaller copy of them is made.
    const Rect middle{-600, -600, 1200, 1200};
    DrawList list;
    const auto draw = [&](const Sprite& sprite) {
        list.Reset({64, 64});
        list.AddSprite(sprite, middle);
    };
    draw(old);
    const RegionLease oldLease(old.Region());
    for (std::uint64_t i = 0; i <= Atlas::KeepDrawings; ++i)
        draw(kept);
    const RegionLease keptLease(kept.Region());
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(oldLease.IsLive()) << "nothing is dropped until a new page is wanted";

    draw(fresh);
    EXPECT_FALSE(oldLease.IsLive());
    EXPECT_TRUE(keptLease.IsLive());
    EXPECT_EQ(atlas.PageCount(), 2);

    // The dropped one comes back whole from the painting it keeps, drawn in the same drawing as the others, which stay.
    const RegionLease freshLease(fresh.Region());
    draw(old);
    list.AddSprite(kept, middle);
    list.AddSprite(fresh, middle);
    EXPECT_EQ(paints, 3);
    EXPECT_TRUE(freshLease.IsLive());
    const TextureRegion& again = old.Region();
    EXPECT_EQ(again.Source->Pixels().At(again.X + 20, again.Y + 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Rasterize(list).At(32, 32), (Pixel{0, 0, 255, 255}));
}

// What a window does now and then: a page left undrawn goes though no atlas wants a new one, in every atlas.
TEST(AtlasTest, DroppingUnusedPagesEverywhereLetsGoOnlyWhatNoRecentDrawingUsed) {
    Atlas first(64), second(64);
    int paints = 0;
    const auto square = [&](Atlas& atlas) {
        return Sprite("Square", atlas, SpriteLayout{}, [&paints] {
            ++paints;
            return Bitmap(40, 40, Pixel{255, 255, 255, 255});
        });
    };
    const Sprite left = square(first), drawn = square(first), right = square(second);
    const Rect middle{-600, -600, 1200, 1200};
    DrawList list;
    list.Reset({64, 64});
    list.AddSprite(left, middle);
    list.AddSprite(right, middle);
    const RegionLease leftLease(left.Region()), rightLease(right.Region());
    for (std::uint64_t i = 0; i < Atlas::KeepDrawings; ++i) {
        list.Reset({64, 64});
        list.AddSprite(drawn, middle);
    }
    const RegionLease drawnLease(drawn.Region());
    Atlas::DropUnusedPagesEverywhere();
    EXPECT_TRUE(leftLease.IsLive()) << "drawn within the last drawings";

    list.Reset({64, 64});
    list.AddSprite(drawn, middle);
    Atlas::DropUnusedPagesEverywhere();
    EXPECT_FALSE(leftLease.IsLive());
    EXPECT_FALSE(rightLease.IsLive());
    EXPECT_TRUE(drawnLease.IsLive());
    EXPECT_EQ(first.PageCount(), 1);
    EXPECT_EQ(second.PageCount(), 0);

    list.AddSprite(right, middle);
    EXPECT_EQ(paints, 3) << "made again where it is next drawn, from the painting it keeps";
    EXPECT_EQ(second.PageCount(), 1);
}

// A picture drawn at a fraction of its size goes into the atlas only at that size: two 40-pixel squares would not
// share a page of 64.
TEST(AtlasTest, APictureDrawnSmallTakesOnlyItsSmallerCopy) {
    Atlas atlas(64);
    int paints = 0;
    const Sprite square("Square", atlas, SpriteLayout{}, [&paints] {
        ++paints;
        return Bitmap(40, 40, Pixel{255, 0, 0, 255});
    });
    DrawList list;
    list.Reset({64, 64});
    // Some 13 pixels across, three texels to a pixel.
    list.AddSprite(square, {-200, -200, 400, 400});
    EXPECT_EQ(paints, 1) << "measuring it paints it once";
    ASSERT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(square.Region(1).Width, 20);
    EXPECT_EQ(Rasterize(list).At(32, 32), (Pixel{255, 0, 0, 255}));

    list.Reset({64, 64});
    list.AddSprite(square, {-600, -600, 1200, 1200});
    EXPECT_EQ(atlas.PageCount(), 2) << "drawn at its own size, it needs a page of its own";
    EXPECT_EQ(square.Region().Width, 40);
}

// What a window does now and then: a full page of which the last drawings used less than a quarter goes, and what they
// used is made again on the open page. Twenty 10-pixel squares fill a page of 64; the twenty-first opens the next.
TEST(AtlasTest, APageThatRecentDrawingsUsedLittleIsDroppedAndItsPicturesMadeAgainTogether) {
    const struct {
        int Drawn;
        bool IsKept;
    } cases[] = {{20, true}, {11, true}, {2, false}};
    for (const auto& c : cases) {
        Atlas atlas(64);
        int paints = 0;
        std::deque<Sprite> squares;
        for (int i = 0; i < 21; ++i)
            squares.emplace_back("Square", atlas, SpriteLayout{}, [&paints] {
                ++paints;
                return Bitmap(10, 10, Pixel{0, 255, 0, 255});
            });
        DrawList list;
        // The last one, on the open page, is drawn every time.
        const auto draw = [&](int count) {
            list.Reset({64, 64});
            for (int i = 0; i < count; ++i)
                list.AddSprite(squares[i], {-150, -150, 300, 300});
            list.AddSprite(squares[20], {-150, -150, 300, 300});
        };
        draw(20);
        ASSERT_EQ(atlas.PageCount(), 2);
        const RegionLease full(squares[0].Region());
        // Two whole stretches, so that neither the last nor this one saw more.
        for (std::uint64_t i = 0; i <= 2 * Texture::StretchDrawings; ++i)
            draw(c.Drawn);
        Atlas::DropUnusedPagesEverywhere();
        // As a window does, which keeps the pages of a frame until the next begins.
        list.Reset({64, 64});
        EXPECT_EQ(full.IsLive(), c.IsKept) << c.Drawn << " drawn";
        EXPECT_EQ(atlas.PageCount(), c.IsKept ? 2 : 1) << c.Drawn << " drawn";

        draw(c.Drawn);
        EXPECT_EQ(paints, 21) << "made again from the paintings they keep";
        EXPECT_EQ(squares[0].Region().Source == squares[20].Region().Source, !c.IsKept) << c.Drawn << " drawn";
    }
}

// A picture drawn halved goes into the atlas only halved, yet its white flash and its full size need not paint it
// again.
TEST(SpriteTest, APictureIsPaintedOnceForItsSmallerCopyItsFlashAndItsFullSize) {
    Atlas atlas(64);
    int paints = 0;
    const Sprite round("Round", atlas, SpriteLayout{}, [&paints] {
        ++paints;
        Bitmap bitmap(40, 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if ((x - 20) * (x - 20) + (y - 20) * (y - 20) < 300)
                    bitmap.At(x, y) = {200, 40, 10, 180};
        return bitmap;
    });
    DrawList list;
    list.Reset({64, 64});
    list.AddSprite(round, {-200, -200, 400, 400}, {.FlatAmount = 0.5f});
    ASSERT_EQ(round.Region(1).Width, 20);
    const TextureRegion& flash = round.SilhouetteRegion();
    EXPECT_EQ(flash.Width, 40);
    EXPECT_EQ(flash.Source->Pixels().At(flash.X + 20, flash.Y + 20), (Pixel{255, 255, 255, 180}));
    EXPECT_EQ(flash.Source->Pixels().At(flash.X + 1, flash.Y + 1).A, 0);
    const TextureRegion& full = round.Region();
    EXPECT_EQ(full.Source->Pixels().At(full.X + 20, full.Y + 20), (Pixel{200, 40, 10, 180}));
    EXPECT_EQ(paints, 1);
}

// The kept paintings hold at most their budget: past it the least lately used is let go, and painted again where it
// is next wanted. Five of these fit the budget and six do not.
TEST(SpriteTest, PastTheBudgetTheLeastLatelyUsedPaintingIsLetGoAndPaintedAgain) {
    const int side = static_cast<int>(std::sqrt(Sprite::KeptPaintingBytes / 4 / 5.5));
    ASSERT_LE(5 * 4 * std::int64_t{side} * side, Sprite::KeptPaintingBytes);
    Atlas atlas(64);
    std::array<int, 6> paints{};
    std::deque<Sprite> sprites;
    for (int& count : paints)
        sprites.emplace_back("Large", atlas, SpriteLayout{}, [&count, side] {
            ++count;
            return Bitmap(side, side, Pixel{0, 0, 255, 255});
        });
    for (int i = 0; i < 5; ++i)
        sprites[i].PaintedSize();
    // A smaller copy made from the first uses its painting again, which makes it the most lately used.
    EXPECT_EQ(sprites[0].Region(3).Width, (side + 7) / 8);
    sprites[5].PaintedSize();
    EXPECT_EQ(paints, (std::array{1, 1, 1, 1, 1, 1}));

    sprites[0].Region();
    sprites[2].Region();
    EXPECT_EQ(paints, (std::array{1, 1, 1, 1, 1, 1})) << "the first was used lately and the third is kept";
    sprites[1].Region();
    EXPECT_EQ(paints[1], 2) << "the second was the least lately used";
    EXPECT_EQ(sprites[1].Region().Width, side);
}

// What a window does with a sealed page once its copy is on the card, and after the card lost its copies.
TEST(AtlasTest, SmallerCopiesOfAPictureWhosePixelsWereLetGoAreTheSameAndALostCopyIsPaintedAgain) {
    const auto paint = [] {
        Bitmap bitmap(37, 23);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if ((x - 18) * (x - 18) + (y - 11) * (y - 11) < 100)
                    bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), 90, 200};
        return bitmap;
    };
    Atlas kept(128), released(128);
    const Sprite whole("Round", kept, {}, paint), letGo("Round", released, {}, paint);
    const TextureRegion full = letGo.Region();
    // A second picture opens a new page, which seals the first.
    Sprite("Filler", released, {}, [] { return Bitmap(100, 100); }).Region();
    ASSERT_TRUE(full.Source->IsSealed());
    full.Source->ReleasePixels();
    EXPECT_TRUE(full.Source->HasPixels()) << "rows not yet copied keep them";
    full.Source->TakeChangedRows();
    full.Source->ReleasePixels();
    ASSERT_FALSE(full.Source->HasPixels());

    for (int reduction = 1; reduction <= Sprite::MaxReduction; ++reduction) {
        const Bitmap expected = PixelsOf(whole.Region(reduction)), made = PixelsOf(letGo.Region(reduction));
        EXPECT_TRUE(std::ranges::equal(made.Pixels(), expected.Pixels())) << "reduction " << reduction;
    }
    EXPECT_TRUE(
        std::ranges::equal(PixelsOf(letGo.SilhouetteRegion()).Pixels(), PixelsOf(whole.SilhouetteRegion()).Pixels()));

    const RegionLease lost(full), open(letGo.Region(1));
    Atlas::DropPagesWithoutPixels();
    EXPECT_FALSE(lost.IsLive());
    EXPECT_TRUE(open.IsLive()) << "a page that still has its pixels stays";
    EXPECT_TRUE(std::ranges::equal(PixelsOf(letGo.Region()).Pixels(), PixelsOf(whole.Region()).Pixels()));
}

// A lobby page that stood aside while another was looked at comes back in one frame with all its pictures, whose
// pages went meanwhile: each comes back from what it kept, as it was, without a painting bled or halved again.
TEST(SpriteTest, PicturesWhosePagesWentComeBackAsTheyWereWithoutHalvingAgain) {
    const auto paint = [](int* paints) {
        return [paints] {
            ++*paints;
            Bitmap bitmap(45, 38);
            for (int y = 0; y < bitmap.Height(); ++y)
                for (int x = 0; x < bitmap.Width(); ++x)
                    if ((x - 22) * (x - 22) + (y - 19) * (y - 19) < 300)
                        bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 6), 70,
                                           static_cast<std::uint8_t>(100 + x)};
            return bitmap;
        };
    };
    // Some 40, 15, 8 and 4 pixels across, drawn from its full size and from a half, a quarter and an eighth of it.
    const std::array<Rect, 4> sizes{
        {{-600, -600, 1200, 1200}, {-225, -225, 450, 450}, {-120, -120, 240, 240}, {-60, -60, 120, 120}}};
    int paints = 0, otherPaints = 0;
    // The other screen's pictures on pages of their own.
    Atlas atlas(64), otherAtlas(64);
    const Sprite round("Round", atlas, SpriteLayout{}, paint(&paints)),
        other("Other", otherAtlas, SpriteLayout{}, paint(&otherPaints));
    DrawList list;
    const auto draw = [&](const Sprite& sprite) {
        list.Reset({64, 64});
        for (const Rect& size : sizes)
            list.AddSprite(sprite, size);
    };
    const std::size_t halvedFirst = Sprite::HalvedCopyCount();
    draw(round);
    ASSERT_EQ(Sprite::HalvedCopyCount(), halvedFirst + 3) << "each smaller copy made once, from the one before";
    std::array<Bitmap, Sprite::MaxReduction + 1> first;
    std::array<RegionLease, Sprite::MaxReduction + 1> leases;
    for (int reduction = 0; reduction <= Sprite::MaxReduction; ++reduction) {
        first[reduction] = PixelsOf(round.Region(reduction));
        leases[reduction] = RegionLease(round.Region(reduction));
    }
    for (std::uint64_t i = 0; i <= Atlas::KeepDrawings; ++i)
        draw(other);
    Atlas::DropUnusedPagesEverywhere();
    ASSERT_TRUE(std::ranges::none_of(leases, &RegionLease::IsLive));

    const std::size_t halved = Sprite::HalvedCopyCount();
    draw(round);
    EXPECT_EQ(Sprite::HalvedCopyCount(), halved);
    EXPECT_EQ(paints, 1);
    for (int reduction = 0; reduction <= Sprite::MaxReduction; ++reduction)
        EXPECT_TRUE(std::ranges::equal(PixelsOf(round.Region(reduction)).Pixels(), first[reduction].Pixels()))
            << "reduction " << reduction;
    // One first drawn at an eighth of its size is halved three times, once for each step.
    int newPaints = 0;
    const Sprite fresh("Fresh", atlas, SpriteLayout{}, paint(&newPaints));
    list.Reset({64, 64});
    list.AddSprite(fresh, sizes[3]);
    EXPECT_EQ(Sprite::HalvedCopyCount(), halved + 3);
    EXPECT_TRUE(std::ranges::equal(PixelsOf(fresh.Region(3)).Pixels(), first[3].Pixels()));
}

// A picture written to a page repeats its edge pixels one pixel outwards, also where the page cuts it, and leaves
// everything else of the page as it was.
TEST(AtlasTest, AWrittenPictureRepeatsItsEdgeOnePixelOutwardsAndTouchesNothingElse) {
    Bitmap picture(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(50 * x + 10), static_cast<std::uint8_t>(70 * y + 20), 9, 255};
    const Pixel untouched{1, 2, 3, 4};
    // Inside, against each corner, hanging over the left and top and over the right and bottom.
    for (const auto& [x, y] :
         {std::pair{5, 4}, std::pair{1, 1}, std::pair{7, 8}, std::pair{-2, -1}, std::pair{9, 10}}) {
        Texture page(Bitmap(12, 12, untouched));
        page.Write(x, y, picture);
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 12; ++column) {
                const bool isNear = column >= x - 1 && column <= x + 4 && row >= y - 1 && row <= y + 3;
                const Pixel expected =
                    isNear ? picture.At(std::clamp(column - x, 0, 3), std::clamp(row - y, 0, 2)) : untouched;
                ASSERT_EQ(page.Pixels().At(column, row), expected)
                    << "written at " << x << ", " << y << ": pixel " << column << ", " << row;
            }
    }
}

// A picture kept packed and unpacked straight onto a page leaves the page as writing it unpacked does, with its edge
// repeated, where the page has its pixels and where a patch stands in for them.
TEST(AtlasTest, APackedPictureIsWrittenAsItsUnpackedPixelsWouldBe) {
    Bitmap picture(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(40 * x + 3), static_cast<std::uint8_t>(60 * y + 5), 11,
                                static_cast<std::uint8_t>(30 * x + 40 * y)};
    const PackedBitmap packed(picture);
    const Pixel untouched{1, 2, 3, 4};
    // Inside, against the top left and against the bottom right, where the page cuts the repeated edge.
    for (const auto& [x, y] : {std::pair{4, 3}, std::pair{0, 0}, std::pair{7, 8}}) {
        Texture unpacked(Bitmap(12, 12, untouched)), written(Bitmap(12, 12, untouched));
        unpacked.Write(x, y, picture);
        written.Write(x, y, packed);
        EXPECT_TRUE(std::ranges::equal(written.Pixels().Pixels(), unpacked.Pixels().Pixels())) << x << ", " << y;
        EXPECT_EQ(written.TakeChangedRows().Begin, unpacked.TakeChangedRows().Begin);

        Texture releasedUnpacked(Bitmap(12, 12)), releasedWritten(Bitmap(12, 12));
        releasedUnpacked.ReleasePixels();
        releasedWritten.ReleasePixels();
        releasedUnpacked.Write(x, y, picture);
        releasedWritten.Write(x, y, packed);
        const std::vector<Texture::Patch> expected = releasedUnpacked.TakePatches(),
                                          patches = releasedWritten.TakePatches();
        ASSERT_EQ(patches.size(), 1u);
        EXPECT_EQ((std::array{patches[0].X, patches[0].Y}), (std::array{expected[0].X, expected[0].Y}));
        EXPECT_TRUE(std::ranges::equal(patches[0].Pixels.Pixels(), expected[0].Pixels.Pixels())) << x << ", " << y;
        EXPECT_EQ(releasedWritten.WriteCount(), releasedUnpacked.WriteCount());
    }
    Texture small(Bitmap(8, 8));
    EXPECT_THROW(small.Write(4, 4, packed), LogicErrorException) << "a packed picture is not cut by its page";
}

// A new page is made on the memory of a dropped one, cleared as fresh memory is, but not on that of a page that a
// kept frame still holds, which stays as it was.
TEST(AtlasTest, ANewPageTakesTheMemoryOfADroppedOneClearedUnlessSomethingStillHoldsIt) {
    // Pages of 48 pixels, a size of no other atlas, each taking one picture.
    Atlas atlas(48);
    const Pixel colour{200, 100, 50, 255};
    const auto addDrawnLongAgo = [&](int width) {
        const TextureRegion region = atlas.Add(Bitmap(width, 40, colour));
        region.Source->MarkDrawn();
        for (std::uint64_t i = 0; i <= Atlas::KeepDrawings; ++i)
            Texture::StartDrawing();
        return region;
    };
    const TextureRegion first = addDrawnLongAgo(40);
    const Pixel* const firstMemory = first.Source->Pixels().Pixels().data();
    const RegionLease firstLease(first);

    const TextureRegion second = addDrawnLongAgo(20);
    ASSERT_FALSE(firstLease.IsLive());
    EXPECT_EQ(second.Source->Pixels().Pixels().data(), firstMemory);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const bool isWritten = x <= 21 && y <= 41;
            ASSERT_EQ(second.Source->Pixels().At(x, y), isWritten ? colour : Pixel{}) << x << ", " << y;
        }

    const std::shared_ptr<const Texture> held = second.Source->shared_from_this();
    const TextureRegion third = addDrawnLongAgo(40);
    ASSERT_TRUE(held->HasPixels());
    EXPECT_EQ(held->Pixels().At(10, 10), colour);
    EXPECT_EQ(held->Pixels().At(30, 10), Pixel{});
    const Pixel* const thirdMemory = third.Source->Pixels().Pixels().data();
    EXPECT_EQ(addDrawnLongAgo(40).Source->Pixels().Pixels().data(), thirdMemory);

    // A picture of a page's size has a texture of its own, which holds it whole; its memory makes no new page.
    Atlas exact(40);
    const TextureRegion own = exact.Add(Bitmap(40, 40, colour));
    own.Source->MarkDrawn();
    for (std::uint64_t i = 0; i <= Atlas::KeepDrawings; ++i)
        Texture::StartDrawing();
    Atlas::DropUnusedPagesEverywhere();
    const TextureRegion small = exact.Add(Bitmap(4, 4, colour));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(small.Source->Pixels().At(x, y), x <= 5 && y <= 5 ? colour : Pixel{}) << x << ", " << y;
}

// A window lets an open page's pixels go once it holds them; what is written to it afterwards is kept only as large
// as it was written, with the same repeated edge, until the window takes it.
TEST(AtlasTest, WhatIsWrittenToAPageWhosePixelsWentIsKeptAsAPatchOfItsOwnSize) {
    Bitmap picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(40 * x + 1), static_cast<std::uint8_t>(90 * y + 2), 7, 255};
    Texture kept(Bitmap(16, 16)), released(Bitmap(16, 16));
    released.ReleasePixels();
    ASSERT_FALSE(released.HasPixels()) << "not sealed, but nothing waits to be copied";

    // One patch inside the page and one cut by its corner.
    for (const auto& [x, y] : {std::pair{5, 6}, std::pair{0, 14}}) {
        kept.Write(x, y, picture);
        released.Write(x, y, picture);
    }
    const Texture::RowRange rows = released.TakeChangedRows();
    EXPECT_EQ(rows.Begin, rows.End) << "no rows of a page without pixels";
    const std::vector<Texture::Patch> patches = released.TakePatches();
    ASSERT_EQ(patches.size(), 2u);
    const std::array<std::array<int, 4>, 2> expected{{{4, 5, 5, 4}, {0, 13, 4, 3}}};
    for (std::size_t index = 0; index < patches.size(); ++index) {
        const Texture::Patch& patch = patches[index];
        EXPECT_EQ((std::array{patch.X, patch.Y, patch.Pixels.Width(), patch.Pixels.Height()}), expected[index]);
        for (int y = 0; y < patch.Pixels.Height(); ++y)
            for (int x = 0; x < patch.Pixels.Width(); ++x)
                EXPECT_EQ(patch.Pixels.At(x, y), kept.Pixels().At(patch.X + x, patch.Y + y)) << x << ", " << y;
    }
    EXPECT_TRUE(released.TakePatches().empty());
    EXPECT_EQ(released.WriteCount(), kept.WriteCount());

    released.Write(1, 1, picture);
    released.ReleasePixels();
    EXPECT_FALSE(released.HasPixels());
    EXPECT_EQ(released.TakePatches().size(), 1u) << "a patch not yet taken stays";
}

// A new picture goes into room of the page that nothing drew from, so a kept frame drawn from the page's other
// pictures, large and small, is not painted again for it and stays the whole painting; a write over pixels that the
// frame drew is painted again.
TEST(AtlasTest, ANewPictureOnAPageLeavesAKeptFrameDrawnFromItsOthersAsItWas) {
    Atlas atlas(64);
    const auto picture = [](std::uint8_t shade) {
        Bitmap bitmap(12, 12);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(20 * x), shade, static_cast<std::uint8_t>(20 * y), 255};
        return bitmap;
    };
    const TextureRegion drawn = atlas.Add(picture(40));
    const auto frame = [&] {
        DrawList list({108, 192});
        // Drawn at three, one and a half and half its size, each at a fraction of a pixel.
        list.AddQuad(drawn, {-503, -607, 360, 360}, Color::White);
        list.AddQuad(drawn, {-97, -3, 181, 181}, Color::White);
        list.AddQuad(drawn, {203, 401, 61, 61}, Color{1, 0.5f, 0.5f, 0.8f});
        return list;
    };
    ParallelRasterizer painters(1);
    painters.Draw(frame());

    const TextureRegion beside = atlas.Add(picture(250));
    ASSERT_EQ(beside.Source, drawn.Source) << "on the same page, as the next picture of the shelf";
    const DrawList unchanged = frame();
    EXPECT_TRUE(std::ranges::equal(painters.Draw(unchanged).Pixels(), Rasterize(unchanged).Pixels()));
    EXPECT_EQ(painters.LastPaint().RepaintedPixels, 0);

    const_cast<Texture*>(drawn.Source)->Write(drawn.X + 3, drawn.Y + 3, picture(250));
    const DrawList overwritten = frame();
    EXPECT_TRUE(std::ranges::equal(painters.Draw(overwritten).Pixels(), Rasterize(overwritten).Pixels()));
    EXPECT_GT(painters.LastPaint().RepaintedPixels, 0);
}

}  // namespace
}  // namespace Engine
