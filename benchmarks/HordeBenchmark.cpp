#include <benchmark/benchmark.h>

#include <cmath>

#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

// One whole logic frame (physics, the stage and its monsters' AI, animation, tweens) with a horde kept alive around
// the hero: the hero heals fully each frame and nothing it carries kills.
class Horde {
public:
    explicit Horde(std::int64_t count) {
        _stage.SpawnHero({0, 0});
        Random random(3);
        const CharacterType kinds[] = {CharacterType::Troy_Hoplite, CharacterType::Troy_Hound,
                                       CharacterType::Troy_Bull};
        const float spread = 4 + 0.35f * std::sqrt(static_cast<float>(count));
        for (std::int64_t i = 0; i < count; ++i)
            _stage.Spawn(kinds[i % 3], random.Direction() * random.Range(3.0f, spread));
        for (int frame = 0; frame < 120; ++frame)
            Step();
    }

    void Step() {
        _stage.Step();
        PlayerCharacter& hero = *_stage.TheStage->PC();
        hero.RecoverHP(*_stage.TheStage, hero.MaxHP());
    }

private:
    MonsterStageFixture _stage;
};

void HordeFrame(benchmark::State& state) {
    Horde horde(state.range(0));
    for (auto _ : state)
        horde.Step();
}

BENCHMARK(HordeFrame)->Name("Horde")->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vexel
