/*
 * Carries the item box and the fence post through their use on the stage. A blow that reaches a
 * box's OnBroken turns off its collider, plays the Broken clip and drops the pickup at once;
 * UpdateLogic then waits for the clip to end and has the stage remove the box. _use links the two,
 * with CurrentStage set only while the box is breaking, and InitializeItemBoxObject resets it for
 * the next use. The fence has no such state: it looks for touching heroes on a timer and answers
 * damage with a popup.
 */
#include "client/stage/objects/items/BreakableItems.h"

#include "base/Format.h"
#include "base/Random.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

// Item box

void ItemBoxObject::AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) {
    BreakableItemObject::AllocateSharedResources(dropItemType, pool);
    _body->Layer = Engine::SortingLayer::Object;
    _animator = BodyObject().FindComponent<Engine::Rig>();
    // Checked once here, so the other methods can use _animator without a null test.
    if (!_animator)
        throw DataErrorException(BodyObject().Name() + " has no animation states.");
    _animator->SetAnimation(0, "Idle", true);
    AddShadow("ItemboxShadow", {0, -0.4f}, {2.1f, 1.2f}, 0.46f);
}

void ItemBoxObject::InitializeItemBoxObject(const DropItemCandidates& dropItemCandidates, Vec2 spawnPosition) {
    InitializeBreakableItemObject(spawnPosition);
    GetNode().SetLocalScale(1);
    // OnBroken turned the collider off and also reads it as the sign that the box can still break,
    // so without this line a reused box would ignore every blow.
    ItemCollider().SetEnabled(true);
    SetBodySortingOrder();
    // A reused box stands whole again, however its last use ended.
    _use = {.Candidates = dropItemCandidates};
    // Track 0 may still hold the finished Broken clip of the last use.
    _animator->SetAnimation(0, "Idle", true);
}

const char* ItemBoxObject::AnimationState() const {
    const Engine::RigClip* clip = _animator->CurrentAnimation(0);
    return clip && _animator->GetCurrent(0)->Clip == _animator->FindAnimation("Broken") ? "Broken" : "Idle";
}

void ItemBoxObject::UpdateLogic(Stage& stage, float) {
    // CurrentStage is null while the box stands whole, so the clip is looked at only after
    // OnBroken.
    if (!_use.CurrentStage)
        return;
    const Engine::TrackEntry* entry = _animator->GetCurrent(0);
    // An empty track counts as ended, so the box does not wait for a clip that is gone. While some
    // other clip plays, the wait goes on.
    const bool hasEnded = !entry || (entry->Clip == _animator->FindAnimation("Broken") && entry->IsComplete());
    if (hasEnded) {
        // Cleared before the removal, so a further update does not remove the box twice.
        _use.CurrentStage = nullptr;
        stage.RemoveBreakableItemObject(*this);
    }
}

void ItemBoxObject::OnBroken(Character& attacker, float, Stage& stage) {
    // Only the first blow counts: the collider goes off just below, so another one during the
    // Broken clip returns here and no second item drops.
    if (!GetNode().IsActive() || !ItemCollider().IsEnabled())
        return;
    ItemCollider().SetEnabled(false);
    _use.CurrentStage = &stage;
    _animator->SetAnimation(0, "Broken", false);
    const DropItemType type = SelectItemToDrop(stage);
    Log::I().Debug(EnumName(type));
    SpawnItem(type, stage);
    // The count goes to the stage's hero whoever struck the blow, while the conditional effects
    // below belong to the attacker.
    if (PlayerCharacter* hero = stage.PC())
        hero->CustomParameters().IncreaseParameterValue(CustomParameterType::BrokenItemBoxes, 1);
    if (auto* breaker = dynamic_cast<PlayerCharacter*>(&attacker)) {
        if (IHeroConditionalEffects* effects = breaker->ConditionalEffects())
            effects->OnItemBoxBroken(*breaker, stage);
    } else {
        Log::I().Warn("플레이어 캐릭터가 아닌데 아이템 상자를 부쉈습니다.");
    }
}

DropItemType ItemBoxObject::SelectItemToDrop(Stage& stage) {
    const int roll = stage.GetRandom().Range(0, 10000);
    return SelectItemToDrop(_use.Candidates, roll, stage.Extension<ItemDropSupply>().HasItemBoxDropGolds());
}

// Each candidate owns a stretch of rolls as wide as its weight. With Bomb 3000 and Gold 7000, a
// roll of 2999 falls to -1 and gives Bomb; 3000 falls to 0, then to -7000, and gives Gold, or
// HpResorative without gold. The weights must add up to at least 10000, or a high roll passes them
// all and throws.
DropItemType ItemBoxObject::SelectItemToDrop(const DropItemCandidates& candidates, int roll, bool hasGold) {
    for (const auto& [type, weight] : candidates) {
        roll -= weight;
        // Strictly below zero, so a candidate of weight 0 is never chosen, even on a roll of 0.
        if (roll < 0)
            return type == DropItemType::Gold && !hasGold ? DropItemType::HpResorative : type;
    }
    throw NotImplementedException("SelectItemToDrop 함수에서 Drop 아이템이 선택이 되지 않았습니다. 확률 확인해주세요.");
}

void ItemBoxObject::SpawnItem(DropItemType dropItem, Stage& stage) {
    const Vec2 position = GetNode().Position();
    switch (dropItem) {
        case DropItemType::ExpMagnet: CreateExpMagnetObject(stage, position); return;
        case DropItemType::SkillBox: CreateSkillBoxObject(stage, position); return;
        case DropItemType::HpResorative: CreateHpResorativeObject(stage, position); return;
        case DropItemType::Bomb: CreateBombObject(stage, position); return;
        case DropItemType::Gold: {
            // The supply has the last word on the amount. If it gives nothing, no gold object is
            // made and only the log tells of it.
            const std::int64_t amount =
                stage.Extension<ItemDropSupply>().TakeItemBoxDropGolds(stage.GetRandom().Range(1, 50));
            if (amount > 0)
                CreateGoldObject(stage, amount, position);
            else
                Log::I().Error(
                    Format("스테이지에 더 이상 드롭가능한 골드가 없어서, {0} {1} 요청이 실패했습니다. "
                           "아무일도 일어나지 않습니다.",
                           "SpawnItem", EnumName(dropItem)));
            return;
        }
        default: Log::I().Error(Format("{0}은 ItemBox에서 스폰할 수 없음", EnumName(dropItem)));
    }
}

// Fence

void FenceObject::InitializeFenceObject(Vec2 spawnPosition, Stage& stage) {
    InitializeBreakableItemObject(spawnPosition);
    // Set on each use because the path belongs to the stage, so a reused post takes the look of
    // the stage it now stands in.
    if (auto* renderer = GetNode().FindComponentInChildren<Engine::SpriteRenderer>())
        renderer->SetSprite(
            ResourcePool::Instance().LoadResource<Engine::Sprite>(stage.StaticData().FenceResourcePath));
}

void FenceObject::UpdateLogic(Stage& stage, float now) {
    BreakableItemObject::UpdateLogic(stage, now);
    // The search runs only after the pause, and the time is stored only after a touch. After a hit
    // at 10.0 nothing is searched until now is past 10.3; from then on each update looks again
    // until someone is touched.
    if (now > _lastCollisionAttackedAt + 0.3f && HitOnCollisionArea(stage))
        _lastCollisionAttackedAt = now;
}

bool FenceObject::HitOnCollisionArea(Stage& stage) {
    const Vec2 position = GetNode().Position();
    std::vector<Character*> touching;
    stage.FindAliveCharactersInArea(AllianceType::Players, CircularTargetArea(position, 0.99f), touching);
    for (Character* character : touching) {
        const Vec2 d = character->Pos() - position;
        // The push points from the post to the hero, and the hit point lies 0.4 of the way there.
        // For a post at (0, 0) and a hero at (0.5, 0) that is direction (1, 0) and point (0.2, 0).
        character->Hitted(stage, nullptr, 1, false, d.Normalized(), position + d * 0.4f, {});
    }
    return !touching.empty();
}

// Leaves the collider and the node as they are, so the post can be struck again. A stage without
// visuals shows no popup.
void FenceObject::OnBroken(Character&, float damage, Stage& stage) {
    if (IStageVisuals* visuals = stage.Visuals())
        visuals->CreateDamagePopup(nullptr, GetNode().Position(), damage, {}, true, false);
}

}  // namespace Vexel
