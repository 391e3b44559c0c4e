/*
 * Supplies the attack patterns that boss skills are assembled from: soldier calls, charges,
 * projectile rings and fans, missile volleys, lightning grids and pillar rows. Functions that take
 * a BossSkill run once to lay out the skill: they queue clips, keep the Span that comes back, and
 * hang callbacks on its moments. Those callbacks run later with a fresh Cast, which gives the
 * boss's position and aim at that time, so they capture what they need by value or through shared
 * ownership, not by reference to the caller's records. Functions that take a Cast fire at once and
 * belong inside such callbacks. Damage read through Present() is fixed at layout, while damage
 * read from the callback's Cast is current when the shot leaves.
 */
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"

#include <algorithm>

#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/Trails.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Holds one effect body per point, so an empty list shows nothing. The seconds value is a divisor
// and must be above zero.
void MarkSoldierGround(BossSkill& skill, const std::vector<Vec2>& points, float seconds, float scale) {
    static constexpr const char* SUMMON_GROUND_EFFECT_PATH = "Stages/ETCEffects/edf_summon_eff";
    for (const Vec2 point : points) {
        Engine::Node& mark = skill.Hold(SUMMON_GROUND_EFFECT_PATH);
        mark.SetPosition(point);
        mark.SetLocalScale({scale, scale});
        mark.SetActive(true);
        if (auto* rig = mark.FindComponent<Engine::Rig>()) {
            Engine::TrackEntry& played = rig->SetAnimation(0, "animation", false);
            // Stretches or squeezes the clip to last the requested time: a 2 s clip asked to fill
            // 4 s gets a time scale of 2 / 4 = 0.5. Without a clip there is no duration to divide,
            // and the entry keeps its own speed.
            if (played.Clip)
                played.TimeScale = played.Clip->Duration / seconds;
            // The lambda keeps a bare pointer to the rig, so the held body has to live until the
            // guard has run.
            skill.Guard([rig] { rig->SetEmptyAnimation(0); });
        }
    }
}

// Starts the signal at the boss's feet and returns its rig, or null if the body has none, so
// callers must test the result. The opening clip plays once and the repeat clip loops behind it; a
// loop does not finish by itself, so the caller has to bring in SummonExecutionEnd, as
// CallSoldiers does.
Engine::Rig* PulseSignal(BossSkill& skill) {
    static constexpr const char* SUMMON_WIFI_EFFECT_PATH = "Stages/SkillEffects/FX_EarthGuardian_Wifi";
    Engine::Node& signal = skill.Hold(SUMMON_WIFI_EFFECT_PATH);
    signal.SetPosition(skill.Present().Feet());
    signal.SetLocalScale({1, 1});
    signal.SetActive(true);
    Engine::Rig* rig = signal.FindComponent<Engine::Rig>();
    if (rig) {
        rig->SetAnimation(0, "SummonExecutionBegin", false);
        rig->AddAnimation(0, "SummonExecutionRepeat", true, 0);
        skill.Guard([rig] { rig->SetEmptyAnimation(0); });
    }
    return rig;
}

// Lays out ready, summon and end clips, then schedules the soldiers for the moment the summon
// clip's time is up. With a ready clip ending at 1 s and a SummonTime of 2 s they are called at 3
// s and take the length of the end clip to appear.
void CallSoldiers(BossSkill& skill, const SoldierCall& call) {
    const float SUMMON_TIME = call.SummonTime;
    if (call.Stops)
        skill.Owner().StopMovement();
    const Span ready = skill.Play(call.Ready);
    // Both branches fill exactly SUMMON_TIME, one by changing the speed of a single pass and the
    // other by repeating the clip, so the timing below holds for either.
    if (call.StretchesSummon)
        skill.Stretch(call.Summon, SUMMON_TIME);
    else
        skill.Loop(call.Summon, SUMMON_TIME);
    const Span end = skill.Play(call.End);

    const Cast now = skill.Present();
    // The points are rolled once and used for both the ground marks and the summons. Rolling again
    // in the callback would make soldiers rise away from their marks.
    const std::vector<Vec2> points = PointsInRect(now.Arena(), call.Count, now.Dice());
    // The marks play out as the soldiers rise.
    MarkSoldierGround(skill, points, SUMMON_TIME + end.Length(), call.GroundScale);
    Engine::Rig* signal = call.Signal ? PulseSignal(skill) : nullptr;
    // The signal's end clip is started in one of two ways: queued here with SUMMON_TIME as its
    // delay, or set by the callback when the soldiers come. signalRig stays null in the queued
    // case, so the callback does not start the clip a second time.
    if (signal && call.QueuesSignalEnd)
        signal->AddAnimation(0, "SummonExecutionEnd", false, SUMMON_TIME);
    Engine::Rig* signalRig = call.QueuesSignalEnd ? nullptr : signal;

    const SummonRecord soldier{.Type = call.Type,
                               .HpWeight = call.HpWeight,
                               .AttackPowerWeight = call.AttackPowerWeight,
                               .InheritWeights = call.InheritWeights,
                               .MarkerRadius = -1,
                               .AppearTime = end.Length(),
                               .Strategy = call.Strategy,
                               .Blackboard = call.Blackboard,
                               .FightsTarget = call.FightsTarget};
    // The record, the points and the follow-up are copied into the lambda because the call record
    // is only a reference and may be gone by the time this runs. The follow-up is optional and
    // comes after Summon, so it can count on the call having been made.
    skill.After(ready.End + SUMMON_TIME, [signalRig, soldier, points, then = call.Then](Cast& cast) {
        if (signalRig)
            signalRig->SetAnimation(0, "SummonExecutionEnd", false);
        Summon(cast, soldier, points);
        if (then)
            then(cast);
    });
}

// Dashes, then on the landing clip's hit shows a flash at the feet and sends eight lightning balls
// out from the centre. The damage is read before the dash, so a change of attack power on the way
// does not reach the balls.
void DashAndLightningRing(BossSkill& skill, float aliveDistance) {
    static constexpr float DashDuration = 0.5f;
    static constexpr float DashSpeed = 25;
    static constexpr int ProjectileAmount = 8;
    static constexpr const char* AreaAttackParticlePath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    const Straight ball{.Body = "Stages/Projectiles/LightningBallRadius1_5",
                        .Radius = 1.5f,
                        .Speed = 12,
                        .Acceleration = 1,
                        .KnockBack = 0.1f,
                        .AliveDistance = aliveDistance,
                        .RemovableBySpinBlade = false};
    const float damage = skill.Present().RangeAttack();
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Frames = DashFrames::Polled,
                .Landing = "",
                .Aim = DashAim::WindUp,
                .Warning = DashWarning::None,
                .TurnsAtWindUp = false});
    // The landing is queued by its own Play call because its Span supplies the hit moment that the
    // flash and the ring are tied to.
    const Span landing = skill.Play("DashEnd");
    // The body is taken now but placed and activated only at the hit, since the boss's landing
    // spot is not known before the dash. The callback refers to it by reference, so it must stay
    // held until then.
    Engine::Node& flash = skill.Hold(AreaAttackParticlePath);
    if (auto* renderer = flash.FindComponent<Renderer>())
        renderer->Layer = SortingLayer::HighParticle;
    skill.At(landing.Hit(), [ball, damage, &flash](Cast& cast) {
        if (auto* rig = flash.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        flash.SetPosition(cast.Feet());
        flash.SetLocalScale({1, 1});
        flash.SetActive(true);
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, ball, cast.Center(), direction, damage);
    });
}

// One hit moment does two things: it sends a fan of projectiles towards the aim, dealing ranged
// damage, and strikes a circle around the boss, dealing contact damage. The body callback decides
// what is fired; this function only supplies direction and damage.
void FanAndBlast(BossSkill& skill, const FanAndBlastRecord& record, FanBody body) {
    static constexpr float AreaAttackKnockbackPower = 0.1f;
    const Cast now = skill.Present();
    const float projectileDamage = now.RangeAttack();
    const float areaAttackDamage = now.ContactAttack();
    const Span begin = skill.Play("PrepareAreaAttackBegin");
    const Span repeat = skill.Play("PrepareAreaAttackRepeat");
    const Span attack = skill.Play("AreaAttack");
    if (record.HasEnd)
        skill.Play("AreaAttackEnd");
    // The warning lasts through both preparation clips, so 0.5 s and 1 s give 1.5 s, and it runs
    // out as AreaAttack begins. It shares its radius with the blast, but its centre is taken now
    // and the blast's at the hit; the two match as long as the boss stays in place.
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Center(), record.AreaAttackRadius,
                                       begin.Length() + repeat.Length());
    skill.At(attack.Hit(), [record, body, projectileDamage, areaAttackDamage](Cast& cast) {
        for (const Vec2 direction :
             FloorFan(cast.AimFromFeet(), {.Count = record.ProjectileAmount, .Sector = record.FireAngle}))
            body(cast, direction, projectileDamage);
        const CircularTargetArea area(cast.Center(), record.AreaAttackRadius);
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), area, cast.Owner(),
            {.Damage = areaAttackDamage, .KnockBackPivot = area.Center, .KnockBackPower = AreaAttackKnockbackPower});
    });
}

// Launcher i fires on the attack clip's event hit(i+1), from wherever its bone is at that moment.
// Only three event names exist, so a volley may have at most three launchers. An attack clip used
// here needs an event for each launcher.
void LaunchFromBones(BossSkill& skill, const MissileVolley& volley, Launch launch) {
    static constexpr const char* Hits[] = {"hit1", "hit2", "hit3"};
    skill.Play(volley.Begin);
    const Span attack = skill.Play(volley.Attack);
    skill.Play(volley.End);
    // All steps share a single Launch, which stays alive until the last of them is released. State
    // kept inside it is therefore common to the whole volley.
    auto shared = std::make_shared<Launch>(std::move(launch));
    for (std::size_t i = 0; i < volley.Launchers.size(); ++i) {
        auto step = [shared, direction = volley.Direction, launcher = volley.Launchers[i]](Cast& cast) {
            (*shared)(cast, cast.Bone(launcher), direction);
        };
        if (volley.Strict)
            skill.After(attack.Event(Hits[i]), std::move(step));
        else
            skill.At(attack.Event(Hits[i]), std::move(step));
    }
}

void LaunchMissiles(BossSkill& skill, const MissileVolley& volley, float damage) {
    static constexpr Missile Rocket{.Radius = 0.5f, .Speed = 20, .HomingPower = 3};
    // The constant serves as a template; a copy is needed because the lifetime comes from the
    // volley.
    Missile rocket = Rocket;
    rocket.LifeTime = volley.LifeTime;
    LaunchFromBones(skill, volley, [rocket, damage](Cast& cast, Vec2 from, Vec2 direction) {
        Fire(cast, rocket, from, direction, damage);
    });
}

// Chains three charges without a pause between them: the End clip that would land one charge
// serves as the wind-up of the next, and only the third plays it as a landing.
void ChargeThreeTimes(BossSkill& skill, const TripleCharge& charge) {
    static constexpr int DashCount = 3;
    static constexpr float BandWidth = 2.3f;
    static constexpr float LaneWidth = 2.4f;
    // Every band is shown for as long as the first wind-up, though later charges wind up for a landing clip.
    const float readyLength = skill.Measure(charge.Ready);
    for (int i = 0; i < DashCount; ++i) {
        const bool last = i == DashCount - 1;
        const char* ready = i == 0 ? charge.Ready : charge.End;
        // WarningOverlap makes up the difference between the first wind-up and a shorter one. With
        // a 1 s Ready clip and a 0.6 s End clip, the second charge gets 0.4, so its band still
        // shows for 1 s; the first charge works out to 0 by itself. The lane thickness grows with
        // the boss: a collision radius of 1.5 gives 2.4 * 1.5 = 3.6.
        skill.Dash({.Speed = charge.DashSpeed,
                    .Duration = charge.DashDuration,
                    .Ready = ready,
                    .Move = charge.Move,
                    .Frames = DashFrames::ThroughEnd,
                    .Landing = last ? charge.End : "",
                    .Aim = last ? DashAim::FirstMove : DashAim::WindUpThenFirstMove,
                    .Warning = last ? DashWarning::Lane : DashWarning::Strip,
                    .WarnsAtFirstFrame = true,
                    .WarningWidth = BandWidth,
                    .LaneThickness = LaneWidth * skill.Owner().CollisionAttackRadius(),
                    .WarningOverlap = last ? 0 : readyLength - skill.Measure(ready)});
    }
}

// Queues the begin, action and end clips twice, with a ring of 16 balls on the hit of each action.
// The eye bone is read at the hit, so the ring starts where the animation has put the eye.
void EyeLaserRings(BossSkill& skill, float growIn) {
    static constexpr int AttackCount = 2;
    static constexpr int ProjectileAmount = 16;
    static constexpr float ProjectileRotateToAttackCount = 15;
    static constexpr Straight LaserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                        .Radius = 0.7f,
                                        .Speed = 12,
                                        .Acceleration = 1,
                                        .KnockBack = 0.1f,
                                        .AliveDistance = 50,
                                        .RemovableBySpinBlade = false};
    const float damage = skill.Present().RangeAttack();
    for (int volley = 0; volley < AttackCount; ++volley) {
        skill.Play("PrepareSingleExecutionBegin");
        const Span attack = skill.Play("SingleExecutionAction");
        skill.Play("SingleExecutionEnd");
        skill.At(attack.Hit(), [damage, growIn, volley](Cast& cast) {
            const Vec2 eye = cast.Bone("Laser_eye_attack02");
            // The first ring is unturned and the second is turned by 15 degrees. Sixteen even
            // directions lie 22.5 degrees apart, so the second ring's balls fly through the gaps
            // of the first.
            const float offset = ProjectileRotateToAttackCount * static_cast<float>(volley);
            for (const Vec2 direction : Ring({.Count = ProjectileAmount, .Offset = offset})) {
                ProjectileObject& ball = Fire(cast, LaserBall, eye, direction, damage);
                // Zero or a negative growIn leaves the balls at full size from the start.
                if (growIn > 0)
                    GrowIn(ball.GetNode(), growIn);
            }
        });
    }
}

// Repeats a dash of 1.5 s that fires a pair of balls, one to each side of the path, every 0.3 s.
// The shots leave from the boss's centre at that moment and so trace the charge; a count of zero
// queues nothing.
void SideFiringCharges(BossSkill& skill, int charges, float projectileSpeed) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 20;
    static constexpr float ProjectilePeriod = 0.3f;
    const Straight laserBall{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                             .Radius = 0.7f,
                             .Speed = projectileSpeed,
                             .Acceleration = 1,
                             .KnockBack = 0.1f,
                             .AliveDistance = 50,
                             .RemovableBySpinBlade = false};
    const float damage = skill.Present().RangeAttack();
    for (int i = 0; i < charges; ++i)
        skill.Dash({.Speed = DashSpeed,
                    .Duration = DashDuration,
                    .Landing = "DashEnd_3",
                    .Warning = DashWarning::None,
                    .TurnsAtWindUp = false,
                    .ShotPeriod = ProjectilePeriod,
                    .ShotsStrict = false,
                    .ShotsBeforeMove = true,
                    .Shot = [laserBall, damage](Cast& cast, Vec2 direction) {
                        for (const Vec2 side : Sides(direction))
                            Fire(cast, laserBall, cast.Center(), side, damage);
                    }});
}

void ChargeRepeatedly(BossSkill& skill, const RepeatedCharges& charges) {
    // DashCount is a float, so a fraction adds one more charge: 3 gives three, 2.5 also gives
    // three (i = 0, 1, 2), and zero or less gives none.
    for (int i = 0; static_cast<float>(i) < charges.DashCount; ++i)
        skill.Dash({.Speed = charges.DashSpeed, .Duration = charges.DashDuration, .WarnsAtFirstFrame = true});
}

// Takes the dash record by value, so the settings forced here do not leak back to the caller. A
// Shot already in the record is replaced, while its speed, duration and shot period are used as
// given.
void ChargeDroppingSplitters(BossSkill& skill, DashRecord charge, const Splitting& body) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    charge.WarnsAtFirstFrame = true;
    charge.ShotsToTheEnd = true;
    charge.Shot = [body](Cast& cast, Vec2 direction) {
        // A splitter needs two damage values, its own and that of the pieces it breaks into. Both
        // come from the special attack as it stands when the shot is fired.
        for (const Vec2 side : Sides(direction))
            Fire(cast, body, cast.Center(), side, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    };
    skill.Dash(charge);
}

// Queues all three clips but returns only the middle one, whose hit is the moment to schedule the
// attack on. The end clip is already queued on return, so anything the caller plays next comes
// after it.
Span PeriodicExecution(BossSkill& skill) {
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    return attack;
}

// Alternates homing and straight balls around a full circle. With a Count of 6 the step is 60
// degrees: homing balls go at 0, 60, 120 and so on, straight ones halfway between at 30, 90, 150.
// Count is per kind, so 6 means twelve balls, and zero fires none. Homing damage scales with the
// special attack, straight damage with the ranged one.
void FireHomingAndStraightRing(Cast& cast, Vec2 from, const HomingAndStraightRing& ring) {
    const float step = 360.f / static_cast<float>(ring.Count);
    for (int i = 0; i < ring.Count; ++i) {
        const float angle = step * static_cast<float>(i);
        Fire(cast, ring.HomingBall, from, Vec2{0, 1}.Rotated(angle), cast.SpecialAttack() * ring.HomingDamageRatio);
        Fire(cast, ring.StraightBall, from, Vec2{0, 1}.Rotated(angle + step / 2),
             cast.RangeAttack() * ring.StraightDamageRatio);
    }
}

// Fires at once, so call it from a scheduled step. The twelve balls take position and ranged
// damage from the Cast passed in.
void LightningBallRing(Cast& cast, float aliveDistance) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 12;
    const Straight lightningBall{.Body = "Stages/Projectiles/LightningBallRadius1_0",
                                 .Radius = 1,
                                 .Speed = 15,
                                 .Acceleration = 1,
                                 .KnockBack = 0.1f,
                                 .AliveDistance = aliveDistance,
                                 .RemovableBySpinBlade = false};
    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
        Fire(cast, lightningBall, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
}

// Sends out a ring of weaving balls and ties to each a series of lightning strikes that fall
// behind it as it flies.
void FireWaveTrailRing(Cast& cast, const WaveTrailRing& ring) {
    static constexpr float WaveProjectileDamageRatio = 1, WaveProjectileSpeed = 8;
    const Wave ball{.Flight = {.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                               .Radius = ring.Radius,
                               .Speed = WaveProjectileSpeed,
                               .Acceleration = 1,
                               .KnockBack = ring.KnockBack,
                               .AliveDistance = ring.AliveDistance,
                               .RemovableBySpinBlade = false,
                               .PassesThrough = true},
                    .Frequency = 4,
                    .Amplitude = ring.Amplitude};
    const Vec2 from = cast.Center();
    for (const Vec2 direction : Ring({.Count = ring.Amount, .Offset = ring.Offset})) {
        ProjectileObject& fired = Fire(cast, ball, from, direction, cast.RangeAttack() * WaveProjectileDamageRatio);
        // The trail lasts as long as the ball needs for its distance: an AliveDistance of 40 at
        // speed 8 gives 5 s of strikes, one per StrikeInterval. Both figures use the same speed
        // constant, so changing the speed keeps flight and trail in step.
        RideEveryRemembering(
            cast, fired,
            {.First = cast.Now, .Duration = ring.AliveDistance / WaveProjectileSpeed, .Period = ring.StrikeInterval},
            LightningBehind({.Radius = ring.StrikeRadius}, ring.StrikeDamageRatio));
    }
}

// Fires four rings of 16 bolts, 0.1 s apart, starting at the attack clip's hit. The idle loop
// behind the clip gives the later rings time to leave before the skill is over.
void EarthGuardian_Boss_LightningMachineHard2MultipleCircleProjectileAction(BossSkill& skill) {
    static constexpr float EndAnimationDuration = 0.5f, PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int CircleFireAmount = 16;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_25",
                                   .Radius = 0.25f,
                                   .Speed = 12,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 60};
    const Span attack = skill.Play("attack");
    skill.Loop("idle", EndAnimationDuration);
    // The first ring stores the bone's position and the other three reuse it, so all four spread
    // from one point even if the bone moves. The value is shared because it must outlive this
    // function, and ring 0 has to run first or the others would start from a default position.
    auto firePosition = std::make_shared<Vec2>();
    skill.Times({.First = attack.Hit(), .Count = 4, .Period = 0.1f, .Strict = true}, [firePosition](Cast& cast, int i) {
        if (i == 0)
            *firePosition = cast.Bone("attack");
        // Turns each ring 5 degrees further, to 5, 10, 15 and 20. Even spacing of 16 bolts is 22.5
        // degrees, so no ring repeats the lanes of another.
        for (const Vec2 direction : Ring({.Count = CircleFireAmount, .Offset = 5 * static_cast<float>(i + 1)}))
            Fire(cast, Bolt, *firePosition, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Lanes every other one across the arena, starting from the first or the second at random, each warned for half a
// second and struck 3 s after it was laid; the last strike of a lane may reach past the arena's edge.
namespace {

// An arena 14 wide gives columns of width 2 and strikes of radius 1. The random start yields lanes
// 0, 2, 4 and 6 or lanes 1, 3 and 5, so the untouched lanes between them are where a player can
// stand.
void LayLightningGrid(Cast& cast, bool columns, float damage) {
    static constexpr int INDICATOR_GRID_AMOUNT = 7;
    static constexpr float AREA_EFFECT_DELAY = 3, INDICATOR_DURATION = 0.5f;
    const Rect arena = cast.Arena();
    const float across = columns ? arena.Width : arena.Height;
    const float along = columns ? arena.Height : arena.Width;
    const float w = across / INDICATOR_GRID_AMOUNT;
    const float r = w / 2;
    const int start = cast.Dice().Value() < 0.5f ? 1 : 0;
    auto& indicators = cast.GetStage().Extension<AreaIndicatorManager>();
    for (int c = start; c < INDICATOR_GRID_AMOUNT; c += 2) {
        const float lane = (columns ? arena.X : arena.Y) + w * static_cast<float>(c) + r;
        if (columns)
            indicators.CreateSquareAttackRangeIndicator({lane, arena.Y + arena.Height / 2}, w, arena.Height, 0,
                                                        INDICATOR_DURATION);
        else
            indicators.CreateSquareAttackRangeIndicator({arena.X + arena.Width / 2, lane}, arena.Width, w, 0,
                                                        INDICATOR_DURATION);
        // Strikes sit one lane width apart and the count rounds up so the far end is covered. With
        // lanes of width 2 along a length of 9, k runs from 0 to 4 and the last strike is centred
        // at 9, reaching 1 past the edge.
        for (int k = 0; static_cast<float>(k) < along / w; ++k) {
            const float step = (columns ? arena.Y : arena.X) + r + w * static_cast<float>(k);
            CreateZeusLightningAreaEffectObject(cast.GetStage(),
                                                {.Owner = &cast.Owner(),
                                                 .AttackPosition = columns ? Vec2{lane, step} : Vec2{step, lane},
                                                 .AttackRadius = r,
                                                 .Damage = damage,
                                                 .Delay = AREA_EFFECT_DELAY});
        }
    }
}

}  // namespace

// Behind a shield of fifty hits, taken away at the skill's end and left as it stands when the skill is cut short:
// columns, rows, then columns again a second apart.
void EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction(BossSkill& skill) {
    // The last grid is laid at 2 s and strikes 3 s later, at 5 s, which is exactly how long the
    // idle loop runs. Keep the wait in step when changing the number of grids, their interval or
    // the strike delay.
    static constexpr int SHIELD_AMOUNT = 50;
    static constexpr float AREA_EFFECT_DAMAGE_COEFFICIENT = 10, INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    skill.Loop("idle", WAIT_ANIMATION_DURATION);
    skill.HoldShield(SHIELD_AMOUNT);
    skill.Times({.First = skill.Start(), .Count = 3, .Period = INDICATOR_INTERVAL, .Strict = true},
                [](Cast& cast, int i) {
                    // Only the middle grid, i = 1, is laid in rows. Every grid rolls its own
                    // starting lane, and its damage is fixed when it is laid, not when it strikes.
                    LayLightningGrid(cast, i != 1, cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT);
                });
}

// Walks outwards from a point in both directions along one height and returns the places still
// inside the arena, from left to right. From X = 0 with First 2, Step 3 and Radius 1, in an arena
// from -10 to 10, the result is -8, -5, -2, 2, 5, 8. Step must be positive, or the walk would not
// leave the arena and the loops would not end. A height outside the arena gives an empty row.
std::vector<Vec2> FirePillarRow(Vec2 from, float y, const Rect& arena, const PillarRun& run) {
    const auto inside = [&](Vec2 p) {
        return arena.X < p.X + run.Radius && p.X < arena.X + arena.Width && arena.Y < p.Y + run.Radius &&
               p.Y < arena.Y + arena.Height;
    };
    std::vector<Vec2> row;
    for (Vec2 p{from.X - run.First, y}; inside(p); p.X -= run.Step)
        row.push_back(p);
    for (Vec2 p{from.X + run.First, y}; inside(p); p.X += run.Step)
        row.push_back(p);
    // The left walk collects its points from the middle outwards, in falling X, so the row needs
    // sorting. A First of zero puts the starting point in the row twice, once from each walk.
    std::ranges::stable_sort(row, [](Vec2 a, Vec2 b) { return a.X < b.X; });
    return row;
}

// Plays two ready clips and throws five stars in a half circle centred on the aim at the attack's
// hit. The star record is copied into the callback because its speed comes from a parameter. Each
// star carries two damage values, one for itself and one for its shards, both read as it is
// thrown.
void SectorSplitStars(BossSkill& skill, float speed) {
    static constexpr float REFLECTION_OBJECT_DAMAGE_COEFFICIENT = 1, SPLITED_OBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 180};
    const Splitting star{.Type = AreaEffectType::ReflectionSplitObject,
                         .Radius = 0.6f,
                         .Speed = speed,
                         .RotateSpeed = 720,
                         .LifeTime = 8,
                         .Shards = {.Amount = 8,
                                    .Radius = 0.3f,
                                    .Speed = 15,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 80,
                                    .RemovableBySpinBlade = true,
                                    .Body = "Stages/Projectiles/StarSmallRadius0_3"},
                         .Body = "Stages/Projectiles/StarRadius0_6"};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [star](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, star, cast.Center(), direction, cast.SpecialAttack() * REFLECTION_OBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITED_OBJECT_DAMAGE_COEFFICIENT);
    });
}

}  // namespace Vexel
