#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/Pictures.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

class RenderTest : public WorldTest {
protected:
    RenderTest() {
        Node& eye = Node::Create("Camera");
        _camera = &eye.AddComponent<Camera>();
        _camera->Background = Color::FromHex(0x102030);
    }

    // A square of one colour, a unit wide.
    const Sprite& Square(Pixel colour, int pixels = 16) {
        return _sprites.emplace_back("Square", _atlas, SpriteLayout{}, [=] { return Bitmap(pixels, pixels, colour); });
    }

    SpriteRenderer& Place(const Sprite& sprite, Vec2 position, int order = 0) {
        Node& node = Node::Create("Sprite");
        node.SetPosition(position);
        return node.AddComponent<SpriteRenderer>(&sprite, SortingLayer::Object, order);
    }

    static Pixel At(const Bitmap& picture, Vec2 canvasPoint) {
        const Vec2 pixel = Viewport{picture.Width(), picture.Height()}.ToOutput(canvasPoint);
        return picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }

    Vec2 Canvas(Vec2 world) const { return _camera->WorldToCanvas(world); }

    Atlas _atlas;
    std::deque<Sprite> _sprites;
    Camera* _camera = nullptr;
};

TEST_F(RenderTest, DrawsTheWorldToAPictureInLayerAndOrderWithoutADisplay) {
    const Sprite& red = Square({255, 0, 0, 255});
    const Sprite& blue = Square({0, 0, 255, 255});
    Place(red, {0, 0}, 5).SetSize({2, 2});
    Place(blue, {0.5f, 0}, 1).SetSize({2, 2});  // made later, but a lower order
    SpriteRenderer& floor = Place(blue, {-3, 0}, 99);
    floor.SetSorting(SortingLayer::Floor, 99);
    Place(red, {-3, 0}, 0);

    const Bitmap picture = CaptureWorld({540, 960});
    KeepPicture(picture, "render-order");
    EXPECT_EQ(At(picture, Canvas({0.25f, 0})), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(picture, Canvas({1.3f, 0})), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(picture, Canvas({-3, 0})), (Pixel{255, 0, 0, 255})) << "the floor layer lies under objects";
    EXPECT_EQ(At(picture, Canvas({4, 8})), (Pixel{0x10, 0x20, 0x30, 255}));
}

TEST_F(RenderTest, LetterboxesTheCanvasInAnyWindowShape) {
    const Bitmap wide = CaptureWorld({400, 200});
    EXPECT_EQ(wide.At(10, 100), (Pixel{0, 0, 0, 255})) << "bars at the sides";
    EXPECT_EQ(wide.At(200, 100), (Pixel{0x10, 0x20, 0x30, 255}));
    const Bitmap tall = CaptureWorld({200, 800});
    EXPECT_EQ(tall.At(100, 5), (Pixel{0, 0, 0, 255})) << "bars above and below";
    EXPECT_EQ(tall.At(100, 400), (Pixel{0x10, 0x20, 0x30, 255}));

    const Viewport window{1000, 1000};
    EXPECT_FLOAT_EQ(window.Scale(), 1000 / CanvasHeight);
    EXPECT_TRUE(IsNear(window.ToCanvas(window.ToOutput({300, -700})), {300, -700}));
}

TEST_F(RenderTest, ManySpritesOfManyKindsGoOutInFewBatchesAndOnlyWhatIsInView) {
    std::vector<const Sprite*> kinds;
    for (int kind = 0; kind < 50; ++kind)
        kinds.push_back(&Square({static_cast<std::uint8_t>(kind * 5), 100, 200, 255}, 24 + kind));
    Random random(3);
    for (int i = 0; i < 5000; ++i) {
        SpriteRenderer& sprite =
            Place(*kinds[i % 50], {random.Range(-6.0f, 6.0f), random.Range(-11.0f, 11.0f)}, random.Range(0, 20));
        sprite.SetSize({0.3f, 0.3f});
    }
    DrawList list({540, 960});
    DrawWorld(list);
    EXPECT_LE(list.Batches().size(), 36u);
    const std::size_t inView = list.Vertices().size();

    for (const auto& root : Frame.ActiveScene().Roots())
        if (root->FindComponent<SpriteRenderer>())
            root->Translate({100, 0});
    list.Reset({540, 960});
    DrawWorld(list);
    EXPECT_LT(list.Vertices().size(), inView / 100) << "sprites out of sight cost nothing";
}

TEST_F(RenderTest, FillsSlicesAndOverlaysDarknessWithAHole) {
    const Sprite& white = Square({255, 255, 255, 255});
    SpriteRenderer& bar = Place(white, {0, 0.5f});
    bar.SetSize({4, 1});
    bar.SetFillAmount(0.25f);
    auto& darkness = Node::Create("Dark").AddComponent<DarknessRenderer>();
    darkness.HoleRadius = 3;
    darkness.Softness = 0.2f;
    Place(white, {0, -1.5f}).SetSize({1, 1});
    Place(white, {4, -6}).SetSize({1, 1});

    const Bitmap picture = CaptureWorld({540, 960});
    KeepPicture(picture, "render-fill-dark");
    EXPECT_EQ(At(picture, Canvas({-1.8f, 0.5f})).R, 255) << "the filled quarter";
    EXPECT_LT(At(picture, Canvas({1, 0.5f})).R, 60) << "the rest of the bar";
    EXPECT_EQ(At(picture, Canvas({0, -1.5f})).R, 255) << "inside the hole";
    EXPECT_LT(At(picture, Canvas({4, -6})).R, 60) << "outside it";
}

TEST_F(RenderTest, AnOpacityFadesEverythingBelowItsNodeAndNestedOnesMultiply) {
    const Sprite& white = Square({255, 255, 255, 255});
    SpriteRenderer& plain = Place(white, {-3, 0});
    SpriteRenderer& faded = Place(white, {0, 0});
    SpriteRenderer& fainter = Place(white, {3, 0});
    Node& group = Node::Create("Group");
    group.AddComponent<Opacity>().Value = 0.5f;
    faded.GetNode().SetParent(&group, Keep::World);
    fainter.GetNode().SetParent(&faded.GetNode(), Keep::World);
    fainter.GetNode().AddComponent<Opacity>().Value = 0.5f;
    plain.SetSize({2, 2});
    faded.SetSize({2, 2});
    fainter.SetSize({2, 2});

    const auto red = [&](Vec2 at) { return static_cast<int>(At(CaptureWorld({540, 960}), Canvas(at)).R); };
    EXPECT_EQ(red({-3, 0}), 255);
    EXPECT_NEAR(red({0, 0}), 0x10 + (255 - 0x10) / 2, 2);
    EXPECT_NEAR(red({3, 0}), 0x10 + (255 - 0x10) / 4, 2);
    group.GetComponent<Opacity>().SetEnabled(false);
    EXPECT_EQ(red({0, 0}), 255) << "a disabled one changes nothing";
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
    const auto pixelsOf = [](const TextureRegion& region) {
        Bitmap copy(region.Width, region.Height);
        for (int y = 0; y < region.Height; ++y)
            for (int x = 0; x < region.Width; ++x)
                copy.At(x, y) = region.Source->Pixels().At(region.X + x, region.Y + y);
        return copy;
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
        const Bitmap expected = pixelsOf(whole.Region(reduction)), made = pixelsOf(letGo.Region(reduction));
        EXPECT_TRUE(std::ranges::equal(made.Pixels(), expected.Pixels())) << "reduction " << reduction;
    }
    EXPECT_TRUE(
        std::ranges::equal(pixelsOf(letGo.SilhouetteRegion()).Pixels(), pixelsOf(whole.SilhouetteRegion()).Pixels()));

    const RegionLease lost(full), open(letGo.Region(1));
    Atlas::DropPagesWithoutPixels();
    EXPECT_FALSE(lost.IsLive());
    EXPECT_TRUE(open.IsLive()) << "a page that still has its pixels stays";
    EXPECT_TRUE(std::ranges::equal(pixelsOf(letGo.Region()).Pixels(), pixelsOf(whole.Region()).Pixels()));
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

// A window without a graphics card draws with several threads, each its own rows: the frame must be the one that a
// single thread draws, across the edges of the rows' shares, for frame after frame.
TEST(RasterizerTest, ManyPaintersDrawTheSamePixelsAsOne) {
    Atlas atlas(256);
    const Sprite round("Round", atlas, {}, [] {
        Bitmap bitmap(31, 27);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if ((x - 15) * (x - 15) + (y - 13) * (y - 13) < 120)
                    bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 9), 70, 180};
        return bitmap;
    });
    const auto fill = [&](DrawList& list, std::uint64_t seed) {
        list.Reset({203, 157});
        Random random(seed);
        for (int shape = 0; shape < 60; ++shape) {
            const Rect box{random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), random.Range(10.0f, 700.0f),
                           random.Range(10.0f, 700.0f)};
            const Color tint{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                             random.Range(0.2f, 1.0f)};
            if (shape % 7 == 3)
                list.PushClip({box.X, box.Y, box.Width / 2, box.Height / 2});
            switch (shape % 4) {
                case 0: list.AddSprite(round, box); break;
                case 1: list.AddRect(box, tint, shape % 8 == 1 ? BlendMode::Additive : BlendMode::Normal); break;
                case 2: list.AddRoundedRect(box, 40, tint, Color{1, 1, 1, 0.5f}); break;
                case 3: list.AddQuad(round.Region(), box, tint, Color{0, 0, 0, 1}); break;
            }
            if (shape % 7 == 3)
                list.PopClip();
        }
    };
    // So many painters deal out more shares of rows than a triangle's marks of the shares it reaches have bits.
    ParallelRasterizer three(3), four(4), one(1), many(22);
    std::array<DrawList, 3> lists;
    std::vector<Bitmap> expected;
    for (std::size_t seed = 0; seed < lists.size(); ++seed) {
        fill(lists[seed], seed + 1);
        expected.push_back(Rasterize(lists[seed]));
        for (ParallelRasterizer* painters : {&three, &four, &one, &many})
            EXPECT_TRUE(std::ranges::equal(painters->Draw(lists[seed]).Pixels(), expected.back().Pixels()))
                << "seed " << seed + 1;
    }
    // More painters than cores, frame after frame: some wake only once the others have painted their shares, or
    // while the next frame is being handed out, and each frame is still whole when it is handed back.
    ParallelRasterizer crowd(16);
    for (int frame = 0; frame < 200; ++frame) {
        const std::size_t which = static_cast<std::size_t>(frame) % lists.size();
        for (ParallelRasterizer* painters : {&crowd, &many})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(lists[which]).Pixels(), expected[which].Pixels()))
                << "frame " << frame;
    }
}

// Plain colour whose alpha rises from the left edge to the right blends each pixel at the alpha of its centre, in both
// blend modes, on every row, and however many pixels a row has.
TEST(RasterizerTest, PlainColourShadedAcrossBlendsEachPixelAtItsCentre) {
    const Color background = Color::FromHex(0x204060);
    const struct {
        BlendMode Mode;
        Color Tint;
        int Width;
        std::vector<Pixel> Expected;
    } cases[] = {
        // Four pixels, their centres at alpha 0.125, 0.375, 0.625 and 0.875 of white: below + (255 - below) * alpha.
        {BlendMode::Normal,
         Color{1, 1, 1, 1},
         4,
         {{60, 88, 116, 255}, {116, 136, 156, 255}, {171, 183, 195, 255}, {227, 231, 235, 255}}},
        // Five, at 0.1 to 0.9 of 200 added: the last pixel's blue passes 255.
        {BlendMode::Additive,
         Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1},
         5,
         {{52, 84, 116, 255}, {92, 124, 156, 255}, {132, 164, 196, 255}, {172, 204, 236, 255}, {212, 244, 255, 255}}},
    };
    for (const auto& c : cases) {
        // Ten canvas units to a pixel: the ramp covers the first two rows from the left edge.
        DrawList list({108, 192});
        list.AddRect({-540, -960, 1080, 1920}, background);
        const float right = -540.0f + 10 * c.Width;
        const std::array<MeshVertex, 4> ramp{
            MeshVertex{.Position = {-540, 960}, .Tint = c.Tint.WithAlpha(0)},
            {.Position = {right, 960}, .Tint = c.Tint},
            {.Position = {right, 940}, .Tint = c.Tint},
            {.Position = {-540, 940}, .Tint = c.Tint.WithAlpha(0)},
        };
        const std::array indices{0, 1, 2, 0, 2, 3};
        list.AddMesh({}, ramp, indices, c.Mode);
        const Bitmap frame = Rasterize(list);
        for (const int row : {0, 1}) {
            for (int column = 0; column < c.Width; ++column)
                EXPECT_EQ(frame.At(column, row), c.Expected[static_cast<std::size_t>(column)])
                    << "row " << row << ", column " << column << ", width " << c.Width;
            EXPECT_EQ(frame.At(c.Width, row), (Pixel{0x20, 0x40, 0x60, 255}));
        }
        EXPECT_EQ(frame.At(0, 2), (Pixel{0x20, 0x40, 0x60, 255}));
    }
}

// A kept frame that changed nearly everywhere is painted whole, and what the last frame left where nothing is drawn now
// goes back to black, also on a frame of a new size.
TEST(RasterizerTest, AFramePaintedWholeAgainLeavesNothingOfTheLastFrame) {
    const auto drawn = [](Viewport size, Color color, const Rect& box) {
        DrawList list(size);
        list.AddRect(box, color);
        return list;
    };
    const DrawList everywhere = drawn({64, 112}, Color{1, 0, 0, 1}, {-540, -960, 1080, 1920});
    const DrawList corner = drawn({64, 112}, Color{0, 1, 0, 0.5f}, {-540, 860, 100, 100});
    const DrawList larger = drawn({80, 128}, Color{0, 0, 1, 1}, {-540, 860, 100, 100});
    for (const int painterCount : {1, 4}) {
        ParallelRasterizer painters(painterCount);
        painters.Draw(everywhere);
        for (const DrawList* list : {&corner, &larger}) {
            const Bitmap& frame = painters.Draw(*list);
            EXPECT_EQ(painters.LastPaint().RepaintedPixels, std::int64_t{frame.Width()} * frame.Height());
            EXPECT_TRUE(std::ranges::equal(frame.Pixels(), Rasterize(*list).Pixels()))
                << painterCount << " painters, " << frame.Width() << " wide";
            EXPECT_EQ(frame.At(40, 80), (Pixel{0, 0, 0, 255}));
        }
    }
}

// Where all four texels that a pixel filters are clear it is left as it was; at the picture's edge it still blends.
TEST(RasterizerTest, ClearTexelsLeaveTheFrameAndAFilteredEdgeBlends) {
    Atlas atlas(64);
    const Sprite half("Half", atlas, {}, [] {
        Bitmap bitmap(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                bitmap.At(x, y) = {255, 255, 255, 255};
        return bitmap;
    });
    DrawList list({54, 96});
    list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x204060));
    list.AddSprite(half, {-540, -960, 1080, 1920});
    const Bitmap frame = Rasterize(list);
    EXPECT_EQ(frame.At(10, 48), (Pixel{0x20, 0x40, 0x60, 255})) << "under the clear half";
    EXPECT_EQ(frame.At(50, 48), (Pixel{255, 255, 255, 255})) << "under the white half";
    const Pixel edge = frame.At(26, 48);
    EXPECT_GT(edge.R, 0x20);
    EXPECT_LT(edge.R, 255) << "the edge filters clear and white";
}

// An upright picture is filtered from the two columns and two rows of texels nearest each pixel's centre, and a tint
// from its top edge to its bottom edge changes from row to row.
TEST(RasterizerTest, AnUprightPictureFiltersBetweenItsNearestTexelsAndTakesATintRowByRow) {
    Bitmap columns(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            columns.At(x, y) = {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(60 * y), 200, 255};
    const auto sheet = std::make_shared<Texture>(columns);
    const TextureRegion whole{.Source = sheet.get(), .Width = 4, .Height = 4};
    // Ten canvas units to a pixel: a picture of 40 by 40 units covers 4 by 4 pixels from the top left corner.
    const auto drawn = [&](float shiftRight, float scale) {
        DrawList list({108, 192});
        list.AddQuad(whole, {-540 + shiftRight, 960 - 40 * scale, 40 * scale, 40 * scale}, Color::White);
        return Rasterize(list);
    };
    const Bitmap onTexels = drawn(0, 1), halfOver = drawn(5, 1), twice = drawn(0, 2);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(onTexels.At(x, 2), (Pixel{static_cast<std::uint8_t>(60 * x), 120, 200, 255})) << x;
    // Half a pixel to the right each pixel lies between two columns, the first at the edge on its own.
    EXPECT_EQ(halfOver.At(0, 1), (Pixel{0, 60, 200, 255}));
    EXPECT_EQ(halfOver.At(2, 1), (Pixel{90, 60, 200, 255}));
    EXPECT_EQ(halfOver.At(3, 1), (Pixel{150, 60, 200, 255}));
    EXPECT_EQ(halfOver.At(4, 1), (Pixel{0, 0, 0, 255})) << "its centre is on the picture's right edge";
    // Twice the size pixel p's centre lies at p / 2 - 1/4 in texels: 1.25 for the fourth, 1.75 for the fifth.
    EXPECT_EQ(twice.At(3, 3), (Pixel{75, 75, 200, 255}));
    EXPECT_EQ(twice.At(4, 4), (Pixel{105, 105, 200, 255}));

    DrawList tinted({108, 192});
    const auto white = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}));
    tinted.AddQuad({.Source = white.get(), .Width = 4, .Height = 4}, {-540, 960 - 400, 400, 400}, Color{1, 0, 0, 1},
                   Color{0, 0, 1, 1});
    const Bitmap ramp = Rasterize(tinted);
    // Row 9's centre lies 9.5 of the 40 rows down, so 255 * 30.5 / 40 of red is left; row 29's 29.5.
    for (const auto& [row, red, blue] : {std::tuple{9, 194, 61}, {29, 67, 188}})
        for (const int column : {0, 17, 39}) {
            const Pixel pixel = ramp.At(column, row);
            EXPECT_NEAR(pixel.R, red, 1) << row << ", " << column;
            EXPECT_EQ(pixel.G, 0);
            EXPECT_NEAR(pixel.B, blue, 1) << row << ", " << column;
        }
}

// A picture of random colours, a quarter each of its texels clear, of the faintest, of any alpha and opaque.
std::shared_ptr<Texture> NoisyPicture(Random& random, int width, int height) {
    Bitmap noisy(width, height);
    constexpr std::array<int, 4> Alphas{0, 1, -1, 255};
    for (Pixel& pixel : noisy.Pixels()) {
        const auto byte = [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); };
        const int alpha = Alphas[static_cast<std::size_t>(random.Range(0, 4))];
        pixel = {byte(), byte(), byte(), alpha < 0 ? byte() : static_cast<std::uint8_t>(alpha)};
    }
    return std::make_shared<Texture>(noisy);
}

Color RandomTint(Random& random) {
    return Color{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                 random.Range(0, 5) == 0 ? 0.001f : random.Range(0.0f, 1.0f)};
}

// An opaque picture of a different colour at every texel, to lie under the others a texel to a pixel.
std::shared_ptr<Texture> NoisyGround(Random& random) {
    Bitmap noise(108, 192);
    for (Pixel& pixel : noise.Pixels())
        pixel = {static_cast<std::uint8_t>(random.Range(0, 256)), static_cast<std::uint8_t>(random.Range(0, 256)),
                 static_cast<std::uint8_t>(random.Range(0, 256)), 255};
    return std::make_shared<Texture>(noise);
}

// Ten canvas units to a pixel, over the ground.
DrawList ListOver(const Texture& ground) {
    DrawList list({108, 192});
    list.AddQuad({.Source = &ground, .Width = 108, .Height = 192}, {-540, -960, 1080, 1920}, Color{1, 1, 1, 1});
    return list;
}

void ExpectTheFastestLoopsPaintThePortableBytes(const DrawList& list) {
    const Bitmap fastest = Rasterize(list, PixelLoops::Fastest), portable = Rasterize(list, PixelLoops::Portable);
    EXPECT_TRUE(std::ranges::equal(fastest.Pixels(), portable.Pixels()));
}

// Upright pictures of clear, faint and opaque texels, at sizes and offsets that put pixels on texel centres and between
// them, under tints from the top down in both blend modes, over a ground of many colours: the fastest loops give the
// bytes of the portable ones.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnes) {
    Random random(11);
    const auto sheet = NoisyPicture(random, 37, 29);
    const TextureRegion whole{.Source = sheet.get(), .Width = 37, .Height = 29};
    // Ten canvas units to a pixel.
    DrawList list({108, 192});
    for (int stripe = 0; stripe < 12; ++stripe)
        list.AddRect({-540.0f + stripe * 90, -960, 90, 1920},
                     Color{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 1});
    for (int picture = 0; picture < 80; ++picture) {
        // Every fourth picture is drawn a texel to a pixel on whole pixels.
        const bool onTexels = picture % 4 == 0;
        const Vec2 size = onTexels ? Vec2{370, 290} : Vec2{random.Range(3.0f, 900.0f), random.Range(3.0f, 900.0f)};
        const Vec2 corner = onTexels ? Vec2{-540.0f + 10 * random.Range(0, 80), -960.0f + 10 * random.Range(0, 170)}
                                     : Vec2{random.Range(-700.0f, 500.0f), random.Range(-1100.0f, 900.0f)};
        const Rect box{corner.X, corner.Y, size.X, size.Y};
        if (picture % 3 == 1)
            list.AddQuad(whole, box, RandomTint(random), BlendMode::Additive);
        else
            list.AddQuad(whole, box, RandomTint(random), RandomTint(random));
    }
    ExpectTheFastestLoopsPaintThePortableBytes(list);
}

// Translucent plain colour of one tint, a pixel to many wide so that every length of a row's end is met, plain colour
// whose tint changes over each triangle down to clear and to the faintest, and gradients from the top down, in both
// blend modes.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnesInPlainColour) {
    Random random(12);
    const auto ground = NoisyGround(random);
    DrawList list = ListOver(*ground);
    for (int rect = 0; rect < 60; ++rect) {
        const Rect box{random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), 10.0f * random.Range(1, 40),
                       random.Range(5.0f, 500.0f)};
        // Opaque added colour goes through the same loop as translucent colour.
        Color tint = RandomTint(random);
        if (rect % 7 == 0)
            tint = tint.WithAlpha(1);
        list.AddRect(box, tint, rect % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
    }
    for (int mesh = 0; mesh < 60; ++mesh) {
        std::array<MeshVertex, 3> corners;
        for (MeshVertex& corner : corners) {
            corner.Position = {random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)};
            corner.Tint = random.Range(0, 4) == 0 ? RandomTint(random).WithAlpha(0) : RandomTint(random);
        }
        const std::array indices{0, 1, 2};
        list.AddMesh({}, corners, indices, mesh % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
    }
    // Gradients from the top down, one of them from clear.
    for (int gradient = 0; gradient < 20; ++gradient) {
        const Color top = gradient % 5 == 0 ? RandomTint(random).WithAlpha(0) : RandomTint(random);
        const Color bottom = RandomTint(random);
        const Rect box{random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), random.Range(5.0f, 700.0f),
                       random.Range(5.0f, 700.0f)};
        const std::array<MeshVertex, 4> corners{
            MeshVertex{.Position = {box.X, box.Y + box.Height}, .Tint = top},
            {.Position = {box.X + box.Width, box.Y + box.Height}, .Tint = top},
            {.Position = {box.X + box.Width, box.Y}, .Tint = bottom},
            {.Position = {box.X, box.Y}, .Tint = bottom},
        };
        const std::array indices{0, 1, 2, 0, 2, 3};
        list.AddMesh({}, corners, indices, gradient % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
    }
    list.AddRoundedRect({-400, -300, 700, 500}, 80, RandomTint(random), Color{1, 1, 1, 0.5f});
    ExpectTheFastestLoopsPaintThePortableBytes(list);
}

// Pictures turned and slanted, some tinted the same all over and some with a tint that changes across, in both blend
// modes.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnesInTurnedPictures) {
    Random random(13);
    const auto ground = NoisyGround(random);
    DrawList list = ListOver(*ground);
    const auto sheet = NoisyPicture(random, 37, 29);
    const TextureRegion whole{.Source = sheet.get(), .Width = 37, .Height = 29};
    for (int mesh = 0; mesh < 80; ++mesh) {
        const bool isEven = mesh % 2 == 0;
        const Color tint = RandomTint(random);
        const Vec2 centre{random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)};
        const float angle = random.Range(0.0f, 6.3f), half = random.Range(20.0f, 500.0f);
        std::array<MeshVertex, 4> corners;
        const std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const float turn = angle + static_cast<float>(i) * 1.5708f;
            corners[i] = {.Position = centre + Vec2{std::cos(turn), std::sin(turn)} * half,
                          .Uv = uvs[i],
                          .Tint = isEven ? tint : RandomTint(random)};
        }
        const std::array indices{0, 1, 2, 0, 2, 3};
        list.AddMesh(whole, corners, indices, mesh % 3 == 1 ? BlendMode::Additive : BlendMode::Normal);
    }
    ExpectTheFastestLoopsPaintThePortableBytes(list);
}

// Slivers a pixel or less across and hundreds of rows tall, triangles of a few pixels and ones less than a row tall,
// in and past the frame's edges and a clip, in every kind of triangle: each row begins and ends where the one-row
// loop puts it.
TEST(RasterizerTest, TheFastestLoopsFindTheRowsOfSliversAndTinyTrianglesAsThePortableOnes) {
    Random random(14);
    const auto ground = NoisyGround(random);
    const auto sheet = NoisyPicture(random, 37, 29);
    const TextureRegion whole{.Source = sheet.get(), .Width = 37, .Height = 29};
    struct Kind {
        bool IsPicture, IsEven, IsOpaque;
        BlendMode Mode;
    };
    const std::array kinds{
        Kind{false, true, true, BlendMode::Normal},     Kind{false, true, false, BlendMode::Normal},
        Kind{false, true, false, BlendMode::Additive},  Kind{false, false, false, BlendMode::Normal},
        Kind{false, false, false, BlendMode::Additive}, Kind{true, true, true, BlendMode::Normal},
        Kind{true, false, false, BlendMode::Additive},
    };
    for (const Kind& kind : kinds) {
        DrawList list = ListOver(*ground);
        for (int clipped = 0; clipped < 2; ++clipped) {
            if (clipped)
                list.PushClip({-313, -427, 581, 806});
            for (int mesh = 0; mesh < 120; ++mesh) {
                // A sliver from near the top to near the bottom, or a triangle a few pixels across, or one lower
                // than a row.
                const int shape = mesh % 3;
                const Vec2 at{random.Range(-700.0f, 700.0f), random.Range(-1100.0f, 1100.0f)};
                std::array<Vec2, 3> points{at, at + Vec2{random.Range(-15.0f, 15.0f), random.Range(-30.0f, 30.0f)},
                                           at + Vec2{random.Range(-30.0f, 30.0f), random.Range(-6.0f, 6.0f)}};
                if (shape == 0) {
                    points[1] = at + Vec2{random.Range(-200.0f, 200.0f), random.Range(-1800.0f, 1800.0f)};
                    points[2] = points[random.Range(0, 2)] + Vec2{random.Range(-12.0f, 12.0f), 0};
                } else if (shape == 2) {
                    for (Vec2& point : points)
                        point.Y = at.Y + random.Range(-4.0f, 4.0f);
                }
                const Color tint = kind.IsOpaque ? RandomTint(random).WithAlpha(1) : RandomTint(random);
                std::array<MeshVertex, 3> corners;
                for (std::size_t i = 0; i < corners.size(); ++i)
                    corners[i] = {.Position = points[i],
                                  .Uv = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)},
                                  .Tint = kind.IsEven ? tint : RandomTint(random)};
                const std::array indices{0, 1, 2};
                list.AddMesh(kind.IsPicture ? whole : TextureRegion{}, corners, indices, kind.Mode);
                // Upright pictures a pixel or two wide, tinted from the top down.
                if (kind.IsPicture)
                    list.AddQuad(whole, {at.X, at.Y, random.Range(2.0f, 25.0f), random.Range(5.0f, 1500.0f)}, tint,
                                 RandomTint(random));
            }
        }
        ExpectTheFastestLoopsPaintThePortableBytes(list);
    }
}

}  // namespace
}  // namespace Engine
