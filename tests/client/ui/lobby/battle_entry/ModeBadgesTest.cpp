#include "client/ui/lobby/battle_entry/ModeBadges.h"

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/DungeonGroup.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

class ModeBadgesTest : public LobbyFixture {
protected:
    ModeBadgesTest() { RegisterChallengeEntry(Features, Resources); }

    // Ten chapters in and every dungeon cleared, so that no next dungeon lights what the watch shop does not.
    static Shared::UserGameData EveryDungeonCleared() {
        Shared::UserGameData data;
        data.Nickname = "Rook#77";
        data.AccountLevel = 5;
        data.ClearedHighestChapter = 10;
        const auto& dungeons = Shared::StaticDataRepository::Instance().Dungeons();
        while (dungeons.FindDungeon(data.ClearedHighestDungeonNumber + 1))
            ++data.ClearedHighestDungeonNumber;
        return data;
    }
};

// Every dungeon is cleared, so only the dungeon's watch shop can light the dungeon group: a watch to create, the
// ticket free on a new day, or a watch whose next price in energy cores the player has.
TEST_F(ModeBadgesTest, TheDungeonGroupLightsForItsWatchShop) {
    Shared::UserGameData data = EveryDungeonCleared();
    OpenLobby(data);
    while (Lobby->CheckAndOpenContentUnlockPopup()) {
    }
    ASSERT_TRUE(Lobby->Locker().IsUnlocked(Shared::ContentType::Dungeon));
    const auto today = [](int leftOnEachSlot) {
        Shared::DailyShopStatusData shop;
        shop.UpdatedAt = UIServices::Current().UtcNow();
        for (int slot = 1; slot <= Shared::GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS; ++slot)
            shop.LeftChancesOnWatchSlots.Set(slot, leftOnEachSlot);
        return shop;
    };
    const struct {
        Shared::DailyShopStatusData Shop;
        std::int64_t EnergyCores;
        bool Lit;
    } cases[] = {
        {today(0), 0, false},                      // nothing left in the shop today
        {today(0), 2, true},                       // enough to create a watch
        {today(0), 1, false},                      // one short of a watch
        {Shared::DailyShopStatusData{}, 0, true},  // a new day makes the ticket free
        {today(1), 1, false},                      // the ticket only for an advert, the watches at 300 cores
    };
    for (const auto& c : cases) {
        data.DailyShopStatusData = c.Shop;
        data.EnergyCore = c.EnergyCores;
        EXPECT_EQ(CheckDungeonGroupRedDotStatus(Lobby->Locker(), data), c.Lit) << c.EnergyCores;
    }

    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    const Shared::WatchDailyShopProductStaticData& drone = *shops.FindWatchDailyShopProductBySlotNumber(1);
    data.DailyShopStatusData = today(2);
    data.EnergyCore = 5000;
    EXPECT_EQ(CheckWatchDailyShopProductRedDotStatus(&data, drone), RedDotStatus::None) << "its first costs gems only";
    data.DailyShopStatusData = today(1);
    data.EnergyCore = 300;
    EXPECT_EQ(CheckWatchDailyShopProductRedDotStatus(&data, drone), RedDotStatus::Updated);
    data.EnergyCore = 299;
    EXPECT_EQ(CheckWatchDailyShopProductRedDotStatus(&data, drone), RedDotStatus::None);

    // The new day's refill that the check sees is the one the player's data keeps.
    data.DailyShopStatusData = {};
    data.EnergyCore = 0;
    EXPECT_TRUE(CheckDungeonGroupRedDotStatus(Lobby->Locker(), data));
    EXPECT_EQ(data.DailyShopStatusData.GetLeftChanceOnWatchSlot(1), drone.PurchaseCount);
    EXPECT_GT(data.DailyShopStatusData.UpdatedAt, DateTime());
}

// The dungeon group's shop button carries the watch shop's badge. Before, the button had none, and only the challenge
// page's dungeon entry told of a watch to create.
TEST_F(ModeBadgesTest, TheDungeonShopButtonLightsForAWatchToCreate) {
    RegisterShopFeature(Features, Resources);
    Shared::UserGameData data = EveryDungeonCleared();
    // Nothing of the watch shop is left today.
    data.DailyShopStatusData.UpdatedAt = UIServices::Current().UtcNow();
    for (int slot = 1; slot <= Shared::GameConstants::DAILY_SHOP_MAX_WATCH_SLOTS; ++slot)
        data.DailyShopStatusData.LeftChancesOnWatchSlots.Set(slot, 0);
    OpenLobby(data);
    ASSERT_TRUE(Lobby->ChangeToPage(LobbyPageType::ChallengePage));
    auto& page = static_cast<ChallengePage&>(*Lobby->PageOf(LobbyPageType::ChallengePage));
    page.ScrollToDungeonGroup(false);
    const DungeonGroup& group = page.GetDungeonGroup();
    ASSERT_TRUE(group._dungeonShopButton);
    auto* badge = dynamic_cast<RedDotSensorBase*>(group._dungeonShopButton->FindChild("_redDotSensor"));
    ASSERT_TRUE(badge);
    for (const auto& [energyCores, lit] : {std::pair{std::int64_t{1}, false}, {2, true}, {0, false}}) {
        Lobby->MutablePlayerData().EnergyCore = energyCores;
        StepSeconds(0.4f);
        EXPECT_EQ(badge->CurrentStatus(), lit ? RedDotStatus::Updated : RedDotStatus::None) << energyCores;
    }
}

}  // namespace
}  // namespace Vexel
