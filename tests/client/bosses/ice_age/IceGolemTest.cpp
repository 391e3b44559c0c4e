// The ice golem's hook and shock wave on a rig whose attack clips carry no hit event: each strikes as its clip starts,
// with no wind-up left to warn of, and says which event is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/support/RecordingLogger.h"
#include "client/bosses/BossArena.h"
#include "client/foundation/Log.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"

namespace Vexel {
namespace {

class IceGolemTest : public testing::Test, public BossRowArena {};

TEST_F(IceGolemTest, AnAttackClipWithoutItsHitEventStrikesAtOnceAndIsLogged) {
    const struct {
        const char* Skill;
        const char* Clip;
    } cases[] = {{"XHook", "attack1"}, {"YShockWave", "attack2"}};
    Hero->SetImmuneToHit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& golem = Spawn(MonsterAIType::IceGolemAI);
        ReplaceClip(golem, {.Name = c.Clip, .Duration = 1.5f});
        RecordingLogger logger;
        Log::Scope scope(logger);
        const int before = TheStage->AliveProjectileCount() + TheStage->AliveAreaEffectCount();
        const auto& indicators = TheStage->Extension<AreaIndicatorManager>();
        Start(golem, c.Skill);
        const int warnings = indicators.AliveCount();
        EXPECT_EQ(logger.Lines(LogLevel::Warn),
                  std::vector<std::string>{golem.GetNode().Name() + "의 Hit Event를 찾을 수 없습니다. 추가해주세요"});
        Frames(1);
        EXPECT_GT(TheStage->AliveProjectileCount() + TheStage->AliveAreaEffectCount(), before)
            << "the strike should come in the first frame";
        EXPECT_EQ(indicators.AliveCount(), warnings) << "nothing is left to warn of once it has struck";
        KillAndTakeAway(golem);
        Seconds(3);
    }
}

// A fallen hero is still there to aim at: the hook throws its six shards at him, and the shock wave's aim slides
// towards him, as they do at a hero who stands where he lies.
TEST_F(IceGolemTest, AFallenHeroIsStillAimedAt) {
    const auto shardsAndAim = [this](bool fallen) {
        Hero->GetNode().SetPosition({6, -8});
        if (fallen)
            Hero->Action().ChangeTo(TheStage.get(),
                                    std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
        Monster& golem = Spawn(MonsterAIType::IceGolemAI);
        const Vec2 feet = golem.Pos();
        Start(golem, "XHook");
        int shards = 0;
        while (!golem.Action().IsIdle()) {
            const int before = TheStage->AliveProjectileCount();
            Frames(1);
            shards += std::max(TheStage->AliveProjectileCount() - before, 0);
        }
        Seconds(3);
        Start(golem, "YShockWave");
        std::vector<Vec2> waves;
        while (!golem.Action().IsIdle() && waves.empty()) {
            Frames(1);
            waves = AreaEffectsOf<IceGolemShockWaveAreaEffectObject>();
        }
        KillAndTakeAway(golem);
        if (fallen)
            RaiseHero({6, -8});
        Seconds(5);
        return std::pair{shards, waves.empty() ? 0.f : waves.front().X - feet.X};
    };
    const auto [standingShards, standingAim] = shardsAndAim(false);
    EXPECT_EQ(standingShards, 6);
    EXPECT_GT(standingAim, 0.5f) << "the aim slides towards the hero";
    const auto [fallenShards, fallenAim] = shardsAndAim(true);
    EXPECT_EQ(fallenShards, standingShards);
    EXPECT_NEAR(fallenAim, standingAim, 0.05f);
}

}  // namespace
}  // namespace Vexel
