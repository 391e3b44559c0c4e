// The earth guardians' bodies that chase the hero keep him as their target while he lies fallen: the ones that turn on
// him off the walls, and the ones that home on him all the way. Thrown at him while he is down, they go for him once he
// is back up elsewhere, rather than stopping dead at the first wall or flying straight on.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {
namespace {

class EarthGuardianFallenHeroTest : public testing::Test, public BossRowArena {};

template <class T>
bool IsA(const IStageAreaEffect& effect) {
    return dynamic_cast<const T*>(&effect) != nullptr;
}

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
         &IsA<SpecialOperationsSoldierHardReflectionHomingObject>, 6},
        {MonsterAIType::EarthGuardian_CaptainMilitaryHardAI, "CaptainMilitaryHardBoomerangAction",
         &IsA<ReflectionHomingBoomerangObject>, 5},
        {MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierAI, "AssassinationSquadSoldierDashAction",
         &IsA<ReflectionHomingAreaEffectObject>, 6},
        {MonsterAIType::EarthGuardian_LightningMachineHardAI, "LightningMachineHardHomingSplitSpinMoveObjectAction",
         &IsA<LightningMachineHardHomingSplitSpinMoveObject>, 6},
        {MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI, "DrKooHardHomingSplitObjectAction", &IsA<HomingSplitObject>,
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Hero->GetNode().SetPosition({0, -8});
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
        Monster& boss = Spawn(c.Boss);
        Start(boss, c.Skill);
        // The first body thrown, followed for as long as it lives.
        const IStageAreaEffect* body = nullptr;
        const auto where = [&]() -> std::optional<Vec2> {
            std::optional<Vec2> at;
            TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
                if (!c.Is(effect) || (body && &effect != body))
                    return true;
                body = &effect;
                at = effect.Position();
                return false;
            });
            return at;
        };
        std::optional<Vec2> now;
        for (int frame = 0; frame < 5 * 50 && !now; ++frame) {
            Frames(1);
            now = where();
        }
        ASSERT_TRUE(now);
        // Up again off to the right of where he fell.
        Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
        Hero->GetNode().SetPosition({9, -2});
        const Vec2 up = Hero->Pos();
        float nearest = std::numeric_limits<float>::max();
        for (int frame = 0; frame < static_cast<int>(c.Seconds * 50) && now; ++frame) {
            nearest = std::min(nearest, Distance(*now, Hero->Pos()));
            // Held where he stands up, so that only the body moves.
            Hero->GetNode().SetPosition(up);
            Frames(1);
            now = where();
        }
        EXPECT_LT(nearest, 2.f) << "came at him where he stood up";
        KillAndTakeAway(boss);
        Seconds(15);
    }
}

}  // namespace
}  // namespace Vexel
