/*
 * Moves two kinds of thrown bodies and strikes the enemies inside their circles. The orb
 * integrates its own velocity each update and ends by time or by spent hits. The blade's flight is
 * laid out in Begin as timed sub-actions that change its speed and direction, while its
 * UpdateLogic applies these to the position and strikes, or draws the blade in to the hero. Both
 * remember whom they have struck in a set that is emptied periodically, which lets the same enemy
 * be hit again.
 */
#include "client/stage/area_effects/hero/level_up/EnergyOrbObjects.h"

#include <algorithm>

#include "base/Math.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

void EnergyOrbObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::EnergyOrbObject);
    // The node itself is scaled by the radius, so at a radius of 2 this look shows at 2 * 0.5 = 1.
    AddLook(GetNode(), BODY_PREFAB_PATH).SetLocalScale(0.5f);
}

void EnergyOrbObject::Initialize(PlayerCharacter& owner, const EnergyOrbToss& toss) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = toss;
    _yVelocity = toss.YVelocity;
    _hitChance = toss.HitChance;
    GetNode().SetPosition(toss.FirePosition);
    GetNode().SetLocalScale(toss.Radius);
    _createdAt = GameTime::Now();
    _hittedCharacters.clear();
    _clearHittedCharactersAt = _createdAt + HITTED_CHARACTERS_CLEAR_PERIOD;
}

void EnergyOrbObject::UpdateLogic(Stage& stage, float deltaTime) {
    // The velocity changes before the position does: a rise of 10 with an acceleration of -20 over
    // 0.1 seconds becomes 8 and moves the orb up by 0.8.
    _yVelocity += _use.YAcceleration * deltaTime;
    GetNode().SetPosition(GetNode().Position() + Vec2{_use.XVelocity, _yVelocity} * deltaTime);
    if (GameTime::Now() > _clearHittedCharactersAt) {
        // Counted on from the due time and not from now, so late frames do not make the periods
        // drift.
        _clearHittedCharactersAt += HITTED_CHARACTERS_CLEAR_PERIOD;
        _hittedCharacters.clear();
    }
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    // Must be read after the clearing above; a count from before it could exceed the later size
    // and spoil the subtraction.
    const std::size_t before = _hittedCharacters.size();
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _use.Radius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->Pos(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPath});
    // Several enemies met in one update each cost a chance, so the count may pass zero: 2 chances
    // and 3 new hits leave -1, which IsAlive also takes as spent.
    _hitChance -= static_cast<int>(_hittedCharacters.size() - before);
}

bool EnergyOrbObject::IsAlive() const {
    return GameTime::Now() < _createdAt + _use.LifeTime && _hitChance > 0;
}

void EnergyOrbObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    _owner = nullptr;
}

void TurningBladeObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::TurningBladeObject);
    AddLook(GetNode(), BODY_PREFAB_PATH).SetLocalScale(0.25f);
}

void TurningBladeObject::Initialize(PlayerCharacter& owner, const TurningBladeThrow& blade) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = blade;
    GetNode().SetPosition(blade.FirePosition);
    _movingDirection = blade.FireDirection;
    _movingSpeed = blade.InitialSpeed;
    _isAlive = true;
    _isSuckingIn = false;
    _suckInElapsed = 0;
    GetNode().SetLocalScale(blade.Radius);
    _hittedCharacters.clear();
}

void TurningBladeObject::Begin(Stage& /*stage*/, float now) {
    const float a = _use.Acceleration;
    const float lifeTime = _use.LifeTime;
    // The time it takes to brake to a halt; a blade that cannot brake turns at once.
    const float brake = a > 0 ? _use.InitialSpeed / a : 0;
    AddPeriodicSubAction(now, lifeTime, CLEAR_HITTED_CHARACTERS_PERIOD,
                         [this](const AreaEffectSubActionParameters&) { _hittedCharacters.clear(); });
    AddOneOffSubAction(now + lifeTime, [this](const AreaEffectSubActionParameters&) { _isAlive = false; });
    // From a speed of 12 with an acceleration of 6 the braking takes 2 seconds, and a lifetime of
    // 5 then leaves 3 for the return. The floor of zero keeps a long last step from driving the
    // blade backwards.
    AddDurationalSubAction(now, brake, [this, a](const AreaEffectSubActionParameters& p) {
        _movingSpeed = std::max(_movingSpeed - a * p.DeltaTime, 0.0f);
    });
    AddOneOffSubAction(now + brake, [this](const AreaEffectSubActionParameters& p) { Turn(*p.TheStage); });
    AddDurationalSubAction(now + brake, lifeTime - brake,
                           [this](const AreaEffectSubActionParameters& p) { SpeedUpAndWatchForHome(p.DeltaTime); });
}

// Aims once; the blade then flies straight and does not follow the hero. For a walking hero with a
// MoveDir of unit length the goal lies 3.5 ahead, swung by up to 7.5 degrees to either side; for a
// standing one it is the hero's centre.
void TurningBladeObject::Turn(Stage& stage) {
    const PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    Vec2 target = owner->CenterPos();
    if (owner->MoveDir.SqrMagnitude() > 0) {
        const float half = RETRIEVE_ARC_ANGLE / 2;
        target += (owner->MoveDir * RETRIEVE_ARC_RADIUS).Rotated(stage.GetRandom().Range(-half, half));
    }
    _movingDirection = (target - GetNode().Position()).Normalized();
}

void TurningBladeObject::SpeedUpAndWatchForHome(float deltaTime) {
    if (!_isSuckingIn)
        _movingSpeed += _use.Acceleration * deltaTime;
    const PlayerCharacter* owner = _owner.Get();
    // A blade of radius 1 is caught within 2.5 of the hero's centre. Once it is caught this
    // returns early, so that the start position and scale below stay those of the first moment.
    if (_isSuckingIn || !owner ||
        Distance(owner->CenterPos(), GetNode().Position()) > _use.Radius + RETRIEVE_ADDITIVE_RANGE)
        return;
    _isSuckingIn = true;
    _suckInElapsed = 0;
    _suckInStartPos = GetNode().Position();
    _suckInStartScale = GetNode().LocalScale().X;
}

void TurningBladeObject::UpdateLogic(Stage& stage, float deltaTime) {
    SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
    // The frame its time runs out it still flies and strikes, and the stage puts it away in the next; but a blade
    // whose time ran out while it was being drawn in does not come home.
    PlayerCharacter* owner = _owner.Get();
    if (!owner || (_isSuckingIn && !_isAlive))
        return;
    if (_isSuckingIn) {
        _suckInElapsed += deltaTime;
        const float t = std::clamp(_suckInElapsed / SUCK_IN_DURATION, 0.0f, 1.0f);
        // The end point is read afresh, so the blade follows a moving hero. After 0.125 seconds t
        // is 0.5 and the scale has fallen to 0.6 of its start.
        GetNode().SetPosition(Lerp(_suckInStartPos, owner->CenterPos(), t));
        GetNode().SetLocalScale(Lerp(_suckInStartScale, _suckInStartScale * SUCK_IN_MIN_SCALE_RATIO, t));
        if (_suckInElapsed >= SUCK_IN_DURATION) {
            // Calling an empty std::function would throw. Clearing _isAlive right afterwards makes
            // the check at the top return in a later update, so the callback does not run twice.
            if (_use.OnRetrieve)
                _use.OnRetrieve();
            _isAlive = false;
        }
        // While it is being drawn in, the blade strikes nobody.
        return;
    }
    GetNode().SetPosition(GetNode().Position() + _movingDirection * _movingSpeed * deltaTime);
    CombatSystem::HitOnTargetArea(stage, CircularTargetArea(GetNode().Position(), _use.Radius), *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->Pos(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = &_hittedCharacters,
                                   .HitSoundPrefabPath = _use.HitSoundPrefabPath});
}

void TurningBladeObject::PuttingBackToPool() {
    SmartAreaEffectObjectBase::PuttingBackToPool();
    _hittedCharacters.clear();
    // Releases whatever the callback captured while the blade waits in the pool.
    _use.OnRetrieve = nullptr;
    _owner = nullptr;
}

EnergyOrbObject& CreateEnergyOrbObject(Stage& stage, PlayerCharacter& owner, const EnergyOrbToss& toss) {
    auto& orb = TakeAreaEffect<EnergyOrbObject>(stage, AreaEffectType::EnergyOrbObject);
    orb.Initialize(owner, toss);
    stage.AddAreaEffect(orb);
    return orb;
}

TurningBladeObject& CreateTurningBladeObject(Stage& stage, PlayerCharacter& owner, const TurningBladeThrow& blade) {
    auto& turningBlade = TakeAreaEffect<TurningBladeObject>(stage, AreaEffectType::TurningBladeObject);
    turningBlade.Initialize(owner, blade);
    stage.AddAreaEffect(turningBlade);
    return turningBlade;
}

}  // namespace Vexel
