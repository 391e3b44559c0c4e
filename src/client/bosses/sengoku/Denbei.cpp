// Denbei: a charge that sheds homing slashes to both sides and ends in a cut round him with three more slashes at
// the hero, and a cut round him that throws eight black slashes out.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// They leave from his centre and curve in at the hero.
void FireHomingSlash(const Cast& cast, Vec2 direction, float damage) {
    static constexpr float ProjectileScaleUpDuration = 0.15f;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/SengokuDenbeiSlashHomingProjectile",
                                  .Radius = 0.8f,
                                  .Speed = 10,
                                  .HomingPower = 1,
                                  .LifeTime = 5,
                                  .FacesItsWay = true};
    GrowIn(Fire(cast, Slash, cast.Center(), direction, damage).GetNode(), ProjectileScaleUpDuration);
}

// 1.5 s at 20 along the way to the hero as the run begins, a pair of slashes every half second of it; then, at the
// finishing clip's hit, the cut and a fan of three at the hero. He keeps his facing through the wind-up and turns to
// the hero only as he sets off.
void DenbeiDashAndHomingProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f, DashSpeed = 20, ProjectilePeriod = 0.5f, SlashRadius = 7;
    static constexpr FanShape LastProjectiles{.Count = 3, .Sector = 60};
    Engine::Node& cut = HoldCut(skill);
    const float projectileDamage = skill.Owner().RangeAttackPower();
    const float areaAttackDamage = skill.Owner().CollisionAttackPower();
    const Span run = skill.Dash({.Speed = DashSpeed,
                                 .Duration = DashDuration,
                                 .Ready = "attack01_ready",
                                 .Move = "attack01_dash",
                                 .Landing = "attack01_slash",
                                 .TurnsAtWindUp = false,
                                 .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                                 .ShotPeriod = ProjectilePeriod,
                                 .ShotsStrict = false,
                                 .ShotsBeforeMove = true,
                                 .Shot = [projectileDamage](Cast& cast, Vec2 direction) {
                                     for (const Vec2 side : Sides(direction))
                                         FireHomingSlash(cast, side, projectileDamage);
                                 }});
    const float hit = SkeletalMonsterAnimationController::FindHitTime(skill.Animator().FindAnimation("attack01_slash"));
    skill.At(run.End + hit, [&cut, projectileDamage, areaAttackDamage](Cast& cast) {
        ShowCut(cut, cast, SlashRadius);
        CutAround(cast, cast.Center(), SlashRadius, areaAttackDamage);
        const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
        for (const Vec2 direction : CentredFan(aim, LastProjectiles))
            FireHomingSlash(cast, direction, projectileDamage);
    });
}

// He winds up under a warning of the cut's circle that lasts until the cut; the slashes leave from straight up.
void DenbeiCircleProjectileAction(BossSkill& skill) {
    static constexpr float AttackDelay = 0.2f, SlashRadius = 7, ProjectileScaleUpDuration = 0.15f;
    static constexpr int AttackCount = 1, ProjectileAmount = 8;
    static constexpr Straight BlackSlash{.Body = "Stages/Projectiles/BlackSlash_Radius1_2",
                                         .Radius = 1.2f,
                                         .Speed = 12,
                                         .Acceleration = 1,
                                         .KnockBack = 0.1f,
                                         .AliveDistance = 50,
                                         .RemovableBySpinBlade = false};
    Engine::Node& cut = HoldCut(skill);
    const float projectileDamage = skill.Owner().RangeAttackPower();
    const float areaAttackDamage = skill.Owner().CollisionAttackPower();
    std::vector<float> hits;
    for (int attack = 0; attack < AttackCount; ++attack) {
        skill.Play("attack02_ready");
        skill.Loop("attack02_idle", AttackDelay);
        hits.push_back(skill.Play("attack02_slash").Hit());
    }
    const Cast now = skill.Present();
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Center(), SlashRadius, hits.front() - skill.Start());
    for (const float moment : hits)
        skill.At(moment, [&cut, projectileDamage, areaAttackDamage](Cast& cast) {
            ShowCut(cut, cast, SlashRadius);
            CutAround(cast, cast.Center(), SlashRadius, areaAttackDamage);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                GrowIn(Fire(cast, BlackSlash, cast.Center(), direction, projectileDamage).GetNode(),
                       ProjectileScaleUpDuration);
        });
}

}  // namespace

extern const BossRow DenbeiBoss{.Name = "Denbei",
                                .AIType = MonsterAIType::SengokuDenbeiAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"DashAndHomingProjectile", DenbeiDashAndHomingProjectileAction},
                                           {"ThreeSlashesRangeAttack", DenbeiCircleProjectileAction}}};

}  // namespace Vexel
