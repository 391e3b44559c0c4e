// The two things that stand on the floor until a hero's attack reaches them: the item box, which breaks and drops
// one pickup chosen by weight, and the fence post, which cannot be broken and pushes back heroes that walk into it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "client/stage/objects/items/ItemObjects.h"

namespace Engine {
class Rig;
}

namespace Vexel {

// Weights in ten-thousandths, in the order they are tried.
using DropItemCandidates = std::vector<std::pair<DropItemType, std::int32_t>>;

class ItemBoxObject final : public BreakableItemObject {
public:
    void AllocateSharedResources(DropItemType dropItemType, ItemObjectPool& pool) override;
    Vec2 BodySpawnLocalOffset() const override { return {0, 0.6f}; }
    void InitializeItemBoxObject(const DropItemCandidates& dropItemCandidates, Vec2 spawnPosition);
    // Keeps the sorting of its placement; while breaking, waits for the clip to end.
    void UpdateLogic(Stage& stage, float now) override;
    void OnBroken(Character& attacker, float damage, Stage& stage) override;
    // Draws a number below 10000 and walks the weights; gold becomes a heart when the stage has none left.
    DropItemType SelectItemToDrop(Stage& stage);
    static DropItemType SelectItemToDrop(const DropItemCandidates& candidates, int roll, bool hasGold);
    void SpawnItem(DropItemType dropItem, Stage& stage);
    const char* AnimationState() const;

private:
    Engine::Rig* _animator = nullptr;
    struct Use {
        DropItemCandidates Candidates;
        Stage* CurrentStage = nullptr;
    } _use;
};

class FenceObject final : public BreakableItemObject {
public:
    Vec2 BodySpawnLocalOffset() const override { return {}; }
    void InitializeFenceObject(Vec2 spawnPosition, Stage& stage);
    // Pushes at most once every 0.3 s, and only when it touched someone.
    void UpdateLogic(Stage& stage, float now) override;
    bool HitOnCollisionArea(Stage& stage);
    // Shows the damage and stands.
    void OnBroken(Character& attacker, float damage, Stage& stage) override;

private:
    // Kept between uses.
    float _lastCollisionAttackedAt = 0;
};

}  // namespace Vexel
