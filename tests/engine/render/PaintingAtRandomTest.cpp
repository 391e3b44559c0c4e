// Frames of a lobby in small, made at random, painted from what the painters keep of the frames before them: each
// must be, byte for byte, the whole painting of its list on one thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "base/Math.h"
#include "base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/support/HeldPainters.h"
#include "engine/support/WindowChange.h"

namespace Engine {
namespace {

// Clear at its edges, translucent in a ring and opaque inside, so that filtering mixes all three.
Bitmap Spot(int size, std::uint8_t red) {
    Bitmap bitmap(size, size);
    const int middle = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int distance = (x - middle) * (x - middle) + (y - middle) * (y - middle);
            if (distance < middle * middle)
                bitmap.At(x, y) = {red, static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(y * 7),
                                   static_cast<std::uint8_t>(distance < middle * middle / 3 ? 255 : 60 + x * 5)};
        }
    return bitmap;
}

// Compared as bytes, as the frames are many.
bool IsSame(const Bitmap& one, const Bitmap& other) {
    return one.Pixels().size() == other.Pixels().size() &&
           std::memcmp(one.Pixels().data(), other.Pixels().data(), one.Pixels().size_bytes()) == 0;
}

struct Card {
    Rect Box;
    Color Tint;
    // 0 a plain rectangle, 1 a rounded one, 2 a picture, 3 an added rectangle.
    int Kind = 0;
    float Degrees = 0;
    float Scale = 1;
};

struct Popup {
    float Scale = 0;
    float Degrees = 0;
    Vec2 At;
    float DimmerAlpha = 0.72f;
    bool HasDimmer = true;
    bool IsDimmerApart = false;
    bool IsPanelOpaque = true;
    Rect Panel{-420, -560, 840, 1120};
};

// The page: an opaque backdrop, a pattern drifting over it as the shop's logos do, a panel over most of it, cards of
// every kind, some turned and scaled, a list of rows scrolled in a clip, a picture that is written over now and then,
// and a popup over it all.
struct Scene {
    Viewport Size{270, 480};
    Atlas Pictures{128};
    std::deque<Sprite> Spots;
    std::shared_ptr<Texture> Pattern = std::make_shared<Texture>(Spot(40, 200));
    std::shared_ptr<Texture> Written = std::make_shared<Texture>(Spot(24, 90));
    std::array<Vec2, 3> Drift{Vec2{-540, -900}, Vec2{-100, -200}, Vec2{200, 300}};
    bool Drifts = true;
    std::vector<Card> Cards;
    // The list's offset in canvas units, and its rows' tints.
    float Scrolled = 0;
    std::vector<Color> Rows;
    Rect ListClip{-500, -300, 1000, 400};
    Popup Over;

    explicit Scene(Random& random) {
        for (int kind = 0; kind < 3; ++kind)
            Spots.emplace_back("Spot", Pictures, SpriteLayout{},
                               [kind] { return Spot(17 + 8 * kind, static_cast<std::uint8_t>(60 + 70 * kind)); });
        for (int i = 0; i < 14; ++i)
            Cards.push_back({.Box = {random.Range(-560.0f, 440.0f), random.Range(-980.0f, 820.0f),
                                     random.Range(30.0f, 300.0f), random.Range(30.0f, 300.0f)},
                             .Tint = RandomTint(random),
                             .Kind = random.Range(0, 4),
                             .Degrees = i % 5 == 0 ? random.Range(-40.0f, 40.0f) : 0,
                             .Scale = i % 7 == 0 ? random.Range(0.5f, 1.5f) : 1});
        for (int row = 0; row < 20; ++row)
            Rows.push_back(RandomTint(random));
    }

    static Color RandomTint(Random& random) {
        return {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                random.Range(0, 3) == 0 ? random.Range(0.2f, 0.9f) : 1.0f};
    }

    void DrawCard(DrawList& list, const Card& card) const {
        const bool isTurned = card.Degrees != 0 || card.Scale != 1;
        const Vec2 middle{card.Box.X + card.Box.Width / 2, card.Box.Y + card.Box.Height / 2};
        const Rect box =
            isTurned ? Rect{-card.Box.Width / 2, -card.Box.Height / 2, card.Box.Width, card.Box.Height} : card.Box;
        if (isTurned)
            list.SetTransform(Transform2D::From(middle, card.Degrees, {card.Scale, card.Scale}));
        switch (card.Kind) {
            case 0: list.AddRect(box, card.Tint); break;
            case 1: list.AddRoundedRect(box, 24, card.Tint, card.Tint * Color{0.6f, 0.6f, 0.6f, 1}); break;
            case 2:
                list.AddSprite(Spots[static_cast<std::size_t>(card.Box.Width) % 3], box, {.Tint = card.Tint});
                break;
            default: list.AddRect(box, card.Tint.WithAlpha(0.4f), BlendMode::Additive); break;
        }
        if (isTurned)
            list.SetTransform({});
    }

    void Draw(DrawList& list) const {
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
        if (Drifts) {
            const TextureRegion tile{.Source = Pattern.get(), .Width = Pattern->Width(), .Height = Pattern->Height()};
            for (const Vec2 at : Drift)
                list.AddQuad(tile, {at.X, at.Y, 620, 700}, Color{1, 1, 1, 0.35f});
        }
        // The page's panel, on whole pixels, hides the drift but at the frame's edges, as the shop's cards do.
        list.AddRect({-480, -860, 960, 1640}, Color::FromHex(0x2a2458));
        for (const Card& card : Cards)
            DrawCard(list, card);
        list.PushClip(ListClip);
        // A quarter of a pixel a canvas unit at this size.
        list.BeginScrolled(this, 0, -RoundToInt(Scrolled / 4));
        for (std::size_t row = 0; row < Rows.size(); ++row) {
            const Rect box{ListClip.X, ListClip.YMax() - 90.0f * static_cast<float>(row + 1), ListClip.Width, 90};
            if (!list.IsVisible(box))
                continue;
            list.AddRoundedRect(box.Expanded(-6), 20, Rows[row], Rows[row] * Color{0.7f, 0.7f, 0.7f, 1});
            list.AddSprite(Spots[row % 3], {box.X + 20, box.Y + 10, 70, 70});
        }
        list.EndScrolled();
        list.PopClip();
        list.AddQuad({.Source = Written.get(), .Width = Written->Width(), .Height = Written->Height()},
                     {-300.5f, 600.25f, 200, 200}, Color{1, 0.9f, 0.7f, 1});
        if (Over.Scale <= 0)
            return;
        list.BeginOverlay();
        if (Over.HasDimmer)
            list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, Over.DimmerAlpha});
        if (Over.IsDimmerApart)
            list.EndOverlayDimmer();
        list.SetTransform(Transform2D::From(Over.At, Over.Degrees, {Over.Scale, Over.Scale}));
        const float alpha = Over.IsPanelOpaque ? 1.0f : 0.8f;
        list.AddRoundedRect(Over.Panel, 40, Color::FromHex(0x3a2c70).WithAlpha(alpha),
                            Color::FromHex(0x241a50).WithAlpha(alpha));
        for (int cell = 0; cell < 6; ++cell) {
            const Rect box{-360.0f + 250 * static_cast<float>(cell % 3), -400.0f + 300 * static_cast<float>(cell / 3),
                           220, 260};
            list.AddRoundedRect(box, 24, Color{0.5f, 0.4f, 0.9f, 0.9f}, Color{0.3f, 0.2f, 0.6f, 0.9f});
            list.AddSprite(Spots[static_cast<std::size_t>(cell) % 3], box.Expanded(-40));
        }
        list.SetTransform({});
    }

    // What changes between two frames. While the page is busy, the drift and now and then anything else; while it
    // drifts, the drift under the still cards, whose tints change now and then as a timer's digit does; while it
    // scrolls, the list alone, a row's tint now and then, over a page that holds still.
    enum class Phase { Busy, Drifting, Scrolling };
    void Change(Random& random, Phase phase) {
        if (phase != Phase::Busy)
            Over.Scale = 0;
        if (phase == Phase::Scrolling) {
            Scrolled += static_cast<float>(random.Range(-3, 4) * 4);
            if (random.Range(0, 4) == 0)
                Rows[static_cast<std::size_t>(random.Range(0, 20))] = RandomTint(random);
            return;
        }
        // While the page drifts, two of the tiles at a time, so that the still cards over the third are left alone.
        const int moving = phase == Phase::Drifting ? random.Range(0, 3) : -1;
        for (int tile = 0; tile < 3 && Drifts; ++tile)
            if (tile != moving)
                Drift[static_cast<std::size_t>(tile)] += Vec2{0.31f, 0.52f};
        Card& card = Cards[static_cast<std::size_t>(random.Range(0, static_cast<int>(Cards.size())))];
        if (phase == Phase::Drifting) {
            Drifts = true;
            if (random.Range(0, 6) == 0)
                card.Tint = RandomTint(random);
            return;
        }
        switch (random.Range(0, 9)) {
            case 0: card.Tint = RandomTint(random); break;
            case 1: card.Box.X += random.Range(0, 2) == 0 ? 2.0f : -2.0f; break;
            case 2: card.Degrees += 3; break;
            case 3: Scrolled += static_cast<float>(random.Range(-3, 4) * 4); break;
            case 4: Scrolled += random.Range(-30.0f, 30.0f); break;
            case 5: Rows[static_cast<std::size_t>(random.Range(0, 20))] = RandomTint(random); break;
            case 6:
                Written->Write(random.Range(0, 12), random.Range(0, 12),
                               Spot(12, static_cast<std::uint8_t>(random.Range(0, 2) ? 250 : 10)));
                break;
            case 7: Drifts = !Drifts; break;
            default: break;
        }
        // The popup changes in every other frame, and stands open most of the time, so that the page changes under
        // it while it stands.
        if (random.Range(0, 2) != 0)
            return;
        switch (random.Range(0, 8)) {
            case 0: Over.Scale = 0; break;
            case 1:
            case 2: Over.Scale = std::array{0.3f, 0.48f, 0.89f, 1.049f, 1.0f, 0.98f, 0.49f}[random.Range(0, 7)]; break;
            case 3: Over.Degrees = random.Range(0, 3) == 0 ? random.Range(-20.0f, 20.0f) : 0; break;
            case 4: Over.At = {random.Range(-200.0f, 200.0f), random.Range(-300.0f, 300.0f)}; break;
            case 5:
                Over.HasDimmer = random.Range(0, 4) != 0;
                Over.IsDimmerApart = random.Range(0, 2) == 0;
                Over.DimmerAlpha = random.Range(0.3f, 0.8f);
                break;
            case 6: Over.IsPanelOpaque = random.Range(0, 4) != 0; break;
            default:
                Over.Panel = random.Range(0, 3) == 0 ? Rect{-540, -960, 1080, 1920} : Rect{-420, -560, 840, 1120};
                break;
        }
    }
};

// Every frame of a page whose parts change at random, drawn through a list that foresees what its panels hide as a
// window's does, and painted from what was kept of the frames before (the kept start, what lies under the popup and
// its dimmer, a scrolled list's moved rows, the still cards over the drift, the shares painted again and the list
// marked again as a painter is held back), on one painter, three and seven, is the whole painting of a fresh list of
// the same frame, and differs from the frame before only where the painters tell the window it changed; and the
// portable loops paint the fastest loops' bytes.
TEST(PaintingAtRandomTest, EveryFramePaintedFromWhatWasKeptIsTheWholePainting) {
    for (const unsigned seed : {301u, 302u, 303u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Scene scene(random);
        ParallelRasterizer one(1), three(3),
            seven(7, HoldingSomeBack({.Every = 11, .At = 2, .For = std::chrono::milliseconds(3)}),
                  HoldingSomeBack({.Every = 5, .At = 1, .For = std::chrono::milliseconds(3)}));
        DrawList foreseeing(scene.Size);
        foreseeing.ForeseesHiding = true;
        PaintCount kept;
        // The frame before, as every painter painted it.
        Bitmap last;
        for (int frame = 0; frame < 150; ++frame) {
            // Of every 60 frames, 20 drifting, long enough for the still cards over the drift to be kept, and 10
            // scrolling.
            const int phase = frame % 60;
            scene.Change(random, phase < 20   ? Scene::Phase::Drifting
                                 : phase < 30 ? Scene::Phase::Scrolling
                                              : Scene::Phase::Busy);
            foreseeing.Reset(scene.Size);
            scene.Draw(foreseeing);
            if (foreseeing.NeedsRedrawing()) {
                foreseeing.StartOver();
                scene.Draw(foreseeing);
            }
            DrawList fresh(scene.Size);
            scene.Draw(fresh);
            const Bitmap expected = Rasterize(fresh);
            ASSERT_TRUE(IsSame(Rasterize(fresh, PixelLoops::Portable), expected))
                << "frame " << frame << ", the portable loops";
            ASSERT_TRUE(IsSame(Rasterize(foreseeing), expected)) << "frame " << frame << ", the foreseeing list";
            for (ParallelRasterizer* painters : {&one, &three, &seven}) {
                const Bitmap& painted = painters->Draw(foreseeing);
                if (!IsSame(painted, expected))
                    FAIL() << "frame " << frame << " on "
                           << (painters == &one     ? 1
                               : painters == &three ? 3
                                                    : 7)
                           << " painters, first off at pixel "
                           << (std::ranges::mismatch(painted.Pixels(), expected.Pixels()).in1 -
                               painted.Pixels().begin());
                ASSERT_EQ(ChangedOutside(last, expected, *painters), 0)
                    << "frame " << frame << ", pixels changed where the window is not handed them";
                kept += painters->LastPaint();
            }
            last = expected;
        }
        // Each way of keeping was taken.
        EXPECT_GT(kept.KeptBatches + kept.UnderlayPixels, 0);
        EXPECT_GT(kept.UnderlayPixels, 0);
        EXPECT_GT(kept.MovedPixels, 0);
        EXPECT_GT(kept.StillBatches, 0);
        EXPECT_GT(kept.SharesPaintedAgain, 0);
        EXPECT_GT(kept.ListsMarkedAgain, 0);
    }
}

}  // namespace
}  // namespace Engine
