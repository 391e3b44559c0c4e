// Sinbad: a ring of eight homing shots, salvoes of poison potions and single potions thrown in from beyond the left
// edge of the arena, and two veteran warriors called in at random points of it.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Every potion flies in from 5 units beyond the arena's left edge, at its mid-height, wherever it lands.
Vec2 PotionStart(const Cast& cast) {
    const Rect arena = cast.Arena();
    return {arena.XMin() - 5, arena.YMin() + arena.Height * 0.5f};
}

void SinbadHomingObjectAction(BossSkill& skill) {
    HomingRing(skill, "Stages/AreaEffects/SinbadHomingObject");
}

// Three salvoes, one at the hit of each throw. The six potions of a salvo share one wait, drawn per salvo, and land
// anywhere within 10 units of Sinbad's centre, outside the arena too.
void SinbadMultiPoisonPotionThrowAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, PotionPoisonRadius = 2, PotionThrowRadius = 10,
                           PotionThrowRandomDelay = 0.3f, PotionIndicatorDuration = 0.5f, PoisonDuration = 5;
    static constexpr int AttackCount = 3, PotionAmount = 6;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const float wait = PotionIndicatorDuration + cast.Dice().Range(0.0f, PotionThrowRandomDelay);
        const Vec2 start = PotionStart(cast);
        for (int i = 0; i < PotionAmount; ++i)
            CreatePoisonPotion(cast.GetStage(), {.Owner = &cast.Owner(),
                                                 .StartPosition = start,
                                                 .EndPosition = PointInDisc(cast.Center(), PotionThrowRadius,
                                                                            DiscSpread::Uniform, cast.Dice()),
                                                 .WaitTime = wait,
                                                 .AttackRadius = PotionPoisonRadius,
                                                 .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                 .AttackDuration = PoisonDuration});
    });
}

// Three potions, each onto where the hero stands at its throw.
void SinbadPoisonPotionThrowAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, PotionPoisonRadius = 3, PoisonIndicatorDuration = 0.5f,
                           PoisonDuration = 5;
    static constexpr int AttackCount = 3;
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat2", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        CreatePoisonPotion(cast.GetStage(), {.Owner = &cast.Owner(),
                                             .StartPosition = PotionStart(cast),
                                             .EndPosition = cast.TargetPos(),
                                             .WaitTime = PoisonIndicatorDuration,
                                             .AttackRadius = PotionPoisonRadius,
                                             .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                             .AttackDuration = PoisonDuration});
    });
}

// Two veteran warriors of fixed strength, whatever Sinbad's own, who look for the nearest enemy once they come.
void SinbadSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 2;
    static const SummonRecord Warrior{.Type = CharacterType::Arabian_EliteVeteranWarrior,
                                      .HpWeight = 238.22f,
                                      .AttackPowerWeight = 432.55f,
                                      .Strategy = MonsterAIType::MeleeAttackAI,
                                      .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Warrior, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow SinbadBoss{
    .Name = "Sinbad",
    .AIType = MonsterAIType::Arabian_SinbadAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SinbadHomingObjectAction", SinbadHomingObjectAction},
               {"SinbadMultiPoisonPotionThrowAction", SinbadMultiPoisonPotionThrowAction},
               {"SinbadPoisonPotionThrowAction", SinbadPoisonPotionThrowAction},
               {"SinbadSummonAction", SinbadSummonAction}},
};

// Sinbad of the dungeon calls nobody in.
extern const BossRow DungeonSinbadBoss{
    .Name = "Dungeon_Boss_Sinbad",
    .AIType = MonsterAIType::Dungeon_Boss_SinbadAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"SinbadHomingObjectAction", SinbadHomingObjectAction},
               {"SinbadMultiPoisonPotionThrowAction", SinbadMultiPoisonPotionThrowAction},
               {"SinbadPoisonPotionThrowAction", SinbadPoisonPotionThrowAction}}};

}  // namespace Vexel
