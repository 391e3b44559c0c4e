/*
 * Drives a thrown projectile as a state machine that runs one state's handler per update. It flies
 * straight until FlyOn finds someone in touch, then loops through Strike, FindTarget and
 * MoveToTarget, and a state set in one update is acted on in the next. The target handle carries
 * the victim between states, while the strike count decides damage, sound and when the chain
 * stops. Reaching End is what makes IsAlive false.
 */
#include "client/stage/area_effects/hero/level_up/BouncingClawAreaEffectObject.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectHits.h"
#include "client/stage/area_effects/hero/HeroEffectLooks.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

using State = BouncingClawAreaEffectObject::ChainProjectileState;

void BouncingClawAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::BouncingClaw);
    _normalSkillObject = &AddHiddenClip(GetNode(), NORMAL_PATH);
    _transcendSkillObject = &AddHiddenClip(GetNode(), TRANSCENDENT_PATH);
}

void BouncingClawAreaEffectObject::Initialize(Character& owner, const BouncingClawThrow& claw) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _target = nullptr;
    _use = claw;
    _movingDirection = claw.MovingDirection;
    // The pool holds claws in the End state, so without this reset a reused one would count as
    // dead at once.
    _currentState = State::MoveDirection;
    _chainCount = 0;
    GetNode().SetLocalScale(claw.Scale);
    GetNode().SetPosition(owner.CenterPos());
    _normalSkillObject->GetNode().SetActive(!claw.IsTranscend);
    _transcendSkillObject->GetNode().SetActive(claw.IsTranscend);
    (claw.IsTranscend ? _transcendSkillObject : _normalSkillObject)->InitializeAndPlay();
}

bool BouncingClawAreaEffectObject::IsTargetHit(const Character& target, float radius) const {
    return TouchesHitBox(GetNode().Position(), radius, target);
}

// The speed is true only for a direction of unit length: MoveToTarget normalizes its own, while
// FlyOn passes on the thrower's as it came. A direction of (0, 1) has an angle of 90 and so gives
// a rotation of 0.
void BouncingClawAreaEffectObject::MoveAlong(Vec2 direction, float speed, float deltaTime) {
    GetNode().SetPosition(GetNode().Position() + direction * speed * deltaTime);
    // Its up axis along the flight.
    GetNode().SetRotation(direction.Angle() - 90);
}

void BouncingClawAreaEffectObject::UpdateLogic(Stage& stage, float deltaTime) {
    switch (_currentState) {
        case State::MoveDirection: FlyOn(stage, deltaTime); break;
        case State::HitTarget: Strike(stage); break;
        case State::FindTarget: FindTarget(stage); break;
        case State::MoveToTarget: MoveToTarget(deltaTime); break;
        case State::End: break;
    }
}

void BouncingClawAreaEffectObject::FlyOn(Stage& stage, float deltaTime) {
    MoveAlong(_movingDirection, _use.MoveSpeed, deltaTime);
    const float r = OBJECT_RADIUS * _use.Scale;
    const Vec2 position = GetNode().Position();
    _candidates.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(position, r), _candidates);
    // The wider circle is tried only when the narrow one holds nobody. At scale 1 it reaches 0.8 +
    // 4 = 4.8, but its candidates must still pass IsTargetHit with the plain 0.8, so the claw's
    // reach does not grow.
    if (_candidates.empty())
        stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), CircularTargetArea(position, r + SEARCH_MARGIN),
                                        _candidates);
    for (Character* candidate : _candidates)
        if (IsHittable(*candidate) && candidate != _target.Get() && IsTargetHit(*candidate, r)) {
            _target = *candidate;
            _currentState = State::HitTarget;
            return;
        }
    // With no lifetime of its own, a claw that met nobody would fly for ever.
    const Rect arena = stage.WalkableArea();
    if (position.X < arena.XMin() - ARENA_MARGIN || position.X > arena.XMax() + ARENA_MARGIN ||
        position.Y < arena.YMin() - ARENA_MARGIN || position.Y > arena.YMax() + ARENA_MARGIN)
        _currentState = State::End;
}

void BouncingClawAreaEffectObject::Strike(Stage& stage) {
    Character* target = _target.Get();
    Character* owner = _owner.Get();
    if (!target || !owner) {
        _currentState = State::End;
        return;
    }
    target->Hitted(stage, owner, _chainCount == 0 ? _use.FirstDamage : _use.ChainDamage, false, {}, target->CenterPos(),
                   "");
    if (_chainCount == 0)
        EngineGlobal::Sounds().PlayBySoundPrefab(_use.IsTranscend ? TRANSCENDENT_HIT_SFX_PATH : NORMAL_HIT_SFX_PATH,
                                                 GetNode().Position());
    // The insert succeeds only the first time, so a target struck again later in the chain is not
    // debuffed twice; bosses never enter the set. A target in the middle of a skill is entered
    // although the stun is withheld, so later strikes of this claw do not stun it either.
    if (!target->IsBoss() && _debuffedCharacters.insert(target).second) {
        StatusEffectSet& effects = target->StatusEffects();
        const float now = stage.Now();
        if (!_use.IsTranscend)
            effects.AddOrUpdateStatusEffect(stage, *target, StatusEffectType::SlowMove, _use.SlowEffectDuration, now,
                                            _use.SlowEffectSpeedChangeRate);
        else if (!target->Action().IsSkilling())
            effects.AddOrUpdateStatusEffect(stage, *target, StatusEffectType::Stun, _use.SlowEffectDuration, now);
    }
    EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
        stage.IsPlayerEffectWeakActivated()
            ? (_use.IsTranscend ? TRANSCENDENT_HIT_PARTICLE_EFFECT_WEAK_PATH : NORMAL_HIT_PARTICLE_EFFECT_WEAK_PATH)
            : (_use.IsTranscend ? TRANSCENDENT_HIT_PARTICLE_PATH : NORMAL_HIT_PARTICLE_PATH),
        target->CenterPos(), Vec2::One * (2 * _use.Scale));
    ++_chainCount;
    // The first strike counts towards ChainAmount: with 3, the count reaches 3 after the third
    // strike and the claw ends. With 0 or 1 it ends after the first.
    _currentState = _use.ChainAmount <= _chainCount ? State::End : State::FindTarget;
}

void BouncingClawAreaEffectObject::FindTarget(Stage& stage) {
    // Only the character struck last is left out of the search, so a chain can go from A to B and
    // back to A. If that character is gone, the pointer is null and nobody is left out.
    const Character* struck = _target.Get();
    Character* next = stage.FindClosestCharacter(ToEnemyAlliance(Alliance()), GetNode().Position(), _use.ChainRadius,
                                                 [struck](Character& c) { return IsHittable(c) && &c != struck; });
    if (!next) {
        _currentState = State::End;
        return;
    }
    _target = *next;
    _currentState = State::MoveToTarget;
}

void BouncingClawAreaEffectObject::MoveToTarget(float deltaTime) {
    Character* target = _target.Get();
    // A target that dies on the way ends the chain; no replacement is looked for.
    if (!target || target->IsDead()) {
        _currentState = State::End;
        return;
    }
    const Vec2 centre = target->CenterPos();
    // Arrives as soon as this update's step would cover the remaining distance, for example within
    // 0.2 at speed 10 and 0.02 seconds. This avoids overshooting and leaves a distance above zero
    // for the normalization below.
    if (Distance(GetNode().Position(), centre) <= _use.ChainSpeed * deltaTime) {
        GetNode().SetPosition(target->Pos());
        _currentState = State::HitTarget;
        return;
    }
    _movingDirection = (centre - GetNode().Position()).Normalized();
    MoveAlong(_movingDirection, _use.ChainSpeed, deltaTime);
}

void BouncingClawAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    _owner = nullptr;
    _target = nullptr;
    // Initialize does not empty this set, so entries left here would keep the next throw from
    // debuffing those characters.
    _debuffedCharacters.clear();
    _currentState = State::End;
}

BouncingClawAreaEffectObject& CreateBouncingClawAreaEffect(Stage& stage, Character& owner,
                                                           const BouncingClawThrow& claw) {
    auto& bouncingClaw = TakeAreaEffect<BouncingClawAreaEffectObject>(stage, AreaEffectType::BouncingClaw);
    bouncingClaw.Initialize(owner, claw);
    stage.AddAreaEffect(bouncingClaw);
    return bouncingClaw;
}

}  // namespace Vexel
