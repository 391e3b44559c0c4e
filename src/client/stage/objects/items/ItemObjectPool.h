// Idle floor items by drop type, and the stage's item factories: each confines the spawn point to the walkable
// area, takes the kind's item from the pool, sets it up and puts it on the stage.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "client/foundation/ObjectPool.h"
#include "client/stage/objects/items/BreakableItems.h"
#include "client/stage/objects/items/ItemObjects.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {

class BombObject;
class DefenceSupportBoxObject;
class GoldBoxObject;
class CollectableObject;
class ExpMagnetObject;
class ExpObject;
class GemObject;
class GoldObject;
class HpResorativeObject;
class ProteinJuiceObject;
class SkillBoxObject;
class TutorialSkillBoxObject;

class ItemObjectPool final : public StageExtension {
public:
    explicit ItemObjectPool(Stage& stage);

    // Throws when the key's item is not a T.
    template <class T>
    T& TakeOneFromPool(DropItemType dropItemType) {
        return _pool.TakeOne<T>(dropItemType);
    }
    void PutBack(ItemObjectBase& itemObject) { _pool.PutBack(itemObject); }
    int IdleCount(DropItemType dropItemType) const { return _pool.IdleCount(dropItemType); }
    // Pickups in flight are in no list of the stage: their flights end here, before the stage goes.
    void ClearBeforeChangingScene(Engine::Scene& scene) override;
    int ClearRank() const override { return 0; }

private:
    ItemObjectBase& AllocateItemObject(DropItemType dropItemType);

    ObjectPool<DropItemType, ItemObjectBase> _pool;
    std::vector<Handle<ItemObjectBase>> _built;
};

// What item boxes and pickers may still drop: gold from the stage's own budget, the one its monsters share, so
// that a run pays out no more than its total.
class ItemDropSupply final : public StageExtension {
public:
    explicit ItemDropSupply(Stage& stage) : _stage(stage) {}

    bool HasItemBoxDropGolds() const;
    // At most what is left, which it lowers.
    std::int64_t TakeItemBoxDropGolds(std::int64_t requestedAmount);

private:
    Stage& _stage;
};

// Puts an item box a little outside the view around the hero once every item-box period of the stage's data, on the
// game clock, in every mode but the dungeon. A difficulty effect that lowers the drop percentage lets some periods pass
// without a box.
class ItemBoxSpawner final : public StageExtension {
public:
    explicit ItemBoxSpawner(Stage& stage) : _stage(stage) {}

    void Update(float now);

private:
    Stage& _stage;
    // The first update sets it a period ahead.
    std::optional<float> _nextSpawnAt;
};

// The stage's item-box candidates, in the order they are tried.
const DropItemCandidates& ItemBoxDropItemCandidates();

// Merges the experience lying within reach of the point into one pickup of the tier of the sum.
ExpObject& CreateExpObject(Stage& stage, std::int64_t expAmount, Vec2 position);
ExpMagnetObject& CreateExpMagnetObject(Stage& stage, Vec2 position);
HpResorativeObject& CreateHpResorativeObject(Stage& stage, Vec2 position);
BombObject& CreateBombObject(Stage& stage, Vec2 position);
SkillBoxObject& CreateSkillBoxObject(Stage& stage, Vec2 position);
TutorialSkillBoxObject& CreateTutorialSkillBoxObject(Stage& stage, Vec2 position, DropItemType dropItemType);
GoldObject& CreateGoldObject(Stage& stage, std::int64_t amount, Vec2 position);
GemObject& CreateGemObject(Stage& stage, std::int64_t amount, Vec2 position);
CollectableObject& CreateStarCoreObject(Stage& stage, Vec2 position);
CollectableObject& CreateHeroElementObject(Stage& stage, Vec2 position, bool isMainHeroElement);
CollectableObject& CreateRandomEquipmentElementObject(Stage& stage, Vec2 position);
CollectableObject& CreateRandomEquipmentBoxObject(Stage& stage, Vec2 position);
CollectableObject& CreateTemporarySpaceCoinObject(Stage& stage, Vec2 position);
CollectableObject& CreateEventRouletteTicketObject(Stage& stage, Vec2 position);
GoldBoxObject& CreateGoldBoxObject(Stage& stage, Vec2 position, std::int64_t defaultGoldAmount);
DefenceSupportBoxObject& CreateDefenceSupportBoxObject(Stage& stage, Vec2 position);
ProteinJuiceObject& CreateProteinJuiceObject(Stage& stage, Vec2 position, float lifeTime, float bulkUpDuration);
// On stage numbers 0 and 40 the box stays within four fifths of the arena.
ItemBoxObject& CreateItemBoxObject(Stage& stage, Vec2 position);
FenceObject& CreateFenceObject(Stage& stage, Vec2 position);

}  // namespace Vexel
