#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include "base/Random.h"
#include "base/support/RecordingLogger.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

// 5,000 sprites of 50 kinds in view, in random orders, as a crowded fight has them.
void DrawManySprites(benchmark::State& state) {
    RecordingLogger logger;
    World world(logger);
    Node::Create("Camera").AddComponent<Camera>();
    Atlas atlas;
    std::deque<Sprite> kinds;
    for (int kind = 0; kind < 50; ++kind)
        kinds.emplace_back("Kind", atlas, SpriteLayout{}, [kind] {
            return Bitmap(32 + kind, 32 + kind, {static_cast<std::uint8_t>(kind * 5), 90, 200, 255});
        });
    Random random(4);
    for (int i = 0; i < 5000; ++i) {
        Node& node = Node::Create("Sprite");
        node.SetPosition({random.Range(-6.0f, 6.0f), random.Range(-11.0f, 11.0f)});
        node.AddComponent<SpriteRenderer>(&kinds[static_cast<std::size_t>(i % 50)], SortingLayer::Object,
                                          random.Range(0, 20))
            .SetSize({0.4f, 0.4f});
    }
    DrawList list({1080, 1920});
    for (auto _ : state) {
        list.Reset({1080, 1920});
        DrawWorld(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["draw calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(DrawManySprites)->Unit(benchmark::kMillisecond);

// A screen of labels drawn frame after frame; only the first frame should rasterise glyphs.
void RedrawUnchangedLabels(benchmark::State& state) {
    RecordingLogger logger;
    World world(logger);
    UISystem ui;
    Canvas& canvas = Node::Create<Canvas>("Canvas");
    canvas.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10});
    for (int i = 0; i < 40; ++i)
        canvas.AddChild<Label>("Label", "Stage " + std::to_string(i) + " 보상을 받으세요 <color=#ffcc00>x" +
                                            std::to_string(i * 10) + "</color>");
    DrawList list({1080, 1920});
    ui.Draw(list);
    const std::size_t before = RasterizedGlyphCount();
    for (auto _ : state) {
        list.Reset({1080, 1920});
        ui.Draw(list);
        benchmark::DoNotOptimize(list.Vertices().data());
    }
    state.counters["glyphs rasterised again"] = static_cast<double>(RasterizedGlyphCount() - before);
}
BENCHMARK(RedrawUnchangedLabels)->Unit(benchmark::kMillisecond);

// A window's frame without a graphics card: a screen of panels, buttons and labels over a backdrop, at the window's
// usual 540 x 960, drawn by as many painters as the argument.
void RasterizeAScreen(benchmark::State& state) {
    RecordingLogger logger;
    World world(logger);
    UISystem ui;
    Canvas& canvas = Node::Create<Canvas>("Canvas");
    Theme::AddBackdrop(canvas, "Backdrop");
    canvas.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 30, .Padding = 60, .Horizontal = Align::Stretch});
    Theme::AddTitle(canvas, "Title", "Chapter 12 · 챕터 12");
    for (int i = 0; i < 3; ++i)
        Theme::AddPrimaryButton(canvas, "Primary", "Start " + std::to_string(i));
    ScrollView& list = Theme::AddList(canvas, "List");
    list.SetHeight(900);
    for (int i = 0; i < 10; ++i)
        Theme::AddSecondaryButton(list.Content(), "Item", "Reward " + std::to_string(i) + " 보상");
    canvas.RebuildLayout();
    DrawList frame({540, 960});
    ui.Draw(frame);
    ParallelRasterizer painters(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(painters.Draw(frame).Pixels().data());
}
BENCHMARK(RasterizeAScreen)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

enum class Eye : std::uint8_t { FollowsTheHero, StandsStill };

// A window's frame without a graphics card over a world; where the camera follows the hero, every frame moves the whole
// world by a fraction of a pixel, so all of it is painted again. A floor of opaque tiles, and over it pictures with
// clear margins, some turned as a leaning character is, drawn by as many painters as the argument. `over` is given how
// far the frames have gone.
void RasterizeAWorldUnder(benchmark::State& state, Eye eye, const std::function<void(DrawList&, float)>& over) {
    RecordingLogger logger;
    World world(logger);
    Node& camera = Node::Create("Camera");
    camera.AddComponent<Camera>();
    Atlas atlas;
    const Sprite tile("Tile", atlas, SpriteLayout{}, [] {
        Bitmap bitmap(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(90 + x % 7), 70, static_cast<std::uint8_t>(110 + y % 5),
                                   255};
        return bitmap;
    });
    std::deque<Sprite> kinds;
    for (int kind = 0; kind < 20; ++kind)
        kinds.emplace_back("Kind", atlas, SpriteLayout{}, [kind] {
            const int size = 40 + 4 * kind, middle = size / 2;
            Bitmap bitmap(size, size);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    if ((x - middle) * (x - middle) + (y - middle) * (y - middle) < middle * middle / 2)
                        bitmap.At(x, y) = {static_cast<std::uint8_t>(kind * 12), 200, 90, 255};
            return bitmap;
        });
    for (int row = -12; row < 12; ++row)
        for (int column = -7; column < 7; ++column) {
            Node& node = Node::Create("Tile");
            node.SetPosition({column + 0.5f, row + 0.5f});
            node.AddComponent<SpriteRenderer>(&tile, SortingLayer::Floor, 0).SetSize({1, 1});
        }
    Random random(9);
    for (int i = 0; i < 400; ++i) {
        Node& node = Node::Create("Sprite");
        node.SetPosition({random.Range(-6.0f, 6.0f), random.Range(-11.0f, 11.0f)});
        if (i % 4 == 0)
            node.SetRotation(random.Range(-10.0f, 10.0f));
        node.AddComponent<SpriteRenderer>(&kinds[static_cast<std::size_t>(i % 20)], SortingLayer::Object, i % 20)
            .SetSize({0.9f, 0.9f});
    }
    ParallelRasterizer painters(static_cast<int>(state.range(0)));
    DrawList list({540, 960});
    float step = 0;
    for (auto _ : state) {
        step += 0.013f;
        if (eye == Eye::FollowsTheHero)
            camera.SetPosition({0.3f * std::sin(step), step * 0.05f});
        list.Reset({540, 960});
        DrawWorld(list);
        over(list, step);
        benchmark::DoNotOptimize(painters.Draw(list).Pixels().data());
    }
    const PaintCount& painted = painters.LastPaint();
    state.counters["pixels of pictures"] = static_cast<double>(painted.TexturedPixels);
    state.counters["pixels of plain colour"] = static_cast<double>(painted.PlainPixels);
}

void RasterizeAMovingWorld(benchmark::State& state) {
    RasterizeAWorldUnder(state, Eye::FollowsTheHero, [](DrawList&, float) {});
}
BENCHMARK(RasterizeAMovingWorld)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a popup over the arena, as at a level-up: the whole world dimmed, and a panel shaded from the top
// down with rounded corners.
void RasterizeAPopupOverAMovingWorld(benchmark::State& state) {
    RasterizeAWorldUnder(state, Eye::FollowsTheHero, [](DrawList& list, float) {
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f});
        list.AddRoundedRect({-460, -600, 920, 1100}, 40, Color{0.16f, 0.12f, 0.3f, 0.95f},
                            Color{0.08f, 0.06f, 0.2f, 0.95f});
    });
}
BENCHMARK(RasterizeAPopupOverAMovingWorld)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A popup as the lobby's are: a panel of rows of rounded cards, each with its outline and a rounded button, whose
// smooth edges are thousands of triangles a pixel or two wide. `opening` goes from 0 to 1 as it opens.
void DrawAPopupOfCards(DrawList& list, float opening) {
    list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.72f * opening});
    const float scale = 0.8f + 0.2f * opening;
    list.AddRoundedRect({-460 * scale, -600 * scale, 920 * scale, 1100 * scale}, 40, Color{0.16f, 0.12f, 0.3f, 0.95f},
                        Color{0.08f, 0.06f, 0.2f, 0.95f});
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 4; ++column) {
            const Rect card{(-420.0f + column * 210) * scale, (-560.0f + row * 130) * scale, 190 * scale, 115 * scale};
            list.AddRoundedRect(card, 14, Color{0.3f, 0.26f, 0.45f, 1}, Color{0.2f, 0.18f, 0.34f, 1});
            list.AddRoundedOutline(card, 14, 3, Color{0.9f, 0.8f, 0.4f, 0.8f});
            list.AddRoundedRect({card.X + 20 * scale, card.Y + 12 * scale, 150 * scale, 36 * scale}, 18,
                                Color{0.4f, 0.8f, 0.3f, 1}, Color{0.2f, 0.55f, 0.15f, 1});
        }
}

void RasterizeAPopupOfCardsOverAMovingWorld(benchmark::State& state) {
    RasterizeAWorldUnder(state, Eye::FollowsTheHero, [](DrawList& list, float) { DrawAPopupOfCards(list, 1); });
}
BENCHMARK(RasterizeAPopupOfCardsOverAMovingWorld)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same popup opening, again and again, over a world that stands still under it as a stage does under its
// popups: the dimmer fades in and the panel grows, so every frame is painted whole, but from the same world.
void RasterizeAPopupOpeningOverAStillWorld(benchmark::State& state) {
    RasterizeAWorldUnder(state, Eye::StandsStill,
                         [](DrawList& list, float step) { DrawAPopupOfCards(list, std::fmod(step * 3, 1.0f)); });
}
BENCHMARK(RasterizeAPopupOpeningOverAStillWorld)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A lobby page of plain rounded shapes, as the main page is: rows of cards with the soft rings of their halos, their
// outlines and buttons, and badges, most of their triangles a pixel or two wide.
void DrawAPageOfShapes(DrawList& list) {
    list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect card{-510.0f + column * 345, -930.0f + row * 210, 330, 190};
            for (int ring = 0; ring < 4; ++ring)
                list.AddRoundedOutline(card.Expanded(3.0f + 4 * ring), 24 + 4 * ring, 5, Color{0, 0, 0, 0.06f});
            list.AddRoundedRect(card, 24, Color::FromHex(0x4a3a8a), Color::FromHex(0x2a2060));
            list.AddRoundedOutline(card, 24, 3, Color{1, 0.85f, 0.3f, 0.9f});
            list.AddRoundedRect({card.X + 30, card.Y + 110, 270, 60}, 30, Color::FromHex(0xffa030),
                                Color::FromHex(0xe07010));
            list.AddRoundedRect({card.X + 290, card.Y - 6, 40, 40}, 20, Color::FromHex(0xe03030),
                                Color::FromHex(0xb01818));
        }
}

// The page of shapes under a popup that opens over it, 30,000 to 90,000 triangles. The popup grows a little in every
// frame, so every frame is painted whole.
void RasterizeAPopupOpeningOverAPageOfShapes(benchmark::State& state) {
    ParallelRasterizer painters(static_cast<int>(state.range(0)));
    DrawList list({540, 960});
    float opening = 0;
    for (auto _ : state) {
        opening = std::fmod(opening + 0.05f, 1.0f);
        list.Reset({540, 960});
        DrawAPageOfShapes(list);
        DrawAPopupOfCards(list, opening);
        benchmark::DoNotOptimize(painters.Draw(list).Pixels().data());
    }
    state.counters["triangles"] = static_cast<double>(painters.LastPaint().Triangles);
    state.counters["pixels painted again"] = static_cast<double>(painters.LastPaint().RepaintedPixels);
}
BENCHMARK(RasterizeAPopupOpeningOverAPageOfShapes)
    ->Arg(1)
    ->Arg(4)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same page under the popup standing open, with a hero idling in the middle of the page and two badges
// bobbing, as the main page's are: each frame paints again some 40,000 pixels in three places, and passes over the
// rest of the triangles.
void RasterizeAFewBobbingShapesOnAPageOfShapes(benchmark::State& state) {
    ParallelRasterizer painters(static_cast<int>(state.range(0)));
    DrawList list({540, 960});
    float step = 0;
    for (auto _ : state) {
        step += 0.3f;
        const float bob = 6 * std::sin(step);
        list.Reset({540, 960});
        DrawAPageOfShapes(list);
        list.AddRoundedRect({-150, -180 + bob, 300, 300}, 60, Color::FromHex(0x60c0ff), Color::FromHex(0x2060a0));
        for (const Vec2 badge : {Vec2{-470, 820}, Vec2{380, -880}})
            list.AddRoundedRect({badge.X, badge.Y - bob, 90, 90}, 45, Color::FromHex(0xff4040),
                                Color::FromHex(0xa01010));
        DrawAPopupOfCards(list, 1);
        benchmark::DoNotOptimize(painters.Draw(list).Pixels().data());
    }
    state.counters["triangles"] = static_cast<double>(painters.LastPaint().Triangles);
    state.counters["pixels painted again"] = static_cast<double>(painters.LastPaint().RepaintedPixels);
}
BENCHMARK(RasterizeAFewBobbingShapesOnAPageOfShapes)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A page as the shop is: four tiles of a pattern drifting a fraction of a pixel a frame over the backdrop, under rows
// of cards that stand still, each with the soft rings of its shadow, its outline and a button.
void RasterizeADriftingBackdropUnderStillCards(benchmark::State& state) {
    Atlas atlas;
    const Sprite pattern("Pattern", atlas, SpriteLayout{}, [] {
        Bitmap bitmap(96, 96);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x)
                if ((x / 12 + y / 12) % 2 == 0)
                    bitmap.At(x, y) = {200, 190, 230, static_cast<std::uint8_t>(40 + (x + y) % 60)};
        return bitmap;
    });
    ParallelRasterizer painters(static_cast<int>(state.range(0)));
    DrawList list({540, 960});
    std::array<Vec2, 4> tiles{Vec2{0, 0}, Vec2{-1400, 0}, Vec2{-1400, -2600}, Vec2{0, -2600}};
    for (auto _ : state) {
        list.Reset({540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
        for (Vec2& tile : tiles) {
            tile += Vec2{14.884f, 26.047f} * 0.02f;
            if (tile.X > 0.9f * 1400)
                tile.X -= 2 * 1400;
            if (tile.Y > 0.95f * 2600)
                tile.Y -= 2 * 2600;
            list.AddSprite(pattern, {tile.X, tile.Y, 1400, 2600});
        }
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 2; ++column) {
                const Rect card{-500.0f + column * 520, -800.0f + row * 420, 480, 360};
                for (int ring = 0; ring < 6; ++ring)
                    list.AddRoundedOutline(card.Expanded(3.0f + 4 * ring), 30 + 4 * ring, 5, Color{0, 0, 0, 0.06f});
                list.AddRoundedRect(card, 30, Color::FromHex(0x4a3a8a), Color::FromHex(0x2a2060));
                list.AddRoundedOutline(card, 30, 4, Color{1, 0.85f, 0.3f, 0.9f});
                list.AddRoundedRect({card.X + 60, card.Y + 30, 360, 90}, 45, Color::FromHex(0xffa030),
                                    Color::FromHex(0xe07010));
            }
        benchmark::DoNotOptimize(painters.Draw(list).Pixels().data());
    }
    state.counters["batches laid over"] = static_cast<double>(painters.LastPaint().StillBatches);
}
BENCHMARK(RasterizeADriftingBackdropUnderStillCards)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The light behind a hero's reveal: twenty rays fading out to a clear rim, added over a backdrop and turned a little
// in every frame, so that every frame paints them whole, over most of the window.
void RasterizeTurningRays(benchmark::State& state) {
    Bitmap rays(512, 512);
    for (int y = 0; y < rays.Height(); ++y)
        for (int x = 0; x < rays.Width(); ++x) {
            const float across = (x - 255.5f) / 256, down = (y - 255.5f) / 256;
            const float near = std::clamp(1 - std::hypot(across, down), 0.0f, 1.0f);
            const float ray = std::clamp(0.5f + 3 * std::sin(std::atan2(down, across) * 20), 0.0f, 1.0f);
            const float alpha = 0.5f * near * (near * near + (1 - near * near) * ray);
            rays.At(x, y) = {80, 230, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    const auto picture = std::make_shared<Texture>(rays);
    const TextureRegion whole{.Source = picture.get(), .Width = 512, .Height = 512};
    ParallelRasterizer painters(static_cast<int>(state.range(0)));
    DrawList list({540, 960});
    float angle = 0;
    for (auto _ : state) {
        angle += 0.02f;
        list.Reset({540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
        std::array<MeshVertex, 4> corners;
        const std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const float turn = angle + static_cast<float>(i) * 1.5708f + 0.7854f;
            corners[i] = {.Position = Vec2{std::cos(turn), std::sin(turn)} * 1000, .Uv = uvs[i]};
        }
        const std::array indices{0, 1, 2, 0, 2, 3};
        list.AddMesh(whole, corners, indices, BlendMode::Additive);
        benchmark::DoNotOptimize(painters.Draw(list).Pixels().data());
    }
    state.counters["pixels of the picture"] = static_cast<double>(painters.LastPaint().TexturedPixels);
    state.counters["of them clear"] = static_cast<double>(painters.LastPaint().ClearTexels);
}
BENCHMARK(RasterizeTurningRays)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// A stand-in picture halved twice, as a card's icon is made in the frame that first shows it at a quarter of its
// size: a disc over clear pixels, like the glyphs and shapes that the stand-in art paints.
void HalveAStandInPicture(benchmark::State& state) {
    Bitmap picture(272, 256);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (std::hypot(x - 136.0f, y - 128.0f) < 90)
                picture.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 180, 255};
    for (auto _ : state) {
        const Bitmap half = picture.Resized(136, 128);
        benchmark::DoNotOptimize(half.Resized(68, 64));
    }
}
BENCHMARK(HalveAStandInPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
