#include <benchmark/benchmark.h>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/monster/MonsterAreaEffectFamilies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

// A boss's bullet storm: bouncing bodies that live for the whole run, filling the arena around a hero who stands
// just outside their rectangle, so that every frame runs each body's hit test, move and bounce.
class BulletStorm {
public:
    BulletStorm() {
        RegisterMonsterAreaEffects(_families);
        _stage.SpawnHero({0, 21});
        _boss = &_stage.SpawnMonster({0, -21});
    }
    ~BulletStorm() { _stage.TheStage->ClearBeforeChangingScene(_stage.TheStage->RelatedScene()); }

    void Fire(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            CreateReflectionAreaEffectObject(*_stage.TheStage, {.Owner = _boss,
                                                                .Type = AreaEffectType::LavaReflectionObject,
                                                                .ObjectRadius = 0.4f,
                                                                .StartPosition = _random.InsideUnitCircle() * 15,
                                                                .MovingDirection = _random.Direction(),
                                                                .MovingSpeed = 6,
                                                                .RotatingSpeed = i % 2 ? 0.0f : 180.0f,
                                                                .Damage = 1,
                                                                .LifeTime = 1e6f,
                                                                .MoveRect = {-18, -18, 36, 36}});
    }
    void Step() { _stage.Step(); }
    int Alive() const { return _stage.TheStage->AliveAreaEffectCount(); }

private:
    StageFixture _stage;
    AreaEffectFamilies _families;
    Character* _boss = nullptr;
    Random _random{11};
};

void BodiesFrame(benchmark::State& state) {
    BulletStorm storm;
    storm.Fire(state.range(0));
    storm.Step();
    for (auto _ : state)
        storm.Step();
    state.counters["alive"] = storm.Alive();
}

// The frame in which a boss fires them all at once, with the pool still empty.
void BodiesCreatedInOneFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto storm = std::make_unique<BulletStorm>();
        state.ResumeTiming();
        storm->Fire(state.range(0));
        storm->Step();
        state.PauseTiming();
        storm.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BodiesFrame)->Name("Bodies")->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BodiesCreatedInOneFrame)->Name("BodiesCreated")->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vexel
