// Tomaz1: a run, then a blow all round him that looses a ring of eight spinning axes, a fan of three axes at the
// hero, and a conquistador and a rodelero called in beside him who go straight for the hero.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// Each skill function lays its clips on the skill's timeline in order. The two axe skills then
// hang callbacks on times read from the spans that Play returns. Those callbacks take positions
// and attack power from the Cast they are handed, so both are read as the callback runs and not
// while the timeline is laid. Both skills share this damage factor, but each has its own Axe with
// its own speed and life. The summon leaves its whole sequence to SummonBeside.
constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;

// 1.0 s at 20; after the landing a circle of 7 round him until the blow's hit, where he then stands.
void Tomaz1DashAction(BossSkill& skill) {
    static constexpr float MeleeAttackRange = 7, MELEE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 8;
    // Static storage lets the callbacks below, which do not capture it, name the axe and still
    // find it whenever they run.
    static constexpr Reflecting Axe{.Type = AreaEffectType::Tomaz1ReflectionObject,
                                    .Radius = 0.8f,
                                    .Speed = 8,
                                    .LifeTime = 8,
                                    .KnockBack = 0.1f,
                                    .RotateSpeed = 720};
    // Laid before the two clips, so that ready.Start falls after the run; laid later, the circle
    // and the blow would come before it.
    skill.Dash({.Speed = 20, .Duration = 1, .WarnsAtFirstFrame = true});
    const Span ready = skill.Play("PrepareAreaAttackBegin");
    const Span blow = skill.Play("AreaAttack_end");
    // The warning spans all of the first clip and the second up to its hit: with a first clip of
    // 0.8 s and a hit 0.3 s into the second, it shows for 1.1 s.
    skill.After(ready.Start, [warnFor = blow.Hit() - ready.Start](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRange, warnFor);
    });
    skill.After(blow.Hit(), [](Cast& cast) {
        // Takes the same range constant as the warning circle, so the area shown and the area
        // struck change together.
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRange),
                                      cast.Owner(), {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT});
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, Axe, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Three axes 40 degrees apart, the middle one at the hero's centre.
void Tomaz1ReflectionObjectAction(BossSkill& skill) {
    // The sector is shared out by count, 120 / 3 = 40, so the outer axes leave at 40 degrees
    // either side of the aim, not at 60.
    static constexpr FanShape Fan{.Count = 3, .Sector = 120};
    static constexpr Reflecting Axe{.Type = AreaEffectType::Tomaz1ReflectionObject,
                                    .Radius = 0.8f,
                                    .Speed = 10,
                                    .LifeTime = 12,
                                    .KnockBack = 0.1f,
                                    .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        // Worked out at the hit, so the fan follows a hero who moved during the wind-up.
        const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
        for (const Vec2 direction : CentredFan(aim, Fan))
            Fire(cast, Axe, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Sets what both escorts have in common, the smoke and the chase; type and weights come from the
// caller.
SummonRecord Escort(CharacterType type, float hpWeight, float attackPowerWeight) {
    SummonRecord escort = BesideRecord(type, hpWeight, attackPowerWeight, "Stages/ETCEffects/SummonSmokeChapter4");
    escort.ChasesTarget = true;
    return escort;
}

void Tomaz1SummonAction(BossSkill& skill) {
    static constexpr float SummonConquistadorHPWeight = 130, SummonConquistadorAttackPowerWeight = 360;
    static constexpr float SummonRodeleroHPWeight = 114, SummonRodeleroAttackPowerWeight = 360;
    static constexpr float SummonAnimationDuration = 0.5f;
    // No clip is played here: the three names are handed over with the records.
    SummonBeside(
        skill,
        Escort(CharacterType::Inca_EliteConquistador_C, SummonConquistadorHPWeight,
               SummonConquistadorAttackPowerWeight),
        Escort(CharacterType::Inca_EliteRodelero, SummonRodeleroHPWeight, SummonRodeleroAttackPowerWeight),
        SummonAnimationDuration,
        {.Ready = "PeriodicExecutionBegin", .Repeat = "PeriodicExecutionRepeat", .End = "PeriodicExecutionEnd"});
}

}  // namespace

// Sets no CoolTime, so the row keeps that field's default.
extern const BossRow Tomaz1Boss{.Name = "Inca_BossTomaz1",
                                .AIType = MonsterAIType::IncaTomaz1AI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"Tomaz1DashAction", Tomaz1DashAction},
                                           {"Tomaz1ReflectionObjectAction", Tomaz1ReflectionObjectAction},
                                           {"Tomaz1SummonAction", Tomaz1SummonAction}}};

}  // namespace Vexel
