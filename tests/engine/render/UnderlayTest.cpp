#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameMemory.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/support/HeldPainters.h"

namespace Engine {
namespace {

Bitmap Ball(int size, std::uint8_t red) {
    Bitmap bitmap(size, size);
    const int middle = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x - middle) * (x - middle) + (y - middle) * (y - middle) < middle * middle)
                bitmap.At(x, y) = {red, static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5), 200};
    return bitmap;
}

struct Card {
    Rect Box;
    Color Tint;
    bool IsRounded = false;
};

// A lobby page as a popup opens over it: a backdrop, a picture that bobs near the top in every frame, as the main
// page's does, and cards; then, as an overlay, the dimmer and the popup, scaled about the middle, its opaque panel
// large enough to hide the cards wholly under it.
struct PopupOverPage {
    Viewport Size{270, 480};
    Atlas Pictures{128};
    std::deque<Sprite> Balls;
    std::vector<Card> Cards;
    // A band across the middle, which the panel lies over once it has grown, but does not hide.
    Color MiddleTint{0.9f, 0.5f, 0.1f, 1};
    Color DimmerTint{0.02f, 0.01f, 0.06f, 0.72f};
    // Whether the popup lies over the dimmer apart, as a blocking layer draws it.
    bool IsDimmerApart = false;
    Rect Panel{-420, -560, 840, 1120};

    PopupOverPage() {
        for (int kind = 0; kind < 2; ++kind)
            Balls.emplace_back("Ball", Pictures, SpriteLayout{},
                               [kind] { return Ball(19 + 6 * kind, static_cast<std::uint8_t>(90 + 80 * kind)); });
        Random random(5);
        for (int i = 0; i < 60; ++i)
            Cards.push_back({.Box = {random.Range(-540.0f, 420.0f), random.Range(-960.0f, 800.0f),
                                     random.Range(40.0f, 260.0f), random.Range(40.0f, 260.0f)},
                             .Tint = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                                      random.Range(0.4f, 1.0f)},
                             .IsRounded = i % 3 == 0});
    }

    // `scale` 0 is the page alone.
    DrawList Frame(int frame, float scale, bool hasDimmer = true) const {
        DrawList list(Size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        list.AddSprite(Balls[0], {-60.0f + 4 * static_cast<float>(frame % 5), 780, 100, 50});
        for (std::size_t i = 0; i < Cards.size(); ++i) {
            const Card& card = Cards[i];
            if (card.IsRounded)
                list.AddRoundedRect(card.Box, 30, card.Tint, card.Tint.WithAlpha(1));
            else
                list.AddRect(card.Box, card.Tint);
            if (i % 7 == 0)
                list.AddSprite(Balls[1], {card.Box.X, card.Box.Y, 60, 60});
        }
        list.AddRect({-540, -100, 1080, 200}, MiddleTint);
        if (scale <= 0)
            return list;
        list.BeginOverlay();
        if (hasDimmer)
            list.AddRect({-540, -960, 1080, 1920}, DimmerTint);
        if (IsDimmerApart)
            list.EndOverlayDimmer();
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        list.AddRoundedRect(Panel, 40, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column) {
                const Rect cell{-380.0f + 260 * column, -500.0f + 260 * row, 240, 240};
                list.AddRoundedRect(cell, 24, Color{0.5f, 0.4f, 0.9f, 0.9f}, Color{0.3f, 0.2f, 0.6f, 0.9f});
                list.AddSprite(Balls[static_cast<std::size_t>(row + column) % 2], cell.Expanded(-50));
            }
        list.SetTransform({});
        return list;
    }
};

std::int64_t PaintedPixels(const PaintCount& count) {
    return count.PlainPixels + count.TexturedPixels;
}

// The popup's scale-in from 0.3 past 1.05 and back to its size, a while open, and its scale-out, frame by frame.
const std::vector<float> OpeningAndClosing{0.3f, 0.32f, 0.48f, 0.89f, 1.049f, 1.033f, 1, 1, 1, 0.98f, 0.85f, 0.49f};

// While a popup opens over a page, stands and closes, what lies under its dimmer is kept painted apart, and painted
// again only where it changes and shows: the bobbing picture and the cards that the panel no longer hides as it
// shrinks, and a band across the page, which changes under the panel while it stands and is painted again under it
// only once it shows. Each frame must still be, pixel for pixel, the whole painting, on one thread, shared out and with
// a painter held back, from the dimmer's coming to the page after it has gone; and paint fewer pixels than a whole
// painting does, the page not at all but where it changed.
TEST(UnderlayTest, APopupOpeningAndClosingOverAPageIsTheWholePaintingAndPaintsLess) {
    PopupOverPage page;
    const auto holdSome = HoldingSomeBack();
    ParallelRasterizer one(1), three(3), seven(7, holdSome);
    std::vector<float> scales{0, 0};
    scales.insert(scales.end(), OpeningAndClosing.begin(), OpeningAndClosing.end());
    scales.insert(scales.end(), {0, 0});
    std::int64_t pageAlone = 0;
    std::vector<std::size_t> paintedLess;
    for (std::size_t frame = 0; frame < scales.size(); ++frame) {
        // While the popup stands, the band under its panel changes, which shows there once the panel shrinks.
        if (scales[frame] == 1)
            page.MiddleTint.G += 0.1f;
        const DrawList list = page.Frame(static_cast<int>(frame), scales[frame]);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &seven})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << " at scale " << scales[frame];
        ParallelRasterizer fresh(1);
        fresh.Draw(list);
        const std::int64_t whole = PaintedPixels(fresh.LastPaint());
        if (frame == 0)
            pageAlone = whole;
        // From the dimmer's first frame to the first without it, the page is taken from what is kept of it.
        if (frame < 2 || frame > OpeningAndClosing.size() + 2)
            continue;
        const PaintCount& kept = one.LastPaint();
        if (PaintedPixels(kept) < whole - pageAlone / 2 && kept.UnderlayPixels > 0)
            paintedLess.push_back(frame);
    }
    // Also where the panel grows from 0.48 to 0.89 and shrinks from 0.85 to 0.49, leaving out or bringing back at
    // once the many cards that it hides: the page after them is paired with the frame before's as it was.
    EXPECT_EQ(paintedLess, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

// A reveal whose backdrop covers the whole canvas hides the page and the dimmer under it, so that while it stands the
// page is not drawn at all; as it shrinks away, the page is painted only where the reveal no longer hides it, and not
// whole with the first frame that shows it. Each frame must still be the whole painting, on one thread, shared out and
// with a painter held back.
TEST(UnderlayTest, APageHiddenWholeByARevealIsPaintedOnlyWhereTheRevealShrinksOffIt) {
    PopupOverPage page;
    const auto frameOf = [&](int frame, float scale) {
        DrawList list = page.Frame(frame, 0);
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        list.AddRoundedRect({-540, -960, 1080, 1920}, 0, Color::FromHex(0x160f30), Color::FromHex(0x160f30));
        for (int ray = 0; ray < 6; ++ray)
            list.AddSprite(
                page.Balls[static_cast<std::size_t>(ray % 2)],
                {-500.0f + 160 * static_cast<float>(ray), -300.0f + 20 * static_cast<float>(frame % 3), 150, 600});
        list.SetTransform({});
        return list;
    };
    const auto holdSome = HoldingSomeBack({.Every = 11, .At = 4});
    ParallelRasterizer one(1), three(3), seven(7, holdSome);
    // The page, the reveal standing, its close at the steps of its shrinking, and the page after it.
    const std::vector<float> scales{0, 1, 1, 1, 0.98f, 0.85f, 0.49f, 0.1f, 0};
    const std::int64_t area = std::int64_t{page.Size.OutputWidth} * page.Size.OutputHeight;
    std::vector<std::size_t> paintedRound;
    for (std::size_t frame = 0; frame < scales.size(); ++frame) {
        const DrawList list = scales[frame] > 0 ? frameOf(static_cast<int>(frame), scales[frame])
                                                : page.Frame(static_cast<int>(frame), 0);
        ASSERT_EQ(list.FirstOverlayBatch().has_value(), scales[frame] > 0 && scales[frame] < 1) << "frame " << frame;
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &seven})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << " at scale " << scales[frame];
        // While the reveal still hides most of the page, the page is painted again round it only: in whole tiles, so
        // at this small size a ring of them a fifth of the frame wider than what the reveal leaves.
        const PaintCount& kept = one.LastPaint();
        const float left = 1 - scales[frame] * scales[frame];
        if (scales[frame] >= 0.85f && scales[frame] < 1 && kept.UnderlayPixels > 0 &&
            static_cast<float>(kept.UnderlayPixels) < (left + 0.2f) * static_cast<float>(area))
            paintedRound.push_back(frame);
    }
    EXPECT_EQ(paintedRound, (std::vector<std::size_t>{4, 5}));
}

// A page whose cards stand before and inside a list that scrolls, as the main page's do, with a popup scaling in and
// out over it and a reveal closing over it: as a panel comes, grows or shrinks, every one of its own triangles
// changes, its rounded corners come with another count of them, and hundreds of the page's cards leave the list or
// come back. Each triangle that has none to pair with looks itself up ahead in the other list, rather than being
// compared with every one of the triangles there; and each frame is still the whole painting.
TEST(UnderlayTest, APanelScalingOverAPageIsComparedWithoutASearchAheadForEachOfItsTriangles) {
    const Viewport size{270, 480};
    // Three rows of small cards each, before the scrolled list, in it and after it.
    const auto cards = [&](DrawList& list, float top) {
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 20; ++column)
                list.AddRect({-530.0f + 53 * static_cast<float>(column), top - 52.0f * static_cast<float>(row), 40, 40},
                             Color{0.05f * static_cast<float>(column), 0.08f * static_cast<float>(row), 0.6f, 1});
    };
    const auto frameOf = [&](float scale, bool isReveal) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        cards(list, 900);
        list.PushClip({-540, -320, 1080, 640});
        list.BeginScrolled(&size, 0, 0);
        cards(list, 300);
        list.EndScrolled();
        list.PopClip();
        cards(list, -340);
        if (scale <= 0)
            return list;
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        const Rect panel = isReveal ? Rect{-540, -960, 1080, 1920} : Rect{-420, -560, 840, 1120};
        list.AddRoundedRect(panel, isReveal ? 0.0f : 40.0f, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        list.SetTransform({});
        return list;
    };
    ParallelRasterizer one(1);
    FrameMemory memory;
    const struct {
        float Scale;
        bool IsReveal;
    } frames[] = {{0, false},    {0.3f, false},  {0.48f, false}, {0.89f, false}, {1.049f, false},
                  {1, false},    {0.85f, false}, {0.49f, false}, {0, false},     {1, true},
                  {0.98f, true}, {0.85f, true},  {0.49f, true},  {0.1f, true},   {0, false}};
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        const DrawList list = frameOf(frames[frame].Scale, frames[frame].IsReveal);
        ASSERT_TRUE(std::ranges::equal(one.Draw(list).Pixels(), Rasterize(list).Pixels()))
            << "frame " << frame << " at scale " << frames[frame].Scale;
        memory.Compare(list);
        // A look or two for each triangle that has none to pair with, rather than the 64 places of two searches.
        EXPECT_LT(memory.LookedAhead(), static_cast<std::int64_t>(list.Indices().size() / 3) / 4)
            << "frame " << frame << " at scale " << frames[frame].Scale;
        // As the reveal shrinks, the cards that its panel hid come back, before the scrolled list and in it as well
        // as after it, and each is passed over alone: the reveal's own triangles keep their count, and nothing is
        // looked for ahead.
        if (frames[frame].IsReveal && frames[frame - 1].IsReveal && frames[frame - 1].Scale < 1) {
            EXPECT_EQ(memory.LookedAhead(), 0) << "frame " << frame << " at scale " << frames[frame].Scale;
        }
    }
}

// A popup whose text, a few hundred small letters close together, scales with it: every letter changes in every
// frame, but once the first ones have damaged a tile, those after them over it need not visit it again.
TEST(UnderlayTest, APopupsManyLettersScalingVisitOnlyTheTilesNotYetDamaged) {
    constexpr int Rows = 16, Columns = 24;
    const auto frameOf = [&](float scale) {
        DrawList list(Viewport{270, 480});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        list.AddRoundedRect({-420, -560, 840, 1120}, 40, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                list.AddRect({-360.0f + 30 * static_cast<float>(column), 240.0f - 30 * static_cast<float>(row), 20, 24},
                             Color{0.9f, 0.85f, 0.05f * static_cast<float>(row), 1});
        list.SetTransform({});
        return list;
    };
    ParallelRasterizer one(1);
    FrameMemory memory;
    for (const float scale : {0.3f, 0.32f, 0.48f, 0.89f, 1.049f, 1.033f, 1.0f, 0.85f, 0.49f}) {
        const DrawList list = frameOf(scale);
        ASSERT_TRUE(std::ranges::equal(one.Draw(list).Pixels(), Rasterize(list).Pixels())) << "at scale " << scale;
        memory.Compare(list);
        // Each letter is two triangles in each frame; some hundred tiles hold them all.
        EXPECT_LT(memory.VisitedTriangles(), Rows * Columns) << "at scale " << scale;
    }
}

// A popup whose cards cover most of the page as it scales changes too much of the frame to be painted in pieces: once
// the match of what lies over the page has been given up for it, the popup's triangles are not matched again while
// its panel goes on moving, and the frame is painted whole; once the panel stands, the next frame is matched again.
// Every frame is still the whole painting, on one thread and shared out.
TEST(UnderlayTest, APopupStillScalingAfterItsMatchWasGivenUpIsNotMatchedAgain) {
    constexpr int Rows = 14, Columns = 8;
    const auto frameOf = [&](float scale) {
        DrawList list(Viewport{270, 480});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        for (int band = 0; band < 12; ++band)
            list.AddRect({-540, -960.0f + 160 * static_cast<float>(band), 1080, 80},
                         Color{0.1f, 0.06f * static_cast<float>(band), 0.3f, 1});
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        list.AddRoundedRect({-500, -900, 1000, 1800}, 40, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        for (int row = 0; row < Rows; ++row)
            for (int column = 0; column < Columns; ++column)
                list.AddRoundedRect(
                    {-470.0f + 118 * static_cast<float>(column), 760.0f - 122 * static_cast<float>(row), 104, 108}, 12,
                    Color{0.1f * static_cast<float>(column), 0.05f * static_cast<float>(row), 0.8f, 1},
                    Color{0.9f, 0.8f, 0.1f, 1});
        list.SetTransform({});
        return list;
    };
    ParallelRasterizer one(1), four(4);
    FrameMemory memory;
    const struct {
        float Scale;
        bool IsWhole, IsMatched;
    } frames[] = {{0.9f, true, false}, {0.93f, true, true}, {0.96f, true, false}, {0.99f, true, false},
                  {1, true, false},    {1, false, false},   {0.97f, true, true}};
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        const DrawList list = frameOf(frames[frame].Scale);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << " at scale " << frames[frame].Scale;
        // The cards move with the panel across most of the page's tiles.
        EXPECT_EQ(memory.Compare(list).IsWhole, frames[frame].IsWhole) << "frame " << frame;
        if (frames[frame].IsMatched)
            EXPECT_GT(memory.VisitedTriangles(), 0) << "frame " << frame;
        else
            EXPECT_EQ(memory.VisitedTriangles(), 0) << "frame " << frame;
    }
}

// A popup that scales in under another that stands over it, as the guild does under its daily reward, changes most of
// what shows of what lies under the overlay: the frame is painted whole at once, what lies under kept as it goes,
// instead of matched to its end and painted again apart before the frame over it. Once the popup under stands still,
// what lies under is kept and the frame painted again only where it changed. The tiles that show are under half of
// the frame here, so that the popup's change is less than `MostDamagedShare` of all the tiles; while it is small, it
// lies under the panel over it, and what shows changes little.
TEST(UnderlayTest, APopupScalingUnderAStandingOneChangesMostOfWhatShowsAndIsPaintedWholeAtOnce) {
    const auto frameOf = [](float lowerScale) {
        DrawList list(Viewport{270, 480});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        list.SetTransform(Transform2D::From({0, 0}, 0, {lowerScale, lowerScale}));
        list.AddRoundedRect({-520, -940, 1040, 1880}, 40, Color::FromHex(0x2a4c60), Color::FromHex(0x143a40));
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 6; ++column)
                list.AddRoundedRect(
                    {-490.0f + 165 * static_cast<float>(column), 760.0f - 150 * static_cast<float>(row), 140, 130}, 12,
                    Color{0.15f * static_cast<float>(column), 0.07f * static_cast<float>(row), 0.7f, 1},
                    Color{0.9f, 0.7f, 0.2f, 1});
        list.SetTransform({});
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.AddRoundedRect({-400, -700, 800, 1400}, 40, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        for (int row = 0; row < 3; ++row)
            list.AddRoundedRect({-300, 400.0f - 400 * static_cast<float>(row), 600, 300}, 24,
                                Color{0.5f, 0.4f, 0.9f, 1}, Color{0.3f, 0.2f, 0.6f, 1});
        return list;
    };
    ParallelRasterizer one(1), four(4);
    FrameMemory memory;
    const struct {
        float LowerScale;
        bool IsWhole, IsKept;
    } frames[] = {{1, true, false},    {1, false, true},     {0.3f, true, false}, {0.5f, false, true},
                  {0.9f, true, false}, {1.05f, true, false}, {1, true, false},    {1, false, true}};
    for (std::size_t frame = 0; frame < std::size(frames); ++frame) {
        const DrawList list = frameOf(frames[frame].LowerScale);
        ASSERT_EQ(list.OverlayCovers().size(), 1U);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four}) {
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << "frame " << frame;
            if (!frames[frame].IsKept) {
                EXPECT_EQ(painters->LastPaint().UnderlayPixels, 0) << "frame " << frame;
            }
        }
        const FrameDamage& damage = memory.Compare(list);
        EXPECT_EQ(damage.IsWhole, frames[frame].IsWhole) << "frame " << frame;
        EXPECT_EQ(memory.UnderOverlay() != nullptr, frames[frame].IsKept) << "frame " << frame;
    }
}

// As a reveal shrinks off the page it hid, the page comes back from under its backdrop thousands of triangles at a
// time, where nearly every tile that shows of it is painted again anyway: what shows is taken as changed, without
// matching the page's triangles one by one, also once the panel is too small to hide anything and the whole page
// shows, and also where the page holds a scrolled list, which comes back with it. Under a panel that stands over
// nearly all of the page, the little that shows is matched all the same, and a badge that changes there damages
// only its own tiles.
TEST(UnderlayTest, ARevealShrinkingOffThePageTakesWhatShowsAsChangedWithoutMatchingIt) {
    constexpr int Rows = 14, Columns = 8;
    Color badge{0.9f, 0.3f, 0.2f, 1};
    const auto frameOf = [&](float scale, const Rect& panel, bool hasScrolled) {
        DrawList list(Viewport{540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        const auto cards = [&](int from, int to) {
            for (int row = from; row < to; ++row)
                for (int column = 0; column < Columns; ++column)
                    list.AddRoundedRect(
                        {-520.0f + 130 * static_cast<float>(column), 820.0f - 130 * static_cast<float>(row), 110, 110},
                        18, Color{0.1f * static_cast<float>(column), 0.5f, 0.9f, 1},
                        Color{0.2f, 0.05f * static_cast<float>(row), 0.6f, 1});
        };
        cards(0, 4);
        if (hasScrolled) {
            list.PushClip({-540, -480, 1080, 780});
            list.BeginScrolled(&badge, 0, 0);
        }
        cards(4, 10);
        if (hasScrolled) {
            list.EndScrolled();
            list.PopClip();
        }
        cards(10, Rows);
        list.AddRect({500, 920, 40, 40}, badge);
        if (scale <= 0)
            return list;
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        list.AddRoundedRect(panel, 0, Color::FromHex(0x160f30), Color::FromHex(0x160f30));
        list.SetTransform({});
        return list;
    };
    for (const bool hasScrolled : {false, true}) {
        ParallelRasterizer one(1), four(4);
        FrameMemory memory;
        const auto drawn = [&](const DrawList& list, const char* what) {
            const Bitmap expected = Rasterize(list);
            for (ParallelRasterizer* painters : {&one, &four})
                EXPECT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                    << what << (hasScrolled ? ", with a scrolled list" : "");
            return memory.Compare(list).DamagedTiles;
        };
        // Two reveals one after the other, the badge changing under the second.
        const Rect backdrop{-540, -960, 1080, 1920};
        int frame = 0;
        for (const float scale : {0.0f, 1.0f, 1.0f, 0.98f, 0.85f, 0.49f, 1.0f, 1.0f, 0.98f, 0.85f, 0.49f, 0.0f}) {
            badge.B = frame++ == 7 ? 0.8f : badge.B;
            drawn(frameOf(scale, backdrop, hasScrolled), "the reveal");
            const std::string where =
                "at scale " + std::to_string(scale) + (hasScrolled ? ", with a scrolled list" : "");
            // The page's cards are some sixty triangles each; the dimmer and the backdrop a few.
            if (scale == 0.98f || scale == 0.85f || scale == 0.49f) {
                EXPECT_LT(memory.VisitedTriangles(), 100) << where;
            }
            // The page shows whole at half the reveal's size, and is painted with the frame, not on its own first.
            if (scale == 0.49f) {
                EXPECT_EQ(one.LastPaint().UnderlayPixels, 0) << where;
                EXPECT_EQ(four.LastPaint().UnderlayPixels, 0) << where;
            }
        }
        const Rect panel{-536, -956, 1072, 1912};
        for (int step = 0; step < 5; ++step) {
            badge.G = 0.1f * static_cast<float>(step);
            const int damaged = drawn(frameOf(1, panel, hasScrolled), "the panel");
            if (step > 1) {
                EXPECT_LE(damaged, 9) << "frame " << step << ": only the badge's tiles, round its corner";
            }
        }
    }
}

// Under a panel that stands, what lies under the overlay is not painted again where it changes, as the panel paints
// over every pixel there; once the panel shrinks off it, it is. A band across the page changes colour while the popup
// stands, and nothing else under the overlay changes as it shrinks away.
TEST(UnderlayTest, WhatChangedUnderAStandingPanelIsPaintedOnceItShows) {
    const Viewport size{270, 480};
    Color band{0.2f, 0.6f, 0.3f, 1};
    const auto frameOf = [&](float scale) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        list.AddRect({-540, -300, 1080, 600}, band);
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
        list.AddRoundedRect({-420, -560, 840, 1120}, 40, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        list.SetTransform({});
        return list;
    };
    ParallelRasterizer one(1), four(4);
    std::int64_t hiddenChanges = 0;
    for (const float scale : {1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.7f, 0.4f}) {
        if (scale == 1)
            band.R += 0.2f;
        const DrawList list = frameOf(scale);
        // A panel past a quarter of the frame hides what lies wholly under it.
        ASSERT_EQ(list.OverlayCovers().size(), scale >= 0.9f ? 1U : 0U) << "at scale " << scale;
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << "at scale " << scale;
        if (scale == 1)
            hiddenChanges += one.LastPaint().UnderlayPixels;
    }
    // The band's tiles beside the panel, 16 rows of 16-pixel tiles less those the panel covers whole, in each of the
    // three frames after the first: its tiles under the panel are left as they were.
    const std::int64_t bandPixels = std::int64_t{size.OutputWidth} * 150;
    EXPECT_GT(hiddenChanges, 0);
    EXPECT_LT(hiddenChanges, 3 * bandPixels);
}

// What lies under the overlay is kept only while it differs little from what lay under the last list's: a page that
// changes whole under the popup, an overlay with no dimmer, one whose page is hidden whole by a backdrop and a
// change of size are painted as before, and every frame is still the whole painting.
TEST(UnderlayTest, AnUnderlayThatCannotBeKeptIsPaintedWithTheFrame) {
    PopupOverPage page;
    ParallelRasterizer one(1), four(4);
    const auto check = [&](const DrawList& list, const std::string& what) {
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << what;
    };
    check(page.Frame(0, 0), "the page");
    check(page.Frame(1, 0.5f), "the popup coming");
    check(page.Frame(2, 1), "the popup open");
    for (Card& card : page.Cards)
        card.Box.X += 30;
    check(page.Frame(3, 1), "every card moved under it");
    check(page.Frame(4, 1), "standing again");
    check(page.Frame(5, 1, false), "the dimmer gone, the overlay kept");
    check(page.Frame(6, 1), "the dimmer back");
    DrawList hidden = page.Frame(7, 1);
    hidden.AddRoundedRect({-600, -1000, 1200, 2000}, 0, Color::FromHex(0x101010), Color::FromHex(0x101010));
    ASSERT_FALSE(hidden.FirstOverlayBatch()) << "a backdrop over everything hides the overlay too";
    check(hidden, "a backdrop over all");
    check(page.Frame(8, 1), "the popup once more");
    page.Size = {216, 384};
    check(page.Frame(9, 1), "another size");
    check(page.Frame(10, 0.9f), "shrinking at that size");
    check(page.Frame(11, 0), "the page alone at that size");
}

// Hunting stale underlays: a page with a band, a scrolled list and a picture under where the panels stand, and up to
// two popups over it, each with its own dimmer.
struct HuntState {
    Viewport Size{270, 480};
    float First = 0, Second = 0;
    float FirstDim = 0.72f, SecondDim = 0.72f;
    Color Band{0.2f, 0.6f, 0.3f, 1};
    int Scroll = 0;
    bool HasScrolled = false;
    int Extra = 0;
    float FirstAlpha = 1;
};

// The hunts' page: its ground, a picture bobbing at the top, twenty cards and a band across the middle.
void DrawHuntedPage(DrawList& list, const PopupOverPage& page, int frame, Color band) {
    list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
    list.AddSprite(page.Balls[0], {-60.0f + 4 * static_cast<float>(frame % 5), 780, 100, 50});
    for (std::size_t i = 0; i < 20; ++i)
        list.AddRect(page.Cards[i].Box, page.Cards[i].Tint);
    list.AddRect({-540, -300, 1080, 600}, band);
}

struct Hunt {
    // Whether each popup lies over its dimmer apart, as a blocking layer draws it.
    bool IsDimmerApart = false;
    PopupOverPage Page;
    std::deque<Sprite> Extras;
    int Frame = 0;
    ParallelRasterizer One{1}, Four{4}, Seven{7, HoldingSomeBack()};

    DrawList Build(const HuntState& state) {
        while (static_cast<int>(Extras.size()) < state.Extra) {
            const int kind = static_cast<int>(Extras.size());
            Extras.emplace_back("Extra" + std::to_string(kind), Page.Pictures, SpriteLayout{},
                                [kind] { return Ball(21 + 2 * kind, static_cast<std::uint8_t>(30 * kind)); });
        }
        DrawList list(state.Size);
        DrawHuntedPage(list, Page, Frame, state.Band);
        list.AddSprite(Page.Balls[1], {-50, -50, 100, 100});
        if (state.HasScrolled) {
            list.PushClip({-300, -200, 600, 400});
            list.BeginScrolled(&Page, 0, state.Scroll);
            for (int row = 0; row < 12; ++row)
                list.AddRect({-280, -200.0f + 60 * row, 560, 50},
                             Color{0.1f * static_cast<float>(row % 10), 0.5f, 0.8f, 1});
            list.EndScrolled();
            list.PopClip();
        }
        for (int i = 0; i < state.Extra; ++i)
            list.AddSprite(Extras[static_cast<std::size_t>(i)], {-200.0f + 30 * i, -20, 40, 40});
        const auto popup = [&](float scale, float dim, Vec2 at, Color face) {
            if (scale <= 0)
                return;
            list.BeginOverlay();
            list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, dim});
            if (IsDimmerApart)
                list.EndOverlayDimmer();
            list.SetTransform(Transform2D::From(at, 0, {scale, scale}));
            list.AddRoundedRect({-420, -560, 840, 1120}, 40, face, face);
            list.AddSprite(Page.Balls[0], {-100, -100, 200, 200});
            list.SetTransform({});
        };
        popup(state.First, state.FirstDim, {0, 0}, Color::FromHex(0x3a2c70).WithAlpha(state.FirstAlpha));
        popup(state.Second, state.SecondDim, {60, 90}, Color::FromHex(0x703a2c));
        return list;
    }

    void Check(const HuntState& state, const std::string& what) { CheckList(Build(state), what); }

    // Sets one field of the state to each value in turn, a frame each.
    template <typename T>
    void Step(HuntState& state, T HuntState::*field, std::initializer_list<T> values, const std::string& what) {
        for (const T value : values) {
            state.*field = value;
            Check(state, what);
        }
    }

    // Each list is painted, pixel for pixel, as the whole painting, on one painter, on four and on seven.
    void CheckList(const DrawList& list, const std::string& what) {
        ++Frame;
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&One, &Four, &Seven}) {
            const Bitmap& got = painters->Draw(list);
            int wrong = 0;
            for (std::size_t at = 0; at < expected.Pixels().size(); ++at)
                wrong += got.Pixels()[at] != expected.Pixels()[at] ? 1 : 0;
            EXPECT_EQ(wrong, 0) << what << (painters == &One ? " on one painter" : " shared out");
        }
    }
};

// Each hunt with the popups over their dimmers in the list's own batches, and apart, as a blocking layer draws them.
class UnderlayHunt : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(DimmerTogetherAndApart, UnderlayHunt, testing::Bool());

TEST_P(UnderlayHunt, ASecondPopupOverTheFirst) {
    Hunt hunt{.IsDimmerApart = GetParam()};
    HuntState s;
    hunt.Check(s, "page");
    hunt.Step(s, &HuntState::First, {0.3f, 0.6f, 1.0f, 1.0f}, "first opens");
    s.Band.R += 0.3f;
    hunt.Check(s, "band under first");
    for (float scale : {0.3f, 0.6f, 1.0f, 1.0f}) {
        s.Second = scale;
        s.Band.G += 0.05f;
        hunt.Check(s, "second opens");
    }
    hunt.Step(s, &HuntState::Second, {0.9f, 0.5f, 0.0f}, "second closes");
    hunt.Step(s, &HuntState::First, {1.0f, 0.9f, 0.5f, 0.0f, 0.0f}, "first closes");
}

TEST_P(UnderlayHunt, OneClosedAndAnotherOpenedInAFrame) {
    Hunt hunt{.IsDimmerApart = GetParam()};
    HuntState s;
    hunt.Check(s, "page");
    hunt.Step(s, &HuntState::First, {0.5f, 1.0f, 1.0f}, "first opens");
    s.Band.R += 0.3f;
    hunt.Check(s, "band under first");
    s.First = 0;
    s.Second = 0.3f;
    hunt.Check(s, "swapped");
    hunt.Step(s, &HuntState::Second, {0.6f, 1.0f, 1.0f, 0.5f, 0.0f}, "second");
}

TEST_P(UnderlayHunt, DimmerFadesAndScrolledListUnder) {
    Hunt hunt{.IsDimmerApart = GetParam()};
    HuntState s;
    s.HasScrolled = true;
    hunt.Check(s, "page");
    s.First = 1;
    hunt.Step(s, &HuntState::FirstDim, {0.1f, 0.3f, 0.5f, 0.72f}, "dimmer fades in");
    hunt.Step(s, &HuntState::Scroll, {-7, -14, -21}, "list scrolls under");
    // Round a small panel the list shows, and moves, under the dimmer.
    s.First = 0.4f;
    hunt.Check(s, "panel shrunk");
    for (int shift : {-25, -31, -12}) {
        s.Scroll = shift;
        hunt.Check(s, "list scrolls beside");
        EXPECT_GT(hunt.One.LastPaint().MovedPixels, 0) << "at " << shift;
    }
    s.First = 1;
    s.Band.B += 0.4f;
    hunt.Check(s, "band");
    for (float scale : {0.9f, 0.5f, 0.0f}) {
        s.First = scale;
        s.FirstDim *= 0.6f;
        hunt.Check(s, "closes");
    }
}

// A panel that turns see-through shows what changed under it while it hid it.
TEST_P(UnderlayHunt, APanelFadingShowsWhatChangedUnderIt) {
    Hunt hunt{.IsDimmerApart = GetParam()};
    HuntState s;
    hunt.Check(s, "page");
    hunt.Step(s, &HuntState::First, {0.5f, 1.0f, 1.0f}, "opens");
    s.Band.R += 0.3f;
    hunt.Check(s, "band under");
    s.Extra = 2;
    hunt.Check(s, "pictures under");
    hunt.Step(s, &HuntState::FirstAlpha, {0.9f, 0.6f, 1.0f, 0.3f}, "fades");
}

TEST_P(UnderlayHunt, PicturesWrittenAndSizeChanged) {
    Hunt hunt{.IsDimmerApart = GetParam()};
    HuntState s;
    hunt.Check(s, "page");
    hunt.Step(s, &HuntState::First, {0.5f, 1.0f, 1.0f}, "opens");
    hunt.Step(s, &HuntState::Extra, {1, 2, 3, 4}, "picture written under");
    s.Size = {216, 384};
    hunt.Check(s, "resized");
    s.Band.R += 0.3f;
    hunt.Check(s, "band at new size");
    hunt.Step(s, &HuntState::First, {0.9f, 0.5f, 0.0f}, "closes");
}

// The one blocking layer moves to lie under the newest popup: the first popup then lies under it with the page.
TEST_P(UnderlayHunt, TheBlockerMovesUpOverTheFirstPopup) {
    Hunt hunt{.IsDimmerApart = GetParam()};
    HuntState s;
    struct Shown {
        float First = 0, Second = 0;
        bool BlockerUnderSecond = false;
    };
    const auto build = [&](const Shown& shown) {
        HuntState base = s;
        base.First = base.Second = 0;
        DrawList list = hunt.Build(base);
        const auto panel = [&](float scale, Vec2 at, Color face) {
            list.SetTransform(Transform2D::From(at, 0, {scale, scale}));
            list.AddRoundedRect({-420, -560, 840, 1120}, 40, face, face);
            list.AddSprite(hunt.Page.Balls[0], {-100, -100, 200, 200});
            list.SetTransform({});
        };
        const auto blocker = [&] {
            list.BeginOverlay();
            list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
            if (hunt.IsDimmerApart)
                list.EndOverlayDimmer();
        };
        if (shown.First > 0 && !shown.BlockerUnderSecond)
            blocker();
        if (shown.First > 0)
            panel(shown.First, {0, 0}, Color::FromHex(0x3a2c70));
        if (shown.Second > 0 && shown.BlockerUnderSecond)
            blocker();
        if (shown.Second > 0)
            panel(shown.Second, {60, 90}, Color::FromHex(0x703a2c));
        return list;
    };
    const auto check = [&](const Shown& shown, const std::string& what) { hunt.CheckList(build(shown), what); };
    check({}, "page");
    for (float scale : {0.3f, 0.6f, 1.05f, 1.0f, 1.0f})
        check({.First = scale}, "first opens");
    s.Band.R += 0.3f;
    check({.First = 1}, "band under first");
    for (float scale : {0.3f, 0.6f, 1.05f, 1.0f, 1.0f}) {
        s.Band.G += 0.05f;
        check({.First = 1, .Second = scale, .BlockerUnderSecond = true}, "second opens");
    }
    for (float scale : {0.9f, 0.5f, 0.1f})
        check({.First = 1, .Second = scale, .BlockerUnderSecond = true}, "second closes");
    s.Band.B += 0.3f;
    check({.First = 1}, "blocker back under first");
    check({.First = 1}, "first stands");
    check({.Second = 0.3f, .BlockerUnderSecond = true}, "first gone, another opens");
    for (float scale : {0.6f, 1.0f, 1.0f, 0.5f, 0.1f})
        check({.Second = scale, .BlockerUnderSecond = true}, "another");
    check({}, "page again");
}

// A popup scales in and out, at random, its panel of the usual size, full-screen or past the frame, over a page whose
// bands of rows change at random under it, some on the tiles' edges and some across them, some hidden by the panel and
// some beside it, while a picture bobs: every frame from the page kept under the overlay is still the whole painting,
// on one painter, three and seven with one held.
TEST(UnderlayTest, APopupScalingAtRandomOverAPageWhoseBandsChangeIsTheWholePainting) {
    const auto holdSome = HoldingSomeBack({.Every = 17, .At = 3, .For = std::chrono::milliseconds(3)});
    for (const unsigned seed : {81u, 82u, 83u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        PopupOverPage page;
        // Rows of the output as the canvas has them: 4 canvas units a pixel at 270 by 480, the middle row at 0.
        struct Band {
            float Top, Rows;
            Color Tint;
        };
        std::vector<Band> bands;
        for (int i = 0; i < 12; ++i)
            bands.push_back({.Top = static_cast<float>(random.Range(0, 30) * 16) + (i % 3 == 0 ? 0.5f : 0.0f),
                             .Rows = static_cast<float>(random.Range(1, 4) * 16) - (i % 4 == 1 ? 3.0f : 0.0f),
                             .Tint = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                                      i % 2 == 0 ? 1.0f : 0.6f}});
        ParallelRasterizer one(1), three(3), seven(7, holdSome);
        float scale = 0;
        // The popup's panel, of the usual size, full-screen, or wider than the frame and off its middle.
        const std::array<Rect, 3> Panels{Rect{-420, -560, 840, 1120}, Rect{-540, -960, 1080, 1920},
                                         Rect{-600, -700, 1200, 1500}};
        Rect panel = Panels[0];
        int keptFrames = 0;
        for (int frame = 0; frame < 80; ++frame) {
            // Open, closing, grown past its size or shrunk away, or as it was.
            switch (random.Range(0, 6)) {
                case 0: scale = 0; break;
                case 1: scale = random.Range(0.3f, 1.05f); break;
                case 2: scale = 1; break;
                default: break;
            }
            if (random.Range(0, 8) == 0)
                panel = Panels[static_cast<std::size_t>(random.Range(0, 3))];
            for (Band& band : bands)
                if (random.Range(0, 5) == 0)
                    band.Tint.R = random.Range(0.0f, 1.0f);
            DrawList list = page.Frame(frame, 0);
            for (const Band& band : bands)
                list.AddRect({-540, (240 - band.Top - band.Rows) * 4, 1080, band.Rows * 4}, band.Tint);
            if (scale > 0) {
                list.BeginOverlay();
                list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
                list.SetTransform(Transform2D::From({0, 0}, 0, {scale, scale}));
                list.AddRoundedRect(panel, panel.Width >= 1080 ? 0.0f : 40.0f, Color::FromHex(0x3a2c70),
                                    Color::FromHex(0x241a50));
                list.AddSprite(page.Balls[1], {-200, -200, 400, 400});
                list.SetTransform({});
            }
            const Bitmap expected = Rasterize(list);
            for (ParallelRasterizer* painters : {&one, &three, &seven}) {
                const Bitmap& painted = painters->Draw(list);
                const auto off = std::ranges::mismatch(painted.Pixels(), expected.Pixels()).in1;
                ASSERT_TRUE(off == painted.Pixels().end())
                    << "frame " << frame << " at scale " << scale << ", first off at pixel "
                    << (off - painted.Pixels().begin());
            }
            keptFrames += one.LastPaint().UnderlayPixels > 0 || one.LastPaint().KeptBatches > 0;
        }
        EXPECT_GT(keptFrames, 10) << "the page is kept under the popup";
    }
}

// The popup's batches begin after the dimmer's, also where the panel leaves out the page's batches under it; a list
// without an overlay, or an overlay that drew nothing before, has no dimmer apart.
TEST(UnderlayTest, WhatLiesOverTheDimmerBeginsAfterItsBatches) {
    PopupOverPage page;
    page.IsDimmerApart = true;
    page.Panel = {-500, -880, 1000, 1760};
    const DrawList list = page.Frame(0, 1);
    ASSERT_TRUE(list.FirstOverlayBatch() && list.FirstOverDimmerBatch());
    EXPECT_EQ(*list.FirstOverDimmerBatch(), *list.FirstOverlayBatch() + 1);
    const DrawList::Batch& dimmer = list.Batches()[static_cast<std::size_t>(*list.FirstOverlayBatch())];
    EXPECT_EQ(dimmer.IndexCount, 6) << "the dimmer's two triangles alone";
    EXPECT_FALSE(page.Frame(0, 1, false).FirstOverDimmerBatch());
    DrawList none(page.Size);
    none.AddRect({-540, -960, 1080, 1920}, page.DimmerTint);
    none.EndOverlayDimmer();
    EXPECT_FALSE(none.FirstOverDimmerBatch());
}

// With the popup over the dimmer apart, the page with the dimmer over it is kept too: a frame that the popup's growing
// or shrinking box has painted whole starts from it and paints the popup alone, not the dimmer over the whole frame.
// The same frames from a list without the dimmer apart paint the dimmer in each of them. Every frame is still the
// whole painting, on one thread, shared out and with a painter held back, also where the dimmer darkens for a frame
// and where it is gone for one, and where the page under it changes.
TEST(UnderlayTest, APopupScalingOverTheDimmedPagePaintsItselfAlone) {
    PopupOverPage page, together;
    page.IsDimmerApart = true;
    // Large enough that its box, as it grows and shrinks, damages most of the frame.
    page.Panel = together.Panel = {-500, -880, 1000, 1760};
    const auto holdSome = HoldingSomeBack({.Every = 11, .At = 4});
    ParallelRasterizer one(1), three(3), seven(7, holdSome), dimmedEachFrame(1);
    std::vector<float> scales{0, 0};
    scales.insert(scales.end(), OpeningAndClosing.begin(), OpeningAndClosing.end());
    scales.insert(scales.end(), OpeningAndClosing.begin(), OpeningAndClosing.end());
    scales.insert(scales.end(), {0, 0});
    const std::int64_t area = std::int64_t{page.Size.OutputWidth} * page.Size.OutputHeight;
    int wholeFrames = 0;
    bool hadCovers = false;
    for (std::size_t frame = 0; frame < scales.size(); ++frame) {
        const bool isDarker = frame == 20, hasDimmer = frame != 21;
        page.DimmerTint.A = together.DimmerTint.A = isDarker ? 0.8f : 0.72f;
        if (frame == 12)
            page.Cards[3].Box.Y = together.Cards[3].Box.Y += 40;
        const DrawList list = page.Frame(static_cast<int>(frame), scales[frame], hasDimmer);
        ASSERT_EQ(list.FirstOverDimmerBatch().has_value(), scales[frame] > 0 && hasDimmer) << "frame " << frame;
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &seven})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << " at scale " << scales[frame];
        dimmedEachFrame.Draw(together.Frame(static_cast<int>(frame), scales[frame], hasDimmer));
        // What lies under the overlay is kept through every frame of it, however much of the page the panel leaves
        // out as it grows over it; but for the frame in which the shrinking panel stops hiding the page, which
        // brings all that it left out back at once.
        const bool stopsHiding = hadCovers && list.OverlayCovers().empty();
        hadCovers = !list.OverlayCovers().empty();
        if (scales[frame] > 0 && scales[frame - 1] > 0 && !stopsHiding) {
            EXPECT_GT(one.LastPaint().KeptBatches, 0) << "frame " << frame << " at scale " << scales[frame];
        }
        // The dimmer is painted whole in its first frame, after it changed and after it was gone.
        const bool isDimmerNew = frame == 0 || scales[frame - 1] <= 0 || frame == 20 || frame == 22;
        if (scales[frame] <= 0 || !hasDimmer || isDimmerNew || stopsHiding || one.LastPaint().RepaintedPixels != area)
            continue;
        // The dimmer is painted again only where the page under it was, which is far less than half the frame.
        ++wholeFrames;
        EXPECT_LE(PaintedPixels(one.LastPaint()) + area / 2, PaintedPixels(dimmedEachFrame.LastPaint()))
            << "frame " << frame << " at scale " << scales[frame];
    }
    EXPECT_GE(wholeFrames, 6);
}

// What lies under a popup is painted again where it changes, before the frame over it: a small change that many of
// the page's triangles reach, as a figure idling under a pile of rounded outlines, is shared out to the painters; one
// that few reach is painted by the calling thread alone. Each frame is the whole painting all the same.
TEST(UnderlayTest, ASmallChangeUnderAPopupIsSharedOutWhereManyOfThePagesTrianglesReachIt) {
    const Viewport size{270, 480};
    const auto listOf = [&](float shade, int outlines, bool hasPopup) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
        // 50 pixels square: some 16 to 25 tiles, under a sixteenth of the frame.
        list.AddRect({-100, -100, 200, 200}, Color{shade, 0.3f, 0.5f, 1});
        for (int outline = 0; outline < outlines; ++outline)
            list.AddRoundedOutline({-100.0f + static_cast<float>(outline % 20), -100, 180, 180}, 40, 3,
                                   Color{1, 1, 1, 0.02f});
        if (!hasPopup)
            return list;
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.AddRoundedRect({-400, 300, 800, 500}, 40, Color::FromHex(0x3a2c70), Color::FromHex(0x241a50));
        return list;
    };
    ASSERT_GT(listOf(0, 300, true).Indices().size() / 3, static_cast<std::size_t>(ParallelRasterizer::FewTriangles));
    for (const int outlines : {0, 300}) {
        std::atomic<int> sharesTaken = 0;
        ParallelRasterizer three(3, [&](int) { ++sharesTaken; });
        const std::int64_t whole = std::int64_t{size.OutputWidth} * size.OutputHeight;
        for (int frame = 0; frame < 4; ++frame) {
            sharesTaken = 0;
            const DrawList list = listOf(0.2f * static_cast<float>(frame), outlines, frame > 0);
            ASSERT_TRUE(std::ranges::equal(three.Draw(list).Pixels(), Rasterize(list).Pixels()))
                << outlines << " outlines, frame " << frame;
            if (frame < 2)
                continue;
            const PaintCount& painted = three.LastPaint();
            ASSERT_GT(painted.UnderlayPixels, 0) << outlines << " outlines, frame " << frame;
            ASSERT_LE(painted.UnderlayPixels * ParallelRasterizer::SmallDamageParts, whole);
            if (outlines == 0)
                EXPECT_EQ(sharesTaken, 0) << "painted by the calling thread alone, frame " << frame;
            else
                EXPECT_GT(sharesTaken, 0) << "shared out, frame " << frame;
        }
    }
}

// Hunting a stale dimmed page at random: up to two popups, one blocking layer under the topmost blocking one, its
// dimmer at times a picture written in place, clipped, or alone with nothing over it, the page changing under it, and
// now and then another window size.
TEST(UnderlayTest, ADimmedPageKeptAtRandomIsTheWholePainting) {
    PopupOverPage page;
    auto dimmerPicture = std::make_shared<Texture>(Ball(32, 40));
    const TextureRegion dimmerRegion{.Source = dimmerPicture.get(), .X = 0, .Y = 0, .Width = 32, .Height = 32};
    struct State {
        float First = 0, Second = 0;
        bool SecondBlocks = true, IsPictureDimmer = false, IsClipped = false, IsOverEmpty = false;
        float Dim = 0.72f;
        Color Band{0.2f, 0.6f, 0.3f, 1};
    } s;
    const auto build = [&](int frame) {
        DrawList list(page.Size);
        DrawHuntedPage(list, page, frame, s.Band);
        const auto popup = [&](float scale, Vec2 at, Color face) {
            if (scale <= 0 || s.IsOverEmpty)
                return;
            list.SetTransform(Transform2D::From(at, 0, {scale, scale}));
            list.AddRoundedRect({-420, -560, 840, 1120}, 40, face, face);
            list.AddSprite(page.Balls[1], {-100, -100, 200, 200});
            list.SetTransform({});
        };
        const auto blocker = [&] {
            list.BeginOverlay();
            if (s.IsClipped)
                list.PushClip({-500, -900, 1000, 1800});
            if (s.IsPictureDimmer)
                list.AddQuad(dimmerRegion, {-540, -960, 1080, 1920}, Color{1, 1, 1, s.Dim});
            else
                list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, s.Dim});
            if (s.IsClipped)
                list.PopClip();
            list.EndOverlayDimmer();
        };
        const bool any = s.First > 0 || s.Second > 0;
        // The layer lies under the newest blocking popup: under the second where it blocks, else under the first.
        const bool underSecond = s.Second > 0 && s.SecondBlocks;
        if (any && !underSecond)
            blocker();
        popup(s.First, {0, 0}, Color::FromHex(0x3a2c70));
        if (underSecond)
            blocker();
        popup(s.Second, {60, 90}, Color::FromHex(0x703a2c));
        return list;
    };
    ParallelRasterizer one(1), four(4), seven(7, HoldingSomeBack());
    Random random(77);
    int startedDimmed = 0;
    const std::vector<float> scales{0, 0.3f, 0.49f, 0.89f, 1.049f, 1, 1, 1, 0.98f, 0.85f};
    for (int frame = 0; frame < 400; ++frame) {
        const int pick = random.Range(0, 12);
        const std::size_t scale = static_cast<std::size_t>(random.Range(0, static_cast<int>(scales.size())));
        switch (pick) {
            case 0:
            case 1: s.First = scales[scale]; break;
            case 2:
            case 3: s.Second = scales[scale]; break;
            case 4: s.SecondBlocks = !s.SecondBlocks; break;
            case 5: s.Dim = random.Range(0, 2) ? 0.72f : 0.8f; break;
            case 6: s.Band.R = std::fmod(s.Band.R + 0.2f, 1.0f); break;
            case 7: s.IsPictureDimmer = !s.IsPictureDimmer; break;
            case 8:
                dimmerPicture->Write(random.Range(0, 16), random.Range(0, 16),
                                     Ball(16, static_cast<std::uint8_t>(random.Range(0, 255))));
                break;
            case 9: s.IsClipped = !s.IsClipped; break;
            case 10: s.IsOverEmpty = !s.IsOverEmpty; break;
            default: page.Size = page.Size.OutputWidth == 270 ? Viewport{216, 384} : Viewport{270, 480}; break;
        }
        const DrawList list = build(frame);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four, &seven})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << " after change " << pick;
        const std::optional<int> over = list.FirstOverDimmerBatch();
        startedDimmed += over && one.LastPaint().KeptBatches == *over;
    }
    // The hunt is only worth its frames where many of them start from the dimmed page kept.
    EXPECT_GE(startedDimmed, 200);
}

// A standing panel shaded from its top to its bottom, in colours that change at random, over a bright band that
// changes under it in every frame: the page's tiles that the panel hides wholly are not painted again, so the panel is
// laid over the band as it was, and must still come out pixel for pixel as it does over the band as it is.
TEST(UnderlayTest, AShadedPanelOverAPageChangingUnderItIsTheWholePainting) {
    const Viewport size{270, 480};
    Random random(41);
    ParallelRasterizer one(1), four(4);
    int wrongFrames = 0, wrongPixels = 0, keptFrames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        const float light = random.Range(0.75f, 1.0f);
        const auto dark = [&] {
            return Color{random.Range(0.0f, 0.3f), random.Range(0.0f, 0.3f), random.Range(0.0f, 0.3f), 1};
        };
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        list.AddRect({-540, -400, 1080, 800}, Color{light, light, random.Range(0.75f, 1.0f), 1});
        list.BeginOverlay();
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.AddRoundedRect({-420, -560, 840, 1120}, 40, dark(), dark());
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four}) {
            const auto painted = painters->Draw(list).Pixels(), whole = expected.Pixels();
            if (std::memcmp(painted.data(), whole.data(), whole.size_bytes()) == 0)
                continue;
            ++wrongFrames;
            for (std::size_t at = 0; at < whole.size(); ++at)
                wrongPixels += painted[at] != whole[at] ? 1 : 0;
        }
        keptFrames += one.LastPaint().KeptBatches > 0;
    }
    EXPECT_EQ(wrongFrames, 0) << wrongPixels << " pixels off";
    EXPECT_GT(keptFrames, 500) << "the page is kept under the panel";
}

}  // namespace
}  // namespace Engine
