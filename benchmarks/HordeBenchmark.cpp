#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "client/foundation/CameraController.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/skills/SkillSet.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {
namespace {

using Shared::SkillId;

// Outlives the stage, whose hero clears it on the way back to the pool.
struct HeldSkills {
    SkillSet Skills;
};

// One whole logic frame (physics, the stage and its monsters' AI, animation, tweens, the camera) with a horde kept
// alive around a hero who carries six skills at their top level. Both sides take every hit and nothing dies: the
// hero has more HP than a frame of the whole horde's blows can take and heals fully after each frame, and the monsters
// have more than any run of the benchmark can take.
//
// The horde keeps one density whatever its size. The stage brings back a monster that strays further from the hero
// than a multiple of the camera's size, so the camera here is as large as the view of a thousand monsters at the game's
// first size, scaled with the square root of the count; and the arena is one that leaves them room.
class Horde : HeldSkills {
public:
    explicit Horde(std::int64_t count) : _count(static_cast<std::size_t>(count)) {
        _stage.HeroSkills = &Skills;
        PlayerCharacter& hero = _stage.SpawnHero({0, 0});
        hero.HeroStats().MaxHP.AddModifier(MakeModifier(Unkillable, StatModType::Flat));
        const float scale = std::sqrt(static_cast<float>(count) / ThousandMonsters);
        _camera.SetupMainCamera(_stage.TheStage->RelatedScene(), _stage.TheStage->WalkableArea(), hero.GetNode());
        _camera.SetOrthographicSize(CameraController::InitialOrthographicSize * scale);
        // The basic sweep and five skills that strike often and leave areas behind.
        const SkillId skills[] = {SkillId::ZavodSweep, SkillId::SpinBlade, SkillId::RuneTrap,
                                  SkillId::Meteor,     SkillId::ShockBomb, SkillId::BouncingClaw};
        for (SkillId skill : skills)
            Skills.ForceAcquireSkill(skill, Shared::GameConstants::SKILL_TRANSCENDENT_LEVEL, hero, *_stage.TheStage);
        Random random(3);
        const CharacterType kinds[] = {CharacterType::Troy_Hoplite, CharacterType::Troy_Hound,
                                       CharacterType::Troy_Bull};
        // Evenly over a ring about as wide as the packed horde, so that it settles within the first frames.
        const float inner = 3, outer = PackedRadius * scale;
        for (std::int64_t i = 0; i < count; ++i) {
            const float distance = std::sqrt(random.Range(inner * inner, outer * outer));
            _stage.Spawn(kinds[i % 3], random.Direction() * distance, {.HpWeight = Unkillable});
        }
        for (int frame = 0; frame < 120; ++frame)
            Step();
    }

    void Step() {
        _stage.Step();
        _camera.Update();
        PlayerCharacter& hero = *_stage.TheStage->PC();
        hero.RecoverHP(*_stage.TheStage, hero.MaxHP());
        // What a screen would draw, forgotten as it would be once drawn.
        _stage.Visuals.Damages.clear();
        _stage.Visuals.Heals.clear();
        _stage.Visuals.Particles.clear();
    }

    // What went wrong, if anything did.
    std::string Fault() {
        if (_stage.TheStage->PC()->IsDead())
            return "the hero died";
        if (Alive() != _count)
            return "monsters died";
        const std::vector<std::string> errors = _stage.TakeStageErrors();
        return errors.empty() ? "" : errors.front();
    }

    // Pairs of monsters that touch, per monster, and how deep they press into each other, as a share of touching.
    std::pair<double, double> Packing() const {
        const auto& monsters = _stage.TheStage->CharactersOf(AllianceType::Monsters);
        std::size_t touching = 0;
        double depth = 0;
        for (std::size_t i = 0; i < monsters.size(); ++i)
            for (std::size_t j = i + 1; j < monsters.size(); ++j) {
                const float reach = monsters[i]->ColliderRadius() + monsters[j]->ColliderRadius();
                const float distance = Distance(monsters[i]->Pos(), monsters[j]->Pos());
                if (distance < reach) {
                    ++touching;
                    depth += 1 - distance / reach;
                }
            }
        const double count = static_cast<double>(monsters.size());
        return {2 * static_cast<double>(touching) / count, touching ? depth / static_cast<double>(touching) : 0};
    }

    std::size_t Alive() const {
        std::size_t alive = 0;
        for (const Character* monster : _stage.TheStage->CharactersOf(AllianceType::Monsters))
            alive += !monster->IsDead();
        return alive;
    }

private:
    static constexpr float Unkillable = 1e6f;
    static constexpr float ThousandMonsters = 1000;
    static constexpr float PackedRadius = 15;
    // Infinite, so that nothing but the stage's own rule holds the horde in.
    static constexpr int OpenStage = 1;

    std::size_t _count;
    MonsterStageFixture _stage{OpenStage};
    CameraController _camera;
};

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

// The same frames at every run and size: a horde is seeded, so each run then does the same work, and only the
// machine differs between runs. Left to itself the library picks a count per run, so runs a few seconds apart timed
// different stretches of the fight.
constexpr int TimedFrames = 250;

void HordeFrame(benchmark::State& state) {
    Horde horde(state.range(0));
    std::vector<double> frames;
    frames.reserve(TimedFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        horde.Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (const std::string fault = horde.Fault(); !fault.empty())
        state.SkipWithError(fault.c_str());
    // The middle frame's time beside the mean: a frame that the machine held back (another process, an interrupt)
    // moves the mean but not the middle.
    state.counters["median_frame_ms"] = Median(std::move(frames));
    // How tightly the horde packs, which grows its cost per monster.
    const auto [touching, depth] = horde.Packing();
    state.counters["touching"] = touching;
    state.counters["depth"] = depth;
}

// Runs `frames` frames and gives the middle one's time in ms.
double TimedTurn(Horde& horde, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        horde.Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return Median(std::move(times));
}

// The two sizes in turns of a few frames, so that both halves of each turn's ratio ran on a machine in the same state:
// on a shared machine a size timed alone may run while others fill the cache and the other while they rest, which
// moves the ratio of two separate runs by two times and more. A forked twin keeps the larger horde in a process of its
// own, as one process holds one stage; the two hand the turn to each other through pipes and so share their cores.
// A turn's first frame finds the other's horde in the cache and is the slowest, so a turn counts its middle frame.
void HordeInTurns(benchmark::State& state) {
    constexpr int Turns = 40;
    constexpr int FramesATurn = 10;
    int toTwin[2], fromTwin[2];
    if (pipe(toTwin) != 0 || pipe(fromTwin) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const pid_t twin = fork();
    if (twin == 0) {
        // The twin answers each turn with its middle frame, and with a negative time if its horde went wrong. It
        // stops when the turns do, which it hears only once it holds no writing end of its own.
        close(toTwin[1]);
        close(fromTwin[0]);
        Horde horde(state.range(1));
        double answer = horde.Fault().empty() ? 0 : -1;
        char turn = 0;
        for (bool ready = write(fromTwin[1], &answer, sizeof answer) == sizeof answer;
             ready && read(toTwin[0], &turn, 1) == 1;) {
            answer = TimedTurn(horde, FramesATurn);
            if (!horde.Fault().empty())
                answer = -1;
            ready = write(fromTwin[1], &answer, sizeof answer) == sizeof answer;
        }
        _exit(0);
    }
    close(toTwin[0]);
    close(fromTwin[1]);
    Horde horde(state.range(0));
    std::vector<double> small, large, ratios;
    double answer = 0;
    bool isTwinSound = read(fromTwin[0], &answer, sizeof answer) == sizeof answer && answer == 0;
    for (auto _ : state)
        for (int turn = 0; turn < Turns && isTwinSound; ++turn) {
            small.push_back(TimedTurn(horde, FramesATurn));
            const char go = 1;
            isTwinSound = write(toTwin[1], &go, 1) == 1 && read(fromTwin[0], &answer, sizeof answer) == sizeof answer &&
                          answer > 0;
            large.push_back(answer);
            ratios.push_back(answer / small.back());
        }
    close(toTwin[1]);
    close(fromTwin[0]);
    waitpid(twin, nullptr, 0);
    if (!isTwinSound) {
        state.SkipWithError("the larger horde went wrong or stopped");
        return;
    }
    if (const std::string fault = horde.Fault(); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    state.counters["small_ms"] = Median(small);
    state.counters["large_ms"] = Median(large);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_least"] = std::ranges::min(ratios);
    state.counters["ratio_most"] = std::ranges::max(ratios);
}

BENCHMARK(HordeInTurns)->Args({1000, 4000})->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(HordeFrame)
    ->Name("Horde")
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Iterations(TimedFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vexel
