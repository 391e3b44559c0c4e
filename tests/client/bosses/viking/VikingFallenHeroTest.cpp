// Loki's and the trick warrior's hunting spears are thrown at a fallen hero too, and lunge at him again once he is up.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BossSpears.h"

namespace Vexel {
namespace {

class VikingFallenHeroTest : public testing::Test, public BossRowArena {};

TEST_F(VikingFallenHeroTest, HuntingSpearsThrownAtAFallenHeroGoForHimOnceHeIsUp) {
    ExpectGoForAFallenHeroOnceUp({
        {MonsterAIType::VikingLokiAI, "HomingSpearSkill", &IsAreaEffect<LokiSpearAreaEffectObject>, 10},
        {MonsterAIType::VikingTrickWarriorAI, "SlowHomingSpearThrow", &IsAreaEffect<TrickWarriorSpearAreaEffect>, 10},
    });
}

}  // namespace
}  // namespace Vexel
