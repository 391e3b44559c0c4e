// The things that lie on a stage's floor, pooled by drop type. Pickups are taken by whoever comes near, fly to the
// collector and pay when they arrive, so a pause also pauses the reward; breakables stand until a hero's attack
// reaches them.
#pragma once

#include <functional>

#include "client/foundation/ObjectPool.h"
#include "client/stage/characters/Character.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CircleCollider;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Vexel {

using Shared::DropItemType;
class ItemObjectPool;

// The body template of each drop type; the not-implemented error for a value past the last.
const char* ItemBodyTemplatePath(DropItemType dropItemType);

class ItemObjectBase : public PooledComponent<DropItemType> {
public:
    // The pool key, set once.
    DropItemType ItemKey = DropItemType::ExpS;

    DropItemType PoolKey() const override { return ItemKey; }
    virtual void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool);
    void PuttingBackToPool() override { GetNode().SetActive(false); }
    void GiveBackToPool();

    // The renderer at the root of the body, whatever its kind.
    Engine::Renderer& Body() const { return *_body; }
    Node& BodyObject() const { return *_bodyObject; }

protected:
    void AllocateBody(DropItemType dropItemType, float scale);
    void InitializeBase(Vec2 spawnPosition);
    // A shadow child under the item on the low shadow layer.
    Engine::SpriteRenderer& AddShadow(const char* name, Vec2 localPosition, Vec2 localScale, float alpha);
    void SetBodySortingOrder(int offset = 0);

    Engine::Renderer* _body = nullptr;
    Node* _bodyObject = nullptr;

private:
    ItemObjectPool* _pool = nullptr;
};

class AcquirableItemObject : public ItemObjectBase, public IStageAcquirableItem {
public:
    static constexpr Vec2 BODY_INITIAL_LOCAL_POSITION{0, 0};

    static bool IsExpObjectType(DropItemType type) { return ToNumber(type) < 4; }

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void PuttingBackToPool() override;

    // IStageAcquirableItem
    DropItemType ItemType() const override { return ItemKey; }
    Vec2 Position() const override;
    bool IsReserved() const override { return IsReservedToPutBack; }
    void ReserveToPutBack() override { IsReservedToPutBack = true; }
    void UpdateLogic(Stage& /*stage*/) override {}
    Node& SceneObject() const override { return GetNode(); }
    void PutBackToPool() override { GiveBackToPool(); }
    // Collected by a slime of the hero instead of the hero itself.
    virtual void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) = 0;

    void StopAllAnimations();
    bool IsFloating() const;
    bool IsReservedToPutBack = false;

protected:
    using Arrival = std::function<void(PlayerCharacter& owner)>;

    void InitializeAcquirableItemObject(Vec2 spawnPosition);
    // Flies to the point and then calls back, unless the collector has left the stage by then.
    void RunAcquiredAnimation(Vec2 targetPosition, PlayerCharacter& owner, Arrival onCompleted);
    // Follows the collector, who may move, into it.
    void RunAcquiredAnimationWithSlime(PlayerCharacter& targetCharacter, Arrival onCompleted);
    // Both flights with the same arrival, as most kinds have.
    void FlyTo(PlayerCharacter& owner, bool withSlime, Arrival onCompleted);
    Engine::SortingLayer BodyLayer = Engine::SortingLayer::Item;

private:
    void BuildAnimations();

    Engine::Tween _spawningAnimation;
    Engine::Tween _floatingAnimation;
    Engine::Tween _acquiredAnimation;
};

class BreakableItemObject : public ItemObjectBase, public IStageBreakableItem {
public:
    static constexpr Vec2 BODY_SPAWN_LOCAL_POSITION{0, 4};
    static constexpr float ITEM_COLLIDER_RADIUS = 1.0f;

    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void PuttingBackToPool() override;
    virtual Vec2 BodySpawnLocalOffset() const = 0;

    // IStageBreakableItem
    Vec2 Position() const override;
    bool IsFence() const override { return ItemKey == DropItemType::Fence; }
    void UpdateLogic(Stage& stage, float now) override;
    Node& SceneObject() const override { return GetNode(); }
    void PutBackToPool() override { GiveBackToPool(); }

    Engine::CircleCollider& ItemCollider() const { return *_itemCollider; }

protected:
    void InitializeBreakableItemObject(Vec2 spawnPosition);

private:
    Engine::CircleCollider* _itemCollider = nullptr;
    Engine::Tween _spawningAnimation;
};

}  // namespace Vexel
