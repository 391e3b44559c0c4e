/*
 * Runs one pooled projectile through its uses. An initialiser fills `_use`, then each update works
 * out a move, tests it for hits, fades the body and only then moves the node and spends range.
 * Hits go through handlers, the setup's own or the defaults here, and those that count use up hit
 * chances or split the shot. Range and hit chances together decide whether it is alive. Going back
 * to the pool wipes `_use`, so nothing of one flight reaches the next.
 */
#include "client/stage/objects/projectiles/ProjectileObject.h"

#include <algorithm>
#include <cmath>

#include "client/foundation/ResourcePool.h"
#include "client/stage/objects/projectiles/ProjectileFactories.h"
#include "client/stage/objects/projectiles/ProjectilePool.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

// The body sits at the node's origin with its local transform reset, so from here on moving the
// node moves the picture. The path is kept both as the pool key and for the pieces made by Split.
void ProjectileObject::AllocateSharedResources(const std::string& bodyProjectileResourcePath, ProjectilePool& pool) {
    _bodyProjectileResourcePath = bodyProjectileResourcePath;
    _pool = &pool;
    Node& body = ResourcePool::Instance().InstantiateFromResource(bodyProjectileResourcePath);
    body.SetParent(&GetNode(), Engine::Keep::Local);
    body.ResetLocalTransform();
    _projectileBody = ProjectileBodyBase::AllocateProjectileBody(body);
}

// Common base of the three initialisers. It replaces the whole of `_use`, so the wave and curve
// variants must call it first and set their own fields and type afterwards.
void ProjectileObject::InitializeProjectile(const ProjectileSetup& setup) {
    _use = Use{};
    _use.Owner = setup.Owner;
    if (setup.Owner)
        RememberMaker(setup.Owner);
    else
        RememberMaker(setup.MadeBy);
    _use.Alliance = setup.Alliance;
    _use.BaseDamage = setup.BaseDamage;
    _use.KnockBackPower = setup.KnockBackPower;
    _use.Direction = setup.Direction.Normalized();
    _use.Speed = setup.Speed;
    _use.Acceleration = setup.Acceleration;
    _use.CollidingRadius = setup.CollidingRadius;
    _use.LeftAliveDistance = setup.AliveDistance;
    // Stays at the full range while LeftAliveDistance runs down; WaveMove takes the difference as
    // the distance flown.
    _use.AliveDistance = setup.AliveDistance;
    _use.LeftHitChances = setup.HitChances;
    _use.SplitCount = setup.SplitCount;
    _projectileBody->Initialize(setup.BodyResourceSizeRate);
    _projectileBody->SetImageRight(_use.Direction);
    _use.IsRemovableBySpinBladeObject = setup.IsRemovableBySpinBladeObject;
    _use.Type = ProjectileType::BasicProjectile;
    // A setup without a handler gets the default one. Capturing `this` works because the handler
    // is stored in this object's own `_use`.
    _use.OnHitCharacter =
        setup.OnHitCharacter
            ? setup.OnHitCharacter
            : OnHitCharacterHandler([this](auto& s, auto& t, Vec2 p, auto& a) { return TryHitCharacter(s, t, p, a); });
    _use.OnHitStageObject =
        setup.OnHitStageObject
            ? setup.OnHitStageObject
            : OnHitItemObjectHandler([this](auto& s, auto& c, auto& a) { return TryHitObject(s, c, a); });
    _use.OnFinished = setup.OnFinished;
    _use.HitSoundPrefabPath = setup.HitSoundPrefabPath;
}

void ProjectileObject::InitializeWaveProjectile(const ProjectileSetup& setup, const WaveSetup& wave) {
    InitializeProjectile(setup);
    _use.WaveFrequency = wave.WaveFrequency;
    _use.WaveAmplitude = wave.WaveAmplitude;
    _use.Type = ProjectileType::WaveProjectile;
}

void ProjectileObject::InitializeCurveProjectile(const ProjectileSetup& setup, const CurveSetup& curve) {
    ProjectileSetup straight = setup;
    // Curving shots keep the template's own size, whatever rate the setup carries.
    straight.BodyResourceSizeRate = 1;
    InitializeProjectile(straight);
    // Taken as given: the first frame flies along it unnormalised.
    _use.NextDirection = setup.Direction;
    _use.TargetPosition = curve.TargetPosition;
    _use.RotateSpeed = curve.RotateSpeed;
    _use.RotateAcceleration = curve.RotateAcceleration;
    _use.Type = ProjectileType::CurveProjectile;
    _use.CurvePhases.clear();
}

// Call it after InitializeCurveProjectile, which empties the queue. Phases are used in the order
// added: only the front one is tested, and at most one is taken a frame.
void ProjectileObject::CurvedAddPhase(float conditionLessAngle, float speed, float acceleration) {
    _use.CurvePhases.push_back(
        {.Speed = speed, .Acceleration = acceleration, .ConditionLessAngle = conditionLessAngle});
}

Vec2 ProjectileObject::Position() const {
    return GetNode().Position();
}

// The frame

void ProjectileObject::UpdateLogic(Stage& stage, float deltaTime) {
    _projectileBody->UpdateLogic(deltaTime);
    // Runs before the move and the hits, so an action that spends all hit chances stops this
    // frame's hits too.
    _subActionManager.Update(GameTime::Now(), {&stage, deltaTime});
    Move move;
    switch (_use.Type) {
        case ProjectileType::WaveProjectile: move = WaveMove(deltaTime); break;
        case ProjectileType::CurveProjectile: move = CurveMove(deltaTime); break;
        default: move = StraightMove(deltaTime); break;
    }
    const bool hit = HandleCollisions(stage, move.Distance);
    // Comes after the hits so that a split, which zeroes the range, hides the body in the same
    // frame.
    Fade();
    // A frame with a counted hit neither moves the shot nor spends range. If it has chances left
    // it flies on next frame, as the target is remembered and not hit again.
    if (hit)
        return;
    GetNode().Translate(move.Vector);
    _use.LeftAliveDistance -= move.Distance;
    if (_use.Type == ProjectileType::WaveProjectile)
        _projectileBody->SetImageRight(move.Vector);
}

// The alpha is stored as well as applied, because Fade multiplies by it near the end of the range.
void ProjectileObject::FadeBodyTo(float alpha) {
    _use.BodyAlpha = alpha;
    _projectileBody->Fade(alpha);
}

void ProjectileObject::Fade() {
    // Time left at the present speed, not distance, decides the fade. At speed 10 it starts with 2
    // units left, and with 1 unit left (0.1 s) the body is at half of BodyAlpha.
    const float remainingTime = _use.LeftAliveDistance / _use.Speed;
    if (remainingTime <= FadeDuration)
        _projectileBody->Fade(_use.BodyAlpha * (1 - Clamp01((FadeDuration - remainingTime) / FadeDuration)));
}

ProjectileObject::Move ProjectileObject::StraightMove(float deltaTime) {
    // Speed grows before the step is taken: speed 10 with acceleration 20 over 0.1 s becomes 12
    // and moves 1.2.
    _use.Speed += _use.Acceleration * deltaTime;
    const float step = _use.Speed * deltaTime;
    return {_use.Direction * step, step};
}

ProjectileObject::Move ProjectileObject::WaveMove(float deltaTime) {
    _use.Speed += _use.Acceleration * deltaTime;
    const float step = _use.Speed * deltaTime;
    const float travelled = _use.AliveDistance - _use.LeftAliveDistance;
    // Radians of wave for each unit flown forward.
    const float k = 360 / _use.WaveFrequency * Deg2Rad;
    const Vec2 sideways = _use.Direction.Perpendicular();
    // Only the change in sideways offset since the last frame is added, as the node already holds
    // the rest. With a WaveFrequency of 4, the first unit flown covers a quarter wave and shifts
    // the shot by the full amplitude.
    const float offset = _use.WaveAmplitude * (std::sin(k * (travelled + step)) - std::sin(k * travelled));
    // Distance counts forward travel alone, so weaving does not shorten the range.
    return {_use.Direction * step + sideways * offset, step};
}

ProjectileObject::Move ProjectileObject::CurveMove(float deltaTime) {
    _use.Speed += _use.Acceleration * deltaTime;
    const float step = _use.Speed * deltaTime;
    // This frame flies the way the last one turned it.
    _use.Direction = _use.NextDirection;
    _use.RotateSpeed += _use.RotateAcceleration * deltaTime;

    const Vec2 toTarget = _use.TargetPosition - Position();
    // On top of the target there is no direction to take; the zero vector makes the angle 0 below,
    // which ends a positive turn.
    const Vec2 to = toTarget.Magnitude() > 0.00001f ? toTarget.Normalized() : Vec2{};
    const Vec2 next = _use.NextDirection;
    // The z of to × next: negative when the target lies counter-clockwise; a zero cross turns as if it did.
    const float cross = to.X * next.Y - to.Y * next.X;
    // Picks the shorter way round. Flying right with the target straight up, the cross is -1 and
    // the angle 90; at 180 degrees a second, a 0.1 s frame turns the next direction 18 degrees
    // counter-clockwise.
    const float axisZ = cross != 0 ? (cross > 0 ? 1.f : -1.f) : -1.f;
    const float lengths = std::sqrt(to.SqrMagnitude() * next.SqrMagnitude());
    // The clamp keeps rounding from pushing the cosine just past 1, where acos gives NaN.
    const float angle = lengths < 1e-15f ? 0 : std::acos(std::clamp(Dot(to, next) / lengths, -1.f, 1.f)) * Rad2Deg;

    // The step above is already worked out, so a phase's speed first moves the shot next frame.
    if (!_use.CurvePhases.empty() && angle < _use.CurvePhases.front().ConditionLessAngle) {
        _use.Speed = _use.CurvePhases.front().Speed;
        _use.Acceleration = _use.CurvePhases.front().Acceleration;
        _use.CurvePhases.pop_front();
    }
    if (_use.RotateSpeed != 0) {
        float turnStep = _use.RotateSpeed * deltaTime;
        // The last turn is cut to the angle left, and zeroing both rates keeps the shot straight
        // from then on, even after it passes the target.
        if (angle < turnStep) {
            _use.RotateSpeed = 0;
            _use.RotateAcceleration = 0;
            turnStep = angle;
        }
        // Turning by -step about the axis: about -z that is counter-clockwise.
        _use.NextDirection = next.Rotated(-turnStep * axisZ);
    }
    return {_use.Direction * step, step};
}

// Hits

bool ProjectileObject::HandleCollisions(Stage& stage, float moveDistance) {
    Engine::Physics& physics = Engine::Physics::Current();
    const Vec2 position = Position();
    // Hits nest: a handler may fire more projectiles, so the results are this call's own.
    const std::vector<Engine::Collider*> overlaps =
        physics.OverlapCircle(position, _use.CollidingRadius, Engine::ProjectileTargets);
    const std::vector<Engine::RayHit> rayHits =
        physics.Raycast(position, _use.Direction, moveDistance, Engine::ProjectileTargets);
    bool hit = false;
    for (Engine::Collider* collider : overlaps) {
        // Checked before each collider, as the previous hit may have spent the last chance.
        if (!IsAlive())
            return hit;
        bool split = false;
        if (TryCollider(stage, *collider, std::nullopt, split))
            hit = true;
        // The pieces take over from here, so the remaining overlaps and the ray are left alone.
        if (split)
            return true;
    }
    for (const Engine::RayHit& rayHit : rayHits) {
        if (!IsAlive())
            return hit;
        bool split = false;
        if (TryCollider(stage, *rayHit.Target, rayHit.Point, split))
            hit = true;
    }
    return hit;
}

namespace {

// A hit box is looked up through its parent node, other colliders on their own. Null sends the
// collider down the stage object path.
Character* CharacterOf(Engine::Collider& collider) {
    Node& node = collider.GetNode();
    if (collider.Layer() == Engine::PhysicsLayer::CharacterHitBox)
        return node.Parent() ? node.Parent()->FindComponent<Character>() : nullptr;
    return node.FindComponent<Character>();
}

}  // namespace

// A target is remembered only once its handler accepts the hit. A refused one costs no chance and
// may be offered again, later in this frame or in the next.
bool ProjectileObject::TryCollider(Stage& stage, Engine::Collider& collider, std::optional<Vec2> rayPoint,
                                   bool& split) {
    if (collider.IsTrigger)
        return false;
    Character* character = CharacterOf(collider);
    if (!character) {
        const Handle<Engine::Collider> handle(collider);
        if (std::ranges::find(_use.HittedColliders, handle) != _use.HittedColliders.end() || !_use.OnHitStageObject)
            return false;
        // The handler may end this use; keep it alive for the call.
        const OnHitItemObjectHandler handler = _use.OnHitStageObject;
        if (!handler(stage, collider, *this))
            return false;
        --_use.LeftHitChances;
        _use.HittedColliders.push_back(handle);
        return true;
    }
    if (character->Alliance() == _use.Alliance || _use.HittedCharacters.contains(Handle<Character>(character)) ||
        !_use.OnHitCharacter)
        return false;
    const Vec2 position = Position();
    // An overlap gives no contact point, so one is placed three quarters of the way to the
    // character's centre: from 0 towards 4 it lands at 3.
    const Vec2 hitPosition = rayPoint ? *rayPoint : position + (character->CenterPos() - position) * 0.75f;
    const OnHitCharacterHandler handler = _use.OnHitCharacter;
    {
        const HitInProgress hitting(*this);
        if (!handler(stage, *character, hitPosition, *this))
            return false;
    }
    _use.HittedCharacters.insert(Handle<Character>(character));
    // Only overlap hits split; a ray hit spends a chance instead.
    if (!rayPoint && _use.SplitCount >= 1) {
        Split(stage, hitPosition);
        split = true;
        return true;
    }
    --_use.LeftHitChances;
    return true;
}

// The first piece flies straight on and the rest alternate right and left: with five, the sideways
// offsets are 0, 0.75, -0.75, 1.5 and -1.5 against a forward part of 1. Pieces get no SplitCount,
// so they do not split again, and they use the default handlers.
void ProjectileObject::Split(Stage& stage, Vec2 hitPosition) {
    const Vec2 d = _use.Direction;
    const Vec2 r{d.Y, -d.X};
    for (int j = 0; j < _use.SplitCount; ++j) {
        Vec2 offset;
        if (j > 0) {
            offset = r * (0.75f * static_cast<float>((j + 1) / 2));
            if (j % 2 == 0)
                offset = -offset;
        }
        CreateProjectile(stage, {.BodyResourcePath = _bodyProjectileResourcePath,
                                 .SpawnPosition = hitPosition,
                                 .Setup = {.Alliance = _use.Alliance,
                                           .Owner = _use.Owner.Get(),
                                           .MadeBy = MadeBy(),
                                           .BaseDamage = _use.BaseDamage,
                                           .KnockBackPower = _use.KnockBackPower,
                                           .Direction = d + offset,
                                           .Speed = _use.Speed,
                                           .Acceleration = _use.Acceleration,
                                           .CollidingRadius = _use.CollidingRadius,
                                           .AliveDistance = _use.LeftAliveDistance + 5,
                                           .HitChances = _use.LeftHitChances,
                                           .HitSoundPrefabPath = _use.HitSoundPrefabPath}});
    }
    // Cleared only after the loop, because the pieces copy both values. With no range left, the
    // finish handler is told this was not a hit.
    _use.LeftHitChances = 0;
    _use.LeftAliveDistance = 0;
}

// Counts every hit it is given. The owner passed on is null once the shooter has left.
bool ProjectileObject::TryHitCharacter(Stage& stage, Character& target, Vec2 hitPosition, ProjectileObject&) {
    target.Hitted(stage, _use.Owner.Get(), _use.BaseDamage, true, _use.Direction * _use.KnockBackPower, hitPosition,
                  _use.HitSoundPrefabPath);
    return true;
}

bool ProjectileObject::TryHitObject(Stage& stage, Engine::Collider& collider, ProjectileObject&) {
    auto* item = collider.GetNode().FindComponent<IStageBreakableItem>();
    Character* owner = _use.Owner.Get();
    // Boxes break only for a player's shot whose shooter is still on the stage, since OnBroken
    // takes the owner by reference. Returning false lets the shot fly on.
    if (!item || _use.Alliance != AllianceType::Players || item->IsFence() || !owner)
        return false;
    item->OnBroken(*owner, _use.BaseDamage, stage);
    return true;
}

// The end of a use

void ProjectileObject::CallFinishedHander(Stage& stage) {
    if (!_use.OnFinished)
        return;
    // Taken out before the call, so it runs at most once a use and survives a handler that resets
    // this projectile.
    const OnFinishedHandler handler = std::exchange(_use.OnFinished, nullptr);
    handler(stage, *this, _use.LeftAliveDistance > 0);
}

void ProjectileObject::PutBackToPool() {
    if (!_pool)
        throw LogicErrorException(GetNode().Name() + " has no pool to go back to.");
    _pool->PutBack(*this);
}

void ProjectileObject::PuttingBackToPool() {
    // Drops the handlers and whatever they captured, and leaves no range or chances, so the object
    // is not alive while pooled.
    _use = Use{};
    ForgetMaker();
    _projectileBody->PuttingBackToPool();
    // Bosses grow and shrink their shots: the next shooter gets this one at its own size, not still growing.
    Engine::Tweens::Kill(GetNode());
    GetNode().SetLocalScale(1);
    GetNode().SetActive(false);
    _subActionManager.Clear();
}

}  // namespace Vexel
