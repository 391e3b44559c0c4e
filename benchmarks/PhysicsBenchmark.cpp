/*
 * Times physics frames of a seeded crowd whose monsters are pulled towards the origin before each
 * world step, first alone and then with 300 circle queries after every step.
 */
#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "base/support/RecordingLogger.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Monsters with a body and a hit box, all pressing towards the hero at the origin.
class Crowd {
public:
    explicit Crowd(std::int64_t count) {
        Random random(1);
        for (std::int64_t i = 0; i < count; ++i) {
            Node& monster = Node::Create("monster");
            // The spawn radius grows with the square root of the count, so density stays the same:
            // about 15.8 for 1000 monsters, 31.6 for 4000.
            monster.SetPosition(random.InsideUnitCircle() * (0.5f * std::sqrt(static_cast<float>(count))));
            monster.AddComponent<Body>(
                monster.AddComponent<CircleCollider>(PhysicsLayer::Monster, random.Range(0.3f, 0.5f)));
            monster.AddChild("hit box").AddComponent<BoxCollider>(PhysicsLayer::CharacterHitBox, Vec2{1, 1});
        }
        // Untimed frames let the scattered crowd close in before measuring starts.
        for (int frame = 0; frame < 200; ++frame)
            Step();
    }

    void Step() {
        for (const auto& monster : _world.ActiveScene().Roots())
            monster->SetPosition(MoveTowards(monster->Position(), {}, 2 * FrameClock::TargetDelta));
        _world.Step();
    }

private:
    // Declared before the world, which is constructed from it, and so destroyed after it.
    RecordingLogger _logger;
    World _world{_logger};
};

void SeparateCrowd(benchmark::State& state) {
    Crowd crowd(state.range(0));
    for (auto _ : state)
        crowd.Step();
}
BENCHMARK(SeparateCrowd)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void ShootIntoCrowd(benchmark::State& state) {
    constexpr int Shots = 300;
    Crowd crowd(1000);
    Random random(2);
    // Each iteration times the crowd's step as well as the shots; SeparateCrowd at 1000 gives the
    // step's share.
    for (auto _ : state) {
        crowd.Step();
        for (int shot = 0; shot < Shots; ++shot)
            benchmark::DoNotOptimize(
                Physics::Current().OverlapCircle(random.InsideUnitCircle() * 20, 0.5f, ProjectileTargets));
    }
}
BENCHMARK(ShootIntoCrowd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Engine
