// The Neo helmet rider of the earth guardians: a ring of homing laser balls, turning rings of lava balls, a jump
// under falling rocks, and a charge that ends in a blow and rays of explosions running out to every side. Down to
// two fifths of his life he leaps to the arena's right, shoves everyone to its far left, holds them there behind
// walls of pushing balls and stunning lightning, and sweeps all but a strip along the right edge with lightning that
// kills; after that he fights with larger rings and more rays, and the sweep comes back.
#include "client/bosses/earth_guardian/chapters_73_to_79/NeoHelmetRider.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/bosses/kit/Trails.h"
#include "client/stage/area_effects/monster/strikes/BarrageSpawners.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace Vexel {

// Lays out the clips first, then hangs the rings on their times: the first ring leaves as the
// wind-up ends and the rest follow while the pose is held. The hold lasts one interval per ring,
// so with three rings it runs 0.9 s and the last ring leaves at 0.6 s, still inside it.
void NeoHelmetRiderCircularFire(BossSkill& skill, int fireCount, bool removableBySpinBlade) {
    static constexpr float FIRE_INTERVAL = 0.3f, FIRE_ANGLE_STEP = 10, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int PROJECTILE_AMOUNT = 16;
    // Depends on the caller's flag, so it cannot be a static constant like the numbers above; the
    // step below takes a copy because the rings leave after this function has returned.
    const Straight lavaBall{.Body = "Stages/Projectiles/LavaBallRadius0_5",
                            .Radius = 0.5f,
                            .Speed = 16,
                            .AliveDistance = 50,
                            .RemovableBySpinBlade = removableBySpinBlade};
    const Span ready = skill.Play("PrepareAreaAttackBegin");
    skill.Loop("PrepareAreaAttackRepeat", FIRE_INTERVAL * static_cast<float>(fireCount));
    skill.Times({.First = ready.End, .Count = fireCount, .Period = FIRE_INTERVAL, .Strict = true},
                [lavaBall](Cast& cast, int currentFireCount) {
                    // Sixteen balls stand 22.5 degrees apart and each ring turns 10 degrees
                    // further, so the third, turned by 20, almost fills the directions of the
                    // first again, 2.5 degrees short of them. The centre is read anew for each
                    // ring.
                    for (const Vec2 direction : Ring({.Count = PROJECTILE_AMOUNT,
                                                .Offset = FIRE_ANGLE_STEP * static_cast<float>(currentFireCount),
                                                .From = {1, 0}}))
                        Fire(cast, lavaBall, cast.Center(), direction,
                             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Chooses the corner axis by axis, on the far side of the arena's centre from the target, then
// steps 2 units from it towards the centre. In an arena from (0, 0) that is 16 wide and 12 high, a
// target at (10, 3) gives the corner (0, 12) and the spot (1.6, 10.8). A target exactly on a
// centre line counts as left or below, which sends him right or up.
Vec2 GetFarthestPositionFromTarget(const Rect& arena, Vec2 target) {
    static constexpr float LANDING_POSITION_DISTANCE_FORM_CORNER = 2;
    const Vec2 centre{arena.X + arena.Width * 0.5f, arena.Y + arena.Height * 0.5f};
    const Vec2 corner{target.X > centre.X ? arena.X : arena.X + arena.Width,
                      target.Y > centre.Y ? arena.Y : arena.Y + arena.Height};
    return corner + (centre - corner).Normalized() * LANDING_POSITION_DISTANCE_FORM_CORNER;
}

namespace {

// Back within reach, touching and blocking again, on the ground; the skill's guards would give the same on its exit.
void Land(Monster& boss) {
    if (boss.IsImmuneToHit())
        boss.UnsetImmuneToHit();
    // Contact damage and the collider are separate switches, and TakeOff turned off both, so both
    // have to come back here.
    boss.SetCheckHitOnCollisionArea(true);
    if (auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>())
        collider->SetEnabled(true);
}

// Puts the rider out of play in three ways at once: he cannot be hit, does not hurt by touch and
// blocks nobody. Land is its counterpart, so a step added to TakeOff needs its reverse there. Both
// callers run it as the jump clip ends, so he can still be hit during the clip itself.
void TakeOff(BossSkill& skill) {
    skill.Immune();
    skill.NoContactDamage();
    skill.SwitchOffCollider();
}

}  // namespace

// The rocks hurt by the rider's special attack times their coefficient.
void NeoHelmetRiderJump(BossSkill& skill) {
    static constexpr float LANDING_DELAY = 0.5f, AREA_EFFECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float AREA_EFFECT_INDICATOR_DURATION = 0.5f, AREA_EFFECT_RADIUS = 1.5f,
                           AREA_EFFECT_DROP_TIME = 0.75f;
    static constexpr int CREATE_AREA_EFFECT_AMOUNT = 20;
    // He is away from the end of this clip until the wait is over, and the landing clip starts at
    // that same moment. The wait and the landing step below share one constant; if they differed,
    // he would reappear before or after his landing clip begins.
    const Span jump = skill.Play("AreaAttackBegin");
    skill.Wait(LANDING_DELAY);
    skill.Play("AreaAttack");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    // The capture is worked out here, as the skill is laid out, so the twenty points are drawn
    // before he has left the ground and do not depend on where anybody goes during the jump. The
    // rocks themselves are made as the jump clip ends.
    skill.After(jump.End, [&skill, areaEffectObjectPositions = CombatSystem::GetRandomInsideRectPositions(
                                       arena, AREA_EFFECT_RADIUS, CREATE_AREA_EFFECT_AMOUNT, now.Dice())](Cast& cast) {
        TakeOff(skill);
        for (const Vec2 point : areaEffectObjectPositions)
            CreateFallingRockAreaEffect(cast.GetStage(),
                                        {.Owner = &cast.Owner(),
                                         .Position = point,
                                         .Delay = 0,
                                         .IndicatorTime = AREA_EFFECT_INDICATOR_DURATION,
                                         .DropTime = AREA_EFFECT_DROP_TIME,
                                         .Damage = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                         .Radius = AREA_EFFECT_RADIUS});
    });
    // The hero's place is read at the landing and not at the jump, so running during the half
    // second changes the corner. The move comes before Land, so that the collider is switched on
    // at the new place and not where he took off.
    skill.After(jump.End + LANDING_DELAY, [arena](Cast& cast) {
        Monster& boss = cast.Owner();
        boss.GetNode().SetPosition(GetFarthestPositionFromTarget(arena, cast.TargetCenter()));
        Land(boss);
    });
}

namespace {

// The balls leave together as the half-second hold ends and the closing clip starts. Each starts 2
// units out from the centre along its own direction, so the ring is already open when it appears.
// Their damage comes from the range attack, unlike the lava rings, which use the special attack.
void CircularFireHoming(BossSkill& skill, int fireAmount, float speed) {
    static constexpr float WAIT_ANIMATION_DURATION = 0.5f, FIRE_DISTANCE_FROM_OWNER = 2,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    const Homing ball{.Body = "Stages/Projectiles/LaserBallRadius0_5",
                      .Radius = 0.5f,
                      .Speed = speed,
                      .HomingPower = 2,
                      .LifeTime = 8,
                      .HitChances = 1,
                      .FacesItsWay = true};
    skill.Play("SummonExecutionBegin");
    const Span wait = skill.Loop("SummonExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("SummonExecutionEnd");
    skill.After(wait.End, [ball, fireAmount](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = fireAmount, .From = {1, 0}}))
            Fire(cast, ball, cast.Center() + direction * FIRE_DISTANCE_FROM_OWNER, direction,
                 cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

void EarthGuardian_Boss_NeoHelmetRiderCircularFireHomingProjectileAction(BossSkill& skill) {
    // Eight balls, 45 degrees apart.
    CircularFireHoming(skill, 8, 8);
}

void EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireHomingProjectileAction(BossSkill& skill) {
    // Ten balls, 36 degrees apart, at one and a half times the speed of the calmer form.
    CircularFireHoming(skill, 10, 12);
}

void EarthGuardian_Boss_NeoHelmetRiderCircularFireProjectileAction(BossSkill& skill) {
    // Three rings make 48 balls, turned by 0, 10 and 20 degrees.
    NeoHelmetRiderCircularFire(skill, 3, false);
}

void EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireProjectileAction(BossSkill& skill) {
    // Five rings make 80 balls over 1.2 s, within a hold of 1.5 s. The last two, turned by 30 and
    // 40 degrees, pass between the directions of the first three.
    NeoHelmetRiderCircularFire(skill, 5, false);
}

void EarthGuardian_Boss_NeoHelmetRiderJumpMultiAreaEffectAction(BossSkill& skill) {
    NeoHelmetRiderJump(skill);
}

// One ray of delayed explosions from the impact, one every 2 units out to 100 and every 0.2 s, each warned 1.5 s
// ahead; the arena's border does not cut it.
void CreateLinearChainExplosion(const Cast& cast, Vec2 impactPosition, Vec2 explosionDirection) {
    // The whole ray is queued in one go at the impact, with the damage worked out once, so later
    // changes of the rider's attack do not reach it. The first blast stands 2 units out with no
    // delay, the last 100 units out with a delay of 9.8 s. Blasts of radius 1.5 set 2 apart
    // overlap by 1 unit, which leaves no gap along the ray; a wider spacing than 3 would open one.
    static constexpr float EXPLOSION_ATTACK_RADIUS = 1.5f, EXPLOSION_DAMAGE_COEFFICIENT = 1,
                           EXPLOSION_INDICATOR_DURATION = 1.5f, LINEAR_CHAIN_EXPLOSION_INTERVAL = 0.2f,
                           LINEAR_CHAIN_EXPLOSION_DISTANCE = 2;
    static constexpr int LINEAR_CHAIN_EXPLOSION_AMOUNT = 50;
    const float damage = cast.SpecialAttack() * EXPLOSION_DAMAGE_COEFFICIENT;
    for (int k = 0; k < LINEAR_CHAIN_EXPLOSION_AMOUNT; ++k)
        Strike(cast,
               {.Radius = EXPLOSION_ATTACK_RADIUS,
                .Warning = EXPLOSION_INDICATOR_DURATION,
                .Delay = LINEAR_CHAIN_EXPLOSION_INTERVAL * static_cast<float>(k),
                .ParticleScale = EXPLOSION_ATTACK_RADIUS},
               impactPosition + explosionDirection * (LINEAR_CHAIN_EXPLOSION_DISTANCE * static_cast<float>(k + 1)),
               damage);
}

// In the skill's first frame he turns to the hero and a short lane warns of the aim for its first quarter second;
// the charge aims anew as it starts to move, passing through everyone until the blow, and the rays leave from where
// the blow fell, the first straight up. The run clip is quickened so that one pass of it lasts the run.
void DashImpactChainExplosion(BossSkill& skill, int explosionAmount) {
    // The distance is the speed times the duration, 15 * 0.5, and sets the length of the warned
    // lane. Change one of the three and the others must follow, or the lane no longer shows where
    // the charge ends.
    static constexpr float DASH_DURATION = 0.5f, DASH_SPEED = 15, DASH_DISTANCE = 7.5f,
                           DASH_INDICATOR_THICKNESS_COEFFICIENT = 2, DASH_INDICATOR_DURATION = 0.25f,
                           IMPACT_ATTACK_RADIUS = 2;
    Monster& boss = skill.Owner();
    boss.StopMovement();
    // Gives the time from the start of the landing clip to its hit; added to the end of the run
    // below, it places the blow.
    const float impactHit = skill.MeasureHit("DashEnd");
    // The lane is as thick as twice his collision radius, the width he sweeps. The overlap is the
    // lane's time less the wind-up's, so the wind-up cancels out: a wind-up of 0.4 s gives -0.15
    // and the lane goes 0.15 s before the run, one of 0.1 s gives 0.15 and it lasts that far into
    // the run.
    const DashSpan run =
        skill.Dash({.Speed = DASH_SPEED,
                    .Duration = DASH_DURATION,
                    .MoveClip = DashMove::OnePassOverTheRun,
                    .Aim = DashAim::FirstMoveOnce,
                    .WarnsAtFirstFrame = true,
                    .LaneThickness = boss.CollisionAttackRadius() * DASH_INDICATOR_THICKNESS_COEFFICIENT,
                    // The lane lasts its own time, not the wind-up's.
                    .WarningOverlap = DASH_INDICATOR_DURATION - skill.Measure("DashBegin"),
                    .WarningLength = DASH_DISTANCE});
    // The collider stays off from the start of the run until the blow, which switches it on again.
    // He is not made immune here, so this skill uses neither TakeOff nor Land.
    skill.After(run.Start, [&skill](Cast&) { skill.SwitchOffCollider(); });
    skill.After(run.End + impactHit, [explosionAmount](Cast& cast) {
        Monster& owner = cast.Owner();
        if (auto* collider = owner.GetNode().FindComponent<Engine::CircleCollider>())
            collider->SetEnabled(true);
        // Taken once, so that the blow, its knock-back pivot and the rays share a single point
        // even if he moves later.
        const Vec2 at = owner.Pos();
        // One set is both the list of those hit and the list of those to leave out. It is local
        // and starts empty, so nobody is left out because of an earlier blow.
        CombatSystem::CharacterSet hit;
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(at, IMPACT_ATTACK_RADIUS), owner,
                                      {.Damage = cast.SpecialAttack(),
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = at,
                                       .KnockBackPower = 0,
                                       .HittedCharacterCollector = &hit,
                                       .ExceptedCharacters = &hit});
        for (const Vec2 direction : Ring({.Count = explosionAmount}))
            CreateLinearChainExplosion(cast, at, direction);
    });
}

void EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction(BossSkill& skill) {
    // Nine rays, 40 degrees apart, queue 450 blasts at the impact.
    DashImpactChainExplosion(skill, 9);
}

void EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction(BossSkill& skill) {
    // Twelve rays, 30 degrees apart, queue 600 blasts at the impact.
    DashImpactChainExplosion(skill, 12);
}

// Half a turn in radians, which points left. A negative speed along it therefore moves to the
// right, and LandingBlow relies on that.
constexpr float PushAngle = std::numbers::pi_v<float>;

// A wall ball hurts nobody: it shoves whoever it touches 3 units to the left, held there as if stunned, and is spent.
bool PushLeft(Stage& stage, const RememberedBoss&, Character& hit, Vec2) {
    // The shove runs at the speed the wall balls fly, 10, so whoever is hit is carried along at
    // the ball's pace for 0.3 s.
    static constexpr float WALL_PROJECTILE_PUSH_BACK_SPEED = 10, WALL_PROJECTILE_PUSH_BACK_DURATION = 0.3f;
    hit.StatusEffects().AddOrUpdateStatusEffect(stage, hit, StatusEffectType::PushedBack,
                                                WALL_PROJECTILE_PUSH_BACK_DURATION, stage.Now(), PushAngle,
                                                WALL_PROJECTILE_PUSH_BACK_SPEED);
    return true;
}

// Rows two high from the arena's bottom, in pairs: the inverted wall fills pairs 0, 2, 4..., the other 1, 3, 5...
void FireWallProjectiles(const Cast& cast, const Rect& fence, bool isInverted) {
    static constexpr float WALL_PROJECTILE_DAMAGE_COEFFICIENT = 0.5f, WALL_PROJECTILE_RADIUS = 1,
                           WALL_PROJECTILE_SPEED = 10;
    // Counts the whole rows that fit: a fence 15 high gives 7 and leaves a strip of 1 at the top
    // without a ball. The test below turns away a height that is not finite or holds less than one
    // row before the number is converted to an int.
    const float quotient = std::trunc(fence.Height / (2 * WALL_PROJECTILE_RADIUS));
    if (!std::isfinite(quotient) || quotient < 1)
        return;
    const Straight ball{.Body = "Stages/Projectiles/LightningBallRadius1_0",
                        .Radius = WALL_PROJECTILE_RADIUS,
                        .Speed = WALL_PROJECTILE_SPEED,
                        .AliveDistance = fence.Width,
                        .HitChances = 1,
                        .RemovableBySpinBlade = false};
    const int rows = static_cast<int>(quotient);
    for (int i = 0; i < rows; ++i) {
        // With 7 rows the inverted wall fires rows 0, 1, 4 and 5, the other rows 2, 3 and 6. Each
        // gap between is two rows, 4 units, high, and the next wall closes it.
        const bool evenPair = (i / 2) % 2 == 0;
        if (isInverted != evenPair)
            continue;
        // A ball starts with its edge on the fence's right side and its centre in the middle of
        // its row: row 4 lies 9 above the bottom. Having the fence's full width to fly, it gets
        // past the left side.
        const Vec2 from{fence.X + fence.Width - WALL_PROJECTILE_RADIUS,
                        fence.Y + WALL_PROJECTILE_RADIUS + 2 * WALL_PROJECTILE_RADIUS * static_cast<float>(i)};
        Fire(cast, ball, from, {-1, 0}, cast.RangeAttack() * WALL_PROJECTILE_DAMAGE_COEFFICIENT,
             ShotHandlers{.OnHit = PushLeft});
    }
}

// A weaving ball that touches nobody itself: for its first half second it leaves lightning behind that kills.
void FireWaveProjectile(const Cast& cast, Vec2 firePosition, Vec2 fireDirection, float projectileDistance) {
    // The lightning's time is 20 / 40, half a second, whatever distance the ball itself is given.
    // At that speed the ball covers about 4 units between two strikes, the diameter of one strike,
    // so a longer interval or a smaller radius would pull the trail apart.
    static constexpr float WAVE_PROJECTILE_DAMAGE_RATIO = 100, WAVE_PROJECTILE_SPEED = 40, WAVE_PROJECTILE_RADIUS = 2,
                           WAVE_PROJECTILE_ALIVE_DISTANCE = 20, WAVE_LIGHTNING_AREA_EFFECT_CREATE_INTERVAL = 0.1f,
                           WAVE_LIGHTNING_AREA_EFFECT_DAMAGE_RATIO = 100, WAVE_LIGHTNING_AREA_EFFECT_RADIUS = 2;
    const Wave ball{.Flight = {.Body = "Stages/Projectiles/LightningBall2Radius2_0",
                               .Radius = WAVE_PROJECTILE_RADIUS,
                               .Speed = WAVE_PROJECTILE_SPEED,
                               .Acceleration = 1,
                               .AliveDistance = projectileDistance,
                               .HitChances = std::numeric_limits<int>::max(),
                               .RemovableBySpinBlade = false,
                               .PassesThrough = true},
                    .Frequency = 4,
                    .Amplitude = 1};
    ProjectileObject& projectile =
        Fire(cast, ball, firePosition, fireDirection, cast.RangeAttack() * WAVE_PROJECTILE_DAMAGE_RATIO);
    // The first strike falls at once, where the ball starts, so the trail has no gap at the danger
    // area's left edge.
    RideEveryRemembering(
        cast, projectile,
        {.First = cast.Now,
         .Duration = WAVE_PROJECTILE_ALIVE_DISTANCE / WAVE_PROJECTILE_SPEED,
         .Period = WAVE_LIGHTNING_AREA_EFFECT_CREATE_INTERVAL},
        LightningBehind({.Radius = WAVE_LIGHTNING_AREA_EFFECT_RADIUS}, WAVE_LIGHTNING_AREA_EFFECT_DAMAGE_RATIO));
}

// The balls leave the danger area's left edge 3 apart from 2 above its bottom, each flying as far as the area is
// high.
void FireOneShotKillProjectiles(const Cast& cast, const Rect& danger) {
    // The radius repeats the one in FireWaveProjectile and has to match it. Spacing 3 is less than
    // the diameter of 4, so neighbouring trails overlap. An area 20 high gets 6 balls, at 2, 5, 8,
    // 11, 14 and 17 above its bottom.
    static constexpr float WAVE_PROJECTILE_SPACING = 3, WAVE_PROJECTILE_RADIUS = 2;
    const float quotient = std::trunc(danger.Height / WAVE_PROJECTILE_SPACING);
    if (!std::isfinite(quotient) || quotient < 1)
        return;
    const int balls = static_cast<int>(quotient);
    for (int i = 0; i < balls; ++i)
        FireWaveProjectile(
            cast, {danger.X, danger.Y + WAVE_PROJECTILE_RADIUS + WAVE_PROJECTILE_SPACING * static_cast<float>(i)},
            {1, 0}, danger.Height);
}

}  // namespace

Rect OneShotKillDangerArea(const Rect& fence) {
    static constexpr float SAFE_AREA_WIDTH = 4;
    // The rectangle is moved 2 to the left and made 4 narrower, so it ends 6 short of the fence's
    // right side: a fence from 0 to 30 gives -2 to 24. The warning, the random lightning, the
    // final volley and the rider's landing place are all taken from it.
    return {fence.X - SAFE_AREA_WIDTH / 2, fence.Y, fence.Width - SAFE_AREA_WIDTH, fence.Height};
}

namespace {

// Everyone in the arena is shoved to the line 3 right of its left edge within the push, stunned as they go.
void LandingBlow(Cast& cast, const Rect& fence) {
    static constexpr float LANDING_PUSH_BACK_DURATION = 0.3f, LineFromLeftEdge = 3;
    Monster& boss = cast.Owner();
    // The hit does no damage and has no knock-back power; it serves to gather the characters, and
    // the loop then moves each one by a speed of its own.
    CombatSystem::CharacterSet collected;
    CombatSystem::HitOnTargetArea(
        cast.GetStage(),
        SquareTargetArea({fence.X + fence.Width / 2, fence.Y + fence.Height / 2}, fence.Width, fence.Height, 0), boss,
        {.Damage = 0,
         .KnockBack = CombatSystem::KnockBackType::Pivot,
         .KnockBackPivot = boss.CenterPos(),
         .KnockBackPower = 0,
         .HittedCharacterCollector = &collected});
    for (Character* character : collected) {
        // The speed is the distance to the line divided by the time, so everyone arrives together.
        // With the left edge at 0, a character at 18 gets 15 / 0.3 = 50 to the left; one at 1 gets
        // about -6.7 and is moved 2 units right, onto the same line.
        const float speed = (character->CenterPos().X - (fence.X + LineFromLeftEdge)) / LANDING_PUSH_BACK_DURATION;
        character->StatusEffects().AddOrUpdateStatusEffect(cast.GetStage(), *character, StatusEffectType::PushedBack,
                                                           LANDING_PUSH_BACK_DURATION, cast.Now, PushAngle, speed);
        character->StatusEffects().AddOrUpdateStatusEffect(cast.GetStage(), *character, StatusEffectType::Stun,
                                                           LANDING_PUSH_BACK_DURATION, cast.Now, 0, 0);
    }
}

// Lays out the full run of clips first, since the steps below take their times from it: he
// vanishes after the take-off, lands and shoves, then from the end of the summoning wind-up the
// warning, lightning and walls start together, and the volley leaves at the hit of the last clip.
// Adding or removing a clip between those two points also changes how long the warning and the
// lightning last.
void EarthGuardian_Boss_NeoHelmetRiderMassiveProjectilesOneShotKillAction(BossSkill& skill) {
    static constexpr float JUMP_DELAY = 0.75f, LIGHTNING_AREA_EFFECT_CREATE_INTERVAL = 0.1f,
                           LIGHTNING_AREA_EFFECT_DAMAGE_COEFFICIENT = 0.5f,
                           LIGHTNING_AREA_EFFECT_INDICATOR_DURATION = 0.6f, LIGHTNING_AREA_EFFECT_RADIUS = 2,
                           LIGHTNING_AREA_EFFECT_STUN_DURATION = 0.5f, WALL_PROJECTILE_FIRE_INTERVAL = 1,
                           BLOCKING_ATTACK_DURATION = 3;
    // Both rectangles are taken once and copied into the steps, so the walls, the warning and the
    // volley agree on the same ground throughout the skill.
    const Rect fence = skill.Present().Arena();
    const Rect danger = OneShotKillDangerArea(fence);
    const Span takeOff = skill.Play("AreaAttackBegin");
    skill.Wait(JUMP_DELAY);
    const Span landing = skill.Play("AreaAttack");
    const Span blockBegin = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", BLOCKING_ATTACK_DURATION);
    skill.Play("SummonExecutionEnd");
    skill.Play("DashBegin");
    const Span killEnd = skill.Play("DashEnd");
    const float blockAt = blockBegin.End;
    const float volleyAt = killEnd.Hit();
    // He is moved as soon as he is out of reach, to the middle of the danger area's right edge.
    // The landing blow later pivots on him, so he must be there before it falls.
    skill.After(takeOff.End, [&skill, danger](Cast& cast) {
        TakeOff(skill);
        cast.Owner().GetNode().SetPosition(Vec2{danger.X + danger.Width, danger.Y + danger.Height / 2});
    });
    skill.After(landing.Hit(), [fence](Cast& cast) { LandingBlow(cast, fence); });
    // Comes after the blow, which falls at the clip's hit, so he stays out of reach until the
    // landing clip is over.
    skill.After(landing.End, [](Cast& cast) { Land(cast.Owner()); });
    // The lane starts at the middle of the left edge and runs right, as thick as the area is high,
    // which covers the danger rectangle exactly. It lasts until the volley leaves.
    skill.After(blockAt, [danger, warnFor = volleyAt - blockAt](Cast& cast) {
        CreateDirectionalSquareRangeIndicator(
            cast.GetStage(), {danger.X, danger.Y + danger.Height / 2}, {1, 0},
            {.Thickness = danger.Height, .Distance = danger.Width, .Duration = warnFor}, false);
    });
    // Goes on past the three seconds of the hold, through the closing clip and the wind-up of the
    // last one. The points lie inside the danger area, but a strike near its right edge still
    // reaches up to 2 units into the strip beside it. Strikes begun in the last 0.6 s land after
    // the volley has left.
    skill.Every({.First = blockAt, .Duration = volleyAt - blockAt, .Period = LIGHTNING_AREA_EFFECT_CREATE_INTERVAL},
                [danger](Cast& cast, int) {
                    Random& dice = cast.Dice();
                    const float x = dice.Range(danger.X, danger.X + danger.Width);
                    const float y = dice.Range(danger.Y, danger.Y + danger.Height);
                    CreateStunningLightningAreaEffectObject(
                        cast.GetStage(), {.Owner = &cast.Owner(),
                                          .AttackPosition = {x, y},
                                          .AttackRadius = LIGHTNING_AREA_EFFECT_RADIUS,
                                          .Damage = cast.SpecialAttack() * LIGHTNING_AREA_EFFECT_DAMAGE_COEFFICIENT,
                                          .Delay = 0,
                                          .IndicatorDuration = LIGHTNING_AREA_EFFECT_INDICATOR_DURATION,
                                          .StunDuration = LIGHTNING_AREA_EFFECT_STUN_DURATION});
                });
    // Three walls, at 0, 1 and 2 s: inverted, plain, inverted. A gap that let someone through one
    // wall is filled in the next. The count is cut to a whole number, so an interval of 0.8 would
    // also give three.
    skill.Times(
        {.First = blockAt,
         .Count = static_cast<int>(BLOCKING_ATTACK_DURATION / WALL_PROJECTILE_FIRE_INTERVAL),
         .Period = WALL_PROJECTILE_FIRE_INTERVAL,
         .Strict = true},
        [fence](Cast& cast, int currentFireCount) { FireWallProjectiles(cast, fence, currentFireCount % 2 == 0); });
    skill.After(volleyAt, [danger](Cast& cast) { FireOneShotKillProjectiles(cast, danger); });
}

// Stands above the rows because the enraged list copies it while being built, and globals in one
// file are initialised in the order they are written. The enrage below points at this same object.
const SkillDefinition OneShotKill{"EarthGuardian_Boss_NeoHelmetRiderMassiveProjectilesOneShotKillAction",
                                  EarthGuardian_Boss_NeoHelmetRiderMassiveProjectilesOneShotKillAction};

// Leaves out the jump and lists the sweep among the ordinary skills, which is how it can come
// back. It names no enrage of its own.
const BossRow EnragedNeoHelmetRider{
    .Name = "EarthGuardian_Boss_NeoHelmetRiderEnraged",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireHomingProjectileAction",
                EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireHomingProjectileAction},
               {"EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireProjectileAction",
                EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireProjectileAction},
               OneShotKill,
               {"EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction",
                EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction}}};

// A rider with 1000 life changes at 400. The sweep is named here as well as in the enraged list,
// so it marks the change itself.
const BossEnrage NeoHelmetRiderEnrage{
    .Row = &EnragedNeoHelmetRider, .Threshold = 0.4f, .Skill = &OneShotKill, .IdleWaits = false};

}  // namespace

// The sweep is missing from this list and is reached through the enrage alone. A const at
// namespace level is private to its file unless it is declared extern, so without that word other
// files could not link to the row.
extern const BossRow NeoHelmetRiderBoss{
    .Name = "EarthGuardian_Boss_NeoHelmetRider",
    .AIType = MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_NeoHelmetRiderCircularFireHomingProjectileAction",
                EarthGuardian_Boss_NeoHelmetRiderCircularFireHomingProjectileAction},
               {"EarthGuardian_Boss_NeoHelmetRiderCircularFireProjectileAction",
                EarthGuardian_Boss_NeoHelmetRiderCircularFireProjectileAction},
               {"EarthGuardian_Boss_NeoHelmetRiderJumpMultiAreaEffectAction",
                EarthGuardian_Boss_NeoHelmetRiderJumpMultiAreaEffectAction},
               {"EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction",
                EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction}},
    .Enrage = &NeoHelmetRiderEnrage};

}  // namespace Vexel
