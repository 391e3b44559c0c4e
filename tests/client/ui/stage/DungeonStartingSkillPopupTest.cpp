#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/popups/DungeonStartingSkillPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/StaticDataRepository.h"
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

}  // namespace
}  // namespace Vexel
