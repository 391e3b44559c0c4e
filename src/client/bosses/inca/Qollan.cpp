// Qollan: three sets of six sand fields round the hero, a stone flung down a long lane that lays sand on both sides of
// its path, and a ring of six fire pillars round himself.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// The swing loops three times; at each of its hits six fields fall anywhere within 10 of the hero, crowding towards
// it, each warned for a second and hurting every 0.25 s for 8 s.
void QollanRandomSandAttackAction(BossSkill& skill) {
    static constexpr int AttackCount = 3, AreaEffectAmount = 6;
    static constexpr float AreaEffectRadius = 2, AreaEffectCreateDistance = 10, IndicatorDuration = 1;
    static constexpr float AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 8, DAMAGE_COEFFICIENT = 1;
    const Span swing = skill.LoopTimes("attack03_ready", AttackCount);
    skill.AtEachHit(swing, [](Cast& cast, int) {
        for (int i = 0; i < AreaEffectAmount; ++i)
            CreateSandAreaEffectObject(cast.GetStage(),
                                       {.Owner = &cast.Owner(),
                                        .IndicatorDuration = IndicatorDuration,
                                        .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                        .AttackPeriod = AreaEffectAttackPeriod,
                                        .LifeTime = AreaEffectLifeTime,
                                        .ObjectRadius = AreaEffectRadius,
                                        .Position = PointInDisc(cast.TargetCenter(), AreaEffectCreateDistance,
                                                                DiscSpread::CentreHeavy, cast.Dice())});
    });
}

// A lane from his centre grows towards the hero until the throw; the stone then flies at the hero's centre.
void QollanProjectileSandAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.8f, IndicatorThickness = 1.5f, ProjectileAliveDistance = 50;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, AREAEFFECT_DAMAGE_COEFFICIENT = 1;
    skill.Play("attack02_ready");
    skill.Loop("attack02_idle", WaitDuration);
    const Span finish = skill.Play("attack02_finish");
    skill.After(skill.Start(), [showFor = finish.Hit() - skill.Start()](Cast& cast) {
        if (Character* target = cast.LastTarget())
            CreateDashAttackRangeIndicator(
                cast.GetStage(), cast.Owner(), *target,
                {.Thickness = IndicatorThickness, .Distance = ProjectileAliveDistance, .Duration = showFor},
                cast.Center() - cast.Feet());
    });
    skill.After(finish.Hit(), [](Cast& cast) {
        const Vec2 toTarget = cast.TargetCenter() - cast.Center();
        CreateQollanSandMakeObject(cast.GetStage(),
                                   {.Owner = &cast.Owner(),
                                    .StartPosition = cast.Center(),
                                    .Direction = toTarget.Magnitude() <= 0.00001f ? Vec2{} : toTarget.Normalized(),
                                    .ProjectileDamage = cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                                    .AreaEffectDamage = cast.SpecialAttack() * AREAEFFECT_DAMAGE_COEFFICIENT});
    });
}

// Six pillars 5 out round where he stands as the skill begins, straight above him first; all rise together, half a
// second and his wind-up and closing clips later.
void QollanFireAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 6;
    static constexpr float WaitDuration = 0.5f, AreaEffectRadius = 3, AreaEffectMakeDistance = 5, BunDuration = 3;
    static constexpr float AREAEFFECT_DAMAGE_COEFFICIENT = 1, BURN_DAMAGE_COEFFICIENT = 1;
    const float hitTimeOnAnimation = WaitDuration + skill.Measure("attack01_ready") + skill.Measure("attack01_end");
    skill.Play("attack01_ready");
    skill.Play("attack01_ing");
    skill.Play("attack01_end");
    skill.After(skill.Start(), [hitTimeOnAnimation](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = AreaEffectAmount}))
            CreateFirePillarAreaEffectObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .Position = cast.Center() + direction * AreaEffectMakeDistance,
                                              .IndicatorDuration = hitTimeOnAnimation,
                                              .Radius = AreaEffectRadius,
                                              .Damage = cast.SpecialAttack() * AREAEFFECT_DAMAGE_COEFFICIENT,
                                              .BurnDamage = cast.SpecialAttack() * BURN_DAMAGE_COEFFICIENT,
                                              .BurnDuration = BunDuration});
    });
}

}  // namespace

extern const BossRow QollanBoss{.Name = "Inca_BossQollan",
                                .AIType = MonsterAIType::IncaQollanAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"QollanRandomSandAttackAction", QollanRandomSandAttackAction},
                                           {"QollanProjectileSandAction", QollanProjectileSandAction},
                                           {"QollanFireAction", QollanFireAction}}};

}  // namespace Vexel
