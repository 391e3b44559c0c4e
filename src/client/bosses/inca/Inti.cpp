// Inti: eight beetles or archers called in all over the arena while tentacles burst under the hero three times and
// then in a ring round it, and a blow all round him that looses a ring of twelve homing suns.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

constexpr const char* ReadyClip = "PrepareSingleExecutionBegin";
constexpr const char* WaitClip = "PrepareSingleExecutionRepeat";
constexpr const char* AttackClip = "SingleExecutionAction";
constexpr const char* EndClip = "SingleExecutionEnd";

void RaiseTentacle(Cast& cast, Vec2 at) {
    static constexpr float TentacleIndicatorDuration = 1;
    static constexpr float TentacleAttackRadius = 1.5f;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    CreateIntiTentacleObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                               .Position = at,
                                               .Radius = TentacleAttackRadius,
                                               .IndicatorDuration = TentacleIndicatorDuration,
                                               .Damage = cast.Owner().SpecialAttackPower() * DAMAGE_COEFFICIENT});
}

// Circles from the first frame where the monsters will come a second after the wind-up; tentacles under the hero at the
// end of the wind-up and every 1.5 s after, and with the strike a ring of eight, 5 out round where the hero then
// stands.
void SummonWithTentacles(BossSkill& skill, SummonRecord summon) {
    static constexpr int SummonAmount = 8;
    static constexpr float SummonTime = 1;
    static constexpr int TentacleAttackCount = 4;
    static constexpr float TentacleAttackDelay = 1.5f;
    static constexpr float LastTentacleAmount = 8;
    static constexpr float LastTentacleRadius = 5;
    summon.AppearTime = skill.Measure(EndClip);
    const Span ready = skill.Play(ReadyClip);
    skill.Loop(WaitClip, TentacleAttackDelay * (TentacleAttackCount - 1));
    skill.Play(AttackClip);
    skill.Play(EndClip);
    const Cast now = skill.Present();
    SummonAt(skill, ready.End + SummonTime, summon, PointsInRect(now.Arena(), SummonAmount, now.Dice()));
    skill.Times({.First = ready.End, .Count = TentacleAttackCount - 1, .Period = TentacleAttackDelay, .Strict = true},
                [](Cast& cast, int) { RaiseTentacle(cast, cast.TargetPos()); });
    skill.After(ready.End + TentacleAttackDelay * (TentacleAttackCount - 1), [](Cast& cast) {
        const Vec2 centre = cast.TargetPos();
        for (int i = 0; static_cast<float>(i) < LastTentacleAmount; ++i)
            RaiseTentacle(cast, centre + Vec2{0, 1}.Rotated(360 / LastTentacleAmount * static_cast<float>(i)) *
                                             LastTentacleRadius);
    });
}

void IntiPoisonSummonAndAreaEffectAction(BossSkill& skill) {
    SummonWithTentacles(skill, {.Type = CharacterType::Egypt_Beetle,
                                .HpWeight = 1132,
                                .AttackPowerWeight = 259,
                                .Strategy = MonsterAIType::PoisonousAreaAI,
                                .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

void IntiRangeSummonAndAreaEffectAction(BossSkill& skill) {
    SummonWithTentacles(skill, {.Type = CharacterType::Inca_Archer,
                                .HpWeight = 506,
                                .AttackPowerWeight = 648,
                                .Strategy = MonsterAIType::MultipleHorizontalRangeAttackAI,
                                .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

// The dungeon's calls: eight bats or eight archers of the dungeon, weighted as Inti was made and belonging to nobody.
void Dungeon_Boss_IntiSummonDungeonFastAction(BossSkill& skill) {
    SummonWithTentacles(skill, {.Type = CharacterType::Dungeon_Fast,
                                .HpWeight = skill.Owner().InitialHPWeight,
                                .AttackPowerWeight = skill.Owner().InitialAttackPowerWeight,
                                .Strategy = MonsterAIType::MeleeAttackAI,
                                .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

void Dungeon_Boss_IntiSummonDungeonRangeAction(BossSkill& skill) {
    SummonWithTentacles(skill, {.Type = CharacterType::Dungeon_Range,
                                .HpWeight = skill.Owner().InitialHPWeight,
                                .AttackPowerWeight = skill.Owner().InitialAttackPowerWeight,
                                .Strategy = MonsterAIType::RangeAttackAI,
                                .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

// A warning circle of 7 round him until the blow, then twelve suns from 2 out, straight up first and every 30 degrees.
void IntiHomingProjectileAction(BossSkill& skill) {
    static constexpr float MeleeAttackRange = 7;
    static constexpr float MELEE_DAMAGE_COEFFICIENT = 1;
    static constexpr float HOMMING_DAMAGE_COEFFICIENT = 1;
    static constexpr int HomingProjectileAmount = 12;
    static constexpr float HomingPosOffsetDistance = 2;
    static constexpr Homing Sun{.Body = "Stages/Projectiles/IntiHomingProjectile",
                                .Radius = 0.5f,
                                .Speed = 12,
                                .HomingPower = 1.5f,
                                .LifeTime = 12,
                                .HitChances = 1};
    skill.Play(ReadyClip);
    skill.Play(WaitClip);
    const Span attack = skill.Play(AttackClip);
    skill.Play(EndClip);
    skill.After(skill.Start(), [strikeIn = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRange, strikeIn);
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        const float power = cast.Owner().SpecialAttackPower();
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRange),
                                      cast.Owner(),
                                      {.Damage = power * MELEE_DAMAGE_COEFFICIENT,
                                       .KnockBack = CombatSystem::KnockBackType::Direction,
                                       .KnockBackPivot = {}});
        for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
            Fire(cast, Sun, cast.Center() + direction * HomingPosOffsetDistance, direction,
                 power * HOMMING_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow IntiBoss{.Name = "Inca_BossInti",
                              .AIType = MonsterAIType::IncaIntiAI,
                              .Family = BossFamily::StaticList,
                              .CoolTime = 1,
                              .Skills = {{"IntiPoisonSummonAndAreaEffectAction", IntiPoisonSummonAndAreaEffectAction},
                                         {"IntiRangeSummonAndAreaEffectAction", IntiRangeSummonAndAreaEffectAction},
                                         {"IntiHomingProjectileAction", IntiHomingProjectileAction}},
                              .Mover = BossMover::Stand};

// Inti of the dungeon calls the dungeon's own monsters; he stands where he is, as in his chapter.
extern const BossRow DungeonIntiBoss{
    .Name = "Dungeon_Boss_Inti",
    .AIType = MonsterAIType::Dungeon_Boss_IntiAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Dungeon_Boss_IntiSummonDungeonFastAction", Dungeon_Boss_IntiSummonDungeonFastAction},
               {"Dungeon_Boss_IntiSummonDungeonRangeAction", Dungeon_Boss_IntiSummonDungeonRangeAction},
               {"IntiHomingProjectileAction", IntiHomingProjectileAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
