// Qasimir: three boomerangs thrown one by one at the hero, and two warriors called in at random points of the arena.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// One boomerang at each of the throw's marks "hit1" to "hit3", aimed from his centre at where the hero stands then;
// each goes out 15 units and comes back within 2 s, so all three may be in the air together.
void QasimirBoomerangAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BoomerangDuration = 2, BoomerangSpeed = 15, BoomerangRadius = 0.75f,
                           BoomerangRotateSpeed = 720;
    const Span attack = ReadyWaitExecution(skill);
    for (const char* mark : {"hit1", "hit2", "hit3"})
        skill.After(attack.Event(mark), [](Cast& cast) {
            const Vec2 start = cast.Center();
            const Vec2 reach = cast.AimFrom(start) * (BoomerangSpeed * BoomerangDuration * 0.5f);
            CreateBoomerangObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                    .Type = AreaEffectType::QasimirBoomerangObject,
                                                    .Duration = BoomerangDuration,
                                                    .StartPosition = start,
                                                    .EndPosition = start + reach,
                                                    .Damage = cast.RangeAttack() * DAMAGE_COEFFICIENT,
                                                    .AttackRadius = BoomerangRadius,
                                                    .RotatingSpeed = BoomerangRotateSpeed});
        });
}

// Two warriors as strong as Qasimir himself, who look for the nearest enemy once they come.
void QasimirSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 2;
    static const SummonRecord Warrior{.Type = CharacterType::Arabian_Warrior,
                                      .InheritWeights = true,
                                      .Strategy = MonsterAIType::MeleeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Warrior, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow QasimirBoss{
    .Name = "Qasimir",
    .AIType = MonsterAIType::Arabian_QasimirAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"QasimirBoomerangAction", QasimirBoomerangAction}, {"QasimirSummonAction", QasimirSummonAction}},
};

}  // namespace Vexel
