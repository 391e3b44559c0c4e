/*
 * Edits copies of the sample sheets, loads them and checks the stage and chapter data that
 * results, or the exact message with which the load is refused. Each edit goes through the Sheets
 * of an EditedSampleData, and nothing takes effect until Load or LoadFailure reads those sheets.
 * Rows are looked up by a cell's text instead of by fixed numbers, so the lookup has to come
 * before an edit that changes that text. Every refusal case builds its own EditedSampleData, which
 * keeps one bad cell from spoiling the next case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

using testing::ElementsAre;

TEST(StageData, RefusesEventsStagesAndChallengesThatBreakTheirRules) {
    const struct {
        // Sheet, FindColumn and FindText pick the row, Column and Text describe the one edit made
        // in it, and Expected is the whole failure message, not a part of it.
        std::string Sheet;
        std::string FindColumn;
        std::string FindText;
        std::string Column;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"Stages", "stageNumber", "1", "isResurrectable", "yes",
         "yes가 true 혹은 false 가 되어야합니다.(대소문자 무관)"},
        // Only blanks are trimmed, and the message shows the cell as it was written.
        {"Stages", "stageNumber", "1", "isResurrectable", "\tTrue",
         "\tTrue가 true 혹은 false 가 되어야합니다.(대소문자 무관)"},
        {"Chapters", "chapterNumber", "4", "firstClearRewardRareSupplyBox", "1",
         "Chapter 테이블의 FirstClearReward 종류는 1개만 존재해야합니다. 2개 이상의 컬럼에 값을 입력하면 에러. 한 "
         "챕터에서 한 종류만 주세요."},
        {"ChapterChallenges", "id", "2", "challenge_type", "Hell",
         "챕터[1]의 난이도로 [Nightmare] 나와야 하는데 [Hell]가 나왔습니다. 난이도를 차례로 설정해주세요"},
        {"ChapterChallenges", "id", "4", "chapter_number", "3",
         "챕터[2] 나와야 하는데 [3]가 나왔습니다. 챕터를 1씩 단조증가하도록 설정해주세요"},
        {"ChapterChallenges", "id", "1", "challenge_objective_target_skill", "SpinBlade",
         "도전 목표 종류가 EliminateMonsters임에도 불구하고 대상 스킬이 SpinBlade입니다. Invalid이도록 수정해주세요."},
        {"ChapterChallenges", "id", "1", "challenge_objective_type", "AcquireTargetSkill",
         "도전 목표 종류가 AcquireTargetSkill임에도 불구하고 대상 스킬이 Invalid입니다. Invalid가 아니도록 "
         "수정해주세요."},
        {"ChapterChallenges", "id", "1", "difficulty_effect_types", "monsterHPUp, MonsterCCImmune",
         "DifficultyEffects 테이블 데이터의 챕터 기믹 효과 [monsterHPUp, MonsterCCImmune]이 잘못됨."},
        // An empty cell is one empty piece, and so is the end of a trailing comma.
        {"ChapterChallenges", "id", "1", "difficulty_effect_types", "",
         "DifficultyEffects 테이블 데이터의 챕터 기믹 효과 []이 잘못됨."},
        {"ChapterChallenges", "id", "1", "difficulty_effect_types", "MonsterHPUp,",
         "DifficultyEffects 테이블 데이터의 챕터 기믹 효과 [MonsterHPUp,]이 잘못됨."},
        {"ChapterChallenges", "id", "1", "difficulty_effect_types", "MonsterHPUp,14",
         "DifficultyEffects 테이블 데이터의 챕터 기믹 효과 [MonsterHPUp,14]이 잘못됨."},
    };
    for (const auto& c : cases) {
        EditedSampleData data;
        // FindRow sees the sheet before this edit, so a case may overwrite the very column it
        // searched by.
        data.Sheets.SetCell(c.Sheet, c.Column, data.Sheets.FindRow(c.Sheet, c.FindColumn, c.FindText), c.Text);
        // LoadFailure returns "loaded" when nothing is thrown, so a rule that no longer refuses
        // its case shows up here as a plain text mismatch.
        EXPECT_EQ(data.LoadFailure(), c.Expected) << c.Sheet << " " << c.Column << " " << c.Text;
    }
}

TEST(StageData, RefusesGoldUnknownNamesDropsWhereNothingDropsAndTimesOutOfOrder) {
    // Returns the actual failure together with the expected one. The expected text can't be
    // written out in the table, because it names values of whichever row comes first with the
    // wanted event type. The pattern takes {0} for the index, {1} for the monster, {2} for the
    // stage and {3} for the end time.
    const auto failureOf = [](const std::string& type, const std::string& column, const std::string& text,
                              const std::string& pattern) {
        EditedSampleData data;
        const std::size_t row = data.Sheets.FindRow("StageEvents", "stageEventType", type);
        data.Sheets.SetCell("StageEvents", column, row, text);
        // These references point into the sheet's own cells and are read after the edit. None of
        // the cases edits one of these four columns, which is why the BeginAt case has to spell
        // out its 1000 in the pattern.
        const std::string& index = data.Sheets.Column("StageEvents", "index").at(row);
        const std::string& monster = data.Sheets.Column("StageEvents", "monsterType").at(row);
        const std::string& stage = data.Sheets.Column("StageEvents", "stage").at(row);
        const std::string& endAt = data.Sheets.Column("StageEvents", "endAt").at(row);
        // The pair holds its own strings, so it stays usable after the local data is destroyed.
        return std::pair(data.LoadFailure(), Format(pattern, index, monster, stage, endAt));
    };
    const struct {
        std::string Type;
        std::string Column;
        std::string Text;
        std::string Pattern;
    } cases[] = {
        {"BossSpawn", "dropItems", "[SkillBox,Gold]",
         "StageEvent테이블을 통해 지급하는 아이템에 Gold는 사용할 수 없습니다. 골드지급량은 챕터의 보상을 통해 "
         "결정됩니다. Index[{0}] [{1}]"},
        {"BossSpawn", "dropItems", "[skillBox]", "{0} index DropItems의 skillBox 문구를 확인해주세요"},
        // A number stands for a drop only when some drop has it.
        {"BossSpawn", "dropItems", "[SkillBox,30]", "{0} index DropItems의 30 문구를 확인해주세요"},
        {"BossSpawn", "dropItems", "[-1]", "{0} index DropItems의 -1 문구를 확인해주세요"},
        {"MonsterSpawn", "dropItems", "[ SkillBox]",
         "Index({0}) Drop을 할 수 없는 EventType(MonsterSpawn) 입니다. 확인후 수정 혹은 프로그래머한테 문의주세요."},
        {"MonsterSpawn", "beginAt", "1000",
         "StageEvent's BeginAt must be precede before EndAt. StageNumber[{2}] Index[{0}] BeginAt[1000] EndAt[{3}]"},
    };
    for (const auto& c : cases) {
        const auto [failure, expected] = failureOf(c.Type, c.Column, c.Text, c.Pattern);
        EXPECT_EQ(failure, expected) << c.Text;
    }
}

// Sets the same tick period of 5 on three kinds of event to show that each kind reads the cell
// differently, then checks which times and drops survive loading.
TEST(StageData, GiveRespawnsTheirTickStageStartsNoTimeAndStagesTheEndOfTheirLastRow) {
    EditedSampleData data;
    auto& sheets = data.Sheets;
    // All row numbers are taken before the first edit. The slow row stops being an EliteSpawn
    // further down, so a later search for that type would miss it. The same numbers index the
    // loaded events, which relies on events keeping the order of the sheet.
    const std::size_t start = sheets.FindRow("StageEvents", "stageEventType", "StageEnterInit");
    const std::size_t respawn = sheets.FindRow("StageEvents", "stageEventType", "AutoRespawnMonster");
    const std::size_t spawn = sheets.FindRow("StageEvents", "stageEventType", "MonsterSpawn");
    const std::size_t boss = sheets.FindRow("StageEvents", "stageEventType", "BossSpawn");
    const std::size_t slow = sheets.FindRow("StageEvents", "stageEventType", "EliteSpawn");
    for (const std::size_t row : {respawn, slow, spawn})
        sheets.SetCell("StageEvents", "tickPeriod", row, "5");
    sheets.SetCell("StageEvents", "stageEventType", slow, "SlowAutoRespawnMonster");
    // Emptied along with the change of type, since an event type that can't drop anything refuses
    // a row with items, as MonsterSpawn does in the test above.
    sheets.SetCell("StageEvents", "dropItems", slow, "[]");
    // A begin of 10 after an end of 2 would be refused for a MonsterSpawn. A stage start ignores
    // both cells and loads with the lowest float as its begin and 0 as its end.
    sheets.SetCell("StageEvents", "beginAt", start, "10");
    sheets.SetCell("StageEvents", "endAt", start, "2");
    sheets.SetCell("StageEvents", "endAt", spawn, "9999");
    // The blank before SkillBox is trimmed and the empty piece between the commas is skipped,
    // which leaves two drops in their written order.
    sheets.SetCell("StageEvents", "dropItems", boss, "[ SkillBox,,ExpMagnet]");
    sheets.SetCell("Stages", "isResurrectable", sheets.FindRow("Stages", "stageNumber", "1"), "  TRUE ");
    sheets.SetCell("Stages", "isResurrectable", sheets.FindRow("Stages", "stageNumber", "2"), "fAlSe");
    const StageStaticDataRepository& stages = data.Load().Stages();

    const auto& events = stages.StageEventStaticDatas;
    // For AutoRespawnMonster the cell's 5 becomes the respawn phase and the tick is a fixed 0.166.
    // The slow variant uses 5 for both, and a plain spawn uses it as the tick with a phase of 1.
    EXPECT_EQ(events.at(respawn).TickPeriod, 0.166f);
    EXPECT_EQ(events.at(respawn).RespawnPhasePeriod, 5);
    EXPECT_EQ(events.at(slow).TickPeriod, 5);
    EXPECT_EQ(events.at(slow).RespawnPhasePeriod, 5);
    EXPECT_EQ(events.at(spawn).TickPeriod, 5);
    EXPECT_EQ(events.at(spawn).RespawnPhasePeriod, 1);
    EXPECT_EQ(events.at(start).BeginAt, std::numeric_limits<float>::lowest());
    EXPECT_EQ(events.at(start).EndAt, 0);
    EXPECT_EQ(events.at(start).TickPeriod, 0);
    EXPECT_THAT(events.at(boss).DropItems, ElementsAre(DropItemType::SkillBox, DropItemType::ExpMagnet));

    // The edited spawn now ends last, but the stage still lasts until the end of its last row.
    const int stage = events.at(spawn).StageNumber;
    const auto& schedule = *stages.FindStageEvents(stage);
    // Guards the next check: if the edited spawn were itself the last row, the latest end and the
    // end of the last row would both be 9999 and the two rules could not be told apart.
    ASSERT_NE(&schedule.back(), &events.at(spawn));
    EXPECT_EQ(stages.Get(stage).TotalStageTimeSec, schedule.back().EndAt);
    EXPECT_EQ(schedule.front().EventType, StageEventType::StageEnterInit);
    EXPECT_TRUE(stages.Get(1).IsResurrectable);
    EXPECT_FALSE(stages.Get(2).IsResurrectable);
    // An unknown stage gives null instead of throwing, so callers have to test the pointer before
    // they use it.
    EXPECT_EQ(stages.FindStageEvents(-99), nullptr);
}

TEST(StageData, TheNearestSpecialRewardIsTheClosestUnclearedOneAndTheLowerOnATie) {
    // Wipes every first clear reward, then gives one normal supply box to each listed chapter, so
    // that exactly those chapters count as special. The caller owns the data and passes it in,
    // which keeps the edited sheets alive beyond the call.
    const auto loadWithSpecialRewardsAt = [](EditedSampleData& data, std::initializer_list<int> chapters) {
        auto& sheets = data.Sheets;
        // Column returns a reference to the stored cells, so assigning to each cell edits the
        // sheet itself. Leaving an old hero or equipment reward beside the new box would make the
        // load fail, because a chapter may hold only one kind.
        for (std::string& cell : sheets.Column("Chapters", "firstClearRewardHeroType"))
            cell = "Invalid";
        for (std::string& cell : sheets.Column("Chapters", "firstClearRewardEquipmentId"))
            cell = "Invalid";
        for (const char* column : {"firstClearRewardNormalSupplyBox", "firstClearRewardRareSupplyBox"})
            for (std::string& cell : sheets.Column("Chapters", column))
                cell = "0";
        for (const int chapter : chapters)
            sheets.SetCell("Chapters", "firstClearRewardNormalSupplyBox",
                           sheets.FindRow("Chapters", "chapterNumber", std::to_string(chapter)), "1");
        return &data.Load().Chapters();
    };
    // Turns a missing chapter into 0, so a failed search is reported as a wrong number and not as
    // a null dereference.
    const auto numberOf = [](const ChapterStaticData* chapter) { return chapter ? chapter->ChapterNumber : 0; };

    EditedSampleData wide;
    const std::size_t first = wide.Sheets.FindRow("Chapters", "chapterNumber", "1");
    wide.Sheets.SetCell("Chapters", "total_drop_gold", first, "1000");
    wide.Sheets.SetCell("Chapters", "total_level_up_bonus_gold", first, "500");
    const ChapterStaticDataRepository* chapters = loadWithSpecialRewardsAt(wide, {2, 4, 7, 9});
    // The result is 150 above the plain sum of the two cells, 1000 + 500, so the method does more
    // than add them.
    EXPECT_EQ(chapters->FindChapter(1)->PossibleMaximumGoldGaining(), 1650);
    EXPECT_TRUE(chapters->HasSpecialReward(4));
    EXPECT_FALSE(chapters->HasSpecialReward(5));
    // The second argument is the last cleared chapter. With 3 cleared, 4, 7 and 9 remain, and 4 is
    // one step from 5 while 7 is two.
    EXPECT_EQ(numberOf(chapters->FindNearestSpecialRewardChapter(5, 3)), 4);
    // The chapter searched from counts too, at distance 0, as long as it is not cleared.
    EXPECT_EQ(numberOf(chapters->FindNearestSpecialRewardChapter(7, 3)), 7);
    // Clearing is inclusive: with 7 cleared, chapter 7 itself drops out and 9 is the only one
    // left.
    EXPECT_EQ(numberOf(chapters->FindNearestSpecialRewardChapter(7, 7)), 9);
    EXPECT_EQ(chapters->FindNearestSpecialRewardChapter(5, 9), nullptr);

    EditedSampleData above;
    // Both 3 and 7 are two steps from 5, but 3 is already cleared, so the tie rule is never
    // reached.
    EXPECT_EQ(numberOf(loadWithSpecialRewardsAt(above, {3, 7})->FindNearestSpecialRewardChapter(5, 5)), 7);
    EditedSampleData tie;
    // Nothing is cleared and both chapters are one step away, so the lower one wins.
    EXPECT_EQ(numberOf(loadWithSpecialRewardsAt(tie, {4, 6})->FindNearestSpecialRewardChapter(5, 0)), 4);
}

}  // namespace
}  // namespace Shared
