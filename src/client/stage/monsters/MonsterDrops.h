// What dying monsters leave on the floor: this part of the stage makes each pickup, keeps the totals of the run, so
// that a wave can be checked against its budget, and holds the stage's budgets of gold, gems and equipment elements.
#pragma once

#include <cstdint>
#include <map>

#include "base/Vec2.h"
#include "client/stage/monsters/StageDropItemSupplier.h"
#include "client/stage/runtime/Stage.h"
#include "shared/types/DropItemType.h"
#include "shared/types/StageTypes.h"

namespace Shared {
struct RaidStaticData;
}

namespace Vexel {

// The raid played on a raid stage; null on any other stage.
const Shared::RaidStaticData* FindRaidOfStage(const Stage& stage);

class MonsterDrops final : public StageExtension {
public:
    explicit MonsterDrops(Stage& stage);

    void DropExp(std::int64_t exp, Vec2 position);
    void DropGold(std::int64_t gold, Vec2 position);
    // One of the items a monster may carry; the monster refuses the others before.
    void DropItem(Shared::DropItemType item, Vec2 position);

    // How many of the chapter's random equipment elements may drop now, at most `request`.
    std::int64_t TakeMonsterDropRandomEquipmentElement(std::int64_t request);
    std::int64_t RemainingRandomEquipmentElements() const { return _equipmentElements.RemainingItems(); }
    // A raid shares out only the reward the player chose for it; gold until told otherwise.
    void ChooseRaidReward(Shared::RaidRewardType reward);
    // Gold for the next monster of a wave; raids for gold share it out, other stages give none.
    std::int64_t TakeRaidMonsterDropGolds();
    // The share of a raid monster that has just died, of the raid's reward when it is of that kind, else 0.
    std::int64_t TakeRaidMonsterDropMainHeroElements() {
        return TakeRaidReward(Shared::RaidRewardType::MainHeroElement);
    }
    std::int64_t TakeRaidMonsterDropRandomEquipmentElements() {
        return TakeRaidReward(Shared::RaidRewardType::RandomEquipmentElement);
    }
    std::int64_t TakeRaidMonsterDropRandomEquipmentBox() {
        return TakeRaidReward(Shared::RaidRewardType::RandomEquipmentBox);
    }
    // What a reward goblin may pay out now, at most `request`, from the stage's gold and gems.
    std::int64_t TakeRewardMonsterDropGolds(std::int64_t request) { return _gold.TakeItemsToDrop(request); }
    std::int64_t TakeMonsterDropGems(std::int64_t request) { return _gems.TakeItemsToDrop(request); }
    const StageDropItemSupplier& GoldSupply() const { return _gold; }

    std::int64_t DroppedExp() const { return _droppedExp; }
    std::int64_t DroppedGold() const { return _droppedGold; }
    int DroppedItems(Shared::DropItemType item) const;

private:
    std::int64_t TakeRaidReward(Shared::RaidRewardType kind);

    Stage& _stage;
    Shared::RaidRewardType _raidReward = Shared::RaidRewardType::Gold;
    StageDropItemSupplier _raidRewardSupply = StageDropItemSupplier::CreateEmptySupplier();
    std::int64_t _droppedExp = 0;
    std::int64_t _droppedGold = 0;
    std::map<Shared::DropItemType, int> _droppedItems;
    StageDropItemSupplier _gold = StageDropItemSupplier::CreateEmptySupplier();
    StageDropItemSupplier _gems = StageDropItemSupplier::CreateEmptySupplier();
    StageDropItemSupplier _equipmentElements = StageDropItemSupplier::CreateEmptySupplier();
};

}  // namespace Vexel
