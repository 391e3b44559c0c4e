// Pickups that only count towards the stage's rewards: hero elements, equipment elements and boxes, temporary space
// coins, star cores and event roulette tickets. They differ only in their record.
#pragma once

#include "client/stage/objects/items/ItemObjects.h"

namespace Vexel {

struct CollectableKind {
    DropItemType Key;
    float BodyScale = 1;
    // No shadow without a name.
    const char* ShadowName = nullptr;
    Vec2 ShadowPosition;
    Vec2 ShadowScale;
    float ShadowAlpha = 0;
    // Raises the collector's counter.
    void (*Count)(PlayerCharacter& owner, DropItemType key) = nullptr;
    // None for a silent one.
    const char* Sound = nullptr;
    bool IsStarCore = false;
};

// The record of a collectable key; throws for any other key.
const CollectableKind& FindCollectableKind(DropItemType key);

class CollectableObject final : public AcquirableItemObject {
public:
    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    void InitializeCollectableObject(Vec2 spawnPosition);
    void OnAcquired(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, false); }
    void OnAcquiredWithSlime(PlayerCharacter& owner, Stage& stage) override { Collect(owner, stage, true); }

private:
    void Collect(PlayerCharacter& owner, Stage& stage, bool withSlime);

    const CollectableKind* _kind = nullptr;
};

}  // namespace Vexel
