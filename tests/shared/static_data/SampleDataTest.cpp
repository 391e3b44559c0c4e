/*
 * Holds the shipped sample data to rules that span several tables: a row that names a text,
 * monster, grade effect, skill or quest must find it. The tests take two routes. Some walk the raw
 * cells again through ForEachCell and pick columns by header suffix, while the others ask the
 * repositories that SampleData() returns. The tests of text keys and of effect figures also count
 * what they checked, so a walk that matches nothing cannot pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/Text.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/stages/ChallengeRepositories.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/QuestStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

using testing::IsEmpty;

// Visits every cell of the two exports that are not texts, with the place to name in a failure.
template <class Visit>
void ForEachCell(Visit visit) {
    DataTableFileReader reader(ShippedSheetDataFolder());
    for (const char* file : {"GameDataTable", "ShopRewardDataTable"}) {
        const auto document = ReadSpreadSheetResult::Parse(reader.ReadData(file)).value();
        // The export is stored by column, so a visitor gets one cell at a time without the rest of
        // its row. A check that needs two cells of the same row has to go through the repositories
        // instead.
        for (const auto& [sheet, columns] : document.jsonObject)
            for (const auto& [header, cells] : columns)
                for (const std::string& cell : cells)
                    visit(sheet, header, cell);
    }
}

TEST(SampleData, LoadsAndValidatesWithoutAComplaint) {
    RecordingLogger logger;
    EXPECT_TRUE(SampleData().ValidateData(logger));
    // A true result is not enough: a warning written to the logger during validation fails the
    // test too.
    EXPECT_THAT(logger.Lines(LogLevel::Warn), IsEmpty());
    EXPECT_THAT(SampleDataLog().Lines(LogLevel::Warn), IsEmpty());
}

TEST(SampleData, EveryTextKeyOfARowHasATextInEveryLanguage) {
    // The result is dropped on purpose. The lookups below go to the Localizer singleton, not to
    // the returned repository.
    SampleData();
    int keys = 0;
    // The suffix is compared in lower case, so "TitleKey:string" and "titlekey:string" both match,
    // while contentName has to match exactly.
    ForEachCell([&](const std::string& sheet, const std::string& header, const std::string& key) {
        // The affinity talks have an export of their own.
        const bool namesAText =
            (ToLower(header).ends_with("key:string") || header == "contentName:string") && sheet != "AffinityAudios";
        if (!namesAText || key.empty() || key == "Invalid")
            return;
        ++keys;
        // A failed ASSERT returns from the lambda only, so one missing text ends the check of that
        // key and the walk goes on.
        for (const LanguageType language : EnumValues<LanguageType>())
            ASSERT_NE(Localizer::Instance().GetTextByLanguage(key, language), "")
                << sheet << " " << header << " " << key;
    });
    EXPECT_GT(keys, 1000);
}

// A boss warning tells of a boss that rises the second after the warning ends, in every stage's schedule.
TEST(SampleData, EveryBossWarningIsFollowedByItsBoss) {
    for (const auto& [stage, schedule] : SampleData().Stages().StageEventStaticDatasByStageNumber) {
        for (const StageEventStaticData& warning : schedule) {
            if (warning.EventType != StageEventType::BossWarning)
                continue;
            // For a warning that ends at second 60, a spawn at 61 counts, but neither one at 60
            // nor one at 62. The whole schedule is searched, so the order of its rows does not
            // matter.
            const bool followed = std::ranges::any_of(schedule, [&warning](const StageEventStaticData& row) {
                return row.EventType == StageEventType::BossSpawn && row.BeginAt > warning.EndAt &&
                       row.BeginAt <= warning.EndAt + 1;
            });
            EXPECT_TRUE(followed) << "stage " << stage << ", the warning at " << warning.BeginAt << " s";
        }
    }
}

TEST(SampleData, EveryMonsterThatARowNamesHasARow) {
    const auto& monsters = SampleData().Monsters();
    ForEachCell([&](const std::string& sheet, const std::string& header, const std::string& name) {
        // These columns may also name heroes, which have no monster row, and "None" names nobody.
        if (!header.ends_with(":Enum<CharacterType>") || name == "None" || TryParseEnum<HeroType>(name))
            return;
        EXPECT_NE(monsters.Find(ParseEnum<CharacterType>(name)), nullptr) << sheet << " " << header << " " << name;
    });
}

TEST(SampleData, EveryGradeEffectThatARowGrantsIsDescribed) {
    const auto& effects = SampleData().GradeEffects();
    ForEachCell([&](const std::string&, const std::string& header, const std::string& name) {
        if (header.ends_with(":Enum<GradeEffectType>")) {
            // The figures 1 and 2 only fill the parameters, as the text itself is not looked at.
            // ParseEnum stands inside the macro, so an exception from it is also reported against
            // this name.
            EXPECT_NO_THROW(effects.MakeGradeEffectDescription(ParseEnum<GradeEffectType>(name), 1, 2)) << name;
        }
    });
}

// A description that shows a figure has one to show: the predator set's top grade read "0% damage" and did nothing.
TEST(SampleData, EveryGradeEffectShowsTheFiguresItsDescriptionNames) {
    const StaticDataRepository& data = SampleData();
    int checked = 0;
    // The lambda is generic so that the effect rows of equipment and of heroes share one check.
    // "{0}" goes with Parameter1 and "{1}" with Parameter2; a format without either passes even
    // when both are 0.
    const auto check = [&](const auto& effect, const std::string& owner) {
        const std::string& format = data.GradeEffects().Get(effect.GradeEffectType).DescriptionFormat;
        ++checked;
        if (Contains(format, "{0}")) {
            EXPECT_NE(effect.Parameter1, 0) << owner << " " << EnumName(effect.GradeEffectType);
        }
        if (Contains(format, "{1}")) {
            EXPECT_NE(effect.Parameter2, 0) << owner << " " << EnumName(effect.GradeEffectType);
        }
    };
    for (const auto& [id, equipment] : data.Equipments().Equipments())
        if (const auto* effects = data.Equipments().GetEquipmentGradeEffects(id))
            for (const auto& [grade, effect] : *effects)
                check(effect, EnumName(id));
    // A null result is passed over here. The next test demands grade effects of every hero but
    // Invalid.
    for (const HeroType hero : EnumValues<HeroType>())
        if (const auto* effects = data.Heroes().GetHeroGradeEffects(hero))
            for (const auto& [grade, effect] : *effects)
                check(effect, EnumName(hero));
    EXPECT_GT(checked, 100);
}

TEST(SampleData, EveryHeroSkillAndQuestIsComplete) {
    const StaticDataRepository& data = SampleData();
    for (const HeroType type : EnumValues<HeroType>()) {
        if (type == HeroType::Invalid)
            continue;
        const HeroStaticData& hero = data.Heroes().Get(type);
        // Checks the link in both directions: the hero names its basic skill, and that skill's
        // entry for 6 must name the same hero as owner.
        EXPECT_EQ(data.Skills().Get({hero.BasicSkill, 6}).HeroBasicSkillOwner, type);
        EXPECT_NE(data.Heroes().GetHeroGradeEffects(type), nullptr);
        EXPECT_EQ(data.CharacterImagePaths().Get(type).HeroType, type);
        for (const Grade grade : EnumValues<Grade>())
            EXPECT_GT(data.Heroes().GetHeroStat(hero.Rarity, grade).MaxHpDefaultValue, 0);
    }
    EXPECT_GE(data.Heroes().MAX_HERO_LEVEL(), GameConstants::HeroMaxLevel(GameConstants::IMPLEMENTED_MAX_GRADE));

    for (const SkillId id : EnumValues<SkillId>()) {
        // Invalid is ruled out first so that it is never looked up. back() needs at least one row
        // for every other id.
        if (id != SkillId::Invalid && data.Skills().GetSkills(id).back().HasTranscendCondition()) {
            EXPECT_EQ(data.Skills().GetSkills(id).size(), 6u) << EnumName(id);
        }
    }
    EXPECT_EQ(data.Skills().GetUserSkillDeck(GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK, 12).size(), 30u);
    // No id is exempt here, so a quest added to the enum without a row fails.
    for (const QuestId id : EnumValues<QuestId>())
        EXPECT_NE(data.Quests().FindQuest(id), nullptr) << EnumName(id);
}

TEST(SampleData, EveryChapterHasThreeDescribedChallengesAndIsHarderThanTheLast) {
    const StaticDataRepository& data = SampleData();
    // The loop below stops at the first number without a chapter and would check nothing in an
    // empty table, so chapter 12 is demanded first.
    ASSERT_NE(data.Chapters().FindChapter(12), nullptr);
    for (int number = 1; data.Chapters().FindChapter(number); ++number) {
        // Chapter 1 has no predecessor to compare with. From chapter 2 on, an equal attack power
        // fails as well as a lower one.
        if (number > 1) {
            EXPECT_GT(data.Chapters().FindChapter(number)->RecommendedAttackPower,
                      data.Chapters().FindChapter(number - 1)->RecommendedAttackPower);
        }
        for (const auto type : EnumValues<ChapterChallengeType>()) {
            const auto* challenge = data.Chapters().FindChapterChallenge(number, type);
            ASSERT_NE(challenge, nullptr);
            EXPECT_NE(data.ChallengeObjectives()
                          .Get(challenge->ChallengeObjectiveType)
                          .GetDescription(challenge->ChallengeObjectiveTargetAmount,
                                          challenge->ChallengeObjectiveTargetSkill),
                      "");
            for (const auto effect : challenge->DifficultyEffectTypes)
                EXPECT_NE(data.DifficultyEffects().MakeDifficultyEffectDescription(effect), "");
        }
    }
}

}  // namespace
}  // namespace Shared
