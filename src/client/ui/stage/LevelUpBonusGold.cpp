/*
 * Looks the stage's total up once, when the object is built, and afterwards only counts it down.
 * Taking a portion therefore reads no static data.
 */
#include "client/ui/stage/LevelUpBonusGold.h"

#include <algorithm>

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

namespace {

std::int64_t TotalOf(const Stage& stage) {
    const Shared::StaticDataRepository& data = stage.Data();
    if (stage.GetStageType() == StageType::Chapter) {
        const auto* chapter = data.Chapters().FindChapter(stage.ChapterNumber());
        return chapter ? chapter->TotalLevelUpBonusGold : 0;
    }
    if (stage.GetStageType() == StageType::Defence) {
        const auto& defences = data.Defences();
        // A defence is matched by the stage number its row refers to, and the first match wins.
        // Numbers without a row, or whose row has no stage, are skipped.
        for (int number = 1; number <= defences.FINAL_DEFENCE_NUMBER(); ++number)
            if (const auto* defence = defences.FindDefence(number);
                defence && defence->StageStaticData && defence->StageStaticData->StageNumber == stage.StageNumber())
                return defence->TotalLevelUpBonusGold;
    }
    return 0;
}

}  // namespace

LevelUpBonusGold::LevelUpBonusGold(Stage& stage) : _remaining(std::max<std::int64_t>(0, TotalOf(stage))) {
    // Whole division: a total of 95 gives ten portions of 9 and a last one of 5, while a total of
    // 7 gives seven of 1.
    _perUnit = std::max<std::int64_t>(1, _remaining / 10);
}

std::int64_t LevelUpBonusGold::TakeLevelUpBonusGoldAmount() {
    // The smaller of the two keeps the remainder from going below zero. With a total of 0 the
    // portion size is still 1, but this yields 0.
    const std::int64_t amount = std::min(_perUnit, _remaining);
    _remaining -= amount;
    return amount;
}

}  // namespace Vexel
