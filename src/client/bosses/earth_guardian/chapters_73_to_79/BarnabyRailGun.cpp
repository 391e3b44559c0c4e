// Barnaby the rail gunner: three charges, a fan of three stars that burst into eight, and four slow laser balls that
// bounce about the arena. The hard one drops four sand fields that follow the hero, charges shedding bursting stars to
// both sides, fires a slow bouncing ball that sprays a ring of ten every second, and opens the fight with six
// lightning blades that circle him for good.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/earth_guardian/GruffinOrbs.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The doctor Koo's three charges, the same to the number.
void BarnabyRailGunMultiDashAction(BossSkill& skill) {
    ChargeRepeatedly(skill, {.DashCount = 3, .DashSpeed = 20, .DashDuration = 1.5f});
}

// At −20, 0 and 20 degrees about the way between the two middles; each bursts on a hit, at the arena's edge or after
// 30 units.
void BarnabyRailGunSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Splitting Star = StraightBurster(AreaEffectType::RailGunSplitObject);
    skill.After(PeriodicExecution(skill).Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Center();
        for (const Vec2 direction : CentredFan((cast.TargetCenter() - firePosition).Normalized(), Fan))
            Fire(cast, Star, firePosition, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// One at the hit of each of four attack loops, each aimed anew at the hero's middle.
void BarnabyRailGunReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int AttackCount = 4;
    static constexpr Reflecting LaserBall{.Type = AreaEffectType::RailGunReflectionObjet,
                                          .Radius = 0.7f,
                                          .Speed = 8,
                                          .LifeTime = 8,
                                          .KnockBack = 0.1f,
                                          .RotateSpeed = 0};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 firePos = cast.Center();
        Fire(cast, LaserBall, firePos, (cast.TargetCenter() - firePos).Normalized(),
             cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// All four fields are laid on the hero at once; each jumps to where the hero then stands as its own delay runs out,
// just as its warning begins, so they fall along the hero's track half a second apart, also after the boss has died.
void BarnabyRailGunHardAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 4;
    static constexpr float AreaEffectCreateInterval = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2;
    static constexpr float IndicatorDuration = 0.5f, AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 10;
    skill.After(PeriodicExecution(skill).Hit(), [](Cast& cast) {
        for (int i = 0; i < AreaEffectAmount; ++i) {
            const float delay = AreaEffectCreateInterval * static_cast<float>(i);
            auto& field =
                CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                             .Delay = delay,
                                                             .IndicatorDuration = IndicatorDuration,
                                                             .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                             .AttackPeriod = AreaEffectAttackPeriod,
                                                             .LifeTime = AreaEffectLifeTime,
                                                             .ObjectRadius = AreaEffectRadius,
                                                             .Position = cast.TargetPos(),
                                                             .SlowMoveSpeedRate = 0});
            RideAtRemembering(cast, field, {cast.Now + delay}, [&field](Stage&, const RememberedBoss& boss, Vec2) {
                field.GetNode().SetPosition(boss.TargetPos());
            });
        }
    });
}

// The stars leave square to the charge, the left one of each pair first, at its start and every half second, the
// last as it ends.
void BarnabyRailGunHardDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f, DashSpeed = 15, FireInterval = 0.5f;
    ChargeDroppingSplitters(skill, {.Speed = DashSpeed, .Duration = DashDuration, .ShotPeriod = FireInterval},
                            RailGunDashStar);
}

// The ball sprays its rings of ten at 1, 2, ... 11 s of its 12-s life, after the skill and after the boss.
void BarnabyRailGunHardFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 10;
    static constexpr float CircleFireInterval = 1;
    skill.After(PeriodicExecution(skill).Hit(), [](Cast& cast) {
        const Vec2 firePos = cast.Center();
        ThrowRingingOrb(cast, firePos, cast.AimFrom(firePos),
                        {.Amount = CircleFireAmount, .FirstRing = CircleFireInterval});
    });
}

}  // namespace

void BarnabyRailGunHardSpinBladeAction(BossSkill& skill) {
    skill.After(PeriodicExecution(skill).Hit(), [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/LightningBallRadius0_5", 4));
    });
}

namespace {

const SkillDefinition SpinBlade{"BarnabyRailGunHardSpinBladeAction", BarnabyRailGunHardSpinBladeAction};

}  // namespace

extern const BossRow BarnabyRailGunBoss{
    .Name = "BossBarnabyRailGun",
    .AIType = MonsterAIType::EarthGuardianBarnabyRailGunAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"BarnabyRailGunMultiDashAction", BarnabyRailGunMultiDashAction},
               {"BarnabyRailGunSplitObjectAction", BarnabyRailGunSplitObjectAction},
               {"BarnabyRailGunReflectionObjectAction", BarnabyRailGunReflectionObjectAction}}};

extern const BossRow BarnabyRailGunHardBoss{
    .Name = "EarthGuardian_BarnabyRailGunHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"BarnabyRailGunHardAreaEffectAction", BarnabyRailGunHardAreaEffectAction},
               {"BarnabyRailGunHardFollowUpAttackReflectionObjectAction",
                BarnabyRailGunHardFollowUpAttackReflectionObjectAction},
               {"BarnabyRailGunHardDashSplitObjectAction", BarnabyRailGunHardDashSplitObjectAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
