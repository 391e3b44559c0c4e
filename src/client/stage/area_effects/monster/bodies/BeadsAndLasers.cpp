/*
 * Runs bead and beam attacks. One bead jumps to a point and calls down a single lightning strike;
 * the spinning ones share a spiral that widens to a limit, hitting as it goes. The lasers and boss
 * beams turn a rectangle about an anchor and remember whom they hit, so a character is hit at most
 * once per tick interval. BossBeam keeps the timing of its kinds, which supply Grow and PullBack
 * for the picture alone.
 */
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"

#include <cmath>

#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/Character.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/render/SpriteRenderer.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// Overshoots a little and settles, as a link shoots out or snaps back.
float EaseOutBack(float t) {
    // With these constants the curve starts at exactly 0 (1 - 2.70158 + 1.70158), rises about a
    // tenth above 1 and ends at 1. Callers must therefore bear values over 1.
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

// How far a span has run, from 0 to 1: begun at 10 with a duration of 2, it is 0.25 at 10.5. A
// duration of zero or less counts as finished, which also avoids the division.
float ShareOf(float from, float duration, float now) {
    return duration > 0 ? Clamp01((now - from) / duration) : 1;
}

// A null node or one without a sprite is passed over, and the clamp lets callers hand in values
// beyond 0 and 1.
void SetSpriteAlpha(Node* node, float alpha) {
    if (node)
        if (auto* sprite = node->FindComponent<SpriteRenderer>())
            sprite->SetAlpha(Clamp01(alpha));
}

// A beam's rectangle from its anchor outward along its facing.
SquareTargetArea BeamArea(Vec2 anchor, Vec2 facing, float distance, float height) {
    // The area is placed by its centre, so it lies half the length out: from (0, 0) facing right
    // with a distance of 6, the centre is (3, 0). The facing must have length 1, or the centre
    // shifts.
    return {anchor + facing * (distance * 0.5f), distance, height, MonsterBodies::AngleOf(facing)};
}

}  // namespace

void SusanooBeadObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::SusanooBeadObject, BeadPath);
    _lightning.MakeOnce(GetNode(), LightningPath);
}

void SusanooBeadObject::Initialize(Stage& stage, const SusanooBeadParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.StartPosition,
                    .Damage = parameters.Damage},
                   false);
    // Kept for the lightning's callback, which is given no stage of its own.
    _stage = &stage;
    _use = parameters;
    _lightningAt = _createdAt + parameters.WaitTime;
    // Long enough for the whole lightning to play after the wait.
    _lifeTime = _lightning.Length() + parameters.WaitTime;
    _bodyImage.SetVisible(true);
    Pulse(_createdAt);
    // The warning lies where the jump ends, not where the bead starts, and lasts exactly until the
    // lightning is due.
    CreateCircularAttackRangeIndicator(stage, parameters.EndPosition, parameters.AttackRadius, parameters.WaitTime);
    _lightning.Get()->SetLocalScale(parameters.AttackRadius / 1.5f);
    _lightning.Hide();
}

void SusanooBeadObject::Pulse(float now) const {
    // Two beats of 0.2 s up to 1.2 times and back, each followed by 0.1 s still.
    const float base = _use.AttackRadius / BeadRadius * 0.35f;
    // The beat repeats every 0.3 s until the lightning starts, so it is a WaitTime of 0.6 that
    // makes it two beats.
    const float t = std::fmod(now - _createdAt, 0.3f);
    const float beat = t < 0.1f   ? MonsterBodies::TweenCurve(t / 0.1f)
                       : t < 0.2f ? 1 - MonsterBodies::TweenCurve((t - 0.1f) / 0.1f)
                                  : 0;
    _bodyImage.Get()->SetLocalScale(base * (1 + 0.2f * beat));
}

void SusanooBeadObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    const float now = Now();
    const float t = Clamp01((now - _createdAt) / JumpDuration);
    // A straight path plus an arc: 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so
    // JumpPower is the peak height. As t is clamped, the bead rests at EndPosition afterwards.
    GetNode().SetPosition(_use.StartPosition + (_use.EndPosition - _use.StartPosition) * t +
                          Vec2{0, JumpPower * 4 * t * (1 - t)});
    if (_lightningAt == Disarmed)
        return;
    Pulse(now);
    if (now < _lightningAt)
        return;
    _bodyImage.SetVisible(false);
    // The damage sits in the callback, so the owner and the position are looked at when that runs,
    // not here.
    _lightning.Play([this] {
        if (HadOwner())
            HitEnemiesIn(*_stage, CircularTargetArea(Position(), _radius), {.Damage = _damage, .KnockBackPower = 0});
    });
    // Keeps later updates from playing the lightning again; they only hold the position.
    _lightningAt = Disarmed;
}

void SusanooBeadObject::PuttingBackToPool() {
    _bodyImage.SetVisible(false);
    // The scales depend on the attack radius of this use, so they are put back before the body is
    // used again.
    _bodyImage.Get()->SetLocalScale(1);
    _lightning.Hide();
    _lightning.Get()->SetLocalScale(1);
    _stage = nullptr;
    MovingMonsterBody::PuttingBackToPool();
}

void SpinningBead::StartSpiral(Vec2 center, const BeadSpiral& spiral) {
    _center = center;
    // A copy of its own, since StepSpiral raises the speeds in it as the bead moves.
    _spiral = spiral;
    _currentRadius = spiral.StartRadius;
    _currentAngle = spiral.StartAngle;
    _attackPeriod = HittedCharacterClearPeriod;
    _hitsClearAt = 0;
}

// Moves with the present speeds first and speeds up afterwards: radius 1, speed 2 and acceleration
// 4 give radius 2 and speed 4 after a step of 0.5 s. Returns false once the radius reaches its
// limit, and the node then stays where the last step put it.
bool SpinningBead::StepSpiral(float deltaTime) {
    _currentRadius += _spiral.RadiusUpSpeed * deltaTime;
    _currentAngle += _spiral.AngleUpSpeed * deltaTime;
    _spiral.RadiusUpSpeed += _spiral.RadiusUpAccelration * deltaTime;
    _spiral.AngleUpSpeed += _spiral.AngleUpAccelration * deltaTime;
    if (_currentRadius >= _spiral.MaxRadius)
        return false;
    GetNode().SetPosition(_center + _spiral.Direction.Rotated(_currentAngle) * _currentRadius);
    return true;
}

void SpinningBead::SpinHit(Stage& stage) {
    ClearHitsWhenPeriodTurns(false);
    HitOwnCircleWithoutPush(stage, _hittedCharacters, &_hittedCharacters);
}

void SusanooSpinBead::Initialize(const SusanooSpinBeadParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .ObjectRadius = parameters.AttackRadius, .Damage = parameters.Damage},
                   false);
    _use = parameters;
    // Has to come before the node is placed below, which reads the radius and angle set here.
    StartSpiral(parameters.Center, parameters.Spiral);
    _isHitEnd = false;
    _fadeOutFrom = Disarmed;
    _bodyImage.Get()->SetLocalScale(parameters.AttackRadius / 0.615f);
    // The bead neither moves nor hits before this. With a fade-in of 0.5 and a wait of 1 it is
    // fully visible at 0.5 s and sets off at 1.5 s.
    _spinAt = _createdAt + parameters.WaitDuration + parameters.FadeInDuration;
    SetAlpha(0);
    GetNode().SetPosition(parameters.Center + parameters.Spiral.Direction.Rotated(_currentAngle) * _currentRadius);
}

void SusanooSpinBead::SetAlpha(float alpha) const {
    SetSpriteAlpha(_bodyImage.Get(), alpha);
}

void SusanooSpinBead::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    // Only until the fade-out begins; after that the fade-out alone sets the opacity.
    if (_fadeOutFrom == Disarmed)
        SetAlpha(MonsterBodies::TweenCurve(ShareOf(_createdAt, _use.FadeInDuration, now)));
    if (_isHitEnd || now < _spinAt)
        return;
    // Later steps past the limit return false as well, so the Disarmed test keeps the fade-out
    // from starting over each update.
    if (!StepSpiral(deltaTime) && _fadeOutFrom == Disarmed)
        _fadeOutFrom = now;
    if (_fadeOutFrom != Disarmed) {
        const float share = ShareOf(_fadeOutFrom, _use.FadeOutDuration, now);
        SetAlpha(1 - MonsterBodies::TweenCurve(share));
        // The bead goes on hitting through the fade-out and stops once it is complete. With a
        // FadeOutDuration of 0 that is the same update in which the limit is reached, without a
        // last hit.
        if (share >= 1) {
            _isHitEnd = true;
            return;
        }
    }
    SpinHit(stage);
}

void JouzenSpinBeads::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::JouzenSpinBeads, BodyPath);
    _skeleton = _bodyImage.Get()->FindComponentInChildren<Engine::Rig>();
}

void JouzenSpinBeads::Initialize(const JouzenSpinBeadsParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner,
                    .ObjectRadius = parameters.AttackRadius,
                    .StartPosition = parameters.StartPosition,
                    .Damage = parameters.Damage},
                   false);
    BeadSpiral spiral = parameters.Spiral;
    // This kind starts from the centre itself, whatever start radius and angle the caller gave.
    spiral.StartAngle = spiral.StartRadius = 0;
    StartSpiral(parameters.StartPosition, spiral);
    _isHitEnd = false;
    _hitEndAt = 0;
    _bodyImage.Get()->SetLocalScale(parameters.AttackRadius * 0.5f);
}

void JouzenSpinBeads::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    if (_isHitEnd) {
        // Subtracting DisappearTime gives back the moment the spiral ended, so the opacity falls
        // from 1 to 0 between then and _hitEndAt.
        if (_skeleton)
            _skeleton->SetAlpha(1 - MonsterBodies::TweenCurve(ShareOf(_hitEndAt - DisappearTime, DisappearTime, now)));
        return;
    }
    if (!StepSpiral(deltaTime)) {
        // No return here: the update that reaches the limit still hits, and the following ones
        // only fade.
        _isHitEnd = true;
        _hitEndAt = now + DisappearTime;
    }
    SpinHit(stage);
}

void JouzenSpinBeads::PuttingBackToPool() {
    // Initialize does not touch the opacity, so without this a reused body would stay faded out.
    if (_skeleton)
        _skeleton->SetAlpha(1);
    MovingMonsterBody::PuttingBackToPool();
}

void LaserAreaEffectObject::Initialize(const LaserParameters& parameters) {
    // The caller places the anchor.
    InitializeBody({.Owner = parameters.Owner, .StartPosition = GetNode().Position(), .Damage = parameters.Damage},
                   false);
    _use = parameters;
    _isAlive = true;
    _accumulatedTime = 0;
    // Zero makes the first update clear the set, so no one hit in an earlier use is spared now.
    _nextHittedClearAt = 0;
    GetNode().SetLocalRotation(MonsterBodies::AngleOf(parameters.StartDirection));
    // A right turn is the negative one: an Angle of 90 then sweeps to -90 degrees.
    _angle = parameters.IsRightRotate ? -parameters.Angle : parameters.Angle;
    // Each kind fits its picture in its own way: the first stretches the whole node, the second
    // resizes the sprite and keeps the node at scale 1, and the others stay as built. None of this
    // changes the hit area, which UpdateLogic works out from Distance and Thickness.
    switch (AreaEffectObjectType) {
        case AreaEffectType::LaserAreaEffect:
            GetNode().SetLocalScale({parameters.Distance, parameters.Thickness});
            break;
        case AreaEffectType::XxperManLaser:
            if (auto* sprite = _bodyImage.Get()->FindComponent<SpriteRenderer>())
                sprite->SetSize({parameters.Distance * 1.13f, parameters.Thickness});
            GetNode().SetLocalScale(1);
            break;
        default: break;
    }
    _bodyImage.SetVisible(parameters.IsBodyEnable);
}

void LaserAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    if (now > _nextHittedClearAt) {
        _hittedCharacters.clear();
        _nextHittedClearAt = now + _use.AttackTickInterval;
    }
    // Progress of the sweep. Without a duration it is 2, past the end at once, so the laser makes
    // one pass at the full angle and is gone.
    const float p = _use.AttackDuration > 0 ? _accumulatedTime / _use.AttackDuration : 2;
    // Turned afresh from the start direction each time, so no rounding error builds up: an Angle
    // of 90 at half progress gives 45 degrees.
    const Vec2 facing = _use.StartDirection.Normalized().Rotated(_angle * Clamp01(p));
    GetNode().SetLocalRotation(MonsterBodies::AngleOf(facing));
    // Half as thick as drawn.
    const SquareTargetArea area = BeamArea(Position(), facing, _use.Distance, _use.Thickness * 0.5f);
    // Collected apart from _hittedCharacters, so that the loop below gives the vision restriction
    // only to those hit in this update, not to those hit earlier in the same tick.
    CombatSystem::CharacterSet thisTick;
    if (HadOwner())
        HitEnemiesIn(stage, area,
                     {.Damage = _damage,
                      .KnockBackPivot = area.Center,
                      .KnockBackPower = 1,
                      .HittedCharacterCollector = &thisTick,
                      .ExceptedCharacters = &_hittedCharacters});
    for (Character* character : thisTick) {
        _hittedCharacters.insert(character);
        if (_use.VisionRestrictionDuration > 0)
            character->StatusEffects().TryAddStatusEffect(stage, *character, StatusEffectType::VisionRestriction,
                                                          _use.VisionRestrictionDuration, now, _use.VisionRadius, 0);
    }
    // Judged after the hit and before time is added, so the first pass is at the start direction
    // and the last at the full angle.
    if (p > 1)
        _isAlive = false;
    else
        _accumulatedTime += deltaTime;
}

void LaserAreaEffectObject::PuttingBackToPool() {
    GetNode().SetLocalRotation(0);
    _bodyImage.SetVisible(true);
    MovingMonsterBody::PuttingBackToPool();
}

void BossBeam::InitializeBeam(const BossBeamParameters& parameters, float distance) {
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.StartPosition, .Damage = parameters.Damage},
                   false);
    _use = parameters;
    _distance = distance;
    _isAlive = true;
    _accumulatedTime = 0;
    _nextHittedClearAt = 0;
    _endFrom = Disarmed;
    GetNode().SetLocalRotation(MonsterBodies::AngleOf(parameters.StartDirection));
    // The beam neither turns nor hits until it has grown out and waited.
    _rotateAt = _createdAt + parameters.CreateDuration + parameters.WaitDuration;
    // Folds the picture right away, so it does not show an earlier length before the first update.
    Grow(0);
}

void BossBeam::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    // Grow sets the full length again in each update once its share is 1, so PullBack has to come
    // after it to have the last word.
    Grow(ShareOf(_createdAt, _use.CreateDuration, now));
    if (_endFrom != Disarmed) {
        const float share = ShareOf(_endFrom, _use.EndDuration, now);
        PullBack(share);
        if (share >= 1) {
            _isAlive = false;
            return;
        }
    }
    // The pull-back does not return early before its end, so the beam goes on hitting at its final
    // angle while the picture shrinks.
    if (now <= _rotateAt)
        return;
    if (now > _nextHittedClearAt) {
        _hittedCharacters.clear();
        _nextHittedClearAt = now + _use.AttackTickInterval;
    }
    const float p = _use.AttackDuration > 0 ? _accumulatedTime / _use.AttackDuration : 2;
    const Vec2 facing = _use.StartDirection.Normalized().Rotated(_use.Angle * Clamp01(p));
    GetNode().SetLocalRotation(MonsterBodies::AngleOf(facing));
    const SquareTargetArea area = BeamArea(Position(), facing, _distance, 0.5f);
    // One set both collects and excludes: whoever is hit is spared until the next tick clears it.
    if (HadOwner())
        HitEnemiesIn(stage, area,
                     {.Damage = _damage,
                      .KnockBackPivot = area.Center,
                      .KnockBackPower = 1,
                      .HittedCharacterCollector = &_hittedCharacters,
                      .ExceptedCharacters = &_hittedCharacters});
    if (p > 1) {
        // Set once, or each further update would begin the pull-back anew.
        if (_endFrom == Disarmed)
            _endFrom = now;
    } else {
        _accumulatedTime += deltaTime;
    }
}

void QiuranLaserAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::QiuranLaser);
    Node* parent = &GetNode();
    int order = 3;
    // Each link is made a child of the one before, so their offsets add up: at full reach the
    // second link lies two SegmentReach out from the anchor. The falling order draws earlier links
    // over later ones.
    for (Node*& segment : _bodies) {
        segment = &ResourcePool::Instance().InstantiateFromResource(SegmentPath);
        segment->SetParent(parent, Keep::Local);
        segment->SetLocalPosition({});
        segment->SetLocalScale(1);
        if (auto* sprite = segment->FindComponent<SpriteRenderer>())
            sprite->Order = order--;
        parent = segment;
    }
}

void QiuranLaserAreaEffectObject::Grow(float share) {
    // The links shoot out one after the other, each in a third of the time.
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        // At a share of 0.5 the first link is fully out, the second halfway in time and the third
        // not yet started.
        const float own = Clamp01(share * 3 - static_cast<float>(i));
        _bodies[i]->SetLocalPosition({SegmentReach * EaseOutBack(own), 0});
    }
}

void QiuranLaserAreaEffectObject::PullBack(float share) {
    // The last link first; from a third of the way on, all fade together.
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        // Counts from the end: of three links at a share of 0.5, the last is back, the middle one
        // halfway in time and the first still out.
        const float own = Clamp01(share * 3 - static_cast<float>(_bodies.size() - 1 - i));
        _bodies[i]->SetLocalPosition({SegmentReach * (1 - EaseOutBack(own)), 0});
    }
    SetAlpha(1 - MonsterBodies::TweenCurve((share - 1.0f / 3) / 0.66f));
}

void QiuranLaserAreaEffectObject::SetAlpha(float alpha) const {
    for (Node* segment : _bodies)
        SetSpriteAlpha(segment, alpha);
}

void QiuranLaserAreaEffectObject::PuttingBackToPool() {
    for (Node* segment : _bodies)
        segment->SetLocalPosition({});
    // Grow only moves the links, so the opacity lost in PullBack has to be restored here for the
    // next use.
    SetAlpha(1);
    GetNode().SetLocalRotation(0);
    MovingMonsterBody::PuttingBackToPool();
}

void MingluLaserAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::MingluLaser, BannerPath);
    _bodyImage.Get()->SetLocalScale(0.8f);
    _banner = _bodyImage.Get()->FindComponent<SpriteRenderer>();
    if (_banner)
        _banner->SetSize(FoldedSize);
}

void MingluLaserAreaEffectObject::Grow(float share) {
    // The curve overshoots, so the banner is briefly stretched past StretchedSize before it
    // settles.
    if (_banner)
        _banner->SetSize(FoldedSize + (StretchedSize - FoldedSize) * EaseOutBack(share));
}

void MingluLaserAreaEffectObject::PullBack(float share) {
    if (!_banner)
        return;
    _banner->SetSize(StretchedSize + (FoldedSize - StretchedSize) * EaseOutBack(share));
    _banner->SetAlpha(1 - MonsterBodies::TweenCurve((share - 1.0f / 3) / 0.66f));
}

void MingluLaserAreaEffectObject::PuttingBackToPool() {
    if (_banner) {
        _banner->SetSize(FoldedSize);
        // PullBack faded the banner, and Grow sets nothing but its size.
        _banner->SetAlpha(1);
    }
    GetNode().SetLocalRotation(0);
    MovingMonsterBody::PuttingBackToPool();
}

SusanooBeadObject& CreateSusanooBead(Stage& stage, const SusanooBeadParameters& parameters) {
    return MonsterBodies::CreateBody<SusanooBeadObject>(stage, AreaEffectType::SusanooBeadObject, parameters);
}

SusanooSpinBead& CreateSusanooSpinBead(Stage& stage, const SusanooSpinBeadParameters& parameters) {
    return MonsterBodies::CreateBody<SusanooSpinBead>(stage, AreaEffectType::SusanooSpinBead, parameters);
}

JouzenSpinBeads& CreateJouzenSpinBeads(Stage& stage, const JouzenSpinBeadsParameters& parameters) {
    return MonsterBodies::CreateBody<JouzenSpinBeads>(stage, AreaEffectType::JouzenSpinBeads, parameters);
}

LaserAreaEffectObject& CreateLaserAreaEffectObject(Stage& stage, const LaserParameters& parameters) {
    return MonsterBodies::CreateBody<LaserAreaEffectObject>(stage, AreaEffectType::LaserAreaEffect, parameters);
}

LaserAreaEffectObject& CreateXxperManLaserAreaEffectObject(Stage& stage, const LaserParameters& parameters) {
    return MonsterBodies::CreateBody<LaserAreaEffectObject>(stage, AreaEffectType::XxperManLaser, parameters);
}

// Same class and parameters as the two above; the type takes the default branch in Initialize, so
// the picture keeps its built size.
LaserAreaEffectObject& CreateSolderManLaserAreaEffectObject(Stage& stage, const LaserParameters& parameters) {
    return MonsterBodies::CreateBody<LaserAreaEffectObject>(stage, AreaEffectType::SolderManLaser, parameters);
}

QiuranLaserAreaEffectObject& CreateQiuranLaserAreaEffectObject(Stage& stage, const BossBeamParameters& parameters) {
    return MonsterBodies::CreateBody<QiuranLaserAreaEffectObject>(stage, AreaEffectType::QiuranLaser, parameters);
}

MingluLaserAreaEffectObject& CreateMingluLaserAreaEffectObject(Stage& stage, const BossBeamParameters& parameters) {
    return MonsterBodies::CreateBody<MingluLaserAreaEffectObject>(stage, AreaEffectType::MingluLaser, parameters);
}

}  // namespace Vexel
