// The battering ram of the mixed-era chapters: three heavy shots in a fan that burst into eight, his old dash among
// shots, a ram that brings ten rocks down about the arena as it stops, and four quick volleys from his two launchers,
// each a fire arrow at the hero between two burning balls.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow BatteringRamBoss;

namespace {

// −30, 0 and 30 degrees about the aim; each shot bursts into eight after 30 units or at the arena's edge.
void EraMix_BatteringRamSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Splitting Shot{.Radius = 1.5f,
                                    .Speed = 10,
                                    .Bounces = false,
                                    .AliveDistance = 30,
                                    .Shards = {.Amount = 8,
                                               .Radius = 0.5f,
                                               .Speed = 15,
                                               .Acceleration = 0.1f,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 50,
                                               .RemovableBySpinBlade = true,
                                               .Body = "Stages/Projectiles/GoldSmallProjectileRadius0_5"},
                                    .Body = "Stages/Projectiles/BatteringHomingObject"};
    skill.Play("attack02_ready");
    skill.Play("attack02_reay_idle");
    const Span attack = skill.Play("attack02");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Shot, from, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

void BatteringRamProjectileDashAction(BossSkill& skill) {
    RunBorrowedSkill(skill, BatteringRamBoss, "BatteringRamProjectileDashAction");
}

// The rocks' points are chosen as the skill begins; all are warned of as the ram stops and land 1.5 s later.
void EraMix_BatteringRamDashMultiAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaeffectAmount = 10;
    static constexpr float DashDuration = 0.5f, DashSpeed = 18, AreaEffectDamageRatio = 1, AreaEffectRadius = 2,
                           IndicatorDuration = 1, DropTime = 0.5f;
    const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                     .Duration = DashDuration,
                                     .Ready = "attack01_ready",
                                     .Move = "attack01",
                                     .Landing = "attack01_finish",
                                     .WarnsAtFirstFrame = true});
    std::vector<Vec2> hitPositions = DropPositions(skill.Present(), AreaeffectAmount, AreaEffectRadius);
    skill.After(run.End, [hitPositions = std::move(hitPositions)](Cast& cast) {
        for (const Vec2 position : hitPositions)
            CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Position = position,
                                                          .Delay = 0,
                                                          .IndicatorTime = IndicatorDuration,
                                                          .DropTime = DropTime,
                                                          .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                          .Radius = AreaEffectRadius});
    });
}

// The two shot clips twice each by turns at double speed; each volley leaves its launcher at that clip's hit, aimed
// from the launcher at the hero's feet: a burning ball 75 degrees to the left, one 75 to the right, and the arrow.
void EraMix_BatteringRamSectorMixFireAction(BossSkill& skill) {
    static constexpr float SectorAngle = 150, ReflectionObjectDamageRatio = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Ball{.Radius = 1,
                                     .Speed = 10,
                                     .LifeTime = 12,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720,
                                     .Body = "Stages/Projectiles/Fire_Radius1"};
    static constexpr Straight Arrow{.Body = "Stages/Projectiles/FireArrowRadius0_4",
                                    .Radius = 0.4f,
                                    .Speed = 15,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack03_ready");
    for (int volley = 0; volley < 2; ++volley)
        for (const auto& [clip, bone] :
             {std::pair{"attack03_fire1", "a_arrow"}, std::pair{"attack03_fire2", "a_arrow2"}}) {
            const Span shot = skill.Stretch(clip, skill.Measure(clip) * 0.5f);
            skill.After(shot.Hit(), [bone](Cast& cast) {
                const Vec2 from = cast.Bone(bone);
                const Vec2 aim = cast.AimFrom(from);
                Fire(cast, Ball, from, aim.Rotated(SectorAngle * 0.5f),
                     cast.SpecialAttack() * ReflectionObjectDamageRatio);
                Fire(cast, Ball, from, aim.Rotated(-SectorAngle * 0.5f),
                     cast.SpecialAttack() * ReflectionObjectDamageRatio);
                Fire(cast, Arrow, from, aim, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
        }
    skill.Play("attack03_finish");
}

}  // namespace

extern const BossRow EraMixBatteringRamBoss{
    .Name = "EraMix_BatteringRam",
    .AIType = MonsterAIType::EraMix_Boss_BatteringRamAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMix_BatteringRamSplitObjectAction", EraMix_BatteringRamSplitObjectAction},
               {"BatteringRamProjectileDashAction", BatteringRamProjectileDashAction},
               {"EraMix_BatteringRamDashMultiAreaEffectAction", EraMix_BatteringRamDashMultiAreaEffectAction},
               {"EraMix_BatteringRamSectorMixFireAction", EraMix_BatteringRamSectorMixFireAction}}};

}  // namespace Vexel
