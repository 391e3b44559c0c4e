/*
 * Decides how much a stage's monsters may drop, creates the dropped objects and counts them. The
 * constructor builds suppliers from the totals of the chapter or raid and the stage's event rows.
 * Choosing a raid reward later replaces the gold supplier and sets up the one for the reward, so
 * it has to happen before raid drops are drawn. The `Take` methods draw amounts from those
 * suppliers, while the `Drop` methods place objects and add to the tallies; neither calls the
 * other.
 */
#include "client/stage/monsters/MonsterDrops.h"

#include <algorithm>

#include "base/Format.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {

const Shared::RaidStaticData* FindRaidOfStage(const Stage& stage) {
    if (stage.GetStageType() != StageType::Raid)
        return nullptr;
    // Raids are tried from 1 upwards and the first missing number ends the search with null, so
    // raid numbers must have no gaps. A raid without stage data is passed over.
    for (int number = 1;; ++number) {
        const Shared::RaidStaticData* raid = stage.Data().Raids().FindRaid(number);
        if (!raid || (raid->StageStaticData && raid->StageStaticData->StageNumber == stage.StageNumber()))
            return raid;
    }
}

MonsterDrops::MonsterDrops(Stage& stage) : _stage(stage) {
    // A stage without a schedule gives an empty span. The span only views the repository's rows
    // and does not own them.
    const auto* schedule = stage.Data().Stages().FindStageEvents(stage.StageNumber());
    const std::span<const Shared::StageEventStaticData> rows =
        schedule ? std::span<const Shared::StageEventStaticData>(*schedule)
                 : std::span<const Shared::StageEventStaticData>();
    if (stage.GetStageType() == StageType::Chapter) {
        // A stage that belongs to no chapter keeps its default suppliers.
        if (const auto* chapter = stage.Data().Chapters().FindChapterByStageNumber(stage.StageNumber())) {
            _gold = StageDropItemSupplier::Create(chapter->TotalDropGold, rows);
            _gems = StageDropItemSupplier::Create(chapter->TotalDropGem, rows);
            _equipmentElements = StageDropItemSupplier::Create(chapter->TotalRandomEquipmentTicket, rows);
        }
    } else if (const auto* raid = FindRaidOfStage(stage)) {
        // Gold is the supply until `ChooseRaidReward` decides otherwise.
        _gold = StageDropItemSupplier::Create(raid->TotalDropGold, rows);
    }
}

// Does nothing outside a raid. Each call builds new suppliers from the full totals, so choosing
// again starts the supply over.
void MonsterDrops::ChooseRaidReward(Shared::RaidRewardType reward) {
    const auto* raid = FindRaidOfStage(_stage);
    if (!raid)
        return;
    const auto* schedule = _stage.Data().Stages().FindStageEvents(_stage.StageNumber());
    const std::span<const Shared::StageEventStaticData> rows =
        schedule ? std::span<const Shared::StageEventStaticData>(*schedule)
                 : std::span<const Shared::StageEventStaticData>();
    using enum Shared::RaidRewardType;
    _raidReward = reward;
    // Any choice other than gold empties the gold supply, so a raid pays out one kind of reward.
    _gold = reward == Gold ? StageDropItemSupplier::Create(raid->TotalDropGold, rows)
                           : StageDropItemSupplier::CreateEmptySupplier();
    // Stays 0 for gold, whose amount is already in `_gold`. A withheld total of -1 is raised to 0
    // below.
    std::int64_t total = 0;
    switch (reward) {
        case Gold: break;
        case RandomEquipmentBox: total = raid->TotalDropRandomEquipmentBox; break;
        case RandomEquipmentElement: total = raid->TotalDropRandomEquipmentElement; break;
        case MainHeroElement: total = raid->TotalDropMainHeroElement; break;
        default: throw ArgumentException(Format("{0} is not a raid's reward.", reward));
    }
    // A raid that withholds a reward marks its total below 0.
    _raidRewardSupply = StageDropItemSupplier::Create(std::max<std::int64_t>(total, 0), rows);
}

// A chapter fills `_gold` too, but this method answers 0 there and draws nothing from it.
std::int64_t MonsterDrops::TakeRaidMonsterDropGolds() {
    return _stage.GetStageType() == StageType::Raid ? _gold.TakeMonsterDropItems(_stage.GetRandom()) : 0;
}

std::int64_t MonsterDrops::TakeRaidReward(Shared::RaidRewardType kind) {
    // Asking for a kind that was not chosen returns before the supplier is touched, so it uses up
    // nothing.
    if (_stage.GetStageType() != StageType::Raid || _raidReward != kind)
        return 0;
    return _raidRewardSupply.TakeMonsterDropItems(_stage.GetRandom());
}

// The tally grows when the object is placed, not when the hero picks it up.
void MonsterDrops::DropExp(std::int64_t exp, Vec2 position) {
    _droppedExp += exp;
    CreateExpObject(_stage, exp, position);
}

void MonsterDrops::DropGold(std::int64_t gold, Vec2 position) {
    _droppedGold += gold;
    CreateGoldObject(_stage, gold, position);
}

void MonsterDrops::DropItem(Shared::DropItemType item, Vec2 position) {
    // A kind dropped for the first time starts from 0, because the map creates its entry here.
    ++_droppedItems[item];
    using enum Shared::DropItemType;
    switch (item) {
        case ExpMagnet: CreateExpMagnetObject(_stage, position); break;
        case SkillBox: CreateSkillBoxObject(_stage, position); break;
        // Both tutorial boxes share one creator, which is told by `item` which of the two to make.
        case Tutorial3SkillBox:
        case Tutorial5SkillBox: CreateTutorialSkillBoxObject(_stage, position, item); break;
        case HpResorative: CreateHpResorativeObject(_stage, position); break;
        case StarCore: CreateStarCoreObject(_stage, position); break;
        case RandomEquipmentElement: CreateRandomEquipmentElementObject(_stage, position); break;
        case MainHeroElement: CreateHeroElementObject(_stage, position, true); break;
        case RandomEquipmentBox: CreateRandomEquipmentBoxObject(_stage, position); break;
        default: throw ArgumentException(Format("{0} is not a monster's drop.", item));
    }
}

// Only a chapter sets this supplier up; in other stages the request goes to a default one.
std::int64_t MonsterDrops::TakeMonsterDropRandomEquipmentElement(std::int64_t request) {
    return _equipmentElements.TakeItemsToDrop(request);
}

int MonsterDrops::DroppedItems(Shared::DropItemType item) const {
    // Looked up with `find` because the method is const and asking must not add an entry; a kind
    // never dropped counts as 0.
    const auto found = _droppedItems.find(item);
    return found == _droppedItems.end() ? 0 : found->second;
}

}  // namespace Vexel
