#include "client/stage/monsters/MonsterDrops.h"

#include <algorithm>

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

MonsterDropFactories& Factories() {
    static MonsterDropFactories factories;
    return factories;
}

}  // namespace

MonsterDrops::MonsterDrops(Stage& stage) : _stage(stage) {
    if (stage.GetStageType() != StageType::Chapter)
        return;
    if (const auto* chapter = stage.Data().Chapters().FindChapterByStageNumber(stage.StageNumber()))
        _remainingEquipmentElements = chapter->TotalRandomEquipmentTicket;
}

void MonsterDrops::RegisterFactories(MonsterDropFactories factories) {
    Factories() = std::move(factories);
}

void MonsterDrops::DropExp(std::int64_t exp, Vec2 position) {
    _droppedExp += exp;
    if (Factories().Exp)
        Factories().Exp(_stage, exp, position);
}

void MonsterDrops::DropGold(std::int64_t gold, Vec2 position) {
    _droppedGold += gold;
    if (Factories().Gold)
        Factories().Gold(_stage, gold, position);
}

void MonsterDrops::DropItem(Shared::DropItemType item, Vec2 position) {
    ++_droppedItems[item];
    if (Factories().Item)
        Factories().Item(_stage, item, position);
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
