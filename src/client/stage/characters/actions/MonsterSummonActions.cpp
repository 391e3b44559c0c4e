/*
 * Brings new monsters into a stage in two ways, both through SummonMonstersAt. MonsterSummonAction
 * picks its points and shows the marks in Begin, then summons from Update, or leaves the job to
 * the stage's delayed calls when it ends or is cancelled first. DropShipSummonAction needs
 * Initialize before Begin, fixes one landing point and lets its timeline or End bring the monster.
 * In both, a flag set just before the summon keeps the several paths from summoning twice.
 */
#include "client/stage/characters/actions/MonsterSummonActions.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

// The points decide how many monsters appear. SummonAmount is not read here, so a caller makes one
// point for each monster it wants.
void SummonMonstersAt(Stage& stage, AllianceType alliance, const SummonOrder& order, const std::vector<Vec2>& points) {
    for (const Vec2 point : points)
        CreateMonster(stage, {.Alliance = alliance,
                              .Type = order.SummonCharacterType,
                              .Data = MonsterInstanceInitialData::CreateForStageMonster(
                                  point, order.HpWeight, order.AttackPowerWeight, 0, 0, {}),
                              .IsBoss = false,
                              .IsElite = false});
}

MonsterSummonAction::MonsterSummonAction(Monster& owner, Character* target, const SummonOrder& order,
                                         MonsterAnimationController& animationController)
    : ActionBase(ActionType::Attack, SummonReadyDuration + SummonDelay, &animationController),
      _owner(owner),
      _ownerHandle(owner),
      _target(target),
      _order(order) {}

void MonsterSummonAction::Begin(Stage* stage, float now) {
    ActionBase::Begin(stage, now);
    _animationController->SkipHitAnimation(true);
    const Character* target = _target.Get();
    // A move direction shorter than about 0.00001 counts as standing. The body then turns towards
    // the target, or gets a zero vector when the target is gone.
    const Vec2 facing = _owner.MoveDir.SqrMagnitude() >= 1e-10f ? _owner.MoveDir
                        : target                                ? target->Pos() - _owner.Pos()
                                                                : Vec2{};
    _animationController->UpdateBodyDirectionByMoveDirection(facing);
    _animationController->PlayIdleAttackActionInfinitely();
    _summonPositions.clear();
    for (int i = 0; i < _order.SummonAmount; ++i) {
        // At most 3 units from the owner, or right on it without a stage. The points are kept so
        // that the monsters come up on their marks even if the owner has moved since.
        const Vec2 point = _owner.Pos() + (stage ? stage->GetRandom().InsideUnitCircle() : Vec2{}) * 3;
        _summonPositions.push_back(point);
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(SummonEffectPrefabPath, point,
                                                                      {0.6263048f, 0.6263048f});
    }
    // Begun at 10, the summon is due at 11.5, while the action is given 1.7 seconds, which leaves
    // Update 0.2 seconds to carry it out.
    _summonFrameAt = now + SummonReadyDuration;
}

void MonsterSummonAction::Update(Stage* stage, float, float now) {
    if (!stage || _isSummoned || now < _summonFrameAt)
        return;
    _isSummoned = true;
    _summonFrameAt = INFINITE;
    SummonMonstersAt(*stage, _ownerHandle.Alliance(), _order, _summonPositions);
}

// Does nothing once Update has summoned. Otherwise the summon keeps its planned time: begun at 10
// and cancelled at 10.4, the action still brings its monsters at 11.5.
void MonsterSummonAction::HandOver(Stage* stage) {
    if (_isSummoned || !stage)
        return;
    _isSummoned = true;
    // The stage keeps the promise: its side is remembered even if the summoner is gone by then.
    Stage& kept = *stage;
    // The callback holds copies of the side, the order and the points, and nothing of this action,
    // which may be destroyed before the call comes.
    kept.Delays().At(_summonFrameAt, kept,
                     [&kept, alliance = _ownerHandle.Alliance(), order = _order, points = _summonPositions] {
                         SummonMonstersAt(kept, alliance, order, points);
                     });
}

bool MonsterSummonAction::Cancel(Stage* stage) {
    if (IsCanceled())
        return false;
    HandOver(stage);
    return ActionBase::Cancel(stage);
}

std::unique_ptr<ActionBase> MonsterSummonAction::End(Stage* stage) {
    HandOver(stage);
    return nullptr;
}

DropShipSummonAction::DropShipSummonAction(CharacterType summonMonsterType, float attackPowerWeight, float hpWeight,
                                           float summonDuration)
    : _summonMonsterType(summonMonsterType),
      _attackPowerWeight(attackPowerWeight),
      _hpWeight(hpWeight),
      _summonDuration(summonDuration) {}

// Must run before Begin, which uses the owner without a check. Both effects are taken from the
// pool here and held until ReturnEffects.
void DropShipSummonAction::Initialize(Monster& owner, MonsterAnimationController& animationController) {
    InitializeBase(ActionType::Summoned, _summonDuration, &animationController);
    _owner = &owner;
    _ownerHandle = owner;
    Node& signal = ResourcePool::Instance().InstantiateFromResource(SummonWifiEffectPath);
    signal.SetParent(&owner.Body(), Keep::Local);
    signal.SetLocalPosition({-0.6f, 0.11f});
    signal.SetLocalScale(0.5f);
    _summonWifiEffect = signal;
    Node& ground = ResourcePool::Instance().InstantiateFromResource(SummonGroundEffectPath);
    ground.SetLocalScale(1);
    _summonGroundEffect = ground;
}

void DropShipSummonAction::Begin(Stage* stage, float now) {
    TimelineAction::Begin(stage, now);
    const Vec2 direction = stage ? stage->GetRandom().InsideUnitCircle().Normalized() : Vec2::Right;
    // Normalizing drops the random length, so the distance is drawn separately, starting at the
    // collider radius to keep the landing point off the owner's middle.
    const float distance = stage ? stage->GetRandom().Range(_owner->ColliderRadius(), 6.0f) : 6;
    _summonPosition = _owner->Pos() + direction * distance;
    // The signal calls, keeps calling and signs off just as the call-in ends.
    if (Node* signal = _summonWifiEffect.Get())
        if (auto* rig = signal->FindComponent<Rig>()) {
            const RigClip* ready = rig->FindAnimation(WifiReadyAnimationName);
            const RigClip* end = rig->FindAnimation(WifiEndAnimationName);
            rig->SetAnimation(0, ready, false);
            rig->AddAnimation(0, rig->FindAnimation(WifiSummonAnimationName), true);
            // The delay is what the two one-off clips leave for the repeating one: a call-in of 5
            // seconds with clips of 1 and 0.5 gives 3.5. A clip that is not found counts as 0.
            rig->AddAnimation(0, end, false,
                              _summonDuration - (ready ? ready->Duration : 0) - (end ? end->Duration : 0));
        }
    // The landing mark plays out over the whole call-in.
    if (Node* ground = _summonGroundEffect.Get()) {
        ground->SetPosition(_summonPosition);
        // A clip of 2 seconds over a call-in of 4 runs at a time scale of 0.5. The check on the
        // duration guards the division.
        if (auto* rig = ground->FindComponent<Rig>())
            if (const RigClip* clip = rig->FindAnimation("animation"); clip && _summonDuration > 0)
                rig->SetAnimation(0, clip, false).TimeScale = clip->Duration / _summonDuration;
    }
    _owner->StopMovement();
    _animationController->PlayAttackForce(_summonDuration);
    // Capturing this is sound because the timeline that holds the callback is part of this action
    // and goes with it.
    AddOneOffSubAction(now + _summonDuration, [this](Stage* running, float, float) {
        if (running)
            Summon(*running);
    });
}

// Reached from the timeline and again from End, so the flag lets only the first call through.
void DropShipSummonAction::Summon(Stage& stage) {
    if (_hasSummoned)
        return;
    _hasSummoned = true;
    SummonMonstersAt(stage, _ownerHandle.Alliance(),
                     {.SummonAmount = 1,
                      .AttackPowerWeight = _attackPowerWeight,
                      .HpWeight = _hpWeight,
                      .SummonCharacterType = _summonMonsterType},
                     {_summonPosition});
}

void DropShipSummonAction::ReturnEffects() {
    // Clears the animation track before the instance goes back, so that its next user does not
    // inherit a running clip. Emptying the handle makes a second call harmless. The path must be
    // the one the effect was instantiated from.
    const auto putBack = [](Handle<Node>& held, const char* path) {
        if (Node* effect = held.Get()) {
            if (auto* rig = effect->FindComponent<Rig>())
                rig->SetEmptyAnimation(0, 0);
            ResourcePool::Instance().PutBackInstance(path, *effect);
        }
        held = nullptr;
    };
    putBack(_summonWifiEffect, SummonWifiEffectPath);
    putBack(_summonGroundEffect, SummonGroundEffectPath);
}

std::unique_ptr<ActionBase> DropShipSummonAction::End(Stage* stage) {
    // A frame that lands exactly on the end has not run the landing yet (the timeline waits for a later time), and the
    // monster would be lost.
    if (stage)
        Summon(*stage);
    ReturnEffects();
    return TimelineAction::End(stage);
}

bool DropShipSummonAction::Cancel(Stage* stage) {
    if (IsCanceled())
        return false;
    ReturnEffects();
    return ActionBase::Cancel(stage);
}

}  // namespace Vexel
