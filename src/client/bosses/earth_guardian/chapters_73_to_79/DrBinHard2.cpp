// The second hard Dr. Bin: a charge that ends in a fan of three homing boomerangs, eight fire pillars over the arena
// that each loose a ring of six lava drops as they erupt, a bouncing lava ball that fires a ring of ten every second
// for as long as it lasts, and the hard doctor's diagonal volleys.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The fan leaves at four fifths of the landing clip: −20, 0 and 20 degrees about the hero.
void EarthGuardian_Boss_Dr_BinHard2DashReflectionObjectAction(BossSkill& skill) {
    DashThenBoomerangFan(skill, {.Amount = 3, .Lopsided = false, .ReflectionCount = 3});
}

// Returns the span of the middle "AreaAttack" clip alone, so Hit() falls within the blow and not
// in the wind-up. Both skills that use it hang their attack on that moment.
Span AreaAttackChain(BossSkill& skill) {
    skill.Play("PrepareAreaAttackBegin");
    skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    return attack;
}

// The points are drawn as the skill begins; the pillars erupt 2 s after the strike, mostly after the skill is over.
void EarthGuardian_Boss_Dr_BinHard2MultiFirePillarObjectAction(BossSkill& skill) {
    static constexpr int CreateAreaEffectCount = 8, CircleFireAmount = 6;
    // IndicatorDuration sets both the pillar's warning and the moment its drops leave, so changing
    // it here keeps the two together.
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 2;
    static constexpr float BurnDamageRatio = 0.2f, BurnDuration = 2, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr Straight Drop{.Body = "Stages/Projectiles/LavaBallRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 15,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 75};
    const Span attack = AreaAttackChain(skill);
    const Cast now = skill.Present();
    // The eight points are drawn when this capture is initialised, during layout, and are kept by
    // the callback until the hit.
    skill.After(attack.Hit(), [points = CombatSystem::GetRandomInsideRectPositions(
                                   now.Arena(), AreaEffectRadius, CreateAreaEffectCount, now.Dice())](Cast& cast) {
        // Read once, so all eight pillars strike and burn with the same power: one full share for
        // the blast and a fifth of it for the burn.
        const float power = cast.SpecialAttack();
        for (const Vec2 point : points) {
            // Kept as a reference because the ring of drops is tied to this very pillar just
            // below.
            auto& pillar = CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                              .Position = point,
                                                                              .Delay = 0,
                                                                              .IndicatorDuration = IndicatorDuration,
                                                                              .Radius = AreaEffectRadius,
                                                                              .Damage = power * AreaEffectDamageRatio,
                                                                              .BurnDamage = power * BurnDamageRatio,
                                                                              .BurnDuration = BurnDuration});
            // One moment only, the hit plus 2 s. It matches the eruption because the pillar's
            // Delay is 0; a delay given to the pillar would have to be added here too, or the
            // drops would leave before it erupts.
            RideAtRemembering(
                cast, pillar, {cast.Now + IndicatorDuration}, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    // The callback works from the stage, the remembered boss and the pillar's
                    // place, not from the cast, which belongs to a skill that has usually ended by
                    // now. Eight pillars of six make 48 drops, each worth half his range attack.
                    for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                        Fire(stage, boss, Drop, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
        }
    });
}

// The ball's first ring comes a second after it leaves, then one a second while it lasts, the doctor alive or not.
void EarthGuardian_Boss_Dr_BinHard2ReflectionMultiSplitObjectAction(BossSkill& skill) {
    // The life of 12 s is used twice, for the ball and for the span of its rings, so that the
    // firing cannot be tuned apart from the ball.
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, CircleFireInterval = 1;
    static constexpr int CircleFireAmount = 10;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LavaOvalBallRadius0_5",
                                           .Radius = 0.5f,
                                           .Speed = 6,
                                           .LifeTime = ReflectionObjectLifeTime};
    static constexpr Straight Drop{.Body = "Stages/Projectiles/LavaBallRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 36};
    const Span attack = AreaAttackChain(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        // One ball, sent towards the hero from the boss's middle; the reference is what the rings
        // are attached to.
        auto& ball =
            Fire(cast, Ball, cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        // First is set one interval ahead, so for a hit at t = 10 s the first ring leaves at 11 s
        // and the next at 12 s. Setting it to cast.Now would add a ring at the launch.
        RideEveryRemembering(cast, ball,
                             {.First = cast.Now + CircleFireInterval,
                              .Duration = ReflectionObjectLifeTime,
                              .Period = CircleFireInterval},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 // Rings start from where the ball is at that moment, passed in as
                                 // "at". Ten drops at 0.2 come to twice his range attack for a
                                 // whole ring, though they spread 36 degrees apart.
                                 for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                                     Fire(stage, boss, Drop, at, direction,
                                          boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                             });
    });
}

}  // namespace

// Stands outside the unnamed namespace because the third hard doctor uses it as well, with five
// lopsided boomerangs; a change to the dash, the timing or the sector here alters both bosses.
void DashThenBoomerangFan(BossSkill& skill, const BoomerangFan& fan) {
    static constexpr float DashDuration = 1, DashSpeed = 15, ReflectionHomingBoomerangDamageRatio = 1,
                           SectorFireAngle = 60;
    // Built on each call and not static, since the number of reflections comes from the caller's
    // fan.
    const HomingBoomerang boomerang{.Radius = 0.5f,
                                    .Speed = 15,
                                    .RotateSpeed = 0,
                                    .ReflectionCount = fan.ReflectionCount,
                                    .AttackPeriod = 0.25f,
                                    .Body = "Stages/Projectiles/LavaBallRadius0_5"};
    // Dash is given no landing clip by name, so this measured name has to agree with the clip it
    // lands with, or the four fifths below would be taken of the wrong length.
    const float landing = skill.Measure("DashEnd");
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    // With a landing clip of 0.5 s, say, the throw comes 0.4 s after the run ends. Both captures
    // are copies: "fan" refers to a temporary in the caller that is gone by the time this runs.
    skill.After(run.End + 0.8f * landing, [fan, boomerang](Cast& cast) {
        const FanShape shape{.Count = fan.Amount, .Sector = SectorFireAngle};
        // Aimed at the throw, after the run, so the fan follows the hero's place then and not the
        // line of the dash.
        const Vec2 aim = cast.AimFromCenter();
        // The sector stays at 60 degrees whatever the count, so more boomerangs stand closer
        // together: a centred three are 60 / 3 = 20 degrees apart.
        for (const Vec2 direction : fan.Lopsided ? LopsidedFan(aim, shape) : CentredFan(aim, shape))
            Throw(cast, boomerang, cast.Center(), direction,
                  cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
    });
}

// The last skill in the list is not defined here but shared with the first hard doctor, so editing
// it changes that fight too.
extern const BossRow DrBinHard2Boss{
    .Name = "Dr_BinHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_Dr_BinHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EarthGuardian_Boss_Dr_BinHard2DashReflectionObjectAction",
                EarthGuardian_Boss_Dr_BinHard2DashReflectionObjectAction},
               {"EarthGuardian_Boss_Dr_BinHard2ReflectionMultiSplitObjectAction",
                EarthGuardian_Boss_Dr_BinHard2ReflectionMultiSplitObjectAction},
               {"EarthGuardian_Boss_Dr_BinHard2MultiFirePillarObjectAction",
                EarthGuardian_Boss_Dr_BinHard2MultiFirePillarObjectAction},
               {"DrBinHardDiagonalMultipleProjectileAction", DrBinHardDiagonalMultipleProjectileAction}}};

}  // namespace Vexel
