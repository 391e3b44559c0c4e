// The earth guardians' bodies that chase the hero keep him as their target while he lies fallen: the ones that turn on
// him off the walls, and the ones that home on him all the way. Thrown at him while he is down, they go for him once he
// is back up elsewhere, rather than stopping dead at the first wall or flying straight on.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"

namespace Vexel {
namespace {

class EarthGuardianFallenHeroTest : public testing::Test, public BossRowArena {};

TEST_F(EarthGuardianFallenHeroTest, BodiesThrownAtAFallenHeroGoForHimOnceHeIsUp) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        bool (*Is)(const IStageAreaEffect&);
        // Seconds the body is followed once the hero is up.
        float Seconds;
    } cases[] = {
        {MonsterAIType::EarthGuardian_SpecialOperationsSoldierHardAI,
         "SpecialOperationsSoldierHardDashReflectionObjectAction",
         &IsAreaEffect<SpecialOperationsSoldierHardReflectionHomingObject>, 6},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardBoomerangAction",
         &IsAreaEffect<ReflectionHomingBoomerangObject>, 5},
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierDashAction",
         &IsAreaEffect<ReflectionHomingAreaEffectObject>, 6},
        {MonsterAIType::EarthGuardian_LightningMachineHardAI, "LightningMachineHardHomingSplitSpinMoveObjectAction",
         &IsAreaEffect<LightningMachineHardHomingSplitSpinMoveObject>, 6},
        {MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI, "DrKooHardHomingSplitObjectAction",
         &IsAreaEffect<HomingSplitObject>, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        auto thrown = ThrowAtFallenHero(c.Boss, c.Skill, c.Is, {0, -8});
        std::optional<Vec2> now = thrown.At;
        ASSERT_TRUE(now);
        // Up again off to the right of where he fell.
        RaiseHero({9, -2});
        const Vec2 up = Hero->Pos();
        float nearest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < static_cast<int>(c.Seconds * 50) && now; ++frame) {
            nearest = std::min(nearest, Distance(*now, Hero->Pos()));
            // Held where he stands up, so that only the body moves.
            Hero->GetNode().SetPosition(up);
            Frames(1);
            now = thrown.Where();
        }
        EXPECT_LT(nearest, 2.f) << "came at him where he stood up";
        KillAndTakeAway(*thrown.Boss);
        Seconds(15);
    }
}

}  // namespace
}  // namespace Vexel
