/*
 * Changes cells of the sample sheets and checks how the static data loads from them: faulty rows
 * must be refused with an exact message, and good rows must give the right skill links, decks and
 * completed collections. Edits go into the sheets of an EditedSampleData first; LoadFailure then
 * gives the message, or Load gives the repositories to query. Edits stay in that object, so cases
 * that must not affect one another each build their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// One cell changed in the first row whose other column holds a text, or in a row some places after it.
struct CellEdit {
    std::string Sheet;
    std::string FindColumn;
    std::string FindText;
    // Added to the row that was found, so 0 edits that row itself. With 2, the first Passive row
    // leads to the third row of the same skill.
    std::size_t RowsAfter;
    std::string Column;
    std::string Text;
    // The whole message, compared for equality, so even the space that ends the hit box messages
    // counts.
    std::string Expected;
};

void ExpectLoadFailures(std::span<const CellEdit> cases) {
    for (const CellEdit& c : cases) {
        // Fresh data for every case, since an edit left over from an earlier one could fail first
        // and hide the message under test.
        EditedSampleData data;
        const std::size_t row = data.Sheets.FindRow(c.Sheet, c.FindColumn, c.FindText) + c.RowsAfter;
        data.Sheets.SetCell(c.Sheet, c.Column, row, c.Text);
        EXPECT_EQ(data.LoadFailure(), c.Expected) << c.Sheet << " " << c.Column << " " << c.Text;
    }
}

TEST(HeroData, RefusesRowsThatBreakTheRulesOfHeroesSkillsMonstersAndCollections) {
    // Several messages depend on how far the parsing of a collection target gets. A space before
    // the opening bracket or a missing grade fails the format as a whole, the target type is
    // case-sensitive, and a numeric type such as 7 passes as a type but matches none. The type
    // decides how the key is read, which is why a kit's key under Hero is reported as a bad
    // HeroType.
    const CellEdit cases[] = {
        // The offset is checked before the size, and the message lists the values of the list that failed.
        {"Heroes", "index", "1", 0, "hitBoxOffset", "[1,2,3]",
         "[index : 1]hitBoxOffset 데이터 요소가 2개가 아닙니다. 확인해주세요.[1 / 2 / 3 ] "},
        {"Heroes", "index", "1", 0, "hitBoxSize", "[1.5]",
         "[index : 1]hitBoxSize 데이터 요소가 2개가 아닙니다. 확인해주세요.[1.5 ] "},
        {"Skills", "SkillType", "Passive", 0, "duration", "99998",
         "패시브스킬의 Duration은 99999여야 합니다. [AttackSpeedUp] 입력된 값 [99998]"},
        {"Skills", "SkillType", "Passive", 0, "cooltime", "0.5",
         "패시브스킬의 Cooltime은 0이여야 합니다. [AttackSpeedUp] 입력된 값 [0.5]"},
        {"Skills", "SkillType", "Passive", 0, "iconPath", "   ",
         "Skill 아이콘 경로가 없습니다. 확인해주세요. SkillId[AttackSpeedUp]"},
        // Levels 1, 2, 4, 5 and 7: the first one out of place is named with the level it should have been.
        {"Skills", "SkillType", "Passive", 2, "level", "7",
         "AttackSpeedUp의 4데이터가 있는데, 3레벨 데이터가 없습니다. 데이터 확인해주세요."},
        {"SkillLocks", "SkillId", "SpinBlade", 0, "RequiredChapter", "0",
         "튜토리얼 스킬로 지정된 스킬 SpinBlade의 요구 챕터는 반드시 -1이어야 합니다."},
        {"SkillLocks", "SkillId", "PlasmaDrill", 0, "RequiredChapter", "-1",
         "스킬 PlasmaDrill의 요구 챕터가 -1인데 튜토리얼 스킬로 지정되어 있지 않습니다."},
        // A summoner without a summoned type fails on that before its first parameter is looked at.
        {"Monsters", "monsterType", "EarthGuardian_Common_Siren", 0, "spawnMonsterType", "None",
         "EarthGuardian_Common_Siren의 AI 타입이 SummonerAI인데 소환할 몬스터 타입이 None입니다. 수정해주세요."},
        {"Monsters", "monsterType", "EraMix_IncaArcher", 0, "param2", "0",
         "EraMix_IncaArcher의 AI 타입이 MultipleHorizontalRangeAttackAI인데 Param2 값이 0입니다. 수정해주세요."},
        {"Monsters", "monsterType", "IceAge_EliteBear", 0, "param1", "0",
         "IceAge_EliteBear의 AI 타입이 DashAttackAI인데 Param1 값이 0입니다. 수정해주세요."},
        {"Collections", "Index", "1", 0, "Item1", "(disguiseKit, Alpha_Sugarbel, C)",
         "CollectionTargetType[disguiseKit] has invalid format. Enter valid format of CollectionTargetType"},
        {"Collections", "Index", "1", 0, "Item1", " (DisguiseKit, Alpha_Sugarbel, C)",
         "TargetItemString[ (DisguiseKit, Alpha_Sugarbel, C)] has invalid format. Enter valid format of "
         "\"(TargetType, ItemKey, Grade)\""},
        {"Collections", "Index", "1", 0, "Item1", "(DisguiseKit,Alpha_Sugarbel)",
         "TargetItemString[(DisguiseKit,Alpha_Sugarbel)] has invalid format. Enter valid format of "
         "\"(TargetType, ItemKey, Grade)\""},
        {"Collections", "Index", "1", 0, "Item1", "(Hero, Alpha_Sugarbel, Q)",
         "TargetGrade[Q] has invalid format. Enter valid format of Grade"},
        {"Collections", "Index", "1", 0, "Item1", "(Hero, Alpha_Sugarbel, C)",
         "HeroType[Alpha_Sugarbel] has invalid format. Enter valid format of HeroType"},
        {"Collections", "Index", "1", 0, "Item1", "(7, Alpha_Sugarbel, C)", "TargetType[7] has invalid."},
        {"ContentLocks", "contentType", "Shop", 0, "displayContentOpenPopup", "yes",
         "Shop 콘텐트 잠금의 DisplayContentOpenPopup 값은 true 혹은 false가 되어야합니다.(대소문자 무관)"},
        {"LocalizationTable.Nickname", "Index", "0", 0, "sp", "BraveComet",
         "닉네임 테이블에 [Spanish] 닉네임 [BraveComet]이 중복해서 들어갔습니다. 확인이 필요합니다."},
    };
    ExpectLoadFailures(cases);

    EditedSampleData fourLevels;
    // The found row is level 1, so four rows on is level 5. Removing it leaves 1 to 4 without a
    // gap, which gets past the check for missing levels and reaches the one for the highest level.
    fourLevels.Sheets.RemoveRow("Skills", fourLevels.Sheets.FindRow("Skills", "id", "AttackSpeedUp") + 4);
    EXPECT_EQ(fourLevels.LoadFailure(),
              "AttackSpeedUp의 MaxLevel이 4 까지 있습니다. MaxLevel 5가 되도록 데이터를 추가해주세요");

    EditedSampleData empty;
    // An empty pair of brackets is accepted as no target, so the row fails for having no target at
    // all and not for its format.
    for (const char* item : {"Item1", "Item2"})
        empty.Sheets.SetCell("Collections", item, 0, "()");
    EXPECT_EQ(empty.LoadFailure(),
              "Collection TargetItem이 하나도 없으면 말이 안됩니다. Index[1] CollecitonId[PellowCollection1]");
}

// A collection that repeats an earlier id is told only once every row has passed its own checks.
TEST(HeroData, ChecksEveryCollectionRowBeforeFilingThem) {
    // Each fault goes into row 2, after the repeated id in row 1. If ids were filed while the rows
    // were being read, the repeated key would be reported first and these messages would never
    // appear.
    const struct {
        std::vector<std::string> FaultyColumns;
        std::string Fault, Expected;
    } cases[] = {
        {{"Item1"}, "(Hero, Alpha_Sugarbel, Q)", "TargetGrade[Q] has invalid format. Enter valid format of Grade"},
        {{"Item1", "Item2"},
         "()",
         "Collection TargetItem이 하나도 없으면 말이 안됩니다. Index[3] CollecitonId[PellowCollection3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EditedSampleData data;
        data.Sheets.SetCell("Collections", "Id", 1, "PellowCollection1");
        for (const std::string& column : c.FaultyColumns)
            data.Sheets.SetCell("Collections", column, 2, c.Fault);
        EXPECT_EQ(data.LoadFailure(), c.Expected);
    }
    // The same repeated id without a later fault, which shows that the cases above did hold a
    // duplicate to be found.
    EditedSampleData repeated;
    repeated.Sheets.SetCell("Collections", "Id", 1, "PellowCollection1");
    EXPECT_EQ(repeated.LoadFailure(), "An item with the same key has already been added. Key: PellowCollection1");
}

TEST(HeroData, LinksTranscendenceOnlyFromTheLastOrdinaryLevelAndUnlocksSkillsFromTheirChapter) {
    EditedSampleData data;
    // Spin blade names the duration skill at levels 4 and 5; only the level-5 row counts.
    const std::size_t spinBlade5 = data.Sheets.FindRow("Skills", "id", "SpinBlade") + 4;
    // Makes sure that four rows on really is level 5, because the edit below would otherwise
    // change some other level.
    ASSERT_EQ(data.Sheets.Column("Skills", "level").at(spinBlade5), "5");
    const SkillStaticDataRepository& linked = data.Load().Skills();
    for (const SkillStaticData& level : linked.GetSkills(SkillId::DurationUp))
        EXPECT_THAT(level.TranscendTargets, Contains(SkillId::SpinBlade)) << level.Level;

    // Level 4 still names the duration skill after this edit, so the link must disappear even
    // though one row mentions it. The first repository is not read again after the second load.
    data.Sheets.SetCell("Skills", "transcendCondition", spinBlade5, "Invalid");
    const SkillStaticDataRepository& skills = data.Load().Skills();
    EXPECT_THAT(skills.GetSkills(SkillId::DurationUp).front().TranscendTargets, Not(Contains(SkillId::SpinBlade)));
    // The sheet has no level 9 for this skill, and asking for it throws instead of giving the
    // nearest level.
    EXPECT_THROW(skills.Get({SkillId::SpinBlade, 9}), LogicErrorException);

    // Read from the data, so the two deck checks stay on either side of the limit if the sheet's
    // chapter changes.
    const int plasmaDrill = skills.SkillLockStaticDatas().At(SkillId::PlasmaDrill).RequiredChapter;
    const SkillId deck[] = {SkillId::PlasmaDrill, SkillId::SpinBlade};
    // Reaching the required chapter is enough, and one chapter less drops the skill. Spin blade
    // stays in both decks, as its required chapter is -1.
    EXPECT_THAT(skills.GetUserSkillDeck(deck, plasmaDrill), ElementsAre(SkillId::PlasmaDrill, SkillId::SpinBlade));
    EXPECT_THAT(skills.GetUserSkillDeck(deck, plasmaDrill - 1), ElementsAre(SkillId::SpinBlade));
}

TEST(HeroData, ACollectionIsCompleteOnlyWhenEveryTargetIsOwnedAtItsGradeOrAbove) {
    EditedSampleData data;
    // Spaces inside the brackets and around the commas are trimmed, unlike one before the opening
    // bracket.
    data.Sheets.SetCell("Collections", "Item1", 0, "( DisguiseKit , Alpha_Sugarbel , B )");
    data.Sheets.SetCell("Collections", "Item2", 0, "(Hero, Zavod, S)");
    const CollectionStaticDataRepository& collections = data.Load().Collections();
    const CollectionStaticData& collection = collections.Get(CollectionId::PellowCollection1);
    ASSERT_EQ(collection.TargetItems.size(), 2u);
    EXPECT_EQ(collection.TargetItems[0].DisguiseKit, DisguiseKitId::Alpha_Sugarbel);
    EXPECT_EQ(collection.TargetItems[0].TargetGrade, Grade::B);

    // Owns at most one kit and one hero, with nullopt for not owned, and starts from empty sets on
    // every call.
    const auto completes = [&](std::optional<DisguiseGrade> kitGrade, std::optional<Grade> heroGrade) {
        OwnedDisguiseKits kits;
        if (kitGrade)
            kits.Set(DisguiseKitId::Alpha_Sugarbel, {.Id = DisguiseKitId::Alpha_Sugarbel, .Grade = *kitGrade});
        OwnedHeroes heroes;
        if (heroGrade)
            heroes.Set(HeroType::Zavod, {.HeroType = HeroType::Zavod, .Grade = *heroGrade});
        return collections.IsCompleted(CollectionId::PellowCollection1, heroes, kits);
    };
    // The kit is one grade short of B, so the hero at exactly S does not help.
    EXPECT_FALSE(completes(DisguiseGrade::C, Grade::S));
    EXPECT_TRUE(completes(DisguiseGrade::B, Grade::S));
    // S1 counts as above S, while A2 below counts as under it. Kits carry a DisguiseGrade but the
    // target holds a Grade, so the comparison has to line up two enums.
    EXPECT_TRUE(completes(DisguiseGrade::A, Grade::S1));
    EXPECT_FALSE(completes(DisguiseGrade::A, Grade::A2));
    // A hero above its target grade does not make up for a kit that is not owned.
    EXPECT_FALSE(completes(std::nullopt, Grade::SS));
    EXPECT_FALSE(completes(DisguiseGrade::A, std::nullopt));

    EXPECT_TRUE(collections.CheckAndGetCompletedCollections({}, {}, {}).empty());
    // The cast makes an id that no row defines. An unknown collection throws a different exception
    // from an unknown skill level.
    EXPECT_THROW(collections.Get(CollectionId{9999}), InvalidStaticDataException);
}

}  // namespace
}  // namespace Shared
