// A frame whose backdrop drifts under still cards is laid together from the moving part, painted again, and the still
// part, kept: it must be, byte for byte, the frame that painting the whole list gives.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Random.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameMemory.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerShares.h"
#include "engine/render/StillLayer.h"
#include "engine/render/Texture.h"
#include "engine/support/WindowChange.h"

namespace Engine {
namespace {

// A pattern with clear, half-clear and opaque texels, so that filtering at a fraction of a pixel mixes them all.
Bitmap Pattern(int size) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool isMark = (x / 6 + y / 6) % 3 == 0;
            bitmap.At(x, y) = {static_cast<std::uint8_t>(60 + x * 5), 90, static_cast<std::uint8_t>(200 - y * 3),
                               static_cast<std::uint8_t>(isMark ? 255 : (x * 7 + y * 3) % 160)};
        }
    return bitmap;
}

Bitmap Glyph(int size, std::uint8_t green) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + y) % 5 != 0 && x > 1 && y > 2)
                bitmap.At(x, y) = {250, green, 120, static_cast<std::uint8_t>(90 + 12 * ((x * y) % 14))};
    return bitmap;
}

// The heap's blocks in use, as the C library counts them.
std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

constexpr Vec2 TileSize{700, 1300};

struct Page {
    // The backdrop's tiles, which drift as the shop's logos do, each jumping back by two of its sizes once it has
    // gone far enough, the first of them soon.
    std::array<Vec2, 4> Tiles{Vec2{628, 0}, Vec2{-72, 0}, Vec2{-72, -1300}, Vec2{628, -1300}};
    // Which of the glyphs the timer's last digit shows.
    int Digit = 4;
    bool HasBadge = false;
    // The radius of a round badge on the first card, none at 0: drawn in one batch with the card over the frame's
    // edge, it comes with more or fewer triangles as it grows and shrinks.
    float BadgeRadius = 0;
    // The first card's fill, lighter once it is bought.
    bool IsFirstCardBought = false;

    void Drift(float deltaTime) {
        for (Vec2& tile : Tiles) {
            tile += Vec2{14.884f, 26.047f} * deltaTime;
            if (tile.X > 0.9f * TileSize.X)
                tile.X -= 2 * TileSize.X;
            if (tile.Y > 0.95f * TileSize.Y)
                tile.Y -= 2 * TileSize.Y;
        }
    }
};

// The shop's page in small: an opaque backdrop, four tiles of a pattern drifting over it, and in front, in a clip that
// ends inside the frame, cards with soft shadows of stacked faint rings, a translucent panel, a glow added over it, a
// title of glyphs straight over the tiles and a timer; a card over the frame's edge; a badge that comes and goes.
// The round badge on the first card's corner, its box growing with its radius.
Rect BadgeBox(const Page& page) {
    return Rect{-40, -180, 0, 0}.Expanded(page.BadgeRadius);
}

// The page's opaque backdrop and its drifting tiles.
void DrawDrift(DrawList& list, const Page& page, const Texture& pattern) {
    list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
    const TextureRegion tile{.Source = &pattern, .Width = pattern.Width(), .Height = pattern.Height()};
    for (const Vec2 at : page.Tiles)
        list.AddQuad(tile, {at.X, at.Y, TileSize.X, TileSize.Y}, Color{1, 1, 1, 0.35f});
}

void DrawPage(DrawList& list, const Page& page, const Texture& pattern, const std::deque<Sprite>& glyphs) {
    DrawDrift(list, page, pattern);
    list.PushClip({-540, -700, 1080, 1400});
    for (int card = 0; card < 4; ++card) {
        const Rect box{card % 2 == 0 ? -480.0f : 20.0f, card < 2 ? -640.0f : -60.0f, 460, 480};
        for (int ring = 0; ring < 6; ++ring)
            list.AddRoundedOutline(box.Expanded(4.0f + 5 * ring), 30 + 5 * ring, 7, Color{0, 0, 0, 0.07f});
        list.AddRoundedRect(box, 30, Color::FromHex(card == 0 && page.IsFirstCardBought ? 0x8a8aa0 : 0x4a3a8a),
                            Color::FromHex(0x2a2060));
        list.AddRoundedOutline(box, 30, 4, Color{1, 0.85f, 0.3f, 0.9f});
    }
    list.AddRoundedRect({-500, 420, 1000, 200}, 40, Color{0.1f, 0.3f, 0.5f, 0.6f}, Color{0.1f, 0.2f, 0.4f, 0.6f});
    list.AddRect({-300, 450, 600, 140}, Color{0.3f, 0.2f, 0.05f, 0.5f}, BlendMode::Additive);
    for (int letter = 0; letter < 9; ++letter)
        list.AddSprite(glyphs[static_cast<std::size_t>(letter % 4)], {-380.0f + letter * 84, 640, 70, 70});
    for (int digit = 0; digit < 4; ++digit)
        list.AddSprite(glyphs[static_cast<std::size_t>(digit == 3 ? page.Digit : digit)],
                       {150.0f + digit * 60, -520, 50, 50});
    list.PopClip();
    list.AddRoundedRect({380, -900, 400, 300}, 50, Color::FromHex(0x805020), Color::FromHex(0x603010));
    if (page.BadgeRadius > 0)
        list.AddRoundedRect(BadgeBox(page), page.BadgeRadius, Color::FromHex(0xe03040), Color::FromHex(0xa02030));
    if (page.HasBadge)
        list.AddSprite(glyphs[4], {260, -560, 60, 60});
}

// A logo in the middle of a picture of clear texels, a quarter of it across, as the shop's carts lie on theirs.
Bitmap Logo(int size) {
    Bitmap bitmap(size, size);
    for (int y = size * 3 / 8; y < size * 5 / 8; ++y)
        for (int x = size * 3 / 8; x < size * 5 / 8; ++x)
            bitmap.At(x, y) = {250, static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5),
                               static_cast<std::uint8_t>(120 + 15 * ((x + y) % 8))};
    return bitmap;
}

// The pattern of the drifting tiles and the glyphs of the title and the timer.
struct Art {
    Atlas Pages{256};
    std::deque<Sprite> Glyphs;
    std::shared_ptr<Texture> Tiles;

    explicit Art(Bitmap tiles = Pattern(48)) : Tiles(std::make_shared<Texture>(std::move(tiles))) {
        for (int kind = 0; kind < 5; ++kind)
            Glyphs.emplace_back("Glyph", Pages, SpriteLayout{},
                                [kind] { return Glyph(14 + kind, static_cast<std::uint8_t>(50 * kind)); });
    }
};

// The page at rest, compared once, as a layer is painted from it.
struct ComparedPage {
    ComparedPage(const Art& art, Viewport size) : List(size) {
        DrawPage(List, Page{}, *art.Tiles, art.Glyphs);
        Memory.Compare(List);
        Still = Memory.LastList();
        Width = size.OutputWidth;
        Height = size.OutputHeight;
        Batches = static_cast<int>(Still.Batches.size());
    }

    void Paint(Raster::StillLayer& layer, const TileMask& changed, TileMask& repainted,
               const Raster::StillLayer::Painters& painters = {}) const {
        layer.Paint(Still, Memory.BatchBoxes(), 0, Batches, Width, Height, changed, repainted, painters);
    }

    DrawList List;
    FrameMemory Memory;
    PaintedList Still;
    int Width = 0, Height = 0, Batches = 0;
};

// Paints a layer's steps as the crew does, a share of the rows at a time, each with a recorder of its own, but in turn
// on this thread. `handedOut` hears how many paintings each handing out holds, `painted` what each share painted.
Raster::StillLayer::Painters SharesInTurn(int shares, std::function<void(std::size_t paintings)> handedOut = {},
                                          std::function<void(int share, const PaintCount& count)> painted = {}) {
    return [=](const PaintedList& layer, std::span<const DrawList::PixelRect> boxes, const FrameDamage& damage,
               std::span<const Raster::StillLayer::Pass> passes) {
        if (handedOut)
            handedOut(passes.size());
        for (const Raster::StillLayer::Pass& pass : passes)
            if (pass.Notes)
                pass.Notes->resize(static_cast<std::size_t>(shares), pass.Notes->front());
        for (int share = 0; share < shares; ++share) {
            const Raster::RowShare rows{.Share = share, .Shares = shares};
            for (const Raster::StillLayer::Pass& pass : passes) {
                PaintCount count;
                Raster::Recording = pass.Notes ? &(*pass.Notes)[static_cast<std::size_t>(share)] : nullptr;
                Raster::DrawShare(layer, *pass.Target, rows, pass.Damage ? *pass.Damage : damage, count,
                                  Raster::Keeping{.Boxes = boxes, .Start = {.Pixels = pass.From}}, false);
                Raster::Recording = nullptr;
                if (pass.Then)
                    pass.Then(rows);
                if (painted)
                    painted(share, count);
            }
        }
    };
}

// One painter and four, each of which must give the whole painting of every list, counting the frames laid over.
struct Painters {
    // `beforeShare` runs as each share of the four painters' frames is taken.
    explicit Painters(std::function<void(int)> beforeShare = {}) : Four(4, std::move(beforeShare)) {}

    ParallelRasterizer One{1}, Four;
    int LaidOver = 0;
    // Of the last list, by one painter and by four.
    int LastLaidOver = 0;

    // The four painters' last frame.
    const Bitmap* Shown = nullptr;

    bool DrawWhole(const DrawList& list) {
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&One, &Four}) {
            Shown = &painters->Draw(list);
            if (!std::ranges::equal(Shown->Pixels(), expected.Pixels()))
                return false;
            LaidOver += painters->LastPaint().StillBatches > 0;
        }
        LastLaidOver = One.LastPaint().StillBatches > 0 ? 1 : 0;
        LastLaidOver += Four.LastPaint().StillBatches > 0 ? 1 : 0;
        return true;
    }
};

TEST(StillLayerTest, AStillPartLaidOverItsMovingBackdropIsTheWholePainting) {
    const Art art;
    // Not a whole number of tiles either way, so that the layer's last tiles are cut by the frame: 24 bands of tiles,
    // so the layer is painted in 16 steps.
    const Viewport size{211, 375};
    Painters painters;
    Page page;
    for (int frame = 0; frame < 48; ++frame) {
        // Some 0.06 pixels a frame at this size; the first tile jumps back in the eighth frame.
        page.Drift(0.02f);
        // The timer's digit changes while the layer is being painted, in tiles that it painted in the seventh and
        // the eleventh frame, and again once it is laid over; the badge comes with a batch of its own, and goes
        // again, while the layer is being painted again.
        if (frame == 12)
            page.Digit = 1;
        else if (frame == 20)
            page.Digit = 4;
        page.HasBadge = frame >= 24 && frame < 28;
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
    }
    // The first frame has none before it, and a still part is painted apart from the second frame in a row that has
    // it, one step a frame: the third to the eighteenth, laid over from the eighteenth to the twenty-fourth; the
    // badge's frame has a batch more than the one before, and so has the frame it goes in, so the layer is painted
    // again from the thirty-first and laid over from the forty-sixth to the forty-eighth.
    EXPECT_EQ(painters.LaidOver, 2 * (7 + 3));
}

// The cards lie right over the drifting tiles, so the frame a card changes in finds its still part only after the
// cards; the next frame finds it at the cards again, where the layer kept from before the change must not be laid.
TEST(StillLayerTest, AChangeJustOverTheMovingPartIsNotLostWhenTheStillPartComesBack) {
    const Art art;
    const Viewport size{211, 375};
    Painters painters;
    Page page;
    for (int frame = 0; frame < 40; ++frame) {
        page.Drift(0.02f);
        page.IsFirstCardBought = frame >= 20;
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
    }
    // Laid over from the eighteenth frame to the twentieth, and, painted again from the twenty-third, from the
    // thirty-eighth to the fortieth.
    EXPECT_EQ(painters.LaidOver, 2 * (3 + 3));
}

// Where the drifting tiles are clear but for a logo each, what lies under the still part stays as it was but round the
// logos, and is painted again only there: byte for byte still the whole painting, as the timer changes and the badge
// comes and goes.
TEST(StillLayerTest, TheMovingPartIsPaintedAgainOnlyWhereItsLogosDrift) {
    const Art art(Logo(48));
    const Viewport size{211, 375};
    Painters painters;
    FrameMemory memory;
    Page page;
    int mostMoved = 0;
    Bitmap last;
    std::int64_t boxedPixels = 0, boxPixels = 0;
    for (int frame = 0; frame < 48; ++frame) {
        page.Drift(0.02f);
        page.Digit = frame < 30 ? 4 : 1;
        page.HasBadge = frame >= 36 && frame < 38;
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
        // The window is handed the boxes of the change, which hold every pixel that differs from the frame before.
        const Bitmap& shown = *painters.Shown;
        const std::vector<DrawList::PixelRect>& boxes = painters.Four.LastChangeBoxes();
        if (painters.LastLaidOver == 2 && !boxes.empty() && last.Width() == shown.Width()) {
            const DrawList::PixelRect& box = *painters.Four.LastChange();
            boxPixels += std::int64_t{box.Right - box.Left} * (box.Bottom - box.Top);
            for (const DrawList::PixelRect& piece : boxes)
                boxedPixels += std::int64_t{piece.Right - piece.Left} * (piece.Bottom - piece.Top);
            for (int y = 0; y < size.OutputHeight; ++y)
                for (int x = 0; x < size.OutputWidth; ++x) {
                    const bool isBoxed = std::ranges::any_of(boxes, [&](const DrawList::PixelRect& piece) {
                        return x >= piece.Left && x < piece.Right && y >= piece.Top && y < piece.Bottom;
                    });
                    ASSERT_TRUE(isBoxed || shown.At(x, y) == last.At(x, y))
                        << "frame " << frame << " at " << x << ", " << y;
                }
        }
        last = shown;
        memory.Compare(list);
        if (const FrameMemory::StillPart* still = memory.StillAfterMoving())
            mostMoved = std::max(mostMoved, still->Moved.Count());
    }
    EXPECT_GT(painters.LaidOver, 2 * 10);
    // A tile is 137 by 254 pixels at this size, its logo 34 by 64 in its middle, and the damage reaches some 35
    // pixels round what a logo covers, at most 7 by 9 tiles; the frame, 211 by 375, shows at most two columns and two
    // rows of logos. The tiles' boxes would damage all of its 14 by 24 tiles.
    EXPECT_GT(mostMoved, 0);
    EXPECT_LE(mostMoved, 4 * 7 * 9);
    // Round the logos, about half of what the box of the change holds.
    EXPECT_GT(boxedPixels, 0);
    EXPECT_LT(boxedPixels * 4, boxPixels * 3);
}

// The frame that a layer is first laid over holds the whole painting of the last list already, so the moving part is
// painted again there only where it moved and under the last step's tiles, as in the frames after it, not wherever
// the still part lets it through.
TEST(StillLayerTest, TheFirstFrameLaidOverPaintsTheMovingPartAgainOnlyWhereItMoved) {
    const Art art(Logo(48));
    const Viewport size{211, 375};
    Painters painters;
    Page page;
    std::vector<std::int64_t> repainted;
    for (int frame = 0; frame < 30; ++frame) {
        page.Drift(0.02f);
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
        if (painters.LastLaidOver == 2) {
            EXPECT_EQ(painters.One.LastPaint().RepaintedPixels, painters.Four.LastPaint().RepaintedPixels);
            repainted.push_back(painters.One.LastPaint().RepaintedPixels);
        }
    }
    // The logos drift alike in every frame, and the last step holds a sixteenth of the tiles: laid over the whole
    // frame, the first painted the moving part again in twice the pixels of the next.
    ASSERT_GE(repainted.size(), 2);
    EXPECT_LT(repainted[0] * 4, repainted[1] * 5);
}

// Two opaque bars over a drifting backdrop leave a slit of four rows between them, all of them in one band of tiles:
// the backdrop is painted again in the slit's pixels alone, not in all the band's, and every frame is still the whole
// painting.
TEST(StillLayerTest, TheMovingPartIsPaintedAgainOnlyInThePixelsTheStillPartLetsThrough) {
    const Art art;
    // A unit of the canvas is a tenth of a pixel: 108 by 192 pixels, 7 columns of tiles, the last of 12 pixels.
    const Viewport size{108, 192};
    Painters painters;
    Page page;
    std::int64_t repainted = -1;
    for (int frame = 0; frame < 30; ++frame) {
        page.Drift(0.02f);
        DrawList list(size);
        DrawDrift(list, page, *art.Tiles);
        // Rows 0 to 99 and 104 to 191; the slit, rows 100 to 103, lies in the band of rows 96 to 111.
        list.AddRect({-540, -40, 1080, 1000}, Color::FromHex(0x302060));
        list.AddRect({-540, -960, 1080, 880}, Color::FromHex(0x302060));
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
        if (painters.LastLaidOver == 2) {
            EXPECT_EQ(painters.One.LastPaint().RepaintedPixels, painters.Four.LastPaint().RepaintedPixels);
            repainted = painters.One.LastPaint().RepaintedPixels;
        }
    }
    EXPECT_GT(painters.LaidOver, 2 * 10);
    EXPECT_EQ(repainted, 4 * 108);
}

// Below a list of small cards, as at the foot of the shop, the cards' soft shadows and a translucent band blend over
// the drift in more than half of the frame's pixels, yet over less than three quarters of its tiles: the blends made
// again where the drift changed cost less than painting every card there again, so the layer is laid over, and every
// frame is still the whole painting.
TEST(StillLayerTest, AStillPartBlendingOverMostOfThePixelsBetweenOpaqueBarsIsLaidOver) {
    const Art art;
    const Viewport size{211, 375};
    Painters painters;
    Page page;
    for (int frame = 0; frame < 40; ++frame) {
        page.Drift(0.02f);
        DrawList list(size);
        DrawDrift(list, page, *art.Tiles);
        // Opaque bars above and below, as the player's bars and the navigation bar are, and a translucent band over
        // the rest, with cards on it whose shadows blend over the band again.
        list.AddRect({-540, 400, 1080, 560}, Color::FromHex(0x302060));
        list.AddRect({-540, -960, 1080, 260}, Color::FromHex(0x302060));
        list.AddRect({-540, -700, 1080, 1100}, Color{0.1f, 0.3f, 0.5f, 0.6f});
        for (int card = 0; card < 3; ++card) {
            const Rect box{-480.0f + card * 330, -300, 300, 360};
            for (int ring = 0; ring < 6; ++ring)
                list.AddRoundedOutline(box.Expanded(4.0f + 5 * ring), 30 + 5 * ring, 7, Color{0, 0, 0, 0.07f});
            list.AddRoundedRect(box, 30, Color::FromHex(0x4a3a8a), Color::FromHex(0x2a2060));
        }
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
    }
    // Painted from the third frame in 16 steps, laid over from the eighteenth.
    EXPECT_EQ(painters.LaidOver, 2 * 23);
}

// A large badge over the cards changes colour every few frames once the layer is laid over: its stale tiles, some 60
// of the frame's 336, past a sixteenth of it and within a quarter, are painted with the whole list over the frame laid
// from the layer, by the calling thread while few of the list's triangles reach them, and by the painters where a pile
// of rounded outlines under the badge brings past `FewTriangles` of them there.
TEST(StillLayerTest, ALargeBadgeChangingOverTheLayerIsPaintedAsTheWholePaintingByOneThreadOrThePainters) {
    const Art art;
    const Viewport size{211, 375};
    for (const int outlines : {0, 300}) {
        SCOPED_TRACE(outlines);
        std::atomic<int> sharesTaken = 0;
        Painters painters([&](int) { ++sharesTaken; });
        Page page;
        int laidOverWhileChanging = 0, sharedOut = 0;
        for (int frame = 0; frame < 44; ++frame) {
            page.Drift(0.02f);
            DrawList list(size);
            DrawPage(list, page, *art.Tiles, art.Glyphs);
            // In the page's last batch, after its title's glyphs, so that the batch is not the first of the still
            // part; the outlines lie wholly under the badge, which covers them.
            for (int outline = 0; outline < outlines; ++outline)
                list.AddRoundedOutline({-240.0f + static_cast<float>(outline % 20), -560, 400, 300}, 40, 3,
                                       Color{1, 1, 1, 0.02f});
            const bool isLit = frame >= 24 && frame % 3 == 0;
            list.AddRoundedRect({-300, -600, 600, 400}, 60, Color::FromHex(isLit ? 0xf04040 : 0xa02020),
                                Color::FromHex(0x601010));
            if (frame == 0 && outlines > 0) {
                ASSERT_GT(list.Indices().size() / 3, static_cast<std::size_t>(ParallelRasterizer::FewTriangles));
            }
            sharesTaken = 0;
            ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
            if (frame >= 24) {
                laidOverWhileChanging += painters.LastLaidOver;
                sharedOut += sharesTaken > 0;
            }
        }
        EXPECT_EQ(laidOverWhileChanging, 2 * 20);
        // Under few triangles the painters take shares only where the layer is painted again, a stale band in its
        // turn: the badge's five bands of tiles, each a frame in every sixteen.
        if (outlines == 0) {
            EXPECT_LT(sharedOut, 20 / 2) << "painted by the calling thread";
        } else {
            EXPECT_EQ(sharedOut, 20) << "shared out";
        }
    }
}

// A badge that pops in over the cards changes a large piece of the still part for a frame: its tiles are painted
// with the whole list until each band of them has its turn, a band in every sixteen a frame, rather than painted
// again into the layer all in the next frame.
TEST(StillLayerTest, StaleTilesArePaintedAgainABandInEverySixteenAFrame) {
    const Art art;
    const ComparedPage compared(art, {211, 375});
    const int width = compared.Width, height = compared.Height;
    Raster::StillLayer layer;
    TileMask none, repainted;
    none.Reset(width, height);
    for (int step = 0; step < Raster::StillLayer::PaintingSteps && !layer.IsWhole(); ++step)
        compared.Paint(layer, none, repainted);
    ASSERT_TRUE(layer.IsWhole());
    TileMask changed;
    changed.Reset(width, height);
    changed.Mark({0, 60, width, 330});
    const int stale = changed.Count();
    compared.Paint(layer, changed, repainted);
    EXPECT_EQ(layer.Stale().Count(), stale);
    // 24 bands of 14 tiles: at most two bands of them a frame.
    int paintedAgain = 0;
    for (int frame = 0; frame < Raster::StillLayer::PaintingSteps; ++frame) {
        compared.Paint(layer, none, repainted);
        EXPECT_LE(repainted.Count(), 2 * none.Columns) << "frame " << frame;
        paintedAgain += repainted.Count();
    }
    EXPECT_EQ(paintedAgain, stale);
    EXPECT_EQ(layer.Stale().Count(), 0);
}

// Past its sample, each step of a layer is handed to the painters whole, its paintings over black and over white and
// the one that notes its blends in one handing out, and every share of the rows has its like part of it: steps of
// whole bands, one in sixteen, gave seven painters' twenty-one shares of the shop's 60 bands a band each or none, and
// left the paintings over black and over white to the calling thread. The sample's blends are noted with the steps
// after it, a part with each, not in a handing out of their own with the step that judges it.
TEST(StillLayerTest, EachStepPastTheSampleIsOneHandingOutDealtOverEveryShare) {
    const Art art;
    const ComparedPage compared(art, {540, 960});
    const int width = compared.Width, height = compared.Height;
    constexpr int Shares = 21;
    struct HandOut {
        std::size_t Paintings = 0;
        // The pixels that each share painted, in all of the paintings.
        std::array<std::int64_t, Shares> Pixels{};
    };
    std::vector<HandOut> handOuts;
    const Raster::StillLayer::Painters painters = SharesInTurn(
        Shares, [&](std::size_t paintings) { handOuts.push_back({.Paintings = paintings}); },
        [&](int share, const PaintCount& count) {
            handOuts.back().Pixels[static_cast<std::size_t>(share)] += count.PlainPixels + count.TexturedPixels;
        });
    Raster::StillLayer layer;
    TileMask none, repainted;
    none.Reset(width, height);
    int steps = 0;
    for (; steps < 2 * Raster::StillLayer::PaintingSteps && !layer.IsWhole(); ++steps)
        compared.Paint(layer, none, repainted, painters);
    ASSERT_TRUE(layer.IsWorthKeeping());
    ASSERT_EQ(steps, Raster::StillLayer::PaintingSteps);
    // The sample's two steps are painted over black and over white, and their blends noted with the seven steps after
    // them, which paint more pixels than the others for it.
    ASSERT_EQ(handOuts.size(), Raster::StillLayer::PaintingSteps);
    EXPECT_EQ(handOuts[0].Paintings, 2);
    EXPECT_EQ(handOuts[1].Paintings, 2);
    const auto pixels = [&](std::size_t step) {
        std::int64_t all = 0;
        for (const std::int64_t painted : handOuts[step].Pixels)
            all += painted;
        return all;
    };
    for (std::size_t step = 2; step < 2 + Raster::StillLayer::SampleNotingSteps; ++step)
        for (std::size_t after = 2 + Raster::StillLayer::SampleNotingSteps; after < handOuts.size(); ++after)
            EXPECT_GT(pixels(step), pixels(after)) << "steps " << step + 1 << " and " << after + 1;
    for (std::size_t step = 2; step < handOuts.size(); ++step) {
        SCOPED_TRACE(step + 1);
        const HandOut& handOut = handOuts[step];
        EXPECT_EQ(handOut.Paintings, 3);
        const auto [fewest, most] = std::ranges::minmax(handOut.Pixels);
        EXPECT_GT(fewest, 0);
        EXPECT_LT(most * Shares, 3 * pixels(step));
    }
}

// The blends that a layer notes come out of one allowance, one a pixel of the frame, which each share draws on in
// parts as it goes; a share gives back what it took and did not note. Between opaque bars, veils blend 56 short of
// the allowance, so that the last step's fifteen shares, each taking parts of at least 64 for its 128 to 512 blends,
// fit only with what the shares before them gave back.
TEST(StillLayerTest, BlendsThatFitTheAllowanceOnlyWithWhatEachShareGaveBackKeepTheLayer) {
    // 0.2 pixels a unit: 24 bands of tiles, 14 of them across (the last half in the frame), 82,944 pixels.
    const Viewport size{216, 384};
    DrawList list(size);
    // Over band 0 and bands 18 to 23, so that what lies below shows through less than three quarters of the tiles.
    list.AddRect({-540, 880, 1080, 80}, Color::FromHex(0x302060));
    list.AddRect({-540, -960, 1080, 480}, Color::FromHex(0x302060));
    // Over bands 1 to 17, the sampled bands 8 and 16 among them: 17 * 3,456 blends.
    list.AddRect({-540, -480, 1080, 1360}, Color{0.2f, 0.4f, 0.8f, 0.5f});
    // Over bands 2 to 7 and band 9 but the last 56 pixels of its last row: 6 * 3,456 + 3,400 more, 82,888 in all.
    list.AddRect({-540, 320, 1080, 480}, Color{0.8f, 0.3f, 0.1f, 0.5f});
    list.AddRect({-540, 165, 1080, 75}, Color{0.8f, 0.3f, 0.1f, 0.5f});
    list.AddRect({-540, 160, 800, 5}, Color{0.8f, 0.3f, 0.1f, 0.5f});
    FrameMemory memory;
    memory.Compare(list);
    const PaintedList still = memory.LastList();
    const int batches = static_cast<int>(still.Batches.size());
    Raster::StillLayer layer;
    TileMask none, repainted;
    none.Reset(size.OutputWidth, size.OutputHeight);
    const Raster::StillLayer::Painters painters = SharesInTurn(21);
    for (int step = 0; step < Raster::StillLayer::PaintingSteps; ++step) {
        layer.Paint(still, memory.BatchBoxes(), 0, batches, size.OutputWidth, size.OutputHeight, none, repainted,
                    painters);
        ASSERT_TRUE(layer.IsWorthKeeping()) << "step " << step;
    }
    EXPECT_TRUE(layer.IsWhole());
}

// A layer's first steps are a sample, whose blends are noted only once it is judged worth keeping: a digit that
// changes between the sample's steps, or right after them, is still painted as it is. A dimmer over the page makes
// the next layer not worth it; once it goes, a layer of the same size paints over the pixels the last one left.
TEST(StillLayerTest, ALayerSampledJudgedAndStartedAgainOverTheLastIsTheWholePainting) {
    const Art art;
    const Viewport size{211, 375};
    for (const int changeAt : {3, 5}) {
        Painters painters;
        Page page;
        int laidOverBeforeDimmer = 0, laidOverUnderDimmer = 0;
        for (int frame = 0; frame < 70; ++frame) {
            page.Drift(0.02f);
            page.Digit = frame < changeAt ? 4 : 1;
            const bool isDimmed = frame >= 24 && frame < 40;
            DrawList list(size);
            DrawPage(list, page, *art.Tiles, art.Glyphs);
            // In a batch of its own, as a popup's dimmer is.
            if (isDimmed) {
                list.PushClip({-540, -940, 1080, 1880});
                list.AddRect({-540, -960, 1080, 1920}, Color{0, 0, 0, 0.5f});
                list.PopClip();
            }
            ASSERT_TRUE(painters.DrawWhole(list)) << "a change in frame " << changeAt << ", frame " << frame;
            if (frame == 23)
                laidOverBeforeDimmer = painters.LaidOver;
            if (frame == 39)
                laidOverUnderDimmer = painters.LaidOver - laidOverBeforeDimmer;
        }
        EXPECT_GT(laidOverBeforeDimmer, 0) << "a change in frame " << changeAt;
        EXPECT_EQ(laidOverUnderDimmer, 0) << "a change in frame " << changeAt;
        EXPECT_GT(painters.LaidOver, laidOverBeforeDimmer) << "a change in frame " << changeAt;
    }
}

// The blends that a layer notes, up to one a pixel of the frame, are let go once it is forgotten, as when the player
// leaves the shop for a page that has no still part: a new layer notes its own afresh.
TEST(StillLayerTest, AForgottenLayerLetsGoOfTheBlendsItNoted) {
    if (HeapInUse() == 0)
        GTEST_SKIP() << "this heap does not count its blocks in use, as the sanitizers' do not";
    const Art art;
    const Viewport size{211, 375};
    ParallelRasterizer painters(1);
    Page page;
    const auto frameOf = [&] {
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        return list;
    };
    // Laid over from the eighteenth frame.
    for (int frame = 0; frame < 20; ++frame) {
        page.Drift(0.02f);
        painters.Draw(frameOf());
    }
    ASSERT_GT(painters.LastPaint().StillBatches, 0);
    const std::size_t withLayer = HeapInUse();
    // The player leaves for a page of the backdrop alone, which has no still part: the cards' rings of shadow, the
    // panel, its glow and the glyphs blended over some 20,000 of the frame's 79,125 pixels, several steps each.
    DrawList bare(size);
    DrawDrift(bare, page, *art.Tiles);
    EXPECT_TRUE(std::ranges::equal(painters.Draw(bare).Pixels(), Rasterize(bare).Pixels()));
    EXPECT_EQ(painters.LastPaint().StillBatches, 0);
    EXPECT_LT(HeapInUse() + 512 * 1024, withLayer);
}

// A round badge pulses on a card's corner, in one batch with a card far from it, as the shop's red dots do with the
// navigation bar's buttons: its face comes with more or fewer triangles as it grows and shrinks, yet only the tiles
// round it change in the layer, which stays laid over, byte for byte the whole painting.
TEST(StillLayerTest, ABadgePulsingAmongTheCardsChangesOnlyItsOwnTilesOfTheLayer) {
    const Art art;
    const Viewport size{211, 375};
    Painters painters;
    FrameMemory memory;
    Page page;
    const float pixels = 211.0f / 1080;
    int pulses = 0, lastTriangles = 0;
    for (int frame = 0; frame < 60; ++frame) {
        page.Drift(0.02f);
        // From 30 to 64 units, some 6 to 12 pixels, in steps that change its corners' count now and then.
        page.BadgeRadius = 47 + 17 * std::sin(0.45f * static_cast<float>(frame));
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
        const int triangles = static_cast<int>(list.Indices().size() / 3);
        memory.Compare(list);
        pulses += frame > 0 && triangles != lastTriangles;
        lastTriangles = triangles;
        if (frame == 0)
            continue;
        const FrameMemory::StillPart* still = memory.StillAfterMoving();
        ASSERT_NE(still, nullptr) << "frame " << frame;
        // Within the badge's box at its largest, in pixels from the frame's top left, and a pixel to spare.
        const float largest = 64 + 1 / pixels;
        const DrawList::PixelRect around{
            static_cast<int>((540 - 40 - largest) * pixels) - 1, static_cast<int>((960 + 180 - largest) * pixels) - 1,
            static_cast<int>((540 - 40 + largest) * pixels) + 2, static_cast<int>((960 + 180 + largest) * pixels) + 2};
        for (const DrawList::PixelRect& box : still->Changed)
            ASSERT_TRUE(box.Left >= around.Left && box.Top >= around.Top && box.Right <= around.Right &&
                        box.Bottom <= around.Bottom)
                << "frame " << frame << ": " << box.Left << ", " << box.Top << " to " << box.Right << ", "
                << box.Bottom;
    }
    EXPECT_GT(pulses, 10);
    // Laid over from the eighteenth frame on, by one painter and by four.
    EXPECT_EQ(painters.LaidOver, 2 * (60 - 17));
}

// The drift stands for a frame, as when the game draws again before the logos have moved: the layer stays as it was
// and is laid over again in the next frame, not painted again over sixteen frames.
TEST(StillLayerTest, AFrameThatChangesNothingKeepsTheLayer) {
    const Art art;
    const Viewport size{211, 375};
    Painters painters;
    Page page;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame != 22)
            page.Drift(0.02f);
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
    }
    // Laid over from the eighteenth frame on but in the frame that changed nothing, which paints nothing.
    EXPECT_EQ(painters.LaidOver, 2 * (30 - 17 - 1));
}

// A row of badges in a batch of their own over the still cards, whose faces come with more triangles as they grow:
// one changes at the batch's start, in its middle or at its end, both ends change, or all of them; and the frame is
// resized and then drawn again unchanged, twice. Each frame is the whole painting, and every pixel that changed lies
// where the window is told it did.
TEST(StillLayerTest, BadgesChangingAnywhereInTheirBatchAndAResizeKeepEveryFrameWhole) {
    const Art art;
    Painters painters;
    Page page;
    std::array<float, 5> radii{20, 20, 20, 20, 20};
    const auto listOf = [&](const Viewport& size) {
        DrawList list(size);
        DrawPage(list, page, *art.Tiles, art.Glyphs);
        // A clip of their own puts the badges in a batch of their own.
        list.PushClip({-530, -950, 1060, 1900});
        for (std::size_t badge = 0; badge < radii.size(); ++badge)
            list.AddRoundedRect(Rect{-400.0f + 200 * static_cast<float>(badge), 700, 0, 0}.Expanded(radii[badge]),
                                radii[badge], Color::FromHex(0xe03040), Color::FromHex(0xa02030));
        list.PopClip();
        return list;
    };
    {
        const std::size_t small = listOf({211, 375}).Indices().size();
        radii[0] = 60;
        ASSERT_NE(listOf({211, 375}).Indices().size(), small) << "a grown badge has as many triangles";
        radii[0] = 20;
    }
    const struct {
        int Frames;
        std::vector<std::size_t> Grown;
        Viewport Size;
        bool Drifts;
    } steps[] = {
        {20, {}, {211, 375}, true}, {2, {0}, {211, 375}, true},    {2, {2}, {211, 375}, true},
        {2, {4}, {211, 375}, true}, {2, {0, 4}, {211, 375}, true}, {2, {0, 1, 2, 3, 4}, {211, 375}, true},
        {2, {}, {211, 375}, true},  {1, {}, {240, 400}, true},     {2, {}, {240, 400}, false},
        {20, {}, {240, 400}, true}, {2, {2}, {240, 400}, false},   {2, {}, {240, 400}, false},
    };
    Bitmap last;
    int frame = 0, laidOverWhileChanging = 0;
    for (const auto& step : steps)
        for (int repeat = 0; repeat < step.Frames; ++repeat, ++frame) {
            radii.fill(20);
            for (const std::size_t badge : step.Grown)
                radii[badge] = repeat % 2 == 0 ? 60 : 35;
            if (step.Drifts)
                page.Drift(0.02f);
            const DrawList list = listOf(step.Size);
            ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
            EXPECT_EQ(ChangedOutside(last, *painters.Shown, painters.Four), 0) << "frame " << frame;
            laidOverWhileChanging += !step.Grown.empty() && painters.LastLaidOver > 0;
            last = *painters.Shown;
        }
    // The layer is kept through the badges' changes, not painted again for each.
    EXPECT_GT(laidOverWhileChanging, 0);
}

// Once the layer is laid over, the timer's digit changes at random, a frame or a few apart: the tiles that a change
// left stale change again, and again, before their band's turn comes to paint them into the layer. Every frame is
// still the whole painting, and the layer is still laid over.
TEST(StillLayerTest, StaleTilesThatChangeAgainBeforeTheirBandsTurnAreTheWholePainting) {
    const Art art;
    const Viewport size{211, 375};
    for (const unsigned seed : {61u, 62u, 63u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Painters painters;
        Page page;
        for (int frame = 0; frame < 70; ++frame) {
            page.Drift(0.02f);
            // Laid over from the eighteenth frame.
            if (frame >= 20 && random.Range(0, 3) != 0)
                page.Digit = random.Range(0, 4);
            DrawList list(size);
            DrawPage(list, page, *art.Tiles, art.Glyphs);
            ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
        }
        EXPECT_GT(painters.LaidOver, 2 * 30) << "the changes leave the layer laid over";
    }
}

// Over a drift that speeds up, stops, turns back and changes its colour at random, up to six translucent boxes and
// glyphs stack their blends in the still part, at fractions of a pixel, both blends mixed; now and then one of them
// changes its tint or moves by half a pixel. Every frame laid over from the layer is still the whole painting.
TEST(StillLayerTest, BlendsStackedSixDeepOverADriftThatChangesAtRandomAreTheWholePainting) {
    const Art art;
    const Viewport size{211, 375};
    constexpr std::array<float, 6> Alphas{1 / 255.0f, 0.07f, 0.35f, 0.5f, 0.93f, 254 / 255.0f};
    struct Pane {
        Rect Box;
        Color Tint;
        BlendMode Blend;
        bool IsGlyph;
    };
    for (const unsigned seed : {71u, 72u, 73u, 74u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        // Inside a band of 800 by 400 canvas units, some 15 % of the frame, so that six deep they note less than
        // one blend a pixel of the frame.
        const auto pane = [&] {
            const float left = random.Range(-400.0f, 300.0f), top = random.Range(-300.0f, 0.0f);
            return Pane{.Box = {left + 0.25f * static_cast<float>(random.Range(0, 4)), top,
                                random.Range(100.0f, 400.0f - left), random.Range(100.0f, 100.0f - top)},
                        .Tint = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                                 Alphas[static_cast<std::size_t>(random.Range(0, 6))]},
                        .Blend = random.Range(0, 3) == 0 ? BlendMode::Additive : BlendMode::Normal,
                        .IsGlyph = random.Range(0, 4) == 0};
        };
        std::array<Pane, 6> panes;
        for (Pane& each : panes)
            each = pane();
        Painters painters;
        Page page;
        Vec2 speed{14.884f, 26.047f};
        Color backdrop = Color::FromHex(0x1a1440);
        int laidOverFrom = -1;
        for (int frame = 0; frame < 90; ++frame) {
            if (random.Range(0, 6) == 0)
                speed = {random.Range(-40.0f, 40.0f), random.Range(-40.0f, 40.0f)};
            // Once it stands for a frame, and the still part is lost with it, to be painted again.
            const bool stands = frame == 44;
            if (random.Range(0, 10) == 0)
                backdrop = {random.Range(0.0f, 0.3f), random.Range(0.0f, 0.3f), random.Range(0.2f, 0.5f), 1};
            for (Vec2& tile : page.Tiles)
                tile += stands ? Vec2{} : speed * 0.02f;
            // Past the layer's first painting, a pane changes now and then, leaving its tiles stale.
            if (frame > 20 && random.Range(0, 5) == 0) {
                Pane& changed = panes[static_cast<std::size_t>(random.Range(0, 6))];
                if (random.Range(0, 2) == 0)
                    changed.Tint.G = random.Range(0.0f, 1.0f);
                else
                    changed.Box.X += random.Range(0, 2) == 0 ? 0.5f : -0.5f;
            }
            DrawList list(size);
            list.AddRect({-540, -960, 1080, 1920}, backdrop);
            const TextureRegion tile{
                .Source = art.Tiles.get(), .Width = art.Tiles->Width(), .Height = art.Tiles->Height()};
            for (const Vec2 at : page.Tiles)
                list.AddQuad(tile, {at.X, at.Y, TileSize.X, TileSize.Y}, Color{1, 1, 1, 0.35f});
            // Opaque bars over half of the frame, as the shop's bars are, so that the drift shows in fewer than three
            // quarters of the tiles.
            list.AddRect({-540, 400, 1080, 560}, Color::FromHex(0x302060));
            list.AddRect({-540, -960, 1080, 460}, Color::FromHex(0x302060));
            // A title between the bars and the panes, so that a pane that changes is not in the still part's first
            // batch, which would then begin after it.
            for (int letter = 0; letter < 6; ++letter)
                list.AddSprite(art.Glyphs[static_cast<std::size_t>(letter % 4)], {-300.0f + letter * 100, 600, 80, 80});
            for (const Pane& each : panes) {
                if (each.IsGlyph)
                    list.AddSprite(art.Glyphs[2], each.Box, {.Tint = each.Tint, .Blend = each.Blend});
                else
                    list.AddRect(each.Box, each.Tint, each.Blend);
            }
            ASSERT_TRUE(painters.DrawWhole(list)) << "frame " << frame;
            if (laidOverFrom < 0 && painters.LastLaidOver > 0)
                laidOverFrom = frame;
        }
        EXPECT_GE(laidOverFrom, 0) << "the layer is laid over";
        EXPECT_GT(painters.LaidOver, 2 * 40);
    }
}

}  // namespace
}  // namespace Engine
