// The lobby's own screens painted whole on one thread, as a window paints the frames under a popup that scales or a
// page that opens: the draw lists are those that the game makes of the screens' previews, at the window's size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "app/App.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/ScreenPreviews.h"
#include "engine/platform/Host.h"
#include "engine/render/Rasterizer.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/World.h"

namespace Vexel {
namespace {

using namespace Engine;

// The main page, and over it the hero's reveal and the attendance popup, two of the popups whose frames take longest.
const std::string Screens[] = {"Lobbys/LobbySceneUIRoot", "Lobbys/UIs/CharacterPopups/DisplayCharacterPopup",
                               "Lobbys/UIs/Attendances/Basics/AttendancePopup"};

// The lists of `Screens`, made once for the whole program by a client started without a window, which is gone by
// the time they are painted: they hold their pictures themselves.
const std::map<std::string, DrawList>& ScreenLists() {
    static const std::map<std::string, DrawList> lists = [] {
        const std::filesystem::path home =
            std::filesystem::temp_directory_path() / ("vexel-bench-lobby-" + std::to_string(getpid()));
        std::map<std::string, DrawList> made;
        {
            HeadlessHost host;
            App app({.Home = home, .Headless = true, .OpensSplash = false}, &host);
            World& world = World::Current();
            for (const ScreenPreview& preview : ScreenPreviews::Current().All()) {
                if (std::ranges::find(Screens, preview.Name) == std::end(Screens))
                    continue;
                Scene& scene = world.CreateScene(preview.Name);
                world.SetActiveScene(scene);
                GetOrCreateMainCamera(scene);
                preview.Build(scene);
                host.Step(app);
                DrawList list({540, 960});
                app.Draw(list);
                made.emplace(preview.Name, std::move(list));
                world.UnloadScene(scene);
                world.SetActiveScene(world.PersistentScene());
                host.Step(app);
            }
        }
        std::filesystem::remove_all(home);
        if (made.size() != std::size(Screens))
            throw std::runtime_error("A lobby screen to paint has no preview.");
        return made;
    }();
    return lists;
}

// `Screens[range(0)]` painted whole, with the fastest loops or, at range(1) 1, the portable ones.
void RasterizeALobbyScreenWhole(benchmark::State& state) {
    const DrawList& list = ScreenLists().at(Screens[state.range(0)]);
    const PixelLoops loops = state.range(1) == 0 ? PixelLoops::Fastest : PixelLoops::Portable;
    state.SetLabel(Screens[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(Rasterize(list, loops).Pixels().data());
    ParallelRasterizer painter(1);
    painter.Draw(list);
    const PaintCount& painted = painter.LastPaint();
    state.counters["triangles"] = static_cast<double>(painted.Triangles);
    state.counters["plain px"] = static_cast<double>(painted.PlainPixels);
    state.counters["textured px"] = static_cast<double>(painted.TexturedPixels);
}
BENCHMARK(RasterizeALobbyScreenWhole)
    ->ArgsProduct({{0, 1, 2}, {0}})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same, by seven painters as a window has them, each frame after one of nothing so that every one is painted
// whole: the time is the clock's, and the processor's is every painter's.
void RasterizeALobbyScreenWholeOnSevenPainters(benchmark::State& state) {
    const DrawList& list = ScreenLists().at(Screens[state.range(0)]);
    const DrawList nothing({540, 960});
    state.SetLabel(Screens[state.range(0)]);
    ParallelRasterizer painters(7);
    PaintCount painted;
    for (auto _ : state) {
        state.PauseTiming();
        painters.Draw(nothing);
        state.ResumeTiming();
        benchmark::DoNotOptimize(painters.Draw(list).Pixels().data());
        painted = painters.LastPaint();
    }
    state.counters["pixels painted again"] = static_cast<double>(painted.RepaintedPixels);
    state.counters["plain px"] = static_cast<double>(painted.PlainPixels);
    state.counters["textured px"] = static_cast<double>(painted.TexturedPixels);
}
BENCHMARK(RasterizeALobbyScreenWholeOnSevenPainters)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace Vexel
