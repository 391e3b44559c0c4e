/*
 * Checks the data of the game modes, the stages and the levels of account and run. Good data is
 * read from the shared SampleData(), while each rule about bad data edits a copy of its own and
 * loads it again. LoadFailure gives the message that ended the load, or "loaded" when there was
 * none, so accepted values can stand in the same tables as refused ones. Rows count from zero, so
 * row 0 is usually level or number 1. Draws use fixed seeds and repeat exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/support/RecordingLogger.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/ExpTable.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DominionStaticDataRepository.h"
#include "shared/static_data/modes/RaidStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"
#include "shared/static_data/stages/RewardGoblinStaticDataRepository.h"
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
    // A zero is not the same as a reward that is not offered. By requirement raid 1 now comes
    // after raid 2, and the load still succeeds, whereas -1 in a later raid is refused in the next
    // test.
    data.Sheets.SetCell("Raids", "total_drop_random_equipment_box", 0, "0");
    data.Sheets.SetCell("Raids", "reward_random_equipment_box", 0, "0");
    const RaidStaticDataRepository& raids = data.Load().Raids();
    const auto numberFor = [&](int cleared) {
        // No raid is open before the lowest requirement is met. The lookup then gives null, which
        // is turned into 0 to fit the table below.
        const RaidStaticData* raid = raids.FindRaidByChapterRequirement(cleared);
        return raid ? raid->RaidNumber : 0;
    };
    // The index is the last chapter cleared. Raid 2 opens at 1, raid 1 at 3, raid 3 at 5 and raid
    // 4 at 7, and each stays until the next requirement is met, whatever the raid numbers are.
    const int expected[] = {0, 2, 2, 1, 1, 3, 3, 4, 4};
    for (int cleared = 0; cleared < 9; ++cleared)
        EXPECT_EQ(numberFor(cleared), expected[cleared]) << cleared;

    // Raid 2, the first by requirement, offers everything.
    EXPECT_EQ(raids.MainHeroElementUnlockRequiredChapter, 1);
    EXPECT_EQ(raids.RandomEquipmentBoxUnlockRequiredChapter, 1);
    // The expected value uses the same float product and cut towards zero, so that rounding cannot
    // make the two differ.
    EXPECT_EQ(raids.GetRaid(1).PossibleMaximumGoldGaining(),
              static_cast<std::int64_t>(raids.GetRaid(1).TotalDropGold * 1.2f));
    // GetRaid is for numbers known to exist and throws otherwise, while FindRaid gives null.
    EXPECT_THROW(raids.GetRaid(9), LogicErrorException);
    EXPECT_EQ(raids.FindRaid(9), nullptr);
}

// Total and reward columns of one kind must agree in sign, raid numbers must rise by one, and the
// equipment box must hold equipment alone. Gold is stricter and may not be negative at all.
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
    // Both columns go to -1 together, so their signs agree and the broken rule is the other one: a
    // reward once offered must stay offered in all later raids.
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
    // The last of the five shares falls due exactly when the stage ends.
    EXPECT_EQ(third.AvailableTimesAndRewards.back().Time, stageTime);
    // The first argument picks the reward and the second is the progress so far. At progress 3 the
    // third defence is done and reward 4 needs no time. At 2 the time must reach the reward's own
    // mark. At 1 even the whole stage time is not enough.
    EXPECT_TRUE(third.IsRewardAvailable(4, 3, 0));
    EXPECT_TRUE(third.IsRewardAvailable(0, 2, third.AvailableTimesAndRewards[0].Time));
    // The mark itself counts, as the line above shows, and one second less does not.
    EXPECT_FALSE(third.IsRewardAvailable(1, 2, third.AvailableTimesAndRewards[1].Time - 1));
    EXPECT_FALSE(third.IsRewardAvailable(0, 1, stageTime));
    EXPECT_TRUE(defences.GetDefenceAssignments(1).empty());

    // The first lasts 55 s from 3 s, so the second may start at 60 s and no earlier.
    EditedSampleData data;
    // The first assignment ends at 3 + 55 = 58, so 59 does not overlap it but falls within the two
    // seconds that must lie between them.
    data.Sheets.SetCell("DefenceAssignments", "StartAt", 1, "59");
    EXPECT_EQ(data.LoadFailure(),
              "2001 스테이지의 AcquireGoldBoxes 방어 임무의 시작 시각은 60초 이후여야 하는데 현재 "
              "59초입니다. 방어 임무는 이전 방어 임무가 종료된 후 2초 이후에 시작해야 합니다.");
    // The earlier edit has to be mended first, or the load would stop at it again. This also shows
    // that 60 is accepted.
    data.Sheets.SetCell("DefenceAssignments", "StartAt", 1, "60");
    // Extra coins are either 0 or from 5 to 7, so 4 lies just below the range.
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
        // Three candidates must come back each time, although two of the assignments are barred.
        ASSERT_THAT(candidates, SizeIs(3));
        EXPECT_THAT(candidates, Each(Ne(SpecialDefenceAssignmentId::Invalid)));
        for (const auto id : previous)
            EXPECT_THAT(candidates, Each(Ne(id)));
        // Sorting brings equal ids side by side, so that adjacent_find sees a repeat wherever it
        // was drawn.
        std::ranges::sort(candidates);
        EXPECT_EQ(std::ranges::adjacent_find(candidates), candidates.end());
    }
    // The log belongs to the shared data, so this also needs earlier tests to have left it empty.
    EXPECT_THAT(SampleDataLog().Errors(), testing::IsEmpty());
    // Asking for more than there are lowers the count and says so.
    EXPECT_THAT(defences.GetSpecialDefenceAssignmentCandidates(random, previous, 20), SizeIs(12));
    EXPECT_THAT(SampleDataLog().Errors(), SizeIs(1));
    // The error was provoked here and must not remain for other tests that expect an empty log.
    SampleDataLog().Clear();
}

TEST(AccountLevels, NeverLeaveTheLastLevelAndNameAMissingReward) {
    const AccountLevelStaticDataRepository& levels = SampleData().AccountLevels();
    // The last level asks for the largest 64-bit number, so the usual comparison of experience
    // never raises it and needs no special case.
    EXPECT_EQ(levels.GetExpForLevelUp(levels.MaxLevel()), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(levels.GetExpForLevelUp(1), levels.Get(1).ExpForLevelUp);
    EXPECT_THROW(levels.Get(0), ArgumentOutOfRangeException);
    // The name in the sheet has been resolved to the bundle itself, which is why an unknown name
    // must fail the load.
    EXPECT_EQ(levels.Get(2).AccountLevelUpRewards->Id, "AccountLevelUp");

    EditedSampleData data;
    // Row 1 is level 2, the level named in the message.
    data.Sheets.SetCell("AccountLevels", "accountLevelUpRewards", 1, "NoSuchReward");
    EXPECT_EQ(
        data.LoadFailure(),
        "계정 레벨 [2]에 입력된 accountLevelUpReward[NoSuchReward]의 보상 데이터의 아이템 정보가 존재하지 않습니다.");
}

TEST(AccountLevels, AndTheRunsExperienceTableStopAtALevelOutOfSequence) {
    // A row taken out leaves a gap; a level of its own may not begin the sheet either.
    const struct {
        std::string Sheet;
        std::size_t Row;
        std::optional<std::string> Level;  // the row is removed without one
        std::string Failure;
    } cases[] = {
        {"AccountLevels", 2, std::nullopt,
         "3데이터가 없이 4 데이터가 나옴. AccountLevel이 단조증가하도록 테이블의 데이터를 확인해주세요."},
        {"AccountLevels", 0, "0",
         "1데이터가 없이 0 데이터가 나옴. AccountLevel이 단조증가하도록 테이블의 데이터를 확인해주세요."},
        {"Exps", 2, std::nullopt, "3데이터 없이 4데이터가 나옴. 데이터 확인해주세요."},
        {"Exps", 0, std::nullopt, "1데이터 없이 2데이터가 나옴. 데이터 확인해주세요."},
    };
    for (const auto& c : cases) {
        EditedSampleData data;
        // A given level overwrites the cell, and without one the row goes. Removing the row at
        // index 2 makes level 4 follow 2, while removing row 0 makes the sheet begin at 2.
        if (c.Level)
            data.Sheets.SetCell(c.Sheet, "level", c.Row, *c.Level);
        else
            data.Sheets.RemoveRow(c.Sheet, c.Row);
        EXPECT_EQ(data.LoadFailure(), c.Failure) << c.Sheet << " row " << c.Row;
    }

    // The highest level of a run is never left either.
    const ExpTable& exps = SampleData().ExpTable();
    EXPECT_EQ(exps.GetExpForLevelUp(exps.MaxLevel()), std::numeric_limits<std::int64_t>::max());
    // Unlike a lookup that throws, a level past the end gives the same unreachable amount.
    EXPECT_EQ(exps.GetExpForLevelUp(exps.MaxLevel() + 1), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(exps.GetExpForLevelUp(1), 410);  // what leaving the first level takes
}

TEST(ConquestRewards, OpenByTimeOrBossInTheChapterBeingPlayed) {
    const auto& conquests = SampleData().ConquestReward();
    const ConquestRewardStaticData& third = *conquests.FindConquestRewardData(ConquestRewardId::_1_1);
    const ConquestRewardStaticData& boss = *conquests.FindConquestRewardData(ConquestRewardId::_1_2);
    ASSERT_EQ(third.ConquestRewardOpenType, ConquestRewardOpenType::ChapterOneThird);
    ASSERT_EQ(boss.ConquestRewardOpenType, ConquestRewardOpenType::ChapterSecondBossMeet);
    // The expected value repeats the factor 0.333333f, since a division by 3 would give a slightly
    // different float.
    EXPECT_FLOAT_EQ(third.GetConditionClearTime(),
                    third.ChapterStaticData->StageStaticData->TotalStageTimeSec * 0.333333f);
    // The boss reward waits for the second boss, so there must be two before the one at index 1 is
    // read.
    ASSERT_GE(boss.BossSpawnSageEventStaticDatas.size(), 2u);
    EXPECT_EQ(boss.GetConditionClearTime(), boss.BossSpawnSageEventStaticDatas[1]->BeginAt);

    const auto bossTime = static_cast<std::int64_t>(boss.GetConditionClearTime());
    // The first argument is the last chapter cleared. With 0, chapter 1 is being played and the
    // time decides, the boss's own second included. With 1 it is done and no time is needed.
    EXPECT_TRUE(boss.IsConditionClear(0, bossTime));
    EXPECT_FALSE(boss.IsConditionClear(0, bossTime - 1));
    EXPECT_TRUE(boss.IsConditionClear(1, 0));
    // Chapter 3 is not yet being played when just chapter 1 is cleared, so no amount of time opens
    // its reward.
    EXPECT_FALSE(conquests.FindConquestRewardData(ConquestRewardId::_3_1)->IsConditionClear(1, 100000));
    // The condition is met, but the reward is among those already taken and cannot be had twice.
    EXPECT_FALSE(boss.IsAcquirableOnConditionClear(1, 0, {ConquestRewardId::_1_2}));
    EXPECT_EQ(conquests.FindChapterConquestRewardData(12).size(), 3u);

    // Three rewards a chapter: one short of that for the last chapter is refused.
    int lastChapter = 0;
    // The last chapter is read from the data, so adding a chapter moves the expected numbers along
    // with it.
    for (const auto& [number, chapter] : SampleData().Chapters().ImplementedChapters())
        lastChapter = std::max(lastChapter, number);
    const std::size_t expected = 3 * static_cast<std::size_t>(lastChapter);
    EditedSampleData data;
    // The index expected - 1 is the last row, which takes one reward from the last chapter and
    // leaves the rest in order.
    data.Sheets.RemoveRow("ConquestReward", expected - 1);
    EXPECT_EQ(data.LoadFailure(),
              "생존 보상 개수가 [" + std::to_string(expected) + "]개여야 하는데 [" + std::to_string(expected - 1) +
                  "]개입니다. 생존 보상 데이터 확인이 필요합니다. "
                  "챕터가 추가되었는데 생존 보상이 추가되지 않은 것으로 추정됩니다. 구현된 마지막 챕터[" +
                  std::to_string(lastChapter) + "]");
}

TEST(RewardGoblins, ComeInOrderOfTheirTimeAndRefuseAChanceOutsideZeroToOne) {
    EditedSampleData data;
    // Chapter 1's gold goblin comes at 75 s; pushed past its gem goblin it comes second.
    data.Sheets.SetCell("RewardGoblins", "spawnAt", 0, "300");
    const RewardGoblinStaticDataRepository& goblins = data.Load().RewardGoblins();
    const auto chapterOne = goblins.GetRewardGoblinsOnChapter(1);
    // Both positions are read below, so the size has to be right first.
    ASSERT_EQ(chapterOne.size(), 2u);
    EXPECT_EQ(chapterOne[0].GoblinType, RewardGoblinType::Gem);
    EXPECT_EQ(chapterOne[1].SpawnAt, 300);
    // A chapter without goblins gives an empty list, so callers can loop without asking first.
    EXPECT_TRUE(goblins.GetRewardGoblinsOnChapter(9999).empty());

    const struct {
        // The chance must lie above 0 and at most 1: 1 itself loads, while 0 and 1.01 are refused.
        std::string Rate;
        std::string Failure;
    } cases[] = {
        {"1", "loaded"},
        {"0",
         "RewardGoblin테이블의 SpawnRate은 0보다 크고 1보다 작거나 같아야 함. Index[1] SpawnRate[0] "
         "ChapterNumber[1] GoblinType[Gold] SpawnAt[75] CultureInfo[] IsInvariantCulture[True]"},
        {"1.01",
         "RewardGoblin테이블의 SpawnRate은 0보다 크고 1보다 작거나 같아야 함. Index[1] SpawnRate[1.01] "
         "ChapterNumber[1] GoblinType[Gold] SpawnAt[75] CultureInfo[] IsInvariantCulture[True]"},
    };
    for (const auto& c : cases) {
        EditedSampleData edited;
        edited.Sheets.SetCell("RewardGoblins", "spawnRate", 0, c.Rate);
        EXPECT_EQ(edited.LoadFailure(), c.Failure) << c.Rate;
        // The fault is also written to the log before it ends the load.
        if (c.Failure != "loaded") {
            EXPECT_THAT(edited.Logger.Errors(), testing::Contains(c.Failure)) << c.Rate;
        }
    }
}

// Every chapter from the first to the thirtieth has a gold goblin and a gem goblin, the one that may come as the event
// roulette's ticket goblin, so that a player some weeks in still finds tickets in the chapters being played.
TEST(RewardGoblins, EveryChapterToTheThirtiethHasAGoldAndAGemGoblin) {
    const StaticDataRepository& data = SampleData();
    for (const auto& [number, chapter] : data.Chapters().ImplementedChapters()) {
        // The rule covers chapters 1 to 30, and others in the data may do without either goblin.
        if (number < 1 || number > 30)
            continue;
        const auto goblins = data.RewardGoblins().GetRewardGoblinsOnChapter(number);
        for (const RewardGoblinType type : {RewardGoblinType::Gold, RewardGoblinType::Gem})
            EXPECT_TRUE(std::ranges::any_of(goblins, [type](const auto& goblin) { return goblin.GoblinType == type; }))
                << number << " " << EnumName(type);
    }
}

TEST(Quests, DrawOnlyAmongTheQuestsOfTheObjective) {
    EditedSampleData data;
    // Leave Zavod the only rescue.
    for (std::size_t row = 10; row < 18; ++row)
        data.Sheets.SetCell("Quests", "quest_objective", row, "KillBoss");
    const QuestStaticDataRepository& quests = data.Load().Quests();
    Random random(5);
    // A set keeps each quest once, so its size tells how many different quests were drawn.
    std::set<QuestId> killed;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(quests.GetRandomQuestByObjective(QuestObjective::RescueCharacter, random),
                  QuestId::RescueCharacter_Zavod);
        killed.insert(quests.GetRandomQuestByObjective(QuestObjective::KillBoss, random));
    }
    // All 17 boss quests turn up within the 100 draws, the eight moved over above included, so
    // none of them is out of reach.
    EXPECT_EQ(killed.size(), 17u);
    EXPECT_FALSE(killed.contains(QuestId::RescueCharacter_Zavod));
}

TEST(Dominions, PlaceMonstersOnlyInSlotsOfTheirKind) {
    // One slot is filled and its neighbour Normal1_A is left out. A placed monster wins over the
    // default given as the last argument, and a slot without one falls back to that default.
    const OrderedMap<DominionSlotType, CharacterType> placed{
        {DominionSlotType::Normal1_B, CharacterType::Primitive_Boar}};
    EXPECT_EQ(DominionStaticDataRepository::ResolveMonsterType(DominionSlotType::Normal1_B, placed,
                                                               CharacterType::Primitive_Raptor),
              CharacterType::Primitive_Boar);
    EXPECT_EQ(DominionStaticDataRepository::ResolveMonsterType(DominionSlotType::Normal1_A, placed,
                                                               CharacterType::Primitive_Caveman),
              CharacterType::Primitive_Caveman);

    const struct {
        std::string Sheet;
        std::string Column;
        std::size_t Row;
        std::string Text;
        // Two checks guard a default monster: it must be listed in DominionMonsters, and its kind
        // must fit the slot. Primitive_BossLava fails the first in Normal1_A, while the elite in
        // Boss2 is listed and fails the second.
        std::string Failure;
    } cases[] = {
        // A slot of none may name any monster at all.
        {"DominionStageEvents", "DefaultMonsterType", 0, "Primitive_BossLava", "loaded"},
        {"DominionStageEvents", "Slot", 3, "Boss2",
         "점령전 스폰 행의 기본 몬스터 종류가 슬롯 종류와 일치하지 않습니다. Stage[5001] Slot[Boss2] "
         "DefaultMonsterType[Primitive_EliteSabertooth] MonsterSlotType[Elite]"},
        {"DominionStageEvents", "DefaultMonsterType", 1, "Primitive_BossLava",
         "점령전 스폰 행의 기본 몬스터가 DominionMonsters에 등록되어 있지 않습니다. Stage[5001] Slot[Normal1_A] "
         "DefaultMonsterType[Primitive_BossLava]"},
        {"DominionMonsters", "Cost", 0, "0",
         "점령전 몬스터의 Cost는 1 이상이어야 합니다. Index[1] MonsterType[Primitive_Caveman] Cost[0]"},
        {"Dominions", "StageNumber", 0, "1",
         "점령전 구역의 스테이지는 DominionStageEvents로 구성되어야 합니다. DominionAreaNumber[1] StageNumber[1]"},
    };
    for (const auto& c : cases) {
        EditedSampleData data;
        data.Sheets.SetCell(c.Sheet, c.Column, c.Row, c.Text);
        EXPECT_EQ(data.LoadFailure(), c.Failure) << c.Column << " " << c.Text;
    }
}

}  // namespace
}  // namespace Shared
