/*
 * Reads and checks the raids, then derives from them the chapter at which each kind of reward
 * becomes available. Rows go through ReadRaid into a map by number; a second list points into that
 * map, ordered by required chapter. The unlock chapters and the search by cleared chapter both
 * rely on that order, so the list has to be complete and sorted before either is used.
 */
#include "shared/static_data/modes/RaidStaticDataRepository.h"

#include <algorithm>

#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "tables/GameDataTable.Raids.h"

namespace Shared {
namespace {

// A kind is either offered, with both amounts 0 or more, or not, with both negative.
void RequireSameSign(int totalDrop, int reward, std::string_view message) {
    // Zero counts as offered: 0 with 5 passes, and so does -1 with -3, but -1 with 0 fails.
    if ((totalDrop < 0) != (reward < 0))
        FailValidation(message);
}

// Describes one optional kind of reward through member pointers, so that SettleUnlockChapters can
// treat the kinds alike. NeverOffered is used without arguments, while MissingAfterUnlock receives
// the unlock chapter as {0}.
struct RewardKind {
    bool (RaidStaticData::*IsSelectable)() const;
    int RaidStaticDataRepository::*UnlockChapter;
    std::string_view NeverOffered;
    std::string_view MissingAfterUnlock;
};

// Gold has no entry, because ReadRaid refuses negative gold and its unlock chapter is fixed. A
// further optional kind needs an entry here and a sign check in ReadRaid.
const RewardKind Kinds[] = {
    {&RaidStaticData::IsMainHeroElementSelectable, &RaidStaticDataRepository::MainHeroElementUnlockRequiredChapter,
     "드롭할 총 메인 외계인 강화 물약 수량이 전부 음수입니다. Raids 테이블을 확인해주세요",
     "현재 메인 외계인 강화 물약 보상 선택 조건은 최종 클리어 챕터:{0}입니다. Raids 테이블의 최종 클리어 챕터 이후 "
     "보상량을 전부 양수로 설정해주세요"},
    {&RaidStaticData::IsRandomEquipmentBoxSelectable,
     &RaidStaticDataRepository::RandomEquipmentBoxUnlockRequiredChapter,
     "클리어 보상 장비 아이템 박스 수량이 전부 음수입니다. Raids 테이블을 확인해주세요",
     "현재 랜덤 장비 상자 보상 선택 조건은 최종 클리어 챕터:{0}입니다. Raids 테이블의 최종 클리어 챕터 이후 보상량을 "
     "전부 양수로 설정해주세요"},
    {&RaidStaticData::IsRandomEquipmentElementSelectable,
     &RaidStaticDataRepository::RandomEquipmentElementUnlockRequiredChapter,
     "클리어 보상 장비 아이템 강화 칩 수량이 전부 음수입니다. Raids 테이블을 확인해주세요",
     "현재 랜덤 장비 강화 칩 보상 선택 조건은 최종 클리어 챕터:{0}입니다. Raids 테이블의 최종 클리어 챕터 이후 "
     "보상량을 전부 양수로 설정해주세요"},
};

// Checks the row before building the result, so the raid it returns has gold amounts of 0 or more
// and reward pairs of matching sign. The raid keeps a pointer to the stage but only the id of the
// package box.
RaidStaticData ReadRaid(const GameDataTable::Raids& row, const StaticDataSource& source,
                        const StageStaticDataRepository& stages, const PackageBoxStaticDataRepository& packageBoxes) {
    const StageStaticData& stage = stages.Get(row.stageNumber);
    if (row.total_drop_gold < 0)
        FailValidation("Raid 시트의 total_drop_gold 는 음수일 수 없습니다: {0}", row.total_drop_gold);
    if (row.reward_gold < 0)
        FailValidation("Raid 시트의 reward_gold 는 음수일 수 없습니다: {0}", row.reward_gold);
    if (!packageBoxes.Get(row.equipment_package_box_id).IsEquipmentOnly())
        FailValidation(
            "Raid 시트의 랜덤 장비 아이템 박스가 장비로만 구성되지 않았습니다. 장비로만 구성된 아이템 박스 "
            "식별자를 지정해주세요{0}",
            row.equipment_package_box_id);
    RequireSameSign(
        row.total_drop_random_equipment_box, row.reward_random_equipment_box,
        "Raid 시트의 랜덤 장비 상자 보상량이 올바르게 설정되지 않았습니다. total_drop_random_equipment_box와 "
        "reward_random_equipment_box 값을 음수, 또는 양수로 통일해주세요");
    RequireSameSign(row.total_drop_random_equipment_element, row.reward_random_equipment_element,
                    "Raid 시트의 랜덤 장비 강화 칩 보상량이 올바르게 설정되지 않았습니다. "
                    "total_drop_random_equipment_element와 reward_random_equipment_element 값을 음수, 또는 양수로 "
                    "통일해주세요");
    RequireSameSign(
        row.total_drop_main_hero_element, row.reward_main_hero_element,
        "Raid 시트의 메인 외계인 강화 물약 보상량이 올바르게 설정되지 않았습니다. total_drop_main_hero_element와 "
        "reward_main_hero_element 값을 음수, 또는 양수로 통일해주세요");
    return {
        .RaidNumber = row.raidNumber,
        .RaidName = source.Text(row.name_key),
        .ElementType = row.stage_element,
        .StageStaticData = &stage,
        .RequiredChapterNumber = row.required_chater_number,
        .TotalDropGold = row.total_drop_gold,
        .RewardGold = row.reward_gold,
        .EquipmentPackageBoxId = row.equipment_package_box_id,
        .TotalDropRandomEquipmentBox = row.total_drop_random_equipment_box,
        .RewardRandomEquipmentBox = row.reward_random_equipment_box,
        .TotalDropRandomEquipmentElement = row.total_drop_random_equipment_element,
        .RewardRandomEquipmentElement = row.reward_random_equipment_element,
        .TotalDropMainHeroElement = row.total_drop_main_hero_element,
        .RewardMainHeroElement = row.reward_main_hero_element,
        .AdditionalAttackPowerRate = row.additional_attack_power_rate,
        .AdditionalMaxHpRate = row.additional_max_hp_rate,
    };
}

}  // namespace

// Adds a fifth to the dropped gold and cuts off the fraction: 1000 gives 1200, and 7 gives 8, from
// 8.4. RewardGold is not part of it.
std::int64_t RaidStaticData::PossibleMaximumGoldGaining() const {
    return static_cast<std::int64_t>(static_cast<float>(TotalDropGold) * 1.2f);
}

RaidStaticDataRepository::RaidStaticDataRepository(const StaticDataSource& source,
                                                   const StageStaticDataRepository& stages,
                                                   const PackageBoxStaticDataRepository& packageBoxes) {
    for (const auto& row : source.Rows<GameDataTable::Raids>()) {
        RaidStaticData raid = ReadRaid(row, source, stages, packageBoxes);
        ExpectNextNumber(_raids, raid.RaidNumber,
                         "습격[{0}]가 나와야 하는데 [{1}]가 나왔습니다. 습격을 1씩 단조증가하도록 설정해주세요.");
        // Copied out first, so that the key does not depend on raid, which the next line moves
        // from.
        const int number = raid.RaidNumber;
        _raids.Add(number, std::move(raid));
    }
    // The pointers are taken only after the last Add, so no later insertion can move the raids
    // they refer to. They point into this object's own map, which is why the class cannot be
    // copied.
    for (const auto& [number, raid] : _raids)
        _raidsOrderByRequiredChapter.push_back(&raid);
    // Stable, so raids with the same requirement keep their order from the map;
    // FindRaidByChapterRequirement depends on it for ties.
    std::ranges::stable_sort(_raidsOrderByRequiredChapter, {}, &RaidStaticData::RequiredChapterNumber);
    SettleUnlockChapters();
}

// Works in three passes: find the unlock chapters, refuse a kind that no raid offers, then refuse
// gaps after an unlock. With requirements 1, 3 and 5 and box amounts of -1, 0 and 2, boxes unlock
// at chapter 3; were the last amount -1, the third pass would fail on the raid for chapter 5.
void RaidStaticDataRepository::SettleUnlockChapters() {
    GoldUnlockRequiredChapter = 1;
    for (const RewardKind& kind : Kinds) {
        this->*kind.UnlockChapter = -1;
        // The list is sorted, so the first raid that offers the kind also has the lowest chapter.
        const auto first = std::ranges::find_if(
            _raidsOrderByRequiredChapter, [&](const RaidStaticData* raid) { return (raid->*kind.IsSelectable)(); });
        if (first != _raidsOrderByRequiredChapter.end())
            this->*kind.UnlockChapter = (*first)->RequiredChapterNumber;
    }
    // Has to come before the next pass, where an unlock chapter still at -1 would be compared as
    // if it were a real one.
    for (const RewardKind& kind : Kinds)
        if (this->*kind.UnlockChapter == -1)
            FailValidation(kind.NeverOffered);
    // The comparison includes the unlock chapter itself, so raids that share a requirement must
    // all offer the kind or none of them, if the kind unlocks there.
    for (const RaidStaticData* raid : _raidsOrderByRequiredChapter)
        for (const RewardKind& kind : Kinds)
            if (raid->RequiredChapterNumber >= this->*kind.UnlockChapter && !(raid->*kind.IsSelectable)())
                FailValidation(kind.MissingAfterUnlock, this->*kind.UnlockChapter);
}

// For callers that take the number to be valid: an unknown one throws, where FindRaid returns
// null.
const RaidStaticData& RaidStaticDataRepository::GetRaid(int raidNumber) const {
    if (const RaidStaticData* raid = FindRaid(raidNumber))
        return *raid;
    throw LogicErrorException(
        Format("RaidStaticDataRepository에 존재하지 않는 raidNumber입니다. raidNumber: {0}", raidNumber));
}

const RaidStaticData* RaidStaticDataRepository::FindRaid(int raidNumber) const {
    return _raids.Find(raidNumber);
}

// Walks up the sorted list and remembers the last raid whose requirement is met. With requirements
// 1, 3, 3 and 8, chapter 5 yields the second raid of chapter 3, and chapter 0 yields null.
const RaidStaticData* RaidStaticDataRepository::FindRaidByChapterRequirement(int clearedChapterNumber) const {
    const RaidStaticData* met = nullptr;
    for (const RaidStaticData* raid : _raidsOrderByRequiredChapter) {
        // Later raids need at least as much, so the search can stop here.
        if (raid->RequiredChapterNumber > clearedChapterNumber)
            return met;
        met = raid;
    }
    return met;
}

}  // namespace Shared
