/*
 * Builds floor items by drop type, keeps the idle ones for reuse and puts them on the stage. A
 * factory takes an item by its key, initializes it at the spawn point, enters it in the stage's
 * list of pickups or of breakables, and activates its node last. When the pool has to build an
 * item, AllocateItemObject picks the class, and the pool remembers it so that a scene change can
 * also reclaim items still in use. The box spawner runs on top of these factories, on the game
 * clock.
 */
#include "client/stage/objects/items/ItemObjectPool.h"

#include "client/stage/monsters/MonsterDrops.h"

#include "base/Format.h"
#include "client/foundation/CameraController.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/objects/items/Collectables.h"
#include "client/stage/objects/items/RewardBoxes.h"
#include "client/stage/objects/items/RunPickups.h"

namespace Vexel {

namespace {

// Makes a node with a T on it and lets the T load what it keeps for its whole life. If that
// throws, the node is destroyed before the error goes on, so no half-built item stays in the
// scene.
template <class T>
ItemObjectBase& Create(const char* name, DropItemType key, ItemObjectPool& pool) {
    Node& node = Node::Create(name);
    try {
        auto& item = node.AddComponent<T>();
        item.AllocateSharedResources(key, pool);
        return item;
    } catch (...) {
        node.Destroy();
        throw;
    }
}

ItemObjectBase& CreateTutorialSkillBox(int selectSkillCount, ItemObjectPool& pool) {
    // A count of 5 selects the five-skill key; every other count falls to the three-skill key.
    const DropItemType key = selectSkillCount == 5 ? DropItemType::Tutorial5SkillBox : DropItemType::Tutorial3SkillBox;
    // The cast holds because Create has just built this very class. The count is set once here, at
    // building, since the key already fixes it for each later use.
    auto& box =
        static_cast<TutorialSkillBoxObject&>(Create<TutorialSkillBoxObject>("TutorialSkillBoxObject", key, pool));
    box.SetSelectSkillCount(selectSkillCount);
    return box;
}

}  // namespace

ItemObjectPool::ItemObjectPool(Stage&)
    : _pool([this](const DropItemType& type) -> ItemObjectBase& {
          // Runs when the pool needs a new item, not while the constructor runs, so it may use
          // _built although that member is declared after _pool.
          ItemObjectBase& item = AllocateItemObject(type);
          // Items in use are out of the pool's idle stock, so this list is how
          // ClearBeforeChangingScene finds them.
          _built.emplace_back(item);
          return item;
      }) {}

// Ties each key to one class. The factory of a kind must ask for the class built here, because
// TakeOneFromPool throws on a mismatch. A new kind needs a case here as well as a body path in
// ItemBodyTemplatePath.
ItemObjectBase& ItemObjectPool::AllocateItemObject(DropItemType dropItemType) {
    using T = DropItemType;
    switch (dropItemType) {
        case T::ExpS:
        case T::ExpM:
        case T::ExpL:
        case T::ExpXL: return Create<ExpObject>("ExpObject", dropItemType, *this);
        case T::ExpMagnet: return Create<ExpMagnetObject>("ExpMagnetObject", dropItemType, *this);
        case T::SkillBox: return Create<SkillBoxObject>("SkillBoxObject", dropItemType, *this);
        case T::Tutorial3SkillBox: return CreateTutorialSkillBox(3, *this);
        case T::Tutorial5SkillBox: return CreateTutorialSkillBox(5, *this);
        case T::ItemBox: return Create<ItemBoxObject>("ItemBoxObject", dropItemType, *this);
        case T::HpResorative: return Create<HpResorativeObject>("HpResorativeObject", dropItemType, *this);
        case T::Bomb: return Create<BombObject>("BombObject", dropItemType, *this);
        case T::Gold: return Create<GoldObject>("GoldObject", dropItemType, *this);
        case T::Fence: return Create<FenceObject>("FenceObject", dropItemType, *this);
        case T::Gem: return Create<GemObject>("GemObject", dropItemType, *this);
        case T::GoldBox: return Create<GoldBoxObject>("GoldBoxObject", dropItemType, *this);
        case T::DefenceSupportBox:
            return Create<DefenceSupportBoxObject>("DefenceSupportBoxObject", dropItemType, *this);
        // One class serves several keys from here on; the key given to AllocateSharedResources
        // selects the body, and each key has its own idle items.
        case T::RandomEquipmentElement:
            return Create<CollectableObject>("RandomEquipmentElementObject", dropItemType, *this);
        case T::StarCore: return Create<CollectableObject>("StarCoreObject", dropItemType, *this);
        case T::MainHeroElement:
        case T::SubHeroElement: return Create<CollectableObject>("HeroElementObject", dropItemType, *this);
        case T::TemporarySpaceCoin: return Create<CollectableObject>("TemporarySpaceCoinObject", dropItemType, *this);
        case T::RandomEquipmentBox: return Create<CollectableObject>("RandomEquipmentBoxObject", dropItemType, *this);
        case T::EventRouletteTicket: return Create<CollectableObject>("EventRouletteTicket", dropItemType, *this);
        case T::ProteinJuice: return Create<ProteinJuiceObject>("ProteinJuice", dropItemType, *this);
        default: throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(dropItemType)));
    }
}

void ItemObjectPool::ClearBeforeChangingScene(Engine::Scene& scene) {
    // Puts back what is still in use in the leaving scene, so that PuttingBackToPool stops its
    // animations. Items of other scenes are left alone.
    for (const Handle<ItemObjectBase>& item : _built)
        if (item && !item->IsInPool() && &item->RelatedScene() == &scene)
            _pool.PutBack(*item);
    // Drops the handles of this scene and the dead ones while the items still exist and can be
    // asked for their scene; DestroyAll comes after.
    std::erase_if(_built, [&](const Handle<ItemObjectBase>& item) { return !item || &item->RelatedScene() == &scene; });
    _pool.DestroyAll(scene);
}

bool ItemDropSupply::HasItemBoxDropGolds() const {
    return _stage.Extension<MonsterDrops>().GoldSupply().HasItemsToDrop();
}

std::int64_t ItemDropSupply::TakeItemBoxDropGolds(std::int64_t requestedAmount) {
    return _stage.Extension<MonsterDrops>().TakeRewardMonsterDropGolds(requestedAmount);
}

// Compares the clock with a stored due time, so it can be called every frame. In a dungeon, or
// with a period of zero or less, it returns before the due time is ever set.
void ItemBoxSpawner::Update(float now) {
    const float period = _stage.StaticData().ItemBoxSpawnPeriodSec;
    if (_stage.GetStageType() == StageType::Dungeon || period <= 0)
        return;
    // The first call only starts the clock: with a period of 30 and a first call at 5, the first
    // box is due at 35.
    if (!_nextSpawnAt) {
        _nextSpawnAt = now + period;
        return;
    }
    if (now < *_nextSpawnAt)
        return;
    // One box at most a frame, however long the frame: a stalled frame does not heap boxes around the hero.
    _nextSpawnAt = now + period;
    PlayerCharacter* hero = _stage.PC();
    Random& random = _stage.GetRandom();
    // The due time has already moved on, so a period lost here, for want of a hero or by chance,
    // is not made up. With a percentage of -0.25, a random value above 0.75 skips the box. A
    // positive percentage never yields a second box.
    if (!hero || random.Value() > 1 + _stage.Extension<StageDifficulty>().AdditionalItemBoxDropPercentage)
        return;
    // Without a camera controller the initial view size stands in, so the spawner also works where
    // no camera has been set up.
    const float viewSize = ProcessWide<CameraController>::TryGet()
                               ? CameraController::Current().TargetOrthographicSize()
                               : CameraController::InitialOrthographicSize;
    const Vec2 direction = random.Direction();
    // With a view size of 8 the box is aimed 9 to 11 units from the hero; CreateItemBoxObject may
    // then pull it back into the walkable area.
    const float distance = random.Range(viewSize + 1, viewSize + 3);
    CreateItemBoxObject(_stage, hero->Pos() + direction * distance);
}

const DropItemCandidates& ItemBoxDropItemCandidates() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The four numbers add up to 10000.
    static const DropItemCandidates candidates = {{DropItemType::ExpMagnet, 3000},
                                                  {DropItemType::Gold, 5000},
                                                  {DropItemType::HpResorative, 1000},
                                                  {DropItemType::Bomb, 1000}};
    return candidates;
}

// Factories

namespace {

// T must be the class that AllocateItemObject builds for the key, otherwise the pool throws.
template <class T>
T& TakePickup(Stage& stage, DropItemType key) {
    return stage.Extension<ItemObjectPool>().TakeOneFromPool<T>(key);
}

// The common last step for pickups, to be called once the item is initialized. It enters the item
// in the stage's pickup list, which is also where CreateExpObject looks for experience to merge.
template <class T>
T& Place(Stage& stage, T& item) {
    stage.AddAcquirableItem(item);
    item.GetNode().SetActive(true);
    return item;
}

// Shared by the kinds that differ in their key alone; the point is confined before the item sees
// it.
CollectableObject& CreateCollectable(Stage& stage, DropItemType key, Vec2 position) {
    auto& item = TakePickup<CollectableObject>(stage, key);
    item.InitializeCollectableObject(stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

}  // namespace

ExpObject& CreateExpObject(Stage& stage, std::int64_t expAmount, Vec2 position) {
    // Collects the total before taking a new pickup, because the sum decides the tier and so the
    // pool key.
    std::int64_t total = expAmount;
    // Walks a copy of the list, since removing a pickup from the stage changes the original.
    for (IStageAcquirableItem* item : std::vector(stage.AcquirableItems())) {
        // The limit is a squared distance, so 0.1 reaches about 0.32 units. Reserved pickups are
        // left out, so one already claimed is not counted into the new pickup as well.
        if (item->IsReserved() || !AcquirableItemObject::IsExpObjectType(item->ItemType()) ||
            SqrDistance(item->Position(), position) > 0.1f)
            continue;
        // The amount is read after the removal, so an experience item has to keep its amount when
        // it leaves the stage.
        stage.RemoveAcquirableItemObject(*item);
        total += static_cast<ExpObject*>(item)->ExpAmount();
    }
    // The hero's bonus is an amount of experience added to each drop: kill-stacked equipment raises it by whole
    // points, so it is added once to the merged total rather than multiplying it.
    if (PlayerCharacter* hero = stage.PC())
        total = ToLong(static_cast<double>(total) + hero->HeroStats().AdditionalExpRate.Value());
    // The tier follows the total with the bonus in it, so merging can move the pickup up to a
    // larger kind.
    auto& exp = TakePickup<ExpObject>(stage, ExpObject::GetItemTypeByAmount(total));
    exp.InitializeExpObject(total, position);
    return Place(stage, exp);
}

ExpMagnetObject& CreateExpMagnetObject(Stage& stage, Vec2 position) {
    auto& item = TakePickup<ExpMagnetObject>(stage, DropItemType::ExpMagnet);
    item.InitializeExpMagnetObject(stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

HpResorativeObject& CreateHpResorativeObject(Stage& stage, Vec2 position) {
    auto& item = TakePickup<HpResorativeObject>(stage, DropItemType::HpResorative);
    item.InitializeHpResorativeObject(stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

BombObject& CreateBombObject(Stage& stage, Vec2 position) {
    auto& item = TakePickup<BombObject>(stage, DropItemType::Bomb);
    item.InitializeBombObject(stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

SkillBoxObject& CreateSkillBoxObject(Stage& stage, Vec2 position) {
    auto& item = TakePickup<SkillBoxObject>(stage, DropItemType::SkillBox);
    item.InitializeSkillBoxObject(stage, stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

// The type must be one of the two tutorial keys, as the other keys build another class and the
// pool would throw. The key also settles how many skills the box offers.
TutorialSkillBoxObject& CreateTutorialSkillBoxObject(Stage& stage, Vec2 position, DropItemType dropItemType) {
    auto& item = TakePickup<TutorialSkillBoxObject>(stage, dropItemType);
    item.InitializeSkillBoxObject(stage, stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

GoldObject& CreateGoldObject(Stage& stage, std::int64_t amount, Vec2 position) {
    auto& item = TakePickup<GoldObject>(stage, DropItemType::Gold);
    item.InitializeGoldObject(amount, stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

GemObject& CreateGemObject(Stage& stage, std::int64_t amount, Vec2 position) {
    auto& item = TakePickup<GemObject>(stage, DropItemType::Gem);
    item.InitializeGemObject(amount, stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

CollectableObject& CreateStarCoreObject(Stage& stage, Vec2 position) {
    return CreateCollectable(stage, DropItemType::StarCore, position);
}

CollectableObject& CreateHeroElementObject(Stage& stage, Vec2 position, bool isMainHeroElement) {
    // Main and sub hero elements share a class but not a key, so the two are pooled apart and have
    // their own bodies.
    return CreateCollectable(stage, isMainHeroElement ? DropItemType::MainHeroElement : DropItemType::SubHeroElement,
                             position);
}

CollectableObject& CreateRandomEquipmentElementObject(Stage& stage, Vec2 position) {
    return CreateCollectable(stage, DropItemType::RandomEquipmentElement, position);
}

CollectableObject& CreateRandomEquipmentBoxObject(Stage& stage, Vec2 position) {
    return CreateCollectable(stage, DropItemType::RandomEquipmentBox, position);
}

CollectableObject& CreateTemporarySpaceCoinObject(Stage& stage, Vec2 position) {
    return CreateCollectable(stage, DropItemType::TemporarySpaceCoin, position);
}

CollectableObject& CreateEventRouletteTicketObject(Stage& stage, Vec2 position) {
    return CreateCollectable(stage, DropItemType::EventRouletteTicket, position);
}

GoldBoxObject& CreateGoldBoxObject(Stage& stage, Vec2 position, std::int64_t defaultGoldAmount) {
    auto& item = TakePickup<GoldBoxObject>(stage, DropItemType::GoldBox);
    item.InitializeGoldBoxObject(stage, stage.ConfineToWalkableArea(position), defaultGoldAmount);
    return Place(stage, item);
}

DefenceSupportBoxObject& CreateDefenceSupportBoxObject(Stage& stage, Vec2 position) {
    auto& item = TakePickup<DefenceSupportBoxObject>(stage, DropItemType::DefenceSupportBox);
    item.InitializeDefenceSupportBoxObject(stage, stage.ConfineToWalkableArea(position));
    return Place(stage, item);
}

ProteinJuiceObject& CreateProteinJuiceObject(Stage& stage, Vec2 position, float lifeTime, float bulkUpDuration) {
    auto& item = TakePickup<ProteinJuiceObject>(stage, DropItemType::ProteinJuice);
    item.InitializeProteinJuiceObject(stage.ConfineToWalkableArea(position), lifeTime, bulkUpDuration);
    return Place(stage, item);
}

// A box is broken rather than picked up, so it joins the breakable list and does not go through
// Place.
ItemBoxObject& CreateItemBoxObject(Stage& stage, Vec2 position) {
    const bool isNarrow = stage.StageNumber() == 0 || stage.StageNumber() == 40;
    const Vec2 confined =
        isNarrow ? stage.ConfineToWalkableArea(position, 0.8f) : stage.ConfineToWalkableArea(position);
    auto& box = stage.Extension<ItemObjectPool>().TakeOneFromPool<ItemBoxObject>(DropItemType::ItemBox);
    box.InitializeItemBoxObject(ItemBoxDropItemCandidates(), confined);
    stage.AddBreakableItem(box);
    box.GetNode().SetActive(true);
    return box;
}

// The point is used as given, without confining it: the border functions have worked out where
// each post stands, and moving one would open a gap in the ring.
FenceObject& CreateFenceObject(Stage& stage, Vec2 position) {
    auto& fence = stage.Extension<ItemObjectPool>().TakeOneFromPool<FenceObject>(DropItemType::Fence);
    fence.InitializeFenceObject(position, stage);
    stage.AddBreakableItem(fence);
    fence.GetNode().SetActive(true);
    return fence;
}

}  // namespace Vexel
