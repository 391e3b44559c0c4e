// The third hard Dr. Kim: two charges at the hero that shed rings of missiles, and four double bursts from his two
// muzzles with his gun turned on the hero; and his rockets' homing missiles.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// Each charge is aimed as it starts to move and sheds a ring of six at 0, 0.5 and 1 s into its run, the last as it
// stops; there is no warning.
void EarthGuardian_Boss_Dr_KimHard3DashProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DASH_DURATION = 1, DASH_SPEED = 20, PROJECTILE_FIRE_DELAY = 0.5f;
    static constexpr int DASH_COUNT = 2, PROJECTILE_AMOUNT = 6;
    static constexpr Straight Missile{.Body = "Stages/Projectiles/MissileRadius0_25",
                                      .Radius = 0.3f,
                                      .Speed = 12,
                                      .Acceleration = 1,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .RemovableBySpinBlade = false};
    for (int i = 0; i < DASH_COUNT; ++i)
        skill.Dash({.Speed = DASH_SPEED,
                    .Duration = DASH_DURATION,
                    .Ready = "3/DashBegin",
                    .Move = "3/DashRepeat",
                    .Landing = "3/DashEnd",
                    .Warning = DashWarning::None,
                    .WarnsAtFirstFrame = true,
                    .ShotPeriod = PROJECTILE_FIRE_DELAY,
                    .ShotsToTheEnd = true,
                    .Shot = [](Cast& cast, Vec2) {
                        for (const Vec2 direction : Ring({.Count = PROJECTILE_AMOUNT}))
                            Fire(cast, Missile, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                    }});
}

// The gun is turned once, as the wind-up ends, 10 out along the way to the hero, and straightened however the skill
// ends; each burst leaves each muzzle at 10 degrees either side of the way from it to the hero.
void EarthGuardian_Boss_Dr_KimHard3ProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 0.8f, REPEAT_ANIMATION_DURATION = 0.3f, SECTOR_ANGLE = 40;
    static constexpr int FIRE_COUNT = 4, PROJECTILE_AMOUNT = 2;
    static constexpr Straight Shot{.Body = "Stages/Projectiles/MuzzleRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 16,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    const Span ready = skill.Play("1/PrepareSingleExecutionBegin");
    skill.Loop("1/PrepareSingleExecutionRepeat", REPEAT_ANIMATION_DURATION);
    const Span attack = skill.LoopTimes("1/SingleExecutionAction", FIRE_COUNT);
    skill.Play("1/SingleExecutionEnd");
    Engine::RigBone& aim = skill.MoveBone("muzzle");
    skill.After(ready.End, [&aim](Cast& cast) { aim.SetWorldPosition(cast.Center() + cast.AimFromFeet() * 10); });
    for (int i = 0; i < FIRE_COUNT; ++i)
        skill.After(attack.Hit(i), [](Cast& cast) {
            for (const char* muzzle : {"FX_Shot2", "FX_Shot"}) {
                const Vec2 from = cast.Bone(muzzle);
                for (const Vec2 direction :
                     CentredFan(cast.AimFrom(from), {.Count = PROJECTILE_AMOUNT, .Sector = SECTOR_ANGLE}))
                    Fire(cast, Shot, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
            }
        });
}

// Dr. Kim's three rocket missiles, here hurting by his special attack and flying 7 s.
void DoDrKimWeekHomingMissileAction(BossSkill& skill) {
    static constexpr float WEEK_HOMING_MISSILE_PROJECTILE_LIFE_TIME = 7;
    LaunchMissiles(skill,
                   {.Begin = "2/PeriodicExecutionBegin",
                    .Attack = "2/PeriodicExecutionRepeat",
                    .End = "2/PeriodicExecutionEnd",
                    .Launchers = {"roket", "roket2", "roket3"},
                    .LifeTime = WEEK_HOMING_MISSILE_PROJECTILE_LIFE_TIME},
                   skill.Present().SpecialAttack());
}

}  // namespace

extern const BossRow DrKimHard3Boss{
    .Name = "Dr_KimHard3",
    .AIType = MonsterAIType::EarthGuardian_Boss_Dr_KimHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_Dr_KimHard3ProjectileAction", EarthGuardian_Boss_Dr_KimHard3ProjectileAction, 0},
               {"EarthGuardian_Boss_Dr_KimHard3DashProjectileAction",
                EarthGuardian_Boss_Dr_KimHard3DashProjectileAction, 7},
               {"DoDrKimWeekHomingMissileAction", DoDrKimWeekHomingMissileAction, 7}},
    .Picker = BossPicker::AnyReady};

}  // namespace Vexel
