#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/StaticDataRepository.h"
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

// More monsters than the two rows of five can name: the boss, named last by the stage's events, keeps the last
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
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const Widget& name = nameAt(i);
        EXPECT_TRUE(name.IsActive());
        EXPECT_EQ(name.FindDescendant("_bossIcon")->IsActive(), i == 9);
        EXPECT_EQ(UIProbe::TextOf(name) == boss, i == 9) << UIProbe::TextOf(name);
    }
    EXPECT_EQ(UIProbe::TextOf(nameAt(0)), Localize("Threekingdoms_Militia"));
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
            for (int i = 0; i < 10; ++i) {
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

}  // namespace
}  // namespace Vexel
