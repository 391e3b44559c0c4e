#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/support/RecordingLogger.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

using testing::Each;
using testing::Ne;
using testing::SizeIs;

TEST(Raids, AreOfferedByTheHighestRequirementMetAndUnlockEachRewardOnce) {
    EditedSampleData data;
    // Numbers 1 to 3 require chapters 3, 1 and 5.
    for (const auto& [row, chapter] : {std::pair{0, "3"}, {1, "1"}, {2, "5"}, {3, "7"}})
        data.Sheets.SetCell("Raids", "required_chater_number", row, chapter);
    data.Sheets.SetCell("Raids", "total_drop_random_equipment_box", 0, "0");
    data.Sheets.SetCell("Raids", "reward_random_equipment_box", 0, "0");
    const RaidStaticDataRepository& raids = data.Load().Raids();
    const auto numberFor = [&](int cleared) {
        const RaidStaticData* raid = raids.FindRaidByChapterRequirement(cleared);
        return raid ? raid->RaidNumber : 0;
    };
    const int expected[] = {0, 2, 2, 1, 1, 3, 3, 4, 4};
    for (int cleared = 0; cleared < 9; ++cleared)
        EXPECT_EQ(numberFor(cleared), expected[cleared]) << cleared;

    // Raid 2, the first by requirement, offers everything.
    EXPECT_EQ(raids.MainHeroElementUnlockRequiredChapter, 1);
    EXPECT_EQ(raids.RandomEquipmentBoxUnlockRequiredChapter, 1);
    EXPECT_EQ(raids.GetRaid(1).PossibleMaximumGoldGaining(),
              static_cast<std::int64_t>(raids.GetRaid(1).TotalDropGold * 1.2f));
    EXPECT_THROW(raids.GetRaid(9), LogicErrorException);
    EXPECT_EQ(raids.FindRaid(9), nullptr);
}

TEST(Raids, RefuseRewardsThatDisagreeOrStopBeingOffered) {
    const struct {
        std::string Column;
        std::size_t Row;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"reward_gold", 0, "-1", "Raid 시트의 reward_gold 는 음수일 수 없습니다: -1"},
        {"equipment_package_box_id", 0, "NormalSupplyBox",
         "Raid 시트의 랜덤 장비 아이템 박스가 장비로만 구성되지 않았습니다. 장비로만 구성된 아이템 박스 식별자를 "
         "지정해주세요NormalSupplyBox"},
        {"reward_random_equipment_element", 1, "-1",
         "Raid 시트의 랜덤 장비 강화 칩 보상량이 올바르게 설정되지 않았습니다. total_drop_random_equipment_element와 "
         "reward_random_equipment_element 값을 음수, 또는 양수로 통일해주세요"},
        {"raidNumber", 1, "9", "습격[2]가 나와야 하는데 [9]가 나왔습니다. 습격을 1씩 단조증가하도록 설정해주세요."},
    };
    for (const auto& c : cases) {
        EditedSampleData data;
        data.Sheets.SetCell("Raids", c.Column, c.Row, c.Text);
        EXPECT_EQ(data.LoadFailure(), c.Expected) << c.Column;
    }

    EditedSampleData stopped;
    stopped.Sheets.SetCell("Raids", "total_drop_random_equipment_box", 3, "-1");
    stopped.Sheets.SetCell("Raids", "reward_random_equipment_box", 3, "-1");
    EXPECT_EQ(stopped.LoadFailure(),
              "현재 랜덤 장비 상자 보상 선택 조건은 최종 클리어 챕터:4입니다. Raids 테이블의 최종 "
              "클리어 챕터 이후 보상량을 전부 양수로 설정해주세요");
}

TEST(Defences, PayByFifthsOfTheStageAndSpaceTheirAssignments) {
    const DefenceStaticDataRepository& defences = SampleData().Defences();
    const DefenceRewardStaticData& third = *defences.FindDefenceReward(3);
    const int stageTime = static_cast<int>(defences.FindDefence(3)->StageStaticData->TotalStageTimeSec);
    EXPECT_EQ(third.AvailableTimesAndRewards.back().Time, stageTime);
    EXPECT_TRUE(third.IsRewardAvailable(4, 3, 0));
    EXPECT_TRUE(third.IsRewardAvailable(0, 2, third.AvailableTimesAndRewards[0].Time));
    EXPECT_FALSE(third.IsRewardAvailable(1, 2, third.AvailableTimesAndRewards[1].Time - 1));
    EXPECT_FALSE(third.IsRewardAvailable(0, 1, stageTime));
    EXPECT_TRUE(defences.GetDefenceAssignments(1).empty());

    // The first lasts 55 s from 3 s, so the second may start at 60 s and no earlier.
    EditedSampleData data;
    data.Sheets.SetCell("DefenceAssignments", "StartAt", 1, "59");
    EXPECT_EQ(data.LoadFailure(),
              "2001 스테이지의 AcquireGoldBoxes 방어 임무의 시작 시각은 60초 이후여야 하는데 현재 "
              "59초입니다. 방어 임무는 이전 방어 임무가 종료된 후 2초 이후에 시작해야 합니다.");
    data.Sheets.SetCell("DefenceAssignments", "StartAt", 1, "60");
    data.Sheets.SetCell("SpecialDefenceAssignments", "AdditionalTemporarySpaceCoins", 0, "4");
    EXPECT_EQ(data.LoadFailure(),
              "특별 방어 임무 TranscendSkills의 추가 임시 우주 코인이 4개입니다. 추가 임시 우주 코인은 "
              "0개가 아니라면 5개 이상 7개 이하여야 합니다.");
}

TEST(Defences, DrawSpecialAssignmentsNeverOfferedJustBefore) {
    const DefenceStaticDataRepository& defences = SampleData().Defences();
    Random random(7);
    const std::vector previous{SpecialDefenceAssignmentId::TranscendSkills, SpecialDefenceAssignmentId::AcquireHearts};
    for (int draw = 0; draw < 20; ++draw) {
        auto candidates = defences.GetSpecialDefenceAssignmentCandidates(random, previous, 3);
        ASSERT_THAT(candidates, SizeIs(3));
        EXPECT_THAT(candidates, Each(Ne(SpecialDefenceAssignmentId::Invalid)));
        for (const auto id : previous)
            EXPECT_THAT(candidates, Each(Ne(id)));
        std::ranges::sort(candidates);
        EXPECT_EQ(std::ranges::adjacent_find(candidates), candidates.end());
    }
    EXPECT_THAT(SampleDataLog().Errors(), testing::IsEmpty());
    // Asking for more than there are lowers the count and says so.
    EXPECT_THAT(defences.GetSpecialDefenceAssignmentCandidates(random, previous, 20), SizeIs(12));
    EXPECT_THAT(SampleDataLog().Errors(), SizeIs(1));
    SampleDataLog().Clear();
}

TEST(AccountLevels, NeverLeaveTheLastLevelAndNameAMissingReward) {
    const AccountLevelStaticDataRepository& levels = SampleData().AccountLevels();
    EXPECT_EQ(levels.GetExpForLevelUp(levels.MaxLevel()), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(levels.GetExpForLevelUp(1), levels.Get(1).ExpForLevelUp);
    EXPECT_THROW(levels.Get(0), ArgumentOutOfRangeException);
    EXPECT_EQ(levels.Get(2).AccountLevelUpRewards->Id, "AccountLevelUp");

    EditedSampleData data;
    data.Sheets.SetCell("AccountLevels", "accountLevelUpRewards", 1, "NoSuchReward");
    EXPECT_EQ(
        data.LoadFailure(),
        "계정 레벨 [2]에 입력된 accountLevelUpReward[NoSuchReward]의 보상 데이터의 아이템 정보가 존재하지 않습니다.");
}

TEST(ConquestRewards, OpenByTimeOrBossInTheChapterBeingPlayed) {
    const auto& conquests = SampleData().ConquestReward();
    const ConquestRewardStaticData& third = *conquests.FindConquestRewardData(ConquestRewardId::_1_1);
    const ConquestRewardStaticData& boss = *conquests.FindConquestRewardData(ConquestRewardId::_1_2);
    ASSERT_EQ(third.ConquestRewardOpenType, ConquestRewardOpenType::ChapterOneThird);
    ASSERT_EQ(boss.ConquestRewardOpenType, ConquestRewardOpenType::ChapterSecondBossMeet);
    EXPECT_FLOAT_EQ(third.GetConditionClearTime(),
                    third.ChapterStaticData->StageStaticData->TotalStageTimeSec * 0.333333f);
    ASSERT_GE(boss.BossSpawnSageEventStaticDatas.size(), 2u);
    EXPECT_EQ(boss.GetConditionClearTime(), boss.BossSpawnSageEventStaticDatas[1]->BeginAt);

    const auto bossTime = static_cast<std::int64_t>(boss.GetConditionClearTime());
    EXPECT_TRUE(boss.IsConditionClear(0, bossTime));
    EXPECT_FALSE(boss.IsConditionClear(0, bossTime - 1));
    EXPECT_TRUE(boss.IsConditionClear(1, 0));
    EXPECT_FALSE(conquests.FindConquestRewardData(ConquestRewardId::_3_1)->IsConditionClear(1, 100000));
    EXPECT_FALSE(boss.IsAcquirableOnConditionClear(1, 0, {ConquestRewardId::_1_2}));
    EXPECT_EQ(conquests.FindChapterConquestRewardData(12).size(), 3u);

    // Three rewards a chapter: one short of that for the last chapter is refused.
    int lastChapter = 0;
    for (const auto& [number, chapter] : SampleData().Chapters().ImplementedChapters())
        lastChapter = std::max(lastChapter, number);
    const std::size_t expected = 3 * static_cast<std::size_t>(lastChapter);
    EditedSampleData data;
    data.Sheets.RemoveRow("ConquestReward", expected - 1);
    EXPECT_EQ(data.LoadFailure(),
              "생존 보상 개수가 [" + std::to_string(expected) + "]개여야 하는데 [" + std::to_string(expected - 1) +
                  "]개입니다. 생존 보상 데이터 확인이 필요합니다. "
                  "챕터가 추가되었는데 생존 보상이 추가되지 않은 것으로 추정됩니다. 구현된 마지막 챕터[" +
                  std::to_string(lastChapter) + "]");
}

}  // namespace
}  // namespace Shared
