/*
 * Runs two hero strikes, a knife slash and a rope lash, each taken from a pool, parented to its
 * hero and timed by its own clip. The create functions take an object, initialize it and hand it
 * to the stage. UpdateLogic then waits until the clip's hit time has passed, calls
 * AttackToTargetArea once and sets _isAttacked. IsAlive goes by the clock alone, so the clip plays
 * out after the blow. PuttingBackToPool unparents the node and drops the handles, while Initialize
 * resets the timing and the attack flag for the next use.
 */
#include "client/stage/area_effects/hero/kit/RopeAndKnifeStrikes.h"

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {

namespace {

constexpr const char* CLIP_NAME = "animation";

// Carried by the hero from where it was made.
void AttachTo(Node& effect, PlayerCharacter& owner, Vec2 position, float scale) {
    // Parented first, so that the local scale set below is counted relative to the hero and is not
    // recalculated by a later change of parent.
    effect.SetParent(&owner.GetNode(), Engine::Keep::World);
    effect.SetPosition(position);
    effect.SetLocalScale(scale);
}

}  // namespace

void UndertakerKnifeAreaEffectObject::AllocateSharedResources() {
    // The same type that the create function asks the pool for; the two have to agree.
    AllocateSharedResourcesForBase(AreaEffectType::UndertakerKnife);
    _strike.Allocate(GetNode(), BODY_PREFAB_PATH, CLIP_NAME, {0, -1.5f});
}

void UndertakerKnifeAreaEffectObject::Initialize(PlayerCharacter& owner, const UndertakerKnifeSlash& slash) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _target = slash.Target ? Handle<Character>(*slash.Target) : Handle<Character>();
    // Remembers that there was a target at the start. _target itself may be cleared during the
    // swing while the last position still guides the knife. Without a target the knife keeps the
    // direction it was given.
    _hasTargetPosition = slash.Target != nullptr;
    if (slash.Target)
        _lastTargetPosition = slash.Target->CenterPos();
    _use = slash;
    _attackDirection = slash.Direction.Normalized();
    // Length becomes ATTACK_RANGE and width keeps its proportion: 9.6 / 8 is 1.2, so 8 by 3 turns
    // into 9.6 by 3.6. AttachTo gets the same factor, which keeps the picture and the hit strip in
    // step.
    _attackSize = Vec2{ATTACK_AREA_WIDTH, ATTACK_AREA_HEIGHT} * (ATTACK_RANGE / ATTACK_AREA_WIDTH);
    _createdAt = GameTime::Now();
    // Not reset on the way back to the pool, so it must be cleared here: a reused knife would
    // otherwise return at once from UpdateLogic and never strike.
    _isAttacked = false;
    _hittedCharacters.clear();
    AttachTo(GetNode(), owner, slash.Position, ATTACK_RANGE / ATTACK_AREA_WIDTH);
    // Starts from the same _createdAt that the hit time and the end of life are measured from, so
    // blow and picture agree.
    _strike.Play(_createdAt, 1);
    UpdateBodyRotation();
}

void UndertakerKnifeAreaEffectObject::UpdateBodyRotation() {
    GetNode().SetRotation(_attackDirection.Angle());
}

// Re-aims on each update until the blow, then leaves the direction alone, so the rest of the clip
// plays along the line that was struck.
void UndertakerKnifeAreaEffectObject::UpdateLogic(Stage& stage, float) {
    if (_isAttacked)
        return;
    Character* target = _target.Get();
    if (!target || target->IsDead())
        _target = nullptr;
    else
        _lastTargetPosition = target->CenterPos();
    // After its target dies the knife keeps to where it was last seen.
    if (_hasTargetPosition && _lastTargetPosition != Position()) {
        // Skipped when target and knife share a position: the difference would be a zero vector
        // with no direction, so the last aim stands.
        _attackDirection = (_lastTargetPosition - Position()).Normalized();
        UpdateBodyRotation();
    }
    // Checked after the turn above, so the blow uses this frame's aim. The flag is set even if the
    // owner is gone and nothing was hit; the strike is then spent.
    if (GameTime::Now() > _createdAt + _strike.HitTimeOnAnimation()) {
        AttackToTargetArea(stage);
        _isAttacked = true;
    }
}

void UndertakerKnifeAreaEffectObject::AttackToTargetArea(Stage& stage) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    // The centre lies half the length ahead, so the strip begins at the knife and not behind it:
    // with a length of 9.6 the centre is 4.8 away and the strip covers 0 to 9.6.
    const SquareTargetArea strip(Position() + _attackDirection * (_attackSize.X / 2), _attackSize,
                                 _attackDirection.Angle());
    _hittedCharacters.clear();
    CombatSystem::HitOnTargetArea(stage, strip, *owner,
                                  {.Damage = _use.Damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = owner->CenterPos(),
                                   .KnockBackPower = _use.KnockBackPower,
                                   .HittedCharacterCollector = &_hittedCharacters,
                                   .ExceptedCharacters = nullptr,
                                   .HitSoundPrefabPath = ""});
    // One heal per slash, however many were hit: a rate of 0.05 with 1000 maximum HP restores 50
    // for one enemy or for five. A miss heals nothing.
    if (!_hittedCharacters.empty())
        owner->RecoverHP(stage, _use.OnHitRecoverRate * owner->MaxHP());
    // A duration of zero means this slash does not slow at all.
    if (_use.SlowdownDuration > 0) {
        const float now = GameTime::Now();
        // The effect takes the share of speed that is left, not the share lost: a SlowdownRate of
        // 0.3 is passed as 0.7.
        for (Character* hit : _hittedCharacters)
            hit->StatusEffects().AddOrUpdateStatusEffect(stage, *hit, StatusEffectType::SlowMove, _use.SlowdownDuration,
                                                         now, 1 - _use.SlowdownRate, 0);
    }
}

// Depends on the clip's length and not on _isAttacked, so the swing is seen to its end even after
// the hero is gone.
bool UndertakerKnifeAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _strike.AnimationDuration();
}

void UndertakerKnifeAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // Back in the pool it belongs to no hero: it neither walks nor goes with one.
    GetNode().SetParent(nullptr, Engine::Keep::World);
    _strike.Reset();
    _strike.Hide();
    _owner = nullptr;
    _target = nullptr;
    // _lastTargetPosition keeps its old value; this flag is what stops the next slash from aiming
    // at it.
    _hasTargetPosition = false;
    _hittedCharacters.clear();
}

void RopeAttackAreaEffectObject::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::RopeAttack);
    _strike.Allocate(GetNode(), BODY_PREFAB_PATH, CLIP_NAME, {-2.3f, 0});
}

void RopeAttackAreaEffectObject::Initialize(PlayerCharacter& owner, Vec2 position, Vec2 direction, float damage,
                                            float knockBackPower) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    // Stored apart from the node, whose position changes as the hero carries it.
    _position = position;
    _direction = direction.Normalized();
    // Same scaling as the knife, here a reduction: 8.5 / 12 is about 0.71, so 12 by 3 becomes 8.5
    // by about 2.1.
    _attackSize = Vec2{ATTACK_AREA_WIDTH, ATTACK_AREA_HEIGHT} * (ATTACK_RANGE / ATTACK_AREA_WIDTH);
    _damage = damage;
    _knockBackPower = knockBackPower;
    _createdAt = GameTime::Now();
    _isAttacked = false;
    AttachTo(GetNode(), owner, position, ATTACK_RANGE / ATTACK_AREA_WIDTH);
    _strike.Play(_createdAt, 1);
    // Set once. The rope has no target to follow, so UpdateLogic does not turn it again.
    GetNode().SetRotation(_direction.Angle());
}

void RopeAttackAreaEffectObject::UpdateLogic(Stage& stage, float) {
    if (_isAttacked || !(GameTime::Now() > _createdAt + _strike.HitTimeOnAnimation()))
        return;
    AttackToTargetArea(stage);
    _isAttacked = true;
}

void RopeAttackAreaEffectObject::AttackToTargetArea(Stage& stage) {
    PlayerCharacter* owner = _owner.Get();
    if (!owner)
        return;
    // From where the rope was made, wherever the hero has carried it since.
    const SquareTargetArea strip(_position + _direction * (_attackSize.X / 2), _attackSize, _direction.Angle());
    // Pushes away from the rope's origin, where the knife pushes away from the hero's current
    // centre. No collector is needed, as nothing further is done to those hit.
    CombatSystem::HitOnTargetArea(stage, strip, *owner,
                                  {.Damage = _damage,
                                   .KnockBack = CombatSystem::KnockBackType::Pivot,
                                   .KnockBackPivot = _position,
                                   .KnockBackPower = _knockBackPower,
                                   .HittedCharacterCollector = nullptr,
                                   .ExceptedCharacters = nullptr,
                                   .HitSoundPrefabPath = ""});
}

bool RopeAttackAreaEffectObject::IsAlive() const {
    return GameTime::Now() <= _createdAt + _strike.AnimationDuration();
}

void RopeAttackAreaEffectObject::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    GetNode().SetParent(nullptr, Engine::Keep::World);
    _strike.Reset();
    _strike.Hide();
    _owner = nullptr;
}

UndertakerKnifeAreaEffectObject& CreateUndertakerKnifeAreaEffectObject(Stage& stage, PlayerCharacter& owner,
                                                                       const UndertakerKnifeSlash& slash) {
    // Initialize comes before AddAreaEffect because a pooled knife still carries the clock and
    // flags of its last slash, and the stage should not receive it in that state.
    auto& knife = TakeAreaEffect<UndertakerKnifeAreaEffectObject>(stage, AreaEffectType::UndertakerKnife);
    knife.Initialize(owner, slash);
    stage.AddAreaEffect(knife);
    return knife;
}

RopeAttackAreaEffectObject& CreateRopeAttackAreaEffectObject(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                             Vec2 direction, float damage, float knockBackPower) {
    auto& rope = TakeAreaEffect<RopeAttackAreaEffectObject>(stage, AreaEffectType::RopeAttack);
    rope.Initialize(owner, position, direction, damage, knockBackPower);
    stage.AddAreaEffect(rope);
    return rope;
}

}  // namespace Vexel
