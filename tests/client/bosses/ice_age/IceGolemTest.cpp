// The ice golem's hook and shock wave on a rig whose attack clips carry no hit event: each strikes as its clip starts
// and says which event is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/support/RecordingLogger.h"
#include "client/bosses/BossArena.h"
#include "client/foundation/Log.h"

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
        Start(golem, c.Skill);
        EXPECT_EQ(logger.Lines(LogLevel::Warn),
                  std::vector<std::string>{golem.GetNode().Name() + "의 Hit Event를 찾을 수 없습니다. 추가해주세요"});
        Frames(1);
        EXPECT_GT(TheStage->AliveProjectileCount() + TheStage->AliveAreaEffectCount(), before)
            << "the strike should come in the first frame";
        KillAndTakeAway(golem);
        Seconds(3);
    }
}

}  // namespace
}  // namespace Vexel
