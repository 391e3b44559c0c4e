/*
 * Drives two pooled effects, the second created by the first. The mine moves through absolute due
 * times: UpdateLogic does nothing until the opening clip is over, then looks for a trigger, and
 * the trigger sets the times of the blast and of the end. At the end the mine hands its owner,
 * position and radius to the slowing area, which lives by the clock and keeps a set of the enemies
 * already hit in the current window.
 */
#include "client/stage/area_effects/hero/kit/GumSpecialMineAreaEffect.h"

#include <algorithm>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroEffectBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

// Stands for a time that is not due: comparing now against it fails, so storing it switches an
// event off.
constexpr float Never = std::numeric_limits<float>::max();

// The mine

void GumSpecialMineAreaEffect::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::GumSpecialMine);
    _bodySkeletonAnimation = &MakeRigBody(GetNode(), BODY_PATH, Vec2::One);
    _explosionAnimation = &MakeRigBody(GetNode(), EXPLOSION_PATH, Vec2::One);
    // If the clip is not found the hit time stays 0, and the blast comes in the same update as the
    // trigger.
    if (const Engine::RigClip* boom = _bodySkeletonAnimation->FindAnimation("boom"))
        _hitTimeOnAnimation = boom->EventTime("hit");
}

void GumSpecialMineAreaEffect::Initialize(PlayerCharacter& owner, const GumSpecialMineUse& use) {
    const float now = GameTime::Now();
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _use = use;
    _boomAt = _endAt = Never;
    // Counts from creation, not from the end of the opening clip. With a wait of 0.5 and an
    // opening of 0.8 seconds, the mine goes off at the first update from 0.8 on.
    _autoBoomAt = now + use.AutoBoomWaitDuration;
    GetNode().SetPosition(use.StartPosition);
    // Both bodies scale with the radius: 2 gives scale 1, 3 gives 1.5.
    _bodySkeletonAnimation->GetNode().SetLocalScale(0.5f * use.AttackRadius);
    _explosionAnimation->GetNode().SetLocalScale(0.5f * use.AttackRadius);
    _isTrigger = false;
    _isAlive = true;
    _charactersInArea.clear();
    _bodySkeletonAnimation->SetAnimation(0, "Begin", false);
    _bodySkeletonAnimation->AddAnimation(0, "Begin_idle", true);
    SetRigOrder(*_bodySkeletonAnimation, FloorOrder(use.StartPosition.Y));
    // Poses the body on the new clip's first frame before it is shown.
    _bodySkeletonAnimation->Advance(0);
    _bodySkeletonAnimation->GetNode().SetActive(true);
    _explosionAnimation->GetNode().SetActive(false);
    _beginAt = now + ClipLength(*_bodySkeletonAnimation, "Begin");
}

void GumSpecialMineAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    PlayerCharacter* owner = _owner.Get();
    // Nothing would ever set off or end a mine whose hero has left the stage: it goes with him, unexploded.
    if (!owner) {
        _isAlive = false;
        return;
    }
    if (now < _beginAt)
        return;
    const CircularTargetArea area(Position(), _use.AttackRadius);
    if (!_isTrigger) {
        // The list needs no clearing between searches: it stays empty until the first find, and
        // that find triggers the mine and ends the searching.
        stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), area, _charactersInArea);
        if (_charactersInArea.empty() && now < _autoBoomAt)
            return;
        _isTrigger = true;
        // Both times run from the trigger. Set off at 12.0 with the hit at 0.3 in a 1.1 second
        // clip, the mine strikes at 12.3 and ends at 13.1.
        _boomAt = now + _hitTimeOnAnimation;
        _endAt = now + ClipLength(*_bodySkeletonAnimation, "boom");
        _bodySkeletonAnimation->SetAnimation(0, "boom", false);
        _explosionAnimation->GetNode().SetActive(true);
        _explosionAnimation->SetAnimation(0, "boom", false);
    }
    if (now >= _boomAt) {
        // Switched off first so that the blast happens once. The blast looks at the area anew, so
        // an enemy who set off the mine but has left by now is not hit.
        _boomAt = Never;
        CombatSystem::HitOnTargetArea(
            stage, area, *owner,
            {.Damage = _use.BoomDamage, .KnockBack = CombatSystem::KnockBackType::Pivot, .KnockBackPivot = Position()});
    }
    // Tested after the blast, so one long frame that passes both times still strikes before it
    // leaves the slowing area.
    if (now >= _endAt) {
        _isAlive = false;
        _endAt = Never;
        CreateGumSpecialMineSlowAreaEffect(stage, *owner, Position(), _use.SlowAttackDuration, _use.SlowAttackDamage,
                                           _use.AttackRadius, _use.SlowRate);
    }
}

void GumSpecialMineAreaEffect::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    ResetRigBody(*_bodySkeletonAnimation);
    ResetRigBody(*_explosionAnimation);
    _charactersInArea.clear();
    _owner = nullptr;
}

GumSpecialMineAreaEffect& CreateGumSpecialMineAreaEffect(Stage& stage, PlayerCharacter& owner,
                                                         const GumSpecialMineUse& use) {
    auto& mine = TakeAreaEffect<GumSpecialMineAreaEffect>(stage, AreaEffectType::GumSpecialMine);
    mine.Initialize(owner, use);
    stage.AddAreaEffect(mine);
    return mine;
}

// The slowing area

void GumSpecialMineSlowAreaEffect::AllocateSharedResources() {
    AllocateSharedResourcesForBase(AreaEffectType::GumSpecialMineSlowAreaEffect);
    _bodySkeletonAnimation = &MakeRigBody(GetNode(), BODY_PATH, Vec2::One);
}

void GumSpecialMineSlowAreaEffect::Initialize(PlayerCharacter& owner, Vec2 position, float duration, float damage,
                                              float radius, float slowRate) {
    InitializeAreaObject(owner.Alliance());
    _owner = owner;
    _damage = damage;
    _slowRate = slowRate;
    // Zero lies in the past, so the first update opens a hit window at once.
    _nextTickAt = 0;
    _attackDuration = duration;
    _createdAt = GameTime::Now();
    GetNode().SetPosition(position);
    _attackArea = {position, radius};
    _hittedCharacters.clear();
    // Loops until the closing clip takes over: with a duration of 5 and a closing clip of 0.8
    // seconds, that is at 4.2. A duration shorter than the closing clip leaves a delay just above
    // zero.
    _bodySkeletonAnimation->SetAnimation(0, "gum", true);
    // The closing clip finishes as the area expires.
    _bodySkeletonAnimation->AddAnimation(0, "end", false,
                                         std::max(duration - ClipLength(*_bodySkeletonAnimation, "end"), 0.0001f));
    SetRigOrder(*_bodySkeletonAnimation, FloorOrder(position.Y));
    _bodySkeletonAnimation->GetNode().SetLocalScale(0.5f * radius);
    _bodySkeletonAnimation->Advance(0);
    _bodySkeletonAnimation->GetNode().SetActive(true);
}

bool GumSpecialMineSlowAreaEffect::IsAlive() const {
    return GameTime::Now() <= _createdAt + _attackDuration;
}

void GumSpecialMineSlowAreaEffect::UpdateLogic(Stage& stage, float /*deltaTime*/) {
    const float now = GameTime::Now();
    // Only the set of enemies already hit is renewed each half second; the search below runs every
    // update. An enemy who walks in 0.4 seconds into a window is hit then, and again when the next
    // window opens at about 0.5.
    if (now > _nextTickAt) {
        _nextTickAt = now + ATTACKPERIOD;
        _hittedCharacters.clear();
    }
    PlayerCharacter* owner = _owner.Get();
    // With the owner gone the area stays visible until its time is up but hurts and slows nobody.
    if (!owner)
        return;
    _found.clear();
    stage.FindAliveCharactersInArea(ToEnemyAlliance(Alliance()), _attackArea, _found);
    for (Character* character : _found) {
        // Besides being found by the search, the character's own position must lie within the
        // radius.
        if (_hittedCharacters.contains(character) ||
            Distance(character->Pos(), _attackArea.Center) > _attackArea.Radius)
            continue;
        character->Hitted(stage, owner, _damage, false, {}, character->Pos(), {});
        // Bosses take the damage but are not slowed. For others each hit renews the slow under the
        // same key, so it runs out soon after they leave.
        if (!character->IsBoss())
            character->StatusEffects().AddOrUpdateStatusEffect(stage, *character, StatusEffectType::SlowMove,
                                                               SLOW_STATUS_EFFECT_KEY, SLOWDURATION, now, _slowRate, 0);
        _hittedCharacters.insert(character);
    }
}

void GumSpecialMineSlowAreaEffect::PuttingBackToPool() {
    AreaEffectObjectBase::PuttingBackToPool();
    // A pooled area keeps no hold on its last owner or on characters that may be gone before its
    // next use.
    _owner = nullptr;
    ResetRigBody(*_bodySkeletonAnimation);
    _hittedCharacters.clear();
    _found.clear();
}

GumSpecialMineSlowAreaEffect& CreateGumSpecialMineSlowAreaEffect(Stage& stage, PlayerCharacter& owner, Vec2 position,
                                                                 float duration, float damage, float radius,
                                                                 float slowRate) {
    auto& area = TakeAreaEffect<GumSpecialMineSlowAreaEffect>(stage, AreaEffectType::GumSpecialMineSlowAreaEffect);
    area.Initialize(owner, position, duration, damage, radius, slowRate);
    stage.AddAreaEffect(area);
    return area;
}

}  // namespace Vexel
