#include "client/devtools/DevelopmentStageCommands.h"

#include <limits>

#include "client/ui/common/story/CartoonPopup.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/support/UITesting.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

using namespace Shared;

// A player well on in the game: a levelled hero in a kit of its own with an effect, a piece worn, evolutions learnt
// and a guild.
UserGameData SeasonedPlayer() {
    UserGameData data;
    data.AccountLevel = 30;
    data.ClearedHighestChapter = 12;
    const HeroData hero{
        .InstanceId = HeroInstanceId::CreateNew(), .HeroType = HeroType::Zavod, .Grade = Grade::B, .Level = 40};
    data.Heroes.Add(hero.InstanceId, hero);
    data.SelectedHero = hero.InstanceId;
    const EquipmentData piece{
        .InstanceId = EquipmentInstanceId::CreateNew(), .EquipmentId = EquipmentId::InvaderArmor, .Grade = Grade::B};
    data.Equipments.Add(piece.InstanceId, piece);
    data.EquipmentSlots.Set(EquipmentSlot::Armor, piece.InstanceId);
    data.HighestBasicEvolutionID = 6;
    data.HighestSpecialEvolutionID = 2;
    data.GuildId = 7;
    return data;
}

// Every chapter is tried with the same bare hero, whatever the player has built it into.
TEST(StageTestLoadout, IsThePlayersSelectedHeroWithNothingTheAccountAdds) {
    const StaticDataRepository& data = SampleData();
    const UserGameData seasoned = SeasonedPlayer();
    const struct {
        const UserGameData* Player;
        HeroType Hero;
        int Level;
    } cases[] = {
        {&seasoned, HeroType::Zavod, 40}, {nullptr, HeroType::Zavod, 1},  // no player signed in: the first hero, new
    };
    for (const auto& c : cases) {
        for (const int chapter : {0, 5}) {
            const HeroLoadout loadout = StageTestLoadout(data, c.Player, chapter);
            EXPECT_EQ(loadout.HeroData.HeroType, c.Hero);
            EXPECT_EQ(loadout.HeroData.Level, c.Level);
            ASSERT_TRUE(loadout.StaticData);
            EXPECT_EQ(loadout.DisguiseKitId, HeroTypeExtension::ToDefaultDisguiseKitId(c.Hero));
            EXPECT_TRUE(loadout.EquippedEquipments.empty());
            EXPECT_TRUE(loadout.DisguiseEffects.empty());
            EXPECT_TRUE(loadout.CompletedCollections.empty());
            EXPECT_EQ(loadout.AffinityLevel, 0);
            EXPECT_EQ(loadout.EvolutionData.HighestBasicEvolutionID, 0);
            EXPECT_EQ(loadout.EvolutionData.HighestSpecialEvolutionID, 0);
            EXPECT_EQ(loadout.GuildReputationLevel, 0);
            EXPECT_EQ(loadout.GuildRank, std::numeric_limits<std::int64_t>::max());
            // The deck of a player who has cleared the chapter before.
            EXPECT_EQ(loadout.UserSkillDeck,
                      data.Skills().GetUserSkillDeck(GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK, chapter - 1));
        }
    }
}

class BlockingStagePopupsTest : public UITest {
protected:
    BlockingStagePopupsTest() {
        SampleData();
        RegisterStageTemplates(Resources);
        StageRoot = &Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
        StageRoot->Initialize(SceneType::Stage, HeroType::Zavod, StageType::Chapter, 1, std::nullopt);
        Step();
    }

    StageSceneUIRoot* StageRoot = nullptr;
};

// A talk or a cartoon left open would hold the stage still, and the test run would wait on it for ever.
TEST_F(BlockingStagePopupsTest, TheTestRunClosesAnOpenTalkAndCartoon) {
    int cartoonsEnded = 0;
    StageRoot->AddCartoonPopup(CartoonPopup::CHAPTER_CARTOON_1, [&cartoonsEnded] { ++cartoonsEnded; });
    StageRoot->AddDialogPopup(0, {});
    Step();
    ASSERT_TRUE(StageRoot->OpenCartoon());
    ASSERT_TRUE(StageRoot->OpenDialog());

    CloseBlockingStagePopups(*StageRoot);
    StepSeconds(0.5f);
    EXPECT_FALSE(StageRoot->OpenCartoon());
    EXPECT_FALSE(StageRoot->OpenDialog());
    EXPECT_EQ(cartoonsEnded, 1) << "the stage goes on as after the cartoon's own end";

    // With nothing open there is nothing to close, and nothing to warn of.
    CloseBlockingStagePopups(*StageRoot);
    Step();
    EXPECT_TRUE(Logger.Lines(LogLevel::Warn).empty());
}

}  // namespace
}  // namespace Vexel
