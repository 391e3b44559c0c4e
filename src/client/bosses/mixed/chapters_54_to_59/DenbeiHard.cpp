// The hard Denbei of the mixed-era chapters: a warned dash that throws homing shuriken to both sides and ends in a
// wide cut and a fan of four more, one huge slow slash that cuts through everything, a ring of weaving shuriken that
// leave lightning behind them, and ten fire pillars that each burst into a ring of fireballs.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/sengoku/SengokuSkills.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// One slash is aimed inside the callback, so the way is taken from his centre at the clip's hit
// and not when the skill begins; a hero who moves during the wind-up is still faced.
void EraMix_Boss_DenbeiHardBigProjectileAction(BossSkill& skill) {
    static constexpr float ProjectileDamageCoefficient = 1;
    // Static storage lets the callback use this without capturing it and keeps it alive however
    // late the callback runs. At its set speed, before acceleration, the slash needs 60 / 4 = 15 s
    // to cover its distance, so it stays a long time in the arena.
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius4_0",
                                    .Radius = 4,
                                    .Speed = 4,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .HitChances = 99,
                                    .RemovableBySpinBlade = false};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02_slash");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        Fire(cast, Slash, from, cast.AimFrom(from), cast.RangeAttack() * ProjectileDamageCoefficient);
    });
}

// Each shuriken strikes where it is every 0.1 s of its flight, at once and unwarned.
void EraMix_Boss_DenbeiHardCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    // At 12 units a second a shuriken gets about 1.2 units further between strikes, well under the
    // strike radius of 2, so neighbouring strikes overlap and the trail has no gaps. A longer
    // interval or a smaller radius could open some.
    static constexpr float WaveProjectileDamageRatio = 1, CreateAreaEffectInterval = 0.1f, AreaEffectDamageRatio = 0.5f,
                           AreaEffectRadius = 2, IndicatorDuration = 0, Delay = 0;
    static constexpr Wave Shuriken{.Flight = {.Body = "Stages/Projectiles/ShurikenBlueRotate1_3",
                                              .Radius = 1,
                                              .Speed = 12,
                                              .Acceleration = 0.1f,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 40,
                                              .RemovableBySpinBlade = false},
                                   .Frequency = 4,
                                   .Amplitude = 1};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02_slash");
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast, {.Bullet = Shuriken, .Shape = {.Count = CircleFireAmount}}, cast.Center(),
             cast.SpecialAttack() * WaveProjectileDamageRatio, [&cast](ProjectileObject& shuriken) {
                 // This runs for a shuriken handed over by Fire and ties the strikes to it. It
                 // holds the Cast by reference, so it must not be kept for use after that Cast is
                 // gone. The strikes last as long as the flight at its set speed: 40 / 12 is about
                 // 3.3 s, or some 33 strikes a shuriken, each at half the shuriken's own ratio.
                 RideEveryRemembering(
                     cast, shuriken,
                     {.First = cast.Now,
                      .Duration = Shuriken.Flight.AliveDistance / Shuriken.Flight.Speed,
                      .Period = CreateAreaEffectInterval},
                     LightningBehind({.Radius = AreaEffectRadius, .Delay = Delay, .Warning = IndicatorDuration},
                                     AreaEffectDamageRatio));
             });
    });
}

// Shared by the throws of the run and those of the closing fan, so a change here alters both.
constexpr float ProjectileDamageCoefficient = 1, ProjectileScaleUpDuration = 0.15f;
// A different body from the weaving Shuriken local to the ring skill above. Its flight is bounded
// by time, not distance: 13 s at speed 13 is up to 169 units.
constexpr Homing Shuriken{.Body = "Stages/AreaEffects/SengokuNinjaAttack/Shuriken0_5",
                          .Radius = 0.5f,
                          .Speed = 13,
                          .HomingPower = 1,
                          .LifeTime = 13,
                          .HitChances = 1,
                          .FacesItsWay = true};

// The direction only sets how the shuriken starts out, since it homes from there; that is why the
// run can throw them sideways. Fire must come first, because the growing is applied to the node of
// the projectile it returns.
void ThrowShuriken(Cast& cast, Vec2 direction) {
    GrowIn(Fire(cast, Shuriken, cast.Center(), direction, cast.SpecialAttack() * ProjectileDamageCoefficient).GetNode(),
           ProjectileScaleUpDuration);
}

// Side throws at 0, 0.3, 0.6 and 0.9 s into the 1 s run, left of the way first; the run clip is one pass over the run.
// He keeps his facing through the wind-up and turns only as he starts to run. The cut's picture goes back to its pool
// still, however the skill ends.
void EraMix_Boss_DenbeiHardDashAndHomingProjectileAction(BossSkill& skill) {
    // The run covers 20 × 1 = 20 units. Four throws of a pair make eight shuriken, and the closing
    // fan brings the skill to twelve.
    static constexpr float DashDuration = 1, DashSpeed = 20, ProjectilePeriod = 0.3f, SlashRadius = 5;
    static constexpr FanShape Closing{.Count = 4, .Sector = 60};
    Engine::Node& slashEffect = HoldCut(skill);
    // The guard keeps a handle and not the reference, because the node may be gone when it runs;
    // Get then gives null and nothing is touched.
    skill.Guard([cut = Handle<Engine::Node>(slashEffect)] {
        if (Engine::Node* held = cut.Get())
            held->GetComponent<Engine::Rig>().SetEmptyAnimation(0);
    });
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack01_ready",
                .Move = "attack01_dash",
                .MoveClip = DashMove::OnePassOverTheRun,
                .Landing = "",
                .TurnsAtWindUp = false,
                .WarnsAtFirstFrame = true,
                .LaneThickness = 2 * skill.Owner().CollisionAttackRadius(),
                .ShotPeriod = ProjectilePeriod,
                .Shot = [](Cast& cast, Vec2 way) {
                    // For a way of (1, 0) the pair leaves along (0, 1) and then (0, -1).
                    for (const Vec2 direction : {way.Rotated(90), way.Rotated(-90)})
                        ThrowShuriken(cast, direction);
                }});
    const Span slash = skill.Play("attack01_slash");
    // Capturing the reference binds to the node itself and not to a local of this function, so it
    // holds after the function returns for as long as the node lives.
    skill.After(slash.Hit(), [&slashEffect](Cast& cast) {
        // The picture and the damage take the same radius, so what is drawn matches what is hit.
        ShowCut(slashEffect, cast, SlashRadius);
        CutAround(cast, cast.Center(), SlashRadius, cast.SpecialAttack());
        // The fan is aimed at the hit, after the run, so it opens towards where the hero is by
        // then and not along the dash.
        for (const Vec2 direction : CentredFan((cast.TargetCenter() - cast.Center()).Normalized(), Closing))
            ThrowShuriken(cast, direction);
    });
}

// The pillars rise 3 s after they are placed, each then throwing six fireballs that spin blades can take away.
void EraMix_Boss_DenbeiHardRandomFirePillarFollowUpAction(BossSkill& skill) {
    static constexpr int FirePillarCount = 10, CircleFireAmount = 6;
    // With both attack values at 100, a pillar deals 100 and burns with 20, while a fireball deals
    // 50. The fireballs scale with the range attack, the pillar and its burn with the special
    // attack.
    static constexpr float IndicatorDuration = 3, FirePillarAttackRadius = 2.5f, FirePillarDamageCoefficient = 1,
                           BurnDamageCoefficient = 0.2f, BurnDuration = 2, FireballDamageCoefficient = 0.5f;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 15,
                                       .Acceleration = 0.1f,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 50,
                                       .RemovableBySpinBlade = true};
    skill.Play("attack02_ready");
    const Span attack = skill.Play("attack02_slash");
    // The capture is evaluated as the skill is set up, so the ten places are fixed before the hit,
    // and the callback owns the list.
    skill.After(attack.Hit(),
                [positions = DropPositions(skill.Present(), FirePillarCount, FirePillarAttackRadius)](Cast& cast) {
                    for (const Vec2 at : positions) {
                        auto& pillar = CreateFirePillarAreaEffectObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .Position = at,
                                              .Delay = 0,
                                              .IndicatorDuration = IndicatorDuration,
                                              .Radius = FirePillarAttackRadius,
                                              .Damage = cast.SpecialAttack() * FirePillarDamageCoefficient,
                                              .BurnDamage = cast.SpecialAttack() * BurnDamageCoefficient,
                                              .BurnDuration = BurnDuration});
                        // The burst is timed apart from the pillar, and the two agree only because
                        // they share IndicatorDuration and the pillar's Delay is 0. A delay given
                        // to the pillar must be added here too.
                        RideAtRemembering(cast, pillar, {cast.Now + IndicatorDuration},
                                          [](Stage& stage, const RememberedBoss& boss, Vec2 erupted) {
                                              // Six ways lie 60 degrees apart, so ten pillars
                                              // throw sixty fireballs. The damage comes from the
                                              // remembered boss, as no Cast is at hand by then.
                                              for (const Vec2 way : Ring({.Count = CircleFireAmount}))
                                                  Fire(stage, boss, Fireball, erupted, way,
                                                       boss.RangeAttack() * FireballDamageCoefficient);
                                          });
                    }
                });
}

}  // namespace

// The extern gives this const external linkage, so other files can declare and use it. The skill
// functions are local to this file and are reached through this table, so each name must stay
// paired with its function.
extern const BossRow EraMixDenbeiHardBoss{
    .Name = "EraMix_Boss_DenbeiHard",
    .AIType = MonsterAIType::EraMix_Boss_DenbeiHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {
        {"EraMix_Boss_DenbeiHardDashAndHomingProjectileAction", EraMix_Boss_DenbeiHardDashAndHomingProjectileAction},
        {"EraMix_Boss_DenbeiHardBigProjectileAction", EraMix_Boss_DenbeiHardBigProjectileAction},
        {"EraMix_Boss_DenbeiHardRandomFirePillarFollowUpAction", EraMix_Boss_DenbeiHardRandomFirePillarFollowUpAction},
        {"EraMix_Boss_DenbeiHardCircleWaveFollowUpProjectileAction",
         EraMix_Boss_DenbeiHardCircleWaveFollowUpProjectileAction}}};

}  // namespace Vexel
