/*
 * Opens the dungeon shop popup over a lobby and checks its watch creator, daily slots,
 * subscription and offer banners. Watcher builds the player, the test adjusts that data, and Open
 * hands it to the lobby before adding the popup; a later change goes through the lobby's own data
 * and a refresh. Time starts half a minute before midnight UTC and is moved by hand. The last test
 * needs no popup and looks at the pixels of the logo sprites.
 */
#include "base/Clock.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/lobby/LobbyFixture.h"
#include "client/ui/lobby/shop/DungeonShop.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "engine/render/Sprite.h"
#include "network/api/Http.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using namespace Shared;

// The cells of an n by n grid over a sprite that hold no visible pixel.
int EmptyCellsOf(const Engine::Sprite& sprite, int n) {
    // The sprite may be a part of a larger bitmap, so each lookup below is shifted by the region's
    // X and Y.
    const Engine::TextureRegion& region = sprite.Region();
    const Engine::Bitmap& pixels = region.Source->Pixels();
    int empty = 0;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            // Any alpha above zero counts as visible, so one faint pixel is enough to fill a cell.
            bool inked = false;
            // Multiplying before dividing spreads the remainder over the cells, so no pixel is
            // skipped when n does not divide the size: a height of 10 with n = 4 gives the bounds
            // 0, 2, 5, 7 and 10. Both loops end at the first visible pixel.
            for (int y = row * region.Height / n; y < (row + 1) * region.Height / n && !inked; ++y)
                for (int x = column * region.Width / n; x < (column + 1) * region.Width / n && !inked; ++x)
                    inked = pixels.At(region.X + x, region.Y + y).A > 0;
            empty += !inked;
        }
    return empty;
}

// Answers nothing, so that a request stays in flight.
struct Unanswered final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

// A player with a watch and energy cores, late on a Wednesday.
class DungeonShopTest : public LobbyFixture {
protected:
    DungeonShopTest() {
        RegisterShopFeature(Features, Resources);
        // The lobby's services and the client read the same clock, so advancing it moves both.
        Services.Clock = &Clock;
        Client.Initialize({.Logger = &Logger, .Transport = &Network, .Clock = &Clock});
        Client.CS().SetSessionInfo(1234, "GV_a", "token");
    }

    // The watch is what brings up the subscription group; tests about players without one clear
    // Equipments afterwards.
    static UserGameData Watcher(std::int64_t energyCores) {
        UserGameData data = Player(6);
        data.EnergyCore = energyCores;
        data.FreeGem = 500;
        data.Equipments.Set(EquipmentInstanceId::CreateNew(), {.EquipmentId = EquipmentId::LaserDroneWatch});
        return data;
    }

    DungeonShopPopup& Open(const UserGameData& data) {
        OpenLobby(data);
        // Takes the status from the lobby's player data and not from the argument, so that a
        // refill made on opening can be read back from Lobby->PlayerData().
        DungeonShopPopup* popup = AddDungeonShopPopup(*Lobby, Lobby->PlayerData().DailyShopStatusData);
        EXPECT_TRUE(popup);
        EXPECT_EQ(AddDungeonShopPopup(*Lobby, Lobby->PlayerData().DailyShopStatusData), nullptr) << "one at a time";
        return *popup;
    }

    static inline const DateTime Now{2026, 12, 30, 23, 59, 30};
    ManualClock Clock{Now};
    Unanswered Network;
    GameClient Client;
};

TEST_F(DungeonShopTest, TheRefreshCountsDownToUtcMidnight) {
    // Seconds are dropped, not rounded: 30 seconds left show as 00m, and 23 hours, 59 minutes and
    // 30 seconds as 23h 59m.
    EXPECT_EQ(DungeonShopPopup::RemainingTimeText(Now), "Resets in 00h 00m");
    EXPECT_EQ(DungeonShopPopup::RemainingTimeText(DateTime(2026, 12, 31, 0, 0, 30)), "Resets in 23h 59m");
}

TEST_F(DungeonShopTest, TheCreatorTakesTwoEnergyCores) {
    // Two cores are exactly the price and one is just short of it. The red dot has to agree with
    // the button in both cases.
    for (const auto& [cores, usable] : {std::pair{2, true}, std::pair{1, false}}) {
        DungeonShopPopup& popup = Open(Watcher(cores));
        EXPECT_EQ(popup._watchCreatorGroup->_createButton->Interactable(), usable) << cores;
        EXPECT_EQ(popup._watchCreatorGroup->_redDotSensor->Check() != RedDotStatus::None, usable) << cores;
        // Clears the popup away before the next round opens its own.
        popup.Close(true);
        Step();
    }
}

TEST_F(DungeonShopTest, EachSlotShowsItsChancesAndPricesAndANewDayRefillsThem) {
    UserGameData data = Watcher(500);
    // A stamp from the day before makes a refill due, so no chances need to be set here.
    data.DailyShopStatusData.UpdatedAt = Now - TimeSpan::FromDays(1);
    DungeonShopPopup& popup = Open(data);
    // Stops the test before the indexing below if a slot is missing. Index i holds slot i + 1, so
    // _products[3] is slot 4, whose stored count is read at the end.
    ASSERT_EQ(popup._watchDailyShopGroup->_products.size(), 7u);
    // The day's chances came back before they were shown: two each, the first chrono booster for 1000 cores.
    const WatchDailyShopProduct& chrono = *popup._watchDailyShopGroup->_products[3];
    EXPECT_EQ(chrono._remainingChancesText->Text(), "2/2 left");
    EXPECT_EQ(chrono._priceText->Text(), "1000");
    EXPECT_EQ(chrono._priceText->GetColor(), UnaffordablePriceColor) << "500 cores";
    const WatchDailyShopProduct& laser = *popup._watchDailyShopGroup->_products[0];
    EXPECT_EQ(laser._priceText->Text(), "100") << "the first laser drone watch is paid in gems";
    // The player's 500 free gems cover the price of 100, unlike the 500 cores against 1000 above.
    EXPECT_EQ(laser._priceText->GetColor(), Color::White);
    // The day's first watch ticket is given, as the server gives it, and the ones after it are for adverts.
    const WatchDailyShopProduct& ticket = *popup._watchDailyShopGroup->_products[6];
    EXPECT_EQ(ticket._priceText->Text(), "Free");
    EXPECT_FALSE(ticket._priceIcon->IsActive());
    // Reads the lobby's data, to show that the refill reached the stored chances and not just the
    // labels.
    EXPECT_EQ(Lobby->PlayerData().DailyShopStatusData.GetLeftChanceOnWatchSlot(4), 2);
}

TEST_F(DungeonShopTest, ASoldOutSlotOffersNothingAndTheTicketGoesOnForAdverts) {
    UserGameData data = Watcher(500);
    // The refill for today has to come first: done on opening instead, it would overwrite the two
    // counts set below.
    data.DailyShopStatusData.CheckAndRefillChances(Now);
    data.DailyShopStatusData.LeftChancesOnWatchSlots.Set(1, 0);
    // One chance of two is left, so the free ticket is gone and the slot turns to adverts.
    data.DailyShopStatusData.LeftChancesOnWatchSlots.Set(7, 1);
    DungeonShopPopup& popup = Open(data);
    const WatchDailyShopProduct& soldOut = *popup._watchDailyShopGroup->_products[0];
    EXPECT_TRUE(soldOut._soldOutIcon->IsActive());
    EXPECT_FALSE(soldOut._priceText->IsActive());
    EXPECT_EQ(soldOut._remainingChancesText->GetColor(), UnaffordablePriceColor);
    const WatchDailyShopProduct& ticket = *popup._watchDailyShopGroup->_products[6];
    EXPECT_TRUE(ticket._adIcon->IsActive());
    EXPECT_FALSE(ticket._priceText->IsActive());
    EXPECT_EQ(ticket._button->Mode(), AdButtonMode::AdsButton);
}

// The server's side of a double tap, one purchase, is in the shop's drive script.
TEST_F(DungeonShopTest, ABuyAndAWatchLockTheirButtonsUntilTheAnswer) {
    DungeonShopPopup& popup = Open(Watcher(500));
    WatchDailyShopProduct& laser = *popup._watchDailyShopGroup->_products[0];
    // The row of slot 1 belongs to the product at index 0 taken above.
    const auto& row = *StaticDataRepository::Instance().Shops().FindWatchDailyShopProductBySlotNumber(1);
    laser.RequestBuyWatchDailyShopProduct(row, {});
    // No step runs between the request and this check, so the lock has to be set within the call
    // itself.
    EXPECT_FALSE(laser._buttonWidget->IsEnabled());
    WatchCreatorGroup& creator = *popup._watchCreatorGroup;
    creator._createButton->onClick().Invoke();
    EXPECT_FALSE(creator._createButton->Interactable());
}

TEST_F(DungeonShopTest, TheSubscriptionIsOfferedToWatchOwnersOnly) {
    UserGameData data = Watcher(0);
    data.Equipments = {};
    EXPECT_FALSE(Open(data)._dungeonSubscriptionGroup->IsActive());

    data = Watcher(0);
    data.Subscriptions.Set(SubscriptionId::DungeonSubscription,
                           {.Id = SubscriptionId::DungeonSubscription, .EndAt = Now + TimeSpan::FromHours(50)});
    OpenLobby(data);
    DungeonShopPopup& subscribed = *AddDungeonShopPopup(*Lobby, Lobby->PlayerData().DailyShopStatusData);
    EXPECT_TRUE(subscribed._dungeonSubscriptionGroup->IsActive());
    EXPECT_FALSE(subscribed._dungeonSubscriptionGroup->_buyButton->IsActive());
    // A running subscription shows its days in place of the buy button. Days are rounded up: 50
    // hours are 2 days and 2 hours, shown as 3.
    EXPECT_EQ(subscribed._dungeonSubscriptionGroup->_leftDaysText->Text(), "Days left: 3");
}

// The first watch bought shows the membership group above the watch shop; the list scrolls with it, so the shop stays
// where the player was looking.
TEST_F(DungeonShopTest, TheWatchShopKeepsItsPlaceWhenTheMembershipGroupAppears) {
    UserGameData data = Watcher(0);
    data.Equipments = {};
    DungeonShopPopup& popup = Open(data);
    // Lets the popup come to rest before its position is taken as the reference.
    Step(30);
    ASSERT_FALSE(popup._dungeonSubscriptionGroup->IsActive());
    const Rect before = popup._watchDailyShopGroup->CanvasRect();
    // Gives the player a watch while the popup stays open, as a purchase would; the refresh then
    // has to show the group in that same popup.
    Lobby->MutablePlayerData().Equipments.Set(EquipmentInstanceId::CreateNew(),
                                              {.EquipmentId = EquipmentId::LaserDroneWatch});
    popup.RefreshWatchDailyShopGroup();
    Step(2);
    ASSERT_TRUE(popup._dungeonSubscriptionGroup->IsActive());
    // Proves that the list really scrolled. Without it, a group that took up no room would pass
    // the position checks too.
    EXPECT_GT(popup._scroll->Offset(), 100) << "scrolled by the group's height";
    EXPECT_NEAR(popup._watchDailyShopGroup->CanvasRect().Y, before.Y, 1);
    EXPECT_NEAR(popup._watchDailyShopGroup->CanvasRect().X, before.X, 1);
}

TEST_F(DungeonShopTest, AnOfferBannerShowsItsHoursAndGoesWhenTheSaleEnds) {
    UserGameData data = Watcher(0);
    data.LimitedTimeIAPProductStatusesData.Set(
        LimitedTimeIAPProductId::DungeonStarterPackage,
        {.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::DungeonStarterPackage,
         .EndOfSaleAt = Now + TimeSpan::FromHours(51) + TimeSpan::FromSeconds(10)});
    DungeonShopPopup& popup = Open(data);
    DungeonShopSpecialOfferGroup& offers = *popup._specialOfferGroup;
    ASSERT_TRUE(offers.IsActive());
    // Only the starter package has a sale running, so the other banner stays hidden.
    EXPECT_FALSE(offers._jumpingBanner->IsActive());
    Step();
    // Hours are not folded into days, so 51 hours and 10 seconds read 51:00:10. The step refreshes
    // the text without moving the manual clock.
    EXPECT_EQ(offers._starterBanner->_remainingTimeText->Text(), "51:00:10 left");
    // Passes the end of the sale by 59 minutes and 50 seconds. The whole group goes, as its one
    // visible banner has nothing left to offer.
    Clock.Advance(TimeSpan::FromHours(52));
    Step();
    EXPECT_FALSE(offers.IsActive());
}

// The shop's and the dungeon shop's drifting logo tiles make an even wallpaper: a single large logo left empty
// corners where the tiles meet.
TEST_F(DungeonShopTest, TheLogoTilesMeetAsOneWallpaper) {
    for (const char* address : {"Lobbys/UIs/ShopPages/Sprites/Logo", "Lobbys/UIs/DungeonShops/Sprites/Logo"}) {
        const auto* logo = ResourcePool::Instance().LoadResource<Engine::Sprite>(address);
        ASSERT_NE(logo, nullptr) << address;
        EXPECT_EQ(EmptyCellsOf(*logo, 4), 0) << address;
        // The finer grid is a stricter check: its cells have 4/9 of the area of those above, so it
        // finds gaps that a 4 by 4 grid lets through.
        EXPECT_EQ(EmptyCellsOf(*logo, 6), 0) << address;
    }
}

}  // namespace
}  // namespace Vexel
