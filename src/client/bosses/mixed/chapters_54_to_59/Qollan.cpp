// Qollan of the mixed-era chapters: his Inca sand shot, eight homing stones from a ring about him, six stones that
// leave a trail of tentacles, and three rings of tentacles closing in on the hero.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/ClosingRings.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow QollanBoss;

namespace {

constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 1;

void RaiseTentacle(Stage& stage, const RememberedBoss& boss, Vec2 at) {
    CreateIntiTentacleObject(stage, {.Owner = boss.Alive(),
                                     .Alliance = boss.Alliance(),
                                     .MadeBy = boss.Kind(),
                                     .Position = at,
                                     .Radius = AreaEffectRadius,
                                     .IndicatorDuration = IndicatorDuration,
                                     .Damage = boss.SpecialAttack() * AreaEffectDamageRatio});
}

// The three clips once each; the span of the throw.
Span Throw(BossSkill& skill) {
    skill.Play("attack02_ready");
    skill.Play("attack02_idle");
    return skill.Play("attack02_finish");
}

void QollanProjectileSandAction(BossSkill& skill) {
    RunBorrowedSkill(skill, QollanBoss, "QollanProjectileSandAction");
}

// The stones start 3 out from his centre, every 45 degrees from straight up, leave outwards and curve to the hero.
void EraMix_Boss_QollanCircleHomingObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float HomingProjectileCreateRange = 3, HomingProjectileDamageRatio = 1;
    static constexpr Homing Stone{.Body = "Stages/Projectiles/Stone_Radius0_4",
                                  .Radius = 0.4f,
                                  .Speed = 12,
                                  .HomingPower = 2,
                                  .LifeTime = 12,
                                  .HitChances = 1};
    skill.After(Throw(skill).Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Stone, cast.Center() + direction * HomingProjectileCreateRange, direction,
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// Each stone leaves a tentacle where it is every 0.1 s for as long as it flies, and never past the 5 s its range
// takes at its first speed.
void EraMix_Boss_QollanCircleProjectileFollowUpAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, CreateInterval = 0.1f;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    skill.After(Throw(skill).Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
            auto& stone =
                Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            RideEveryRemembering(
                cast, stone,
                {.First = cast.Now, .Duration = Stone.AliveDistance / Stone.Speed, .Period = CreateInterval},
                RaiseTentacle);
        }
    });
}

// Rings of radius 12, 8 and 4, half a second apart, about where the hero's centre was at the first. The held clip
// counts only the rings' time.
void EraMix_Boss_QollanOutsideInCircleAreaEffectAction(BossSkill& skill) {
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    static constexpr float FireInterval = 0.5f;
    const Span ready = skill.Play("attack01_ready");
    skill.Loop("attack01_ing", FireInterval * MaxFireCount);
    skill.Play("attack01_end");
    CloseInRings(skill,
                 {.First = ready.End,
                  .Interval = FireInterval,
                  .Count = MaxFireCount,
                  .Members = CircleFireAmount,
                  .Spacing = 2 * AreaEffectRadius},
                 [](Cast& cast, Vec2 at) { RaiseTentacle(cast.GetStage(), RememberedBoss(cast), at); });
}

}  // namespace

extern const BossRow EraMixQollanBoss{
    .Name = "EraMix_Boss_Qollan",
    .AIType = MonsterAIType::EraMix_Boss_QollanAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"QollanProjectileSandAction", QollanProjectileSandAction},
        {"EraMix_Boss_QollanCircleProjectileFollowUpAction", EraMix_Boss_QollanCircleProjectileFollowUpAction},
        {"EraMix_Boss_QollanCircleHomingObjectAction", EraMix_Boss_QollanCircleHomingObjectAction},
        {"EraMix_Boss_QollanOutsideInCircleAreaEffectAction", EraMix_Boss_QollanOutsideInCircleAreaEffectAction}}};

}  // namespace Vexel
