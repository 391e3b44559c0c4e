/*
 * Builds the attack patterns from which the spaceship bosses put their skills together. Functions
 * that take a BossSkill lay out clips first and then hang timed steps on the spans those clips
 * return. Functions that take a Cast act at once and are meant for use inside such steps. What is
 * read through Present is settled as the skill begins, while a step sees the fight as it stands
 * when it runs. Steps outlive the function that queued them, so they hold their data by copy or
 * through shared pointers.
 */
#include "client/bosses/spaceship/SpaceshipSkills.h"

#include <cmath>

#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Translates the chapter's shorter record into the kit's dash. It leaves the way of aiming at the
// kit's default, so a skill that needs another, such as DashThenSlashRing, calls the kit directly.
DashSpan Dash(BossSkill& skill, const SpaceshipDash& dash) {
    return skill.Dash({.Speed = dash.Speed,
                       .Duration = dash.Duration,
                       .Ready = dash.Ready,
                       .Move = dash.Move,
                       .Landing = dash.End,
                       .Warning = dash.Warned ? DashWarning::Lane : DashWarning::None,
                       .WarnsAtFirstFrame = true});
}

void Dashes(BossSkill& skill, const SpaceshipDash& dash, int count) {
    for (int i = 0; i < count; ++i)
        Dash(skill, dash);
}

// Runs the step at the start and then once every period, passing an index from 0. With a duration
// of 1 and a period of 0.25 that makes four calls, or five with ToTheEnd, which adds the one at 1
// itself. The period must be above 0, or the loop never ends.
void OffsetLoop(BossSkill& skill, float start, const OffsetSteps& steps, IndexedStep step) {
    // All the queued calls share one copy of the step, so anything it keeps between calls carries
    // over from one to the next.
    auto shared = std::make_shared<IndexedStep>(std::move(step));
    int index = 0;
    for (float s = 0; steps.ToTheEnd ? s <= steps.Duration : s < steps.Duration; s += steps.Period, ++index)
        skill.After(start + s, [shared, index](Cast& cast) { (*shared)(cast, index); });
}

// Makes him immune, stops hits by touch and switches his collider off. The flag turns a second
// call into nothing, which keeps these changes paired one to one with those in Land.
void Airborne::TakeOff() {
    if (_up)
        return;
    _up = true;
    _boss.SetImmuneToHit();
    _boss.SetCheckHitOnCollisionArea(false);
    // A body without a circle collider is allowed and simply skips this part.
    if (auto* collider = _boss.GetNode().FindComponent<Engine::CircleCollider>())
        collider->SetEnabled(false);
}

// Undoes each change of TakeOff, and does nothing when he is already down, so it may be called
// again after an ordinary landing.
void Airborne::Land() {
    if (!_up)
        return;
    _up = false;
    _boss.UnsetImmuneToHit();
    _boss.SetCheckHitOnCollisionArea(true);
    if (auto* collider = _boss.GetNode().FindComponent<Engine::CircleCollider>())
        collider->SetEnabled(true);
}

// Only prepares the flight: the skill has to call TakeOff itself. The guard owns a share of the
// state, which therefore lives on even if the caller drops the returned pointer.
std::shared_ptr<Airborne> TakeToTheAir(BossSkill& skill) {
    auto airborne = std::make_shared<Airborne>(skill.Owner());
    skill.Guard([airborne] { airborne->Land(); });
    return airborne;
}

// The record is taken by value because two of its fields are overwritten here, whatever the caller
// put in them. The time to appear is the end clip's length, and the summons are due just as that
// clip starts.
void SummonElitesAtRandomPoints(BossSkill& skill, const SummonChain& chain, SummonRecord summon, int amount) {
    summon.AppearTime = skill.Measure(chain.End);
    summon.InheritWeights = true;
    const Span ready = skill.Play(chain.Ready);
    skill.Stretch(chain.Repeat, SummonTime);
    skill.Play(chain.End);
    // The points are drawn from the arena as the skill begins, well before the summons are due.
    const Cast now = skill.Present();
    SummonAt(skill, ready.End + SummonTime, summon, PointsInRect(now.Arena(), amount, now.Dice()),
             SummonMarks::AsItBegins);
}

// Queues the clips and strikes nothing. The caller hangs its strikes on the returned span of the
// repeated attack.
Span RepeatedStrikes(BossSkill& skill, const VolleyClips& clips, int times) {
    skill.Play(clips.Ready);
    skill.Play(clips.Wait);
    const Span attack = skill.LoopTimes(clips.Attack, times);
    skill.Play(clips.End);
    return attack;
}

void FireSectorReflection(Cast& cast, const SectorReflection& volley, Vec2 from, Vec2 aim) {
    const auto directions = volley.Lopsided ? LopsidedFan(aim, volley.Fan) : CentredFan(aim, volley.Fan);
    for (const Vec2 direction : directions)
        Fire(cast, volley.Body, from, direction, cast.SpecialAttack() * volley.DamageCoefficient);
}

// Lets off one ring of eight at each hit of the repeated attack, every second ring mirrored.
void SpiralRings(BossSkill& skill, const SpiralRingsRecord& rings) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    const SpiralRing ring{.Type = rings.Type,
                          .Count = 8,
                          .AttackRadius = rings.AttackRadius,
                          .LifeTime = 15,
                          .Spiral = {.StartRadius = 1,
                                     .RadiusUpSpeed = rings.RadiusUpSpeed,
                                     .AngleUpSpeed = 45,
                                     .RadiusUpAcceleration = 1,
                                     .AngleUpAcceleration = 1}};
    skill.Play(rings.Ready);
    const Span wait = skill.Play(rings.Wait);
    const Span attack = skill.LoopTimes(rings.Attack, rings.FireCount);
    skill.Play(rings.End);
    // Takes the wait out of the skill's length though it is still played. Clips of 1, 2, 3 and 1 s
    // with the 2 s wait second give 7 − 2 = 5 s.
    if (!rings.CountsTheWait)
        skill.SetLength(skill.Cursor() - skill.Start() - wait.Length());
    // The count has to last from one hit to the next after this function has returned, so it lives
    // on the heap and the step holds a share.
    auto fired = std::make_shared<int>(0);
    // Without the wait in its length the skill may end before the last rings, which then never come.
    skill.AtEachHit(
        attack,
        [ring, fired](Cast& cast, int) {
            // The old value is tested before the count goes up: 0 gives a plain ring, 1 a mirrored
            // one, 2 a plain one again.
            const bool mirrored = (*fired)++ % 2 == 1;
            FireSpiralRing(cast, ring, cast.Center(), mirrored, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        },
        rings.CountsTheWait ? LateStep::Reported : LateStep::Dropped);
}

// Creates all the balls at once as the skill begins, each with its own wait, in place of queuing
// steps. Start, end and damage are therefore fixed from the outset. The last of thirteen waits 12
// × 0.075 = 0.9 s beyond the hit.
void LobPoisonBalls(BossSkill& skill, const char* swing) {
    static constexpr float DAMAGE_COEFFICIENT = 1, POISON_BALL_ATTACK_DURATION = 12, POISON_BALL_ATTACK_RADIUS = 2.5f,
                           POISON_BALL_CREATE_DISTANCE = 15, POISON_BALL_CREATE_DELAY = 0.075f;
    static constexpr int POISON_BALL_CREATE_AMOUNT = 13, Tries = 50;
    // The swing waits behind whatever the body plays, but the throws are timed from the skill's start, so the swing
    // may lag behind the first throw.
    skill.ShowNext(swing);
    skill.SetLength(skill.Measure(swing));
    const Cast now = skill.Present();
    const float hit = skill.MeasureHit(swing);
    // Spots lie about himself, not the hero, and are asked to keep 1.5 × 2.5 = 3.75 apart. That is
    // less than two radii, 5, so neighbouring circles may overlap. The loop goes by the number of
    // spots returned, so a shorter list just means fewer balls.
    const std::vector<Vec2> spots = SpacedInDisc(now.Center(), POISON_BALL_CREATE_DISTANCE, POISON_BALL_CREATE_AMOUNT,
                                                 1.5f * POISON_BALL_ATTACK_RADIUS, Tries, now.Dice());
    for (std::size_t i = 0; i < spots.size(); ++i)
        CreatePoisonBall(now.GetStage(), {.Owner = &now.Owner(),
                                          .StartPosition = now.Center(),
                                          .EndPosition = spots[i],
                                          .WaitTime = hit + POISON_BALL_CREATE_DELAY * static_cast<float>(i),
                                          .AttackRadius = POISON_BALL_ATTACK_RADIUS,
                                          .Damage = now.SpecialAttack() * DAMAGE_COEFFICIENT,
                                          .AttackDuration = POISON_BALL_ATTACK_DURATION});
}

// Hands the whole rain to one spawner in the stage. The damage is worked out at this call, so his
// attack power later on does not alter it.
void RainCarrots(Cast& cast, const CarrotRain& rain) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    CreateDiagonalProjectileCreateObject(cast.GetStage(),
                                         {.Owner = &cast.Owner(),
                                          .FireCount = rain.FireCount,
                                          .FireDuration = rain.FireDuration,
                                          .HorizontalWidth = rain.HorizontalWidth,
                                          .FireLineCount = rain.FireLineCount,
                                          .BodyProjectileResourcePath = "Stages/Projectiles/SpaceshipCarrotRadius0_5",
                                          .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                          .Speed = 10,
                                          .Acceleration = 0.1f,
                                          .CollidingRadius = 0.5f,
                                          .AliveDistance = 50,
                                          .IsRemovableBySpinBladeObject = false});
}

namespace {

// Draws no warning itself. The drop time equals the warning time, so callers must show their
// indicator at the same moment, spot and radius for the two to match.
void Rock(Cast& cast, const RockRain& rain, Vec2 at) {
    CreateIceFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                     .Position = at,
                                                     .DropTime = rain.Warning,
                                                     .Damage = cast.SpecialAttack() * rain.DamageCoefficient,
                                                     .Radius = rain.Radius});
}

}  // namespace

void RockVolley(Cast& cast, const RockRain& rain) {
    for (int i = 0; i < rain.Amount; ++i) {
        // Each rock draws its own spot, with nothing to keep two of them apart.
        const Vec2 spot = PointInDisc(cast.TargetCenter(), rain.Reach, DiscSpread::CentreHeavy, cast.Dice());
        cast.GetStage().Extension<AreaIndicatorManager>().CreateBlinkCircularAttackRangeIndicator(spot, rain.Radius,
                                                                                                  rain.Warning);
        Rock(cast, rain, spot);
    }
}

// One rock with a steady indicator where the volley's blinks. The hero's place is read at each
// call, so a stream of these follows him.
void DropRock(Cast& cast, const RockRain& rain) {
    const Vec2 spot = PointInDisc(cast.TargetCenter(), rain.Reach, DiscSpread::CentreHeavy, cast.Dice());
    CreateCircularAttackRangeIndicator(cast.GetStage(), spot, rain.Radius, rain.Warning);
    Rock(cast, rain, spot);
}

void RockStream(BossSkill& skill, const VolleyClips& clips, const RockRain& rain, float delay) {
    const Span ready = skill.Play(clips.Ready);
    const float hit = skill.MeasureHit(clips.Attack);
    // Ten rocks 0.2 s apart loop the attack for 2 s, while the last rock comes 1.8 s after the
    // first.
    skill.Loop(clips.Attack, delay * static_cast<float>(rain.Amount));
    skill.Play(clips.End);
    // A hit later than the delay and the end clip together puts the last rocks past the skill's end.
    skill.Times(
        {.First = ready.End + hit, .Count = rain.Amount, .Period = delay, .Strict = true, .IfLate = LateStep::Dropped},
        [rain](Cast& cast, int) { DropRock(cast, rain); });
}

// Calls the wave function with indices from 0, the first as the repeated clip starts. The clip's
// duration is a constant of its own and not worked out from count and interval, so change the
// three together.
void CallWavesOfExplosions(BossSkill& skill, const SummonChain& clips, std::function<void(Cast& cast, int wave)> wave) {
    using W = ExplosionWaves;
    const Span ready = skill.Play(clips.Ready);
    skill.Loop(clips.Repeat, W::WAIT_ANIMATION_DURATION);
    skill.Play(clips.End);
    skill.Times({.First = ready.End, .Count = W::ATTACK_COUNT, .Period = W::INDICATOR_INTERVAL, .Strict = true},
                std::move(wave));
}

void ExplodeAfterTheDelay(Cast& cast, Vec2 at, float radius) {
    using W = ExplosionWaves;
    // No warning is asked for here because the caller has already marked the ground. The delay has
    // to agree with how long that mark lasts.
    Strike(
        cast,
        {.Radius = radius, .Warning = 0, .Delay = W::AREA_EFFECT_DELAY, .Particle = "Stages/ETCEffects/missile_boom"},
        at, cast.SpecialAttack() * W::AREA_EFFECT_DAMAGE_COEFFICIENT);
}

void VerticalGridOfExplosions(BossSkill& skill, const SummonChain& clips) {
    static constexpr int INDICATOR_GRID_AMOUNT = 5, SafeLaneReach = 2;
    static constexpr float AREA_EFFECT_SIDE_SPACE = 2;
    // One free lane for each wave, all drawn as the skill begins and copied into the step.
    const std::vector<int> safe =
        SafeLanes(INDICATOR_GRID_AMOUNT, ExplosionWaves::ATTACK_COUNT, SafeLaneReach, skill.Present().Dice());
    CallWavesOfExplosions(skill, clips, [safe](Cast& cast, int wave) {
        const Rect arena = cast.Arena();
        // An arena 24 wide from −12 gives lanes of (24 − 4) / 5 = 4 and a radius of 2, with
        // centres at −8, −4, 0, 4 and 8.
        const float width = (arena.Width - 2 * AREA_EFFECT_SIDE_SPACE) / INDICATOR_GRID_AMOUNT, radius = width / 2;
        for (int lane = 0; lane < INDICATOR_GRID_AMOUNT; ++lane) {
            if (lane == safe[static_cast<std::size_t>(wave)])
                continue;
            const float x = width * static_cast<float>(lane) + (arena.XMin() + AREA_EFFECT_SIDE_SPACE + radius);
            CreateSquareAttackRangeIndicator(cast.GetStage(), {.Center = {x, arena.YMin() + arena.Height * 0.5f},
                                                               .Width = width,
                                                               .Height = arena.Height,
                                                               .Duration = ExplosionWaves::INDICATOR_DURATION});
            // Circles touch along the lane, rounded up so the top is covered. A height of 30 with
            // radius 2 gives 7.5, hence 8 circles, the last reaching 2 past the edge.
            const float count = std::ceil(arena.Height / (2 * radius));
            // An arena just as wide as its two margins has lanes of radius 0, and the division
            // gives infinity, which must not be cast to an int.
            if (std::isinf(count) || count < 1)
                continue;
            for (int k = 0; k < static_cast<int>(count); ++k)
                ExplodeAfterTheDelay(cast, {x, arena.YMin() + radius + 2 * radius * static_cast<float>(k)}, radius);
        }
    });
}

}  // namespace Vexel
