#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class DungeonStartingSkillPopupTest : public UITest {
protected:
    DungeonStartingSkillPopupTest() {
        Shared::SampleData();
        RegisterStageTemplates(Resources);
        StageRoot = &Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
        StageRoot->Initialize(SceneType::Stage, Shared::HeroType::Zavod, StageType::Dungeon, 3001, std::nullopt);
        Step();
    }

    StageSceneUIRoot* StageRoot = nullptr;
};

// More monsters than the two rows can name: the boss, named last by the stage's events, keeps the last
// place, and the names between that find no place go unshown.
TEST_F(DungeonStartingSkillPopupTest, TheBossKeepsTheLastNameWhenTheMonstersOutnumberThePlaces) {
    Shared::EditedSampleData edited;
    // The first dungeon played on the fifth chapter's stage, whose events bring fourteen kinds of monsters; the
    // last of them is made a kind that nothing else there is.
    const std::size_t dungeon = edited.Sheets.FindRow("Dungeons", "DungeonNumber", "1");
    edited.Sheets.SetCell("Dungeons", "StageNumber", dungeon, "5");
    const std::vector<std::string>& stages = edited.Sheets.Column("StageEvents", "stage");
    std::size_t last = 0;
    for (std::size_t row = 0; row < stages.size(); ++row)
        if (stages[row] == "5")
            last = row;
    edited.Sheets.SetCell("StageEvents", "monsterType", last, "Dungeon_Boss_IceGolem");
    ASSERT_EQ(edited.LoadFailure(), "loaded");
    StageRoot->AddDungeonStartingSkillSelectionPopup(*edited.Load().Dungeons().FindDungeon(1));
    Step();

    const DungeonStartingSkillSelectionPopup& popup = *StageRoot->OpenDungeonStartingSkillSelection();
    const auto nameAt = [&](int index) -> const Widget& {
        return dynamic_cast<const Widget&>(*popup.FindDescendant(Format("_appearingMonsterName{0}", index)));
    };
    const std::string boss = Localize("Dungeon_Boss_IceGolem");
    constexpr int places = 2 * DungeonStartingSkillSelectionPopup::NamesPerRow;
    for (int i = 0; i < places; ++i) {
        SCOPED_TRACE(i);
        const Widget& name = nameAt(i);
        EXPECT_TRUE(name.IsActive());
        EXPECT_EQ(name.FindDescendant("_bossIcon")->IsActive(), i == places - 1);
        EXPECT_EQ(UIProbe::TextOf(name) == boss, i == places - 1) << UIProbe::TextOf(name);
    }
    EXPECT_EQ(UIProbe::TextOf(nameAt(0)), Localize("Threekingdoms_Militia"));
}

// The boss's name swells to 1.25 of its size as it pulses; at its largest it stands clear of every other name and
// inside the panel behind the names, with the first dungeon's five names and with a dungeon of many.
TEST_F(DungeonStartingSkillPopupTest, TheBossNameAtTheTopOfItsPulseLeavesTheOtherNamesClear) {
    Shared::EditedSampleData edited;
    const std::size_t dungeon = edited.Sheets.FindRow("Dungeons", "DungeonNumber", "1");
    edited.Sheets.SetCell("Dungeons", "StageNumber", dungeon, "5");
    ASSERT_EQ(edited.LoadFailure(), "loaded");
    const auto& dungeons = Shared::StaticDataRepository::Instance().Dungeons();
    int picture = 0;
    for (const Shared::DungeonStaticData* played : {dungeons.FindDungeon(1), edited.Load().Dungeons().FindDungeon(1)}) {
        StageRoot->AddDungeonStartingSkillSelectionPopup(*played);
        Step();
        const DungeonStartingSkillSelectionPopup& popup = *StageRoot->OpenDungeonStartingSkillSelection();
        std::vector<Widget*> names;
        Widget* boss = nullptr;
        for (int i = 0; i < 2 * DungeonStartingSkillSelectionPopup::NamesPerRow; ++i) {
            auto& name = dynamic_cast<Widget&>(*popup.FindDescendant(Format("_appearingMonsterName{0}", i)));
            if (!name.IsActive())
                continue;
            names.push_back(&name);
            if (name.FindDescendant("_bossIcon")->IsActive())
                boss = &name;
        }
        ASSERT_NE(boss, nullptr);
        ASSERT_GE(names.size(), 4u);
        boss->SetLocalScale(1.25f);
        UISystem::Current().UpdateLayout();
        const Rect swollen = boss->CanvasRect();
        for (const Widget* name : names) {
            if (name == boss)
                continue;
            EXPECT_FALSE(swollen.Overlaps(name->CanvasRect())) << UIProbe::TextOf(*name);
        }
        const Rect panel =
            dynamic_cast<const Widget&>(*popup.FindDescendant("_appearingMonsterNamesBackground")).CanvasRect();
        // Within a pixel, for the rounding of the scaled edges.
        EXPECT_TRUE(panel.Expanded(1).Contains({swollen.X, swollen.Y})) << swollen.X << " " << panel.X;
        EXPECT_TRUE(panel.Expanded(1).Contains({swollen.XMax(), swollen.YMax()}))
            << swollen.XMax() << " " << panel.XMax();
        if (const char* folder = std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(folder) / Format("DungeonBossNameSwollen{0}.png", picture++));
        StageRoot->CloseDungeonStartingSkillSelectionPopup(true);
        StepSeconds(1);
    }
}

// The names were small, pale print on light pills and hard to read at window size: every name of every dungeon, in
// English and in Korean, stands at a readable size inside its pill.
TEST_F(DungeonStartingSkillPopupTest, EveryMonsterNameStaysLargeEnoughToRead) {
    Shared::Localizer& texts = Shared::Localizer::Instance();
    const Shared::LanguageType before = texts.CurrentLanguage();
    const auto& dungeons = Shared::StaticDataRepository::Instance().Dungeons();
    for (const Shared::LanguageType language : {Shared::LanguageType::English, Shared::LanguageType::Korean}) {
        texts.SetLanguage(language);
        for (int number = 1; number <= dungeons.FINAL_DUNGEON_NUMBER(); ++number) {
            SCOPED_TRACE(Format("{0} dungeon {1}", language, number));
            StageRoot->AddDungeonStartingSkillSelectionPopup(*dungeons.FindDungeon(number));
            Step();
            const DungeonStartingSkillSelectionPopup* popup = StageRoot->OpenDungeonStartingSkillSelection();
            ASSERT_NE(popup, nullptr);
            int shown = 0;
            for (int i = 0; i < 2 * DungeonStartingSkillSelectionPopup::NamesPerRow; ++i) {
                const Widget& name =
                    dynamic_cast<const Widget&>(*popup->FindDescendant(Format("_appearingMonsterName{0}", i)));
                if (!name.IsActive())
                    continue;
                ++shown;
                Label& text = *name.FindDescendant("_monsterNameText")->FindComponent<Label>();
                ASSERT_FALSE(text.Text().empty());
                EXPECT_FALSE(text.Overflows()) << text.Text();
                for (const PlacedGlyph& glyph : text.Arranged().Glyphs)
                    EXPECT_GE(glyph.Size, 26) << text.Text();
            }
            EXPECT_GT(shown, 1);
            StageRoot->CloseDungeonStartingSkillSelectionPopup(true);
            StepSeconds(1);
        }
    }
    texts.SetLanguage(before);
}

// A transcendent active skill shows first as its level-5 skill in its own place, then as itself right after the skill
// it transcends with, or first of all when that one was not drawn; a watch shows once, as drawn. Each reveal begins
// when 80 % of the one before has run: 0.2 s for a level-5 skill, 0.8 s for a transcendent one.
TEST_F(DungeonStartingSkillPopupTest, ATranscendentSkillShowsAgainAfterItsConditionAndEachRevealStartsAtFourFifths) {
    using Shared::SkillId;
    using Shared::SkillKey;
    ASSERT_EQ(Shared::StaticDataRepository::Instance().Skills().Get({SkillId::SpinBlade, 5}).TranscendCondition,
              SkillId::DurationUp);
    const struct {
        const char* Case;
        std::vector<SkillKey> Actives, Passives;
        std::vector<std::pair<SkillKey, float>> Reveals;
        float Ends;
    } cases[] = {
        {"after its condition",
         {{SkillId::DeathTouch, 5}, {SkillId::SpinBlade, 6}},
         {{SkillId::RangeUp, 5}, {SkillId::DurationUp, 5}},
         {{{SkillId::DeathTouch, 5}, 0},
          {{SkillId::SpinBlade, 5}, 0.16f},
          {{SkillId::RangeUp, 5}, 0.32f},
          {{SkillId::DurationUp, 5}, 0.48f},
          {{SkillId::SpinBlade, 6}, 0.64f}},
         1.44f},
        {"its condition not drawn",
         {{SkillId::SpinBlade, 6}},
         {{SkillId::RangeUp, 5}},
         {{{SkillId::SpinBlade, 6}, 0}, {{SkillId::SpinBlade, 5}, 0.64f}, {{SkillId::RangeUp, 5}, 0.8f}},
         1},
        {"a watch at the top level", {{SkillId::LaserDrone, 6}}, {}, {{{SkillId::LaserDrone, 6}, 0}}, 0.8f},
        {"a level that is not drawn",
         {{SkillId::ShockBomb, 4}, {SkillId::Meteor, 5}},
         {},
         {{{SkillId::Meteor, 5}, 0}},
         0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto& skills = StageRoot->AddChild<DungeonStartingSkillDisplayer>("_skills");
        skills.SetAcquiredSkillData(c.Actives, c.Passives);
        bool isDone = false;
        skills.Show([&isDone] { isDone = true; });
        ASSERT_EQ(skills.LastReveals().size(), c.Reveals.size());
        for (std::size_t i = 0; i < c.Reveals.size(); ++i) {
            EXPECT_EQ(skills.LastReveals()[i].Skill.Id, c.Reveals[i].first.Id) << i;
            EXPECT_EQ(skills.LastReveals()[i].Skill.Level, c.Reveals[i].first.Level) << i;
            EXPECT_NEAR(skills.LastReveals()[i].StartsAt, c.Reveals[i].second, 1e-4f) << i;
        }
        StepSeconds(c.Ends - 0.05f);
        EXPECT_FALSE(isDone);
        StepSeconds(0.1f);
        EXPECT_TRUE(isDone);
        skills.Destroy();
        Step();
    }
    EXPECT_EQ(Logger.Errors(), Lines{"지하 은신처에서 사용할 스킬은 항상 최대 레벨이어야 합니다. 획득한 스킬 레벨: 4"});
    Logger.Clear();
}

}  // namespace
}  // namespace Vexel
