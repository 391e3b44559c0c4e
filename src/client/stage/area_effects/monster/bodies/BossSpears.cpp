/*
 * Flies boss spears along timed paths and damages whoever lies along their length. Initialize
 * turns arrival moments or durations into speeds and deadlines, and UpdateLogic compares Now()
 * with those deadlines to choose the phase. Hits go through HitAlong and the body's
 * _hittedCharacters, so the moment that set is cleared decides when a character can be hit again:
 * before Ares's spears fly back, after the wait that follows a dash, and halfway through Gungnir's
 * spin. Ares's spear is a state machine over four child nodes, while the other bodies move and
 * turn as one piece.
 */
#include "client/stage/area_effects/monster/bodies/BossSpears.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/Character.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace Vexel {
namespace {

using MonsterBodies::Disarmed;

// Units a second to cover the distance by then; a flight with no time left, or nowhere to go, stands still.
float TravelSpeed(float distance, float seconds) {
    // 12 units with 0.5 s left give 24 units a second. Without the check a deadline already passed
    // would give a negative speed and send the spear backwards.
    return seconds > 0 ? distance / seconds : 0;
}

// Gungnir's flight out and spin, and its way back, on the tweens' own cubic curves.
float EaseOutCubic(float x) {
    return Engine::Evaluate(Engine::Ease::OutCubic, x);
}

float EaseInCubic(float x) {
    // Mirror of the curve above: at half the time this one has covered 0.125 of the way, the other
    // 0.875.
    return Engine::Evaluate(Engine::Ease::InCubic, x);
}

// A spear hits the characters in a long thin rectangle along it, each once while it stays in the hit set.
void HitAlong(Stage& stage, MovingMonsterBody& body, CombatSystem::CharacterSet& hitted, float damage, Vec2 center,
              float width, float height, float angle) {
    // The same set collects those hit and excludes them from the next test, so a character is hit
    // again only after the caller clears it. A body that had no owner tests nothing and leaves the
    // set as it is.
    if (body.HadOwner())
        body.HitEnemiesIn(stage, SquareTargetArea(center, width, height, angle),
                          {.Damage = damage,
                           .KnockBackPower = 0,
                           .HittedCharacterCollector = &hitted,
                           .ExceptedCharacters = &hitted});
}

}  // namespace

// Builds the four spears under one child node and keeps their pointers in _spears. Initialize and
// UpdateLogic then only move, scale and switch them on or off.
void AresSpearAreaEffectObject::AllocateSharedResources() {
    MovingMonsterBody::AllocateSharedResources(AreaEffectType::AresSpear);
    Node& body = GetNode().AddChild("aresSpears");
    for (Node*& spear : _spears) {
        spear = &ResourcePool::Instance().InstantiateFromResource(SpearPath);
        spear->SetParent(&body, Keep::Local);
        spear->SetLocalPosition({});
        spear->SetLocalScale(1);
    }
}

void AresSpearAreaEffectObject::Initialize(const AresSpearParameters& parameters) {
    InitializeBody({.Owner = parameters.Owner, .Damage = parameters.Damage});
    _use = parameters;
    // Only the first spear flies to the target. The others stay inactive, which also keeps them
    // out of HitCheckToSpears, until the split.
    for (int i = 0; i < SpearCount; ++i)
        _spears[static_cast<std::size_t>(i)]->SetActive(i == 0);
    _spears[0]->SetPosition(parameters.StartPosition);
    _spears[0]->SetLocalScale(1);
    const Vec2 way = parameters.TargetPosition - parameters.StartPosition;
    _spearDirections[0] = way.Normalized();
    // Reckoned from the moment of creation so that the whole way is covered at TargetArrivedAt: 10
    // units due in 0.5 s make 20 units a second.
    _spearSpeeds[0] = TravelSpeed(way.Magnitude(), parameters.TargetArrivedAt - _createdAt);
    _isHit = false;
    _currentState = State::None;
    // UpdateLogic copies _nextState into _currentState before it does anything else, so the flight
    // starts with the first update.
    _nextState = State::MoveTargetPosition;
}

// Moves all four spears by their own direction and speed. With face set they point where they fly,
// as on the way back; otherwise they keep spinning, by 16 degrees in a frame of 0.016 s.
void AresSpearAreaEffectObject::MoveSpears(float deltaTime, bool face) {
    for (std::size_t i = 0; i < _spears.size(); ++i) {
        Node& spear = *_spears[i];
        spear.Translate(_spearDirections[i] * (_spearSpeeds[i] * deltaTime));
        if (face)
            spear.SetRotation(MonsterBodies::AngleOf(_spearDirections[i]));
        else
            spear.Rotate(deltaTime * SpinSpeed);
    }
}

void AresSpearAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    // A state chosen in one update takes effect in the next, so _currentState holds the state
    // being run for the whole of this update.
    _currentState = _nextState;
    const float now = Now();
    switch (_currentState) {
        case State::None: break;
        case State::MoveTargetPosition:
            // A hit cuts the flight short. _isHit was set by the hit check of an earlier update,
            // so the spear stands still for this one and splits where it struck instead of at
            // TargetPosition.
            if (now > _use.TargetArrivedAt || _isHit) {
                _nextState = State::Split;
                break;
            }
            _spears[0]->Translate(_spearDirections[0] * (_spearSpeeds[0] * deltaTime));
            _spears[0]->SetRotation(MonsterBodies::AngleOf(_spearDirections[0]));
            break;
        case State::Split: {
            const Vec2 at = _spears[0]->Position();
            const Vec2 way = _spearDirections[0];
            for (std::size_t i = 0; i < _spears.size(); ++i) {
                _spears[i]->SetPosition(at);
                _spears[i]->SetActive(true);
                _spears[i]->SetLocalScale(0.5f);
                // The first spear keeps its heading and the others leave at 90, 180 and 270
                // degrees to it, forming a cross.
                _spearDirections[i] = way.Rotated(90.0f * static_cast<float>(i));
                // The arrival moment is fixed, so a split brought forward by a hit fans out more
                // slowly over the same distance: 4 units take 10 units a second with 0.4 s left,
                // but 5 with 0.8 s left.
                _spearSpeeds[i] = TravelSpeed(_use.SplitDistance, _use.SplitPositionArrivedAt - now);
            }
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(SplitEffectPath, at, {1, 1});
            _nextState = State::MoveWaitingPosition;
            break;
        }
        case State::MoveWaitingPosition:
            if (now > _use.SplitPositionArrivedAt) {
                _nextState = State::Wait;
                break;
            }
            MoveSpears(deltaTime, false);
            break;
        case State::Wait:
            if (now <= _use.WaitAt) {
                for (Node* spear : _spears)
                    spear->Rotate(deltaTime * SpinSpeed);
                break;
            }
            // Lets the returning spears hit those already struck on the way out. The hit check
            // below still runs in this update, so a character a spear is resting on is hit again
            // at once.
            _hittedCharacters.clear();
            _nextState = State::MoveStartPosition;
            for (std::size_t i = 0; i < _spears.size(); ++i) {
                // Distance and speed are worked out for each spear on its own, so that all four
                // reach BackPosition together at BackArrivedAt.
                const Vec2 back = _use.BackPosition - _spears[i]->Position();
                _spearDirections[i] = back.Normalized();
                _spearSpeeds[i] = TravelSpeed(back.Magnitude(), _use.BackArrivedAt - now);
            }
            break;
        case State::MoveStartPosition:
            if (now > _use.BackArrivedAt) {
                for (Node* spear : _spears)
                    spear->SetActive(false);
                break;
            }
            MoveSpears(deltaTime, true);
            break;
    }
    // Runs in every state and after the movement, so spinning and waiting spears hit as well, at
    // the places they have just reached.
    HitCheckToSpears(stage);
}

// The four spears share one hit set: a character struck by one is passed over by the others, and
// one struck on the flight out is also passed over by the fan until the wait ends.
void AresSpearAreaEffectObject::HitCheckToSpears(Stage& stage) {
    for (Node* spear : _spears) {
        if (!spear->IsActive())
            continue;
        const Vec2 scale = spear->LocalScale();
        // The hit area follows the scale: 6 by 0.5 for the whole spear, 3 by 0.25 for the
        // half-size ones after the split. Its angle comes from the node, so it turns with the
        // spin.
        HitAlong(stage, *this, _hittedCharacters, _damage, spear->Position(), scale.X * 6, scale.Y * 0.5f,
                 MonsterBodies::AngleOf(spear->Right()));
    }
    if (!_hittedCharacters.empty())
        _isHit = true;
}

// IsAlive goes by the clock alone, so a use can end with the spears still active and spread out.
// They are switched off and brought back to the middle here.
void AresSpearAreaEffectObject::PuttingBackToPool() {
    for (std::size_t i = 0; i < _spears.size(); ++i) {
        _spears[i]->SetActive(false);
        _spears[i]->SetLocalPosition({});
        _spears[i]->SetLocalScale(1);
        _spears[i]->SetLocalRotation(0);
        _spearSpeeds[i] = 0;
        _spearDirections[i] = {};
    }
    _isHit = false;
    MovingMonsterBody::PuttingBackToPool();
}

void DashingSpear::InitializeSpear(const DashingSpearParameters& parameters, float hitWidth, bool wobbles) {
    InitializeBody({.Owner = parameters.Owner,
                    .Target = parameters.Target,
                    .StartPosition = parameters.AttackPosition,
                    .MovingSpeed = parameters.Speed,
                    .Damage = parameters.Damage},
                   false);
    _hitWidth = hitWidth;
    _wobbles = wobbles;
    _moveDuration = parameters.MoveDuration;
    _waitDuration = parameters.WaitDuration;
    _moveCount = parameters.MoveCount;
    _currentMoveCount = 0;
    // AimAtTarget reads _target and Position(), so the body has to be initialized before this.
    _flight.Direction = parameters.TargetDirection ? parameters.TargetDirection->Normalized() : AimAtTarget();
    _bodyImage.Face(_flight.Direction);
    _fadeFrom = Disarmed;
    SetAlpha(1);
    _canHit = true;
    // Created at 10 with a move of 0.5 s and a wait of 0.3 s, the spear dashes until 10.5 and
    // waits until 10.8. A MoveCount of 0 makes IsAlive false from the start.
    _movingAt = _createdAt + parameters.MoveDuration;
    _waitingAt = _movingAt + parameters.WaitDuration;
}

Vec2 DashingSpear::AimAtTarget() const {
    return _target ? (_target->CenterPos() - Position()).Normalized() : Vec2{};
}

void DashingSpear::SetAlpha(float alpha) const {
    if (Node* body = _bodyImage.Get())
        if (auto* sprite = body->FindComponent<SpriteRenderer>())
            sprite->SetAlpha(Clamp01(alpha));
}

// Two deadlines split each round: it flies before _movingAt, waits until _waitingAt, then starts
// the next round. Hitting goes on through the waits between dashes and stops only when the last
// wait begins.
void DashingSpear::UpdateLogic(Stage& stage, float deltaTime) {
    const float now = Now();
    if (now < _movingAt) {
        Move(deltaTime);
        if (_wobbles) {
            // The random push is at most 0.1 long against a direction of length 1, so one update
            // turns the spear by less than 6 degrees. Normalizing keeps the pushes from changing
            // its length.
            _flight.Direction =
                (_flight.Direction + CombatSystem::GetRandomInsideUnitCirclePos({}, 1, stage.GetRandom()) * 0.1f)
                    .Normalized();
            _bodyImage.Face(_flight.Direction);
        }
    }
    if (_canHit)
        HitAlong(stage, *this, _hittedCharacters, _damage, Position(), _hitWidth, 0.5f,
                 MonsterBodies::AngleOf(_flight.Direction));
    if (_fadeFrom != Disarmed)
        SetAlpha(_waitDuration > 0 ? 1 - MonsterBodies::TweenCurve((now - _fadeFrom) / _waitDuration) : 0);
    if (now >= _movingAt && now < _waitingAt) {
        // With a MoveCount of 3, the waits at counts 0 and 1 turn the spear toward its target, and
        // the wait at count 2 fades it out.
        const bool isLast = _currentMoveCount + 1 >= _moveCount;
        if (isLast && _fadeFrom == Disarmed) {
            _canHit = false;
            _fadeFrom = now;
            return;
        }
        if (!isLast) {
            // Closes a share of the gap to the aim in each update: 16% at 0.016 s. The clamp stops
            // it from overshooting in frames longer than 0.1 s.
            _flight.Direction += (AimAtTarget() - _flight.Direction) * Clamp01(deltaTime * 10);
            _bodyImage.Face(_flight.Direction);
        }
    }
    if (now >= _waitingAt) {
        // Ends the round. After the last one the count reaches _moveCount and IsAlive turns false;
        // otherwise the cleared set lets the next dash hit the same characters again.
        ++_currentMoveCount;
        // Counted from now and not from the old deadline, so a late frame does not shorten the
        // next dash.
        _movingAt = now + _moveDuration;
        _waitingAt = _movingAt + _waitDuration;
        _hittedCharacters.clear();
    }
}

void DashingSpear::PuttingBackToPool() {
    _canHit = true;
    _fadeFrom = Disarmed;
    // The last fade leaves the sprite transparent, so it is made opaque again for the next use.
    SetAlpha(1);
    MovingMonsterBody::PuttingBackToPool();
}

void OdinGungnirAreaEffectObject::Initialize(const GungnirParameters& parameters) {
    // Placed on its spawn at once, so that its first hit is not tested where its last use ended.
    InitializeBody({.Owner = parameters.Owner, .StartPosition = parameters.SpawnPosition, .Damage = parameters.Damage},
                   false);
    _use = parameters;
    // Created at 20 with 0.5 s out, 1 s of spin and 0.5 s back, it spins from 20.5, turns back at
    // 21.5 and ends at 22. The hit set is cleared at 21, halfway through the spin.
    _spinAt = _createdAt + parameters.MoveTargetDuration;
    _backAt = _spinAt + parameters.SpinDuration;
    _endAt = _backAt + parameters.MoveBackDuration;
    _hittedClearAt = _createdAt + parameters.MoveTargetDuration + parameters.SpinDuration * 0.5f;
}

// Works out the position from the elapsed time instead of adding up steps, so frame length does
// not shift the path or its end points.
void OdinGungnirAreaEffectObject::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = Now();
    const Vec2 out = _use.TargetPosition - _use.SpawnPosition;
    Vec2 next = Position();
    if (now < _spinAt) {
        const float t = _use.MoveTargetDuration > 0 ? Clamp01((now - _createdAt) / _use.MoveTargetDuration) : 1;
        next = _use.SpawnPosition + out * EaseOutCubic(t);
        _bodyImage.Face(out);
    } else if (now < _backAt) {
        next = _use.TargetPosition;
        const float t = _use.SpinDuration > 0 ? Clamp01((now - _spinAt) / _use.SpinDuration) : 1;
        // 540 degrees leave the spear pointing opposite to its flight out, which is how the way
        // back faces it, so there is no jump between the two phases.
        _bodyImage.Face(out.Rotated(EaseOutCubic(t) * 540));
    } else if (now < _endAt) {
        const float t = _use.MoveBackDuration > 0 ? Clamp01((now - _backAt) / _use.MoveBackDuration) : 1;
        next = _use.TargetPosition - out * EaseInCubic(t);
        _bodyImage.Face(-out);
    }
    // From here on, those hit on the flight out or in the first half of the spin can be hit again.
    if (now > _hittedClearAt) {
        _hittedCharacters.clear();
        _hittedClearAt = Disarmed;
    }
    // Tested before the move below, so the area lies where the spear stood after the last update
    // but already has this update's angle.
    HitAlong(stage, *this, _hittedCharacters, _damage, Position(), 10, 0.5f,
             _bodyImage.Get() ? _bodyImage.Get()->Rotation() : 0);
    GetNode().SetPosition(next);
}

AresSpearAreaEffectObject& CreateAresAreaEffectObject(Stage& stage, const AresSpearParameters& parameters) {
    return MonsterBodies::CreateBody<AresSpearAreaEffectObject>(stage, AreaEffectType::AresSpear, parameters);
}

// Takes the same parameters as the trick warrior's spear. The two differ in what Initialize passes
// on: this one hits 6 units long and flies straight, the other 4.5 units and wobbles.
LokiSpearAreaEffectObject& CreateLokiSpearAreaEffectObject(Stage& stage, const DashingSpearParameters& parameters) {
    return MonsterBodies::CreateBody<LokiSpearAreaEffectObject>(stage, AreaEffectType::LokiSpear, parameters);
}

TrickWarriorSpearAreaEffect& CreateTrickWarriorSpearAreaEffectObject(Stage& stage,
                                                                     const DashingSpearParameters& parameters) {
    return MonsterBodies::CreateBody<TrickWarriorSpearAreaEffect>(stage, AreaEffectType::TrickWarriorSpear, parameters);
}

// The times in its parameters are durations counted from creation, unlike those of Ares's spear,
// which are moments of the game clock.
OdinGungnirAreaEffectObject& CreateOdinGungnirAreaEffectObject(Stage& stage, const GungnirParameters& parameters) {
    return MonsterBodies::CreateBody<OdinGungnirAreaEffectObject>(stage, AreaEffectType::OdinGungnir, parameters);
}

}  // namespace Vexel
