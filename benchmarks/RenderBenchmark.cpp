#include <benchmark/benchmark.h>

#include <deque>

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
    canvas.ChildLayout = {.Kind = LayoutKind::Column, .Spacing = 10};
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
    canvas.ChildLayout = {.Kind = LayoutKind::Column, .Spacing = 30, .Padding = 60, .Horizontal = Align::Stretch};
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

}  // namespace
}  // namespace Engine
