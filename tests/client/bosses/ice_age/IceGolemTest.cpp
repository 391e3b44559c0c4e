// The ice golem's hook and shock wave on a rig whose attack clips carry no hit event: each strikes as its clip starts,
// with no wind-up left to warn of, and says which event is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/support/RecordingLogger.h"
#include "client/bosses/BossArena.h"
#include "client/foundation/Log.h"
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

}  // namespace
}  // namespace Vexel
