#include "client/stage/monsters/MonsterDrops.h"

#include <algorithm>

#include "base/Format.h"
#include "client/stage/objects/ItemObjectPool.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

MonsterDrops::MonsterDrops(Stage& stage) : _stage(stage) {
    if (stage.GetStageType() != StageType::Chapter)
        return;
    if (const auto* chapter = stage.Data().Chapters().FindChapterByStageNumber(stage.StageNumber()))
        _remainingEquipmentElements = chapter->TotalRandomEquipmentTicket;
}

void MonsterDrops::DropExp(std::int64_t exp, Vec2 position) {
    _droppedExp += exp;
    CreateExpObject(_stage, exp, position);
}

void MonsterDrops::DropGold(std::int64_t gold, Vec2 position) {
    _droppedGold += gold;
    CreateGoldObject(_stage, gold, position);
}

void MonsterDrops::DropItem(Shared::DropItemType item, Vec2 position) {
    ++_droppedItems[item];
    using enum Shared::DropItemType;
    switch (item) {
        case ExpMagnet: CreateExpMagnetObject(_stage, position); break;
        case SkillBox: CreateSkillBoxObject(_stage, position); break;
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

std::int64_t MonsterDrops::TakeMonsterDropRandomEquipmentElement(std::int64_t request) {
    const std::int64_t granted = std::clamp<std::int64_t>(request, 0, _remainingEquipmentElements);
    _remainingEquipmentElements -= granted;
    return granted;
}

int MonsterDrops::DroppedItems(Shared::DropItemType item) const {
    const auto found = _droppedItems.find(item);
    return found == _droppedItems.end() ? 0 : found->second;
}

}  // namespace Vexel
