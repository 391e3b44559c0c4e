/*
 * Turns timers into projectiles for three kinds of body. The diagonal volley plans its start
 * points and times once, then fires them off in order as the clock passes them. The rain of arrows
 * has no update of its own: it runs on a chain of one-off sub-actions in which each firing books
 * the next, marks its lanes and books the archers for them. Those archers are separate bodies with
 * their own lifetime, and each takes its shot time from its animation clip.
 */
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"

#include <algorithm>
#include <limits>

#include "client/stage/characters/Character.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;
using DirectionType = ThreekingdomArcherAttackObject::DirectionType;

}  // namespace

// Owner must be set, since its position is read here. The plan is made last because it reads _use
// and counts its times from _createdAt.
void DiagonalProjectileCreateObject::Initialize(Stage& stage, const DiagonalVolleyParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.Owner->Pos()});
    _use = parameters;
    _currentAttackCount = 0;
    GetProjectileFireData(stage, _createdAt);
}

// Fills _attackAts and _firePositions as parallel lists, which UpdateLogic walks with one index.
// The boss's centre is read once, so the lanes stay put when it moves afterwards. Each shot picks
// its lane at random, so one lane can come up several times running.
void DiagonalProjectileCreateObject::GetProjectileFireData(Stage& stage, float now) {
    _attackAts.clear();
    _offsets.clear();
    _firePositions.clear();
    const int lines = _use.FireLineCount;
    // Stepping by two centres the lanes on the boss and gives exactly FireLineCount offsets, which
    // the random index below relies on. Three lanes with a width of 6 give i = -2, 0, 2 and
    // offsets -4, 0, 4.
    for (int i = 1 - lines; i <= lines - 1; i += 2)
        _offsets.push_back(_use.HorizontalWidth * static_cast<float>(i) / static_cast<float>(lines));
    // With no lane there is nowhere to shoot from.
    if (_offsets.empty())
        return;
    const Vec2 centerPos = Owner()->CenterPos();
    const Rect area = MonsterBodies::ArenaOf(stage);
    // The lanes are spread at right angles to the flight, and each is traced back against the
    // flight to find where it enters the arena.
    const Vec2 laneAxis = Vec2{1, -1}.Normalized();
    const Vec2 backward = Vec2{-1, -1}.Normalized();
    const Vec2 topLeft{area.XMin(), area.YMax()}, bottomLeft{area.XMin(), area.YMin()},
        bottomRight{area.XMax(), area.YMin()};
    // Four shots over 2 s leave at 0, 0.5, 1 and 1.5 s, so the last is due one interval before the
    // body's life runs out.
    const float interval = _use.FireDuration / static_cast<float>(_use.FireCount);
    for (int k = 0; k < _use.FireCount; ++k) {
        const float offset = _offsets[static_cast<std::size_t>(stage.GetRandom().Range(0, lines))];
        const Vec2 start = centerPos + laneAxis * offset;
        Vec2 crossing;
        // A lane that meets neither edge loses its shot, but the others keep their times, leaving
        // a gap in the rhythm. Both lists are skipped together, so they stay in step.
        if (!FindIntersection(topLeft, bottomLeft, start, backward, crossing) &&
            !FindIntersection(bottomLeft, bottomRight, start, backward, crossing))
            continue;
        _firePositions.push_back(crossing);
        _attackAts.push_back(now + interval * static_cast<float>(k));
    }
}

// Solves p1 + e * s = b + dir * t with cross products. From b (4, 6) along (-1, -1) to the segment
// (0, 10)-(0, 0), a is -10, t is 4 and s is 0.8, which gives (0, 2). On failure the intersection
// is left at zero, so the result counts only when true is returned.
bool DiagonalProjectileCreateObject::FindIntersection(Vec2 p1, Vec2 p2, Vec2 b, Vec2 dir, Vec2& intersection) {
    intersection = {};
    const Vec2 e = p2 - p1;
    const float a = e.X * dir.Y - e.Y * dir.X;
    // Parallel lines and a segment of no length both give a zero divisor.
    if (std::abs(a) < std::numeric_limits<float>::min())
        return false;
    const float t = (e.Y * (b.X - p1.X) - e.X * (b.Y - p1.Y)) / a;
    // A negative t means that the crossing lies behind the ray's start.
    if (t < 0)
        return false;
    const float s = ((b.X - p1.X) * dir.Y - (b.Y - p1.Y) * dir.X) / a;
    if (s < 0 || s > 1)
        return false;
    intersection = p1 + e * s;
    return true;
}

void DiagonalProjectileCreateObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    // A loop rather than a single test, so a long frame fires all the shots that came due in it.
    // It relies on the times being in ascending order.
    while (_currentAttackCount < _attackAts.size() && now >= _attackAts[_currentAttackCount]) {
        const Vec2 position = _firePositions[_currentAttackCount++];
        CreateProjectile(stage, {.BodyResourcePath = _use.BodyProjectileResourcePath,
                                 .SpawnPosition = position,
                                 .Setup = {.Alliance = Alliance(),
                                           .Owner = Owner(),
                                           .MadeBy = MadeBy(),
                                           .BaseDamage = _use.BaseDamage,
                                           .KnockBackPower = _use.KnockBackPower,
                                           .Direction = Vec2{1, 1}.Normalized(),
                                           .Speed = _use.Speed,
                                           .Acceleration = _use.Acceleration,
                                           .CollidingRadius = _use.CollidingRadius,
                                           .AliveDistance = _use.AliveDistance,
                                           .HitChances = _use.HitChances,
                                           .SplitCount = _use.SplitCount,
                                           .IsRemovableBySpinBladeObject = _use.IsRemovableBySpinBladeObject,
                                           .HitSoundPrefabPath = _use.HitSoundPrefabPath}});
    }
}

// Has to run before Initialize, which plays its clip through the rig kept here.
void ThreekingdomArcherAttackObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::ThreekingdomArcher, BodyPath);
    _bodyImage.Get()->SetLocalScale(0.75f);
    _rig = &_bodyImage.Get()->GetComponent<Engine::Rig>();
}

// The clip sets both clocks: the body lives for its duration and shoots at its "hit" event. The
// clip is used without a check, so the rig must contain all four names in the table.
void ThreekingdomArcherAttackObject::Initialize(const ArcherParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.SpawnPosition}, false);
    _projectileDamage = parameters.ProjectileDamage;
    _projectileSpeed = parameters.ProjectileSpeed;
    _projectileAcceleration = parameters.ProjectileAcceleration;
    _projectileAliveDistance = parameters.ProjectileAliveDistance;
    _projectileAmount = parameters.ProjectileAmount;
    _sectorAngle = parameters.ProjectileFireSectorAngle;
    struct Pose {
        const char* Clip;
        const char* Bone;
        Vec2 Direction;
    };
    // Indexed by the value of DirectionType, so the rows must keep the order Right, Left, Up,
    // Down.
    static constexpr Pose Poses[] = {
        {"appear_r", "wa", {1, 0}},
        {"appear_l", "wa", {-1, 0}},
        {"appear_b", "b_wa", {0, 1}},
        {"appear_f", "f_wa", {0, -1}},
    };
    const Pose& pose = Poses[static_cast<int>(parameters.Direction)];
    _arrowBone = pose.Bone;
    _projectileDirection = pose.Direction;
    const Engine::RigClip& clip = *_rig->FindAnimation(pose.Clip);
    _lifeTime = clip.Duration;
    _rig->SetAnimation(0, pose.Clip, false);
    _shotAt = _createdAt + clip.EventTime("hit");
    if (auto* renderer = _bodyImage.Get()->FindComponent<Renderer>())
        renderer->Order = MonsterBodies::GroundOrder(parameters.SpawnPosition.Y);
}

void ThreekingdomArcherAttackObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    if (Now() < _shotAt)
        return;
    // Disarmed before shooting, so that later frames of the clip do not shoot again.
    _shotAt = Disarmed;
    DoShot(stage);
}

void ThreekingdomArcherAttackObject::DoShot(Stage& stage) {
    const Engine::RigBone* bone = _rig->FindBone(_arrowBone);
    const Vec2 from = bone ? bone->WorldPosition() : Position();
    // Three arrows over 30 degrees get a step of 15 and turns of -15, 0 and 15. The max avoids
    // dividing by zero for a lone arrow, whose turn is 0 whatever the angle.
    const float step = _sectorAngle / static_cast<float>(std::max(_projectileAmount - 1, 1));
    for (int i = 0; i < _projectileAmount; ++i) {
        const float turn = step * (static_cast<float>(i) - static_cast<float>(_projectileAmount - 1) / 2);
        CreateProjectile(stage, {.BodyResourcePath = ArrowPath,
                                 .SpawnPosition = from,
                                 .Setup = {.Alliance = Alliance(),
                                           .Owner = Owner(),
                                           .MadeBy = MadeBy(),
                                           .BaseDamage = _projectileDamage,
                                           .KnockBackPower = 0,
                                           .Direction = _projectileDirection.Rotated(turn),
                                           .Speed = _projectileSpeed,
                                           .Acceleration = _projectileAcceleration,
                                           .CollidingRadius = 0.3f,
                                           .AliveDistance = _projectileAliveDistance,
                                           .HitChances = 1,
                                           .SplitCount = 0,
                                           .IsRemovableBySpinBladeObject = false}});
    }
}

// The first volley goes through a sub-action because firing needs the stage, which is not passed
// in here.
void PeriodicRainOfArrowObject::Initialize(const RainOfArrowsParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner});
    _use = parameters;
    // At least one lane keeps the lane width finite, and no more archers than lanes lets
    // PickRandomCells give each a different one.
    _use.CellAmount = std::max(parameters.CellAmount, 1);
    _use.ArcherAmount = std::clamp(parameters.ArcherAmount, 0, _use.CellAmount);
    AddOneOffSubAction(_createdAt, [this](const AreaEffectSubActionParameters& step) { Fire(*step.TheStage); });
}

// Books its own next run, with the period counted from the moment this one ran, so a late frame
// pushes back the volleys after it.
void PeriodicRainOfArrowObject::Fire(Stage& stage) {
    FireVolley(stage, DirectionType::Down);
    FireVolley(stage, DirectionType::Left);
    AddOneOffSubAction(Now() + _use.SpawnPeriod,
                       [this](const AreaEffectSubActionParameters& step) { Fire(*step.TheStage); });
}

// Marks the lanes now and sends the archers in later. The lanes are drawn afresh on each call, so
// the two volleys of one firing are independent.
void PeriodicRainOfArrowObject::FireVolley(Stage& stage, DirectionType direction) {
    if (direction != DirectionType::Down && direction != DirectionType::Left)
        throw ArgumentOutOfRangeException("directionType: 이 오브젝트는 Down/Left 방향만 발사합니다.");
    const Rect& fence = _use.FenceArea;
    const bool down = direction == DirectionType::Down;
    const float axisLength = down ? fence.Width : fence.Height;
    const Vec2 shot = down ? Vec2{0, -1} : Vec2{-1, 0};
    const float travel = down ? fence.Height : fence.Width;
    PickRandomCells(stage);
    // Lanes share what is left between the paddings, and archers stand at their middles. A 24-wide
    // fence with 5 lanes has lanes 4 wide, and lane 2 lies at 2 + 4 * 2.5 = 12.
    const float cell = (axisLength - 2 * LINE_INNER_PADDING) / static_cast<float>(_use.CellAmount);
    auto& indicators = stage.Extension<AreaIndicatorManager>();
    std::vector<Vec2> spawnPositions;
    for (int k = 0; k < _use.ArcherAmount; ++k) {
        const float along = LINE_INNER_PADDING + cell * (static_cast<float>(_cellIndices[k]) + 0.5f);
        const Vec2 spawn = down ? Vec2{fence.XMin() + along, fence.YMax() + SPAWN_EDGE_OFFSET}
                                : Vec2{fence.XMax() + SPAWN_EDGE_OFFSET, fence.YMin() + along};
        spawnPositions.push_back(spawn);
        const Vec2 laneCenter =
            down ? Vec2{spawn.X, fence.YMin() + fence.Height / 2} : Vec2{fence.XMin() + fence.Width / 2, spawn.Y};
        // The lane stays marked for 1 + 1 + 0.5 = 2.5 s, the arrow sign for 2 s. The real shot
        // follows the clip's "hit" event, so ARCHER_SPAWN_TO_SHOT_DURATION must match that event
        // for the warning to end on time.
        indicators.CreateSquareAttackRangeIndicator(
            laneCenter, down ? INDICATOR_LANE_THICKNESS : fence.Width, down ? fence.Height : INDICATOR_LANE_THICKNESS,
            0, INDICATOR_LEAD_DURATION + ARCHER_SPAWN_TO_SHOT_DURATION + INDICATOR_TAIL_DURATION);
        indicators.CreateDirectionalIndicator(spawn, shot, travel, travel * 2, 1,
                                              INDICATOR_LEAD_DURATION + ARCHER_SPAWN_TO_SHOT_DURATION);
    }
    // The positions are captured by value: the local list is gone by the time this runs, and
    // _cellIndices is already overwritten by the next volley.
    AddOneOffSubAction(Now() + INDICATOR_LEAD_DURATION,
                       [this, spawnPositions, direction](const AreaEffectSubActionParameters& step) {
                           SpawnArchers(*step.TheStage, spawnPositions, direction);
                       });
}

void PeriodicRainOfArrowObject::PickRandomCells(Stage& stage) {
    _cellIndices.resize(static_cast<std::size_t>(_use.CellAmount));
    for (int i = 0; i < _use.CellAmount; ++i)
        _cellIndices[static_cast<std::size_t>(i)] = i;
    // A shuffle stopped early: each step swaps a lane not yet taken into place k, so the first
    // ArcherAmount entries are random and distinct.
    for (int k = 0; k < _use.ArcherAmount; ++k)
        std::swap(_cellIndices[static_cast<std::size_t>(k)],
                  _cellIndices[static_cast<std::size_t>(stage.GetRandom().Range(k, _use.CellAmount))]);
}

void PeriodicRainOfArrowObject::SpawnArchers(Stage& stage, const std::vector<Vec2>& spawnPositions,
                                             DirectionType direction) {
    const bool sideways = direction == DirectionType::Right || direction == DirectionType::Left;
    // Moves the archer alone; its lane markers were drawn at the position without this shift.
    const Vec2 nudge = sideways ? Vec2{0, -1.96f} : Vec2{-0.3f, 0};
    for (Vec2 position : spawnPositions)
        CreateThreekingdomArcher(stage, {.Owner = Owner(),
                                         .SpawnPosition = position + nudge,
                                         .ProjectileDamage = _use.ProjectileDamage,
                                         .ProjectileSpeed = _use.ProjectileSpeed,
                                         .ProjectileAcceleration = _use.ProjectileAcceleration,
                                         .ProjectileAliveDistance = _use.ProjectileAliveDistance,
                                         .ProjectileAmount = 1,
                                         .ProjectileFireSectorAngle = 0,
                                         .Direction = direction});
}

DiagonalProjectileCreateObject& CreateDiagonalProjectileCreateObject(Stage& stage,
                                                                     const DiagonalVolleyParameters& parameters) {
    return MonsterBodies::CreateBody<DiagonalProjectileCreateObject>(
        stage, AreaEffectType::DiagonalProjectileCreateObject, parameters);
}

ThreekingdomArcherAttackObject& CreateThreekingdomArcher(Stage& stage, const ArcherParameters& parameters) {
    return MonsterBodies::CreateBody<ThreekingdomArcherAttackObject>(stage, AreaEffectType::ThreekingdomArcher,
                                                                     parameters);
}

PeriodicRainOfArrowObject& CreatePeriodicRainOfArrowObject(Stage& stage, const RainOfArrowsParameters& parameters) {
    return MonsterBodies::CreateBody<PeriodicRainOfArrowObject>(
        stage, AreaEffectType::PeriodicRainOfArrowsAreaEffectObject, parameters);
}

}  // namespace Vexel
