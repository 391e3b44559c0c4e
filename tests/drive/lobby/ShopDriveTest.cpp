// The shop as a player goes through it, one script step at a time, each checked against the account that the server
// keeps: tests/drive/scripts/shop.txt, run in sections, with a restart after the purchases.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "base/Files.h"
#include "drive/LobbyModes.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {
namespace {

class ShopDrive : public LobbyModes {
protected:
    ShopDrive() {
        std::ifstream in(ShareFolder() / "tests" / "drive" / "scripts" / "shop.txt");
        std::string line;
        std::string* section = nullptr;
        while (std::getline(in, line)) {
            if (line.starts_with("## "))
                section = &Sections[line.substr(3)];
            else if (section)
                *section += line + "\n";
        }
    }

    // Each section goes on in the client that the first one started.
    int Play(const std::string& section) {
        if (!_driver) {
            _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
            std::istringstream start("wait _startGameButton\ntap _startGameButton\n" + Sections.at(section));
            return _driver->RunSteps(start, Name());
        }
        std::istringstream steps(Sections.at(section));
        return _driver->Continue(steps, Name());
    }

    std::map<std::string, std::string> Sections;
    std::unique_ptr<Driver> _driver;
};

TEST_F(ShopDrive, ADailyProductGemsAndGoldAreBoughtAndLastAcrossARestart) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.FreeGem = 0;
        data.PaidGem = 0;
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();

    // Slot 2 opens the day with four chances, the first star candies free.
    ASSERT_EQ(Play("daily"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.DailyShopStatusData.GetLeftChance(2), 3);
    EXPECT_GT(data.StarCandy, before.StarCandy);

    // Bought on the store's sheet: 500 paid gems, and the first time 550 free beside their own 50.
    ASSERT_EQ(Play("gems"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.PaidGem, 500);
    EXPECT_EQ(data.FreeGem, 600);
    EXPECT_TRUE(data.BonusReceivedGemIAPProducts.contains(Shared::GemIAPProductId::gem_500));

    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    const std::int64_t smallPrice =
        shops.GetGoldShopProduct(Shared::GoldShopProductId::SmallGold).RequiredGemsForEachPurchase[0];
    const std::int64_t goldBefore = data.Gold;
    ASSERT_EQ(Play("gold"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(*data.GoldShopStatusData.ProductPurchaseCounts.Find(Shared::GoldShopProductId::FreeGold), 1);
    EXPECT_EQ(*data.GoldShopStatusData.ProductPurchaseCounts.Find(Shared::GoldShopProductId::SmallGold), 1);
    EXPECT_EQ(data.GetTotalGemAmount(), 1100 - smallPrice);
    const auto hoursGold = [&](Shared::GoldShopProductId id) {
        return Shared::ShopLogic::GetHarvestHoursGolds(shops.GetGoldShopProduct(id).HarvestGoldsHours, 3);
    };
    EXPECT_EQ(data.Gold, goldBefore + hoursGold(Shared::GoldShopProductId::FreeGold) +
                             hoursGold(Shared::GoldShopProductId::SmallGold));

    // The client that comes back shows what the server kept. The tables belong to the client that is ended here, so
    // the next price is read before.
    const std::int64_t nextSmallPrice =
        shops.GetGoldShopProduct(Shared::GoldShopProductId::SmallGold).RequiredGemsForEachPurchase[1];
    _driver.reset();
    std::istringstream again("wait _startGameButton\ntap _startGameButton\n" + Sections.at("open") +
                             "tap _gemShopButton\nrun 1\nexpect _gemAmountText 1\nexpect _smallGoldButton/_priceText " +
                             std::to_string(nextSmallPrice) + "\n");
    _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
    ASSERT_EQ(_driver->RunSteps(again, Name()), 0) << Out.str();
    EXPECT_EQ(StoredPlayer().GetTotalGemAmount(), data.GetTotalGemAmount());
}

// The store asks on its own sheet, with the product and its price, before any money moves: the gems once came on one
// tap. Cancel there buys nothing, the shop says the purchase did not go through (and logs it), and the gems are on
// sale again at once.
TEST_F(ShopDrive, TheStoresSheetShowsTheProductAndItsPriceAndACancelBuysNothing) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.PaidGem = 0;
    });
    Driver driver({.App = {.Home = Home, .Development = true}, .ErrorsFail = false}, Out);
    std::istringstream steps("wait _startGameButton\ntap _startGameButton\n" + Sections.at("open") + R"(
tap _gemShopButton
run 1
ready _gem_500/_button
tap _gem_500/_button
ready StorePurchaseSheet/_cancelButton
expect StorePurchaseSheet/_titleText 500 Gems
expect StorePurchaseSheet/_priceText $4.99
expect StorePurchaseSheet/_buyButton Buy
tap StorePurchaseSheet/_cancelButton
ready CommonPopup/_centerButton
expect CommonPopup/_titleText Purchase failed
tap CommonPopup/_centerButton
until !CommonPopup
ready _gem_500/_button
tap _gem_500/_button
ready StorePurchaseSheet/_buyButton
tap StorePurchaseSheet/_buyButton
until !StorePurchaseSheet
run 2
)");
    ASSERT_EQ(driver.RunSteps(steps, Name()), 0) << Out.str();
    EXPECT_EQ(StoredPlayer().PaidGem, 500) << "bought once, after the cancel";
    std::ifstream log(Home / "Logs" / "vexel.log");
    int failures = 0;
    for (std::string line; std::getline(log, line);)
        failures +=
            line.find("Failed to purchase IAP Item. ProductId[vexel.gem_500]. [Cancelled]") != std::string::npos;
    EXPECT_EQ(failures, 1);
}

// Five keys open five boxes in one request, however quick the second tap; a VVIP player's free box comes without an
// advert, and a second tap asks for it once; ten legendary boxes are paid once and bring their guarantee closer.
TEST_F(ShopDrive, SupplyBoxesOpenWithKeysAnAdvertAndGems) {
    const DateTime vvipEnd = Now().AddDays(20);
    EditPlayer([vvipEnd](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.PackageBoxKeys.Set(Shared::PackageBoxKey::NormalSupplyBox, 5);
        data.FreeGem = 8100;
        data.PaidGem = 0;
        data.Subscriptions.Set(
            Shared::SubscriptionId::Monthly_Gem_VVIP,
            Shared::SubscriptionStatusData{.Id = Shared::SubscriptionId::Monthly_Gem_VVIP, .EndAt = vvipEnd});
    });
    ASSERT_EQ(Play("open as a vvip"), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();
    // Whatever a box gives: pieces, heroes or their chips, kits, or equipment elements.
    const auto itemsOf = [](const Shared::UserGameData& data) {
        std::int64_t count =
            static_cast<std::int64_t>(data.Equipments.size() + data.Heroes.size() + data.DisguiseKits.size());
        for (const auto& [id, hero] : data.Heroes)
            count += hero.PromotionPoint;
        return count + data.EquipmentElementArmor + data.EquipmentElementGloves + data.EquipmentElementShoes +
               data.EquipmentElementNecklace + data.EquipmentElementRing + data.EquipmentElementWatch;
    };

    ASSERT_EQ(Play("supplybox"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(*data.PackageBoxKeys.Find(Shared::PackageBoxKey::NormalSupplyBox), 0);
    EXPECT_GT(itemsOf(data), itemsOf(before));

    ASSERT_EQ(Play("advert"), 0) << Out.str();
    const Shared::UserGameData afterAdvert = StoredPlayer();
    EXPECT_GT(afterAdvert.ShopFreeSupplyBoxReceivedAt, before.ShopFreeSupplyBoxReceivedAt);
    EXPECT_GT(itemsOf(afterAdvert), itemsOf(data));

    const std::int64_t gemsBefore = StoredPlayer().GetTotalGemAmount();
    ASSERT_EQ(Play("legendary"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.GetTotalGemAmount(), gemsBefore - 8100) << "one ten-pack of 8100 gems";
    const Shared::PackageFailureStatus* pity = nullptr;
    for (const auto& status : data.PackageFailureStatuses)
        if (status.ProductId == Shared::PackageShopProductId::LegendarySupplyBox)
            pity = &status;
    ASSERT_TRUE(pity) << "the ten openings counted towards the guarantees";
    EXPECT_GT(pity->SpecialEquipmentFailureCount, 0) << "80 openings away at first, fewer now";
    const std::int64_t specialLeft = 80 - pity->SpecialEquipmentFailureCount;

    // Kept across a restart: the countdown, the keys and the guarantee are what the server holds.
    _driver.reset();
    std::istringstream again("wait _startGameButton\ntap _startGameButton\n" + Sections.at("open") +
                             "run 1\noff _normalSupplyBox/_adButton\nexpect _normalSupplyBox/_adLeftTimeText 03h\n"
                             "expect _normalSupplyBox/_buyButtonPriceText 0\n"
                             "expect _legendarySupplyBox/_specialEquipmentFailureLimiterDescriptionText " +
                             std::to_string(specialLeft) + "\n");
    _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
    ASSERT_EQ(_driver->RunSteps(again, Name()), 0) << Out.str();
}

// The wallet's stamina opens its shop: 30 stamina for 100 gems, then 10 for an advert; the space defence's fuel
// counter opens the fuel shop, whose one daily fuel comes for an advert. Each lasts across a restart.
TEST_F(ShopDrive, StaminaAndRocketFuelAreRefilledFromTheWallet) {
    const DateTime now = Now();
    EditPlayer([now](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.FreeGem = 100;
        data.PaidGem = 0;
        data.Stamina = 0;
        data.StaminaLastUsedAt = now;
        data.RocketFuelData = {.RocketFuels = 0, .RemainingChancesToRefuel = 1, .UpdatedAt = now};
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    ASSERT_EQ(Play("stamina"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.GetTotalGemAmount(), 0) << "paid once";
    EXPECT_EQ(data.StaminaShopStatusData.RemainingChancesForByGems, 3);
    EXPECT_EQ(data.StaminaShopStatusData.RemainingChancesForByWatchingAd, 2);
    EXPECT_GE(data.Stamina, 40);

    ASSERT_EQ(Play("fuel"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.RocketFuelData.RocketFuels, 1);
    EXPECT_EQ(data.RocketFuelData.RemainingChancesToRefuel, 0);

    _driver.reset();
    std::istringstream again("wait _startGameButton\ntap _startGameButton\n" + Sections.at("open") +
                             "tap _staminaShopButton\nready StaminaShopPopup/_gemsButton\n"
                             "expect StaminaShopPopup/_gemsProduct/_chancesText 3\n");
    _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
    ASSERT_EQ(_driver->RunSteps(again, Name()), 0) << Out.str();
}

TEST_F(ShopDrive, VVIPBoughtFromTheAdvertsQuestionGivesItsRewardAtOnce) {
    const DateTime now = Now();
    EditPlayer([now](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.Stamina = 0;
        data.StaminaLastUsedAt = now;
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    ASSERT_EQ(Play("vvip from the advert"), 0) << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    EXPECT_TRUE(data.Subscriptions.Find(Shared::SubscriptionId::Monthly_Gem_VVIP)) << "delivered by the store";
    EXPECT_EQ(data.StaminaShopStatusData.RemainingChancesForByWatchingAd, 2);
    EXPECT_GE(data.Stamina, 10) << "the advert's ten";
}

// VIP is bought in the stand-in store from the main page's button; the next day its daily reward comes up on its
// own, and the gems it brings are kept.
TEST_F(ShopDrive, AMonthlySubscriptionIsBoughtAndItsDailyRewardCollected) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.FreeGem = 0;
        data.PaidGem = 0;
    });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    ASSERT_EQ(Play("subscription"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    const Shared::SubscriptionStatusData* vip = data.Subscriptions.Find(Shared::SubscriptionId::Monthly_Gem_VIP);
    ASSERT_TRUE(vip) << "delivered by the store";
    const std::int64_t gemsAfterPurchase = data.GetTotalGemAmount();
    EXPECT_GT(gemsAfterPurchase, 0) << "the reward on purchase";

    // A day later, as if the player came back tomorrow.
    const DateTime yesterday = vip->RewardReceivedAt.AddDays(-1);
    EditPlayer([yesterday](Shared::UserGameData& player) {
        player.Subscriptions.Find(Shared::SubscriptionId::Monthly_Gem_VIP)->RewardReceivedAt = yesterday;
    });
    _driver.reset();
    std::istringstream again("wait _startGameButton\ntap _startGameButton\nwait _mainLobbyPage\nrun 1\n" +
                             Sections.at("dailyreward"));
    _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
    ASSERT_EQ(_driver->RunSteps(again, Name()), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_GT(data.GetTotalGemAmount(), gemsAfterPurchase) << "the day's gems";
    EXPECT_EQ(data.Subscriptions.Find(Shared::SubscriptionId::Monthly_Gem_VIP)->GetAvailableDailyRewardsCount(Now()),
              0);
}

// On a Monday, a player some chapters in meets Alpha's power-up as the main page opens and buys it for gems; the
// purchase is the server's from then on and survives a restart.
TEST_F(ShopDrive, ALimitedTimeOfferStartsOnItsOwnAndIsBoughtOnceForGems) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.FreeGem = 1000;
        data.PaidGem = 0;
    });
    // The next Monday morning, inside the offer's weekly window.
    DateTime monday = Now();
    while (monday.DayOfWeek() != DayOfWeek::Monday)
        monday = monday.AddDays(1);
    DriveClock::SetTime(Home, monday);
    const std::int64_t goldBefore = StoredPlayer().Gold;
    ASSERT_EQ(Play("offer"), 0) << Out.str();
    const Shared::UserGameData data = StoredPlayer();
    const Shared::LimitedTimeIAPProductStatusData* offer =
        data.LimitedTimeIAPProductStatusesData.Find(Shared::LimitedTimeIAPProductId::AlphaPowerUp);
    ASSERT_TRUE(offer) << "the sale was started on the server";
    EXPECT_TRUE(offer->HasPurchased);
    EXPECT_GT(offer->EndOfSaleAt, monday);
    EXPECT_EQ(data.GetTotalGemAmount(), 700) << "paid once";
    EXPECT_EQ(data.Gold, goldBefore + 30000);

    _driver.reset();
    std::istringstream again(
        "wait _startGameButton\ntap _startGameButton\nwait _mainLobbyPage\nrun 3\nexpect _gemAmountText 700\n");
    _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
    ASSERT_EQ(_driver->RunSteps(again, Name()), 0) << Out.str();
    EXPECT_TRUE(StoredPlayer()
                    .LimitedTimeIAPProductStatusesData.Find(Shared::LimitedTimeIAPProductId::AlphaPowerUp)
                    ->HasPurchased);
}

// A player of chapter 4 with all but one chapter package bought buys that one in the stand-in store, then spends gems
// and energy cores in the dungeon shop; the server keeps each purchase once, and the next launch shows it.
TEST_F(ShopDrive, AChapterPackageAndTheDungeonShopAreBoughtOnce) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 4;
        data.AccountLevel = std::max(data.AccountLevel, 5);
        data.PurchasedLevelUpPackageChapterNumbers = {1, 2, 3, 5};
        data.FreeGem = 100;
        data.PaidGem = 0;
        data.EnergyCore = 2;
    });
    ASSERT_EQ(Play("open at level 5"), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("levelup"), 0) << Out.str();
    Shared::UserGameData data = StoredPlayer();
    EXPECT_EQ(data.PurchasedLevelUpPackageChapterNumbers, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(data.Gold, before.Gold + 80000) << "the package's gold, paid once";
    EXPECT_EQ(data.FreeGem, before.FreeGem + 400);

    EditPlayer([](Shared::UserGameData& player) { player.FreeGem = 100; });
    _driver.reset();
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const auto countWatches = [](const Shared::UserGameData& player) {
        std::size_t watches = 0;
        for (const auto& [id, equipment] : player.Equipments)
            if (const auto* row = Shared::StaticDataRepository::Instance().Equipments().Find(equipment.EquipmentId);
                row && row->Slot == Shared::EquipmentSlot::Watch)
                ++watches;
        return watches;
    };
    const std::size_t watchesBefore = countWatches(StoredPlayer());
    ASSERT_EQ(Play("dungeonshop"), 0) << Out.str();
    data = StoredPlayer();
    EXPECT_EQ(data.GetTotalGemAmount(), 0) << "the laser drone watch for 100 gems";
    EXPECT_EQ(data.DailyShopStatusData.GetLeftChanceOnWatchSlot(1), 1);
    EXPECT_EQ(data.EnergyCore, 0) << "one watch made";
    EXPECT_EQ(countWatches(data), watchesBefore + 2);

    _driver.reset();
    std::istringstream again("wait _startGameButton\ntap _startGameButton\n" + Sections.at("open") +
                             "tap _goToChallengePageButton\nwait _dungeonButton\ntap _dungeonButton/_button\nrun 1\n"
                             "tap _dungeonGroup/_dungeonShopButton\nwait DungeonShopPopup/_slot1\n"
                             "expect DungeonShopPopup/_slot1/_remainingChancesText 1/2\n"
                             "off DungeonShopPopup/_createButton\n");
    _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Development = true}}, Out);
    ASSERT_EQ(_driver->RunSteps(again, Name()), 0) << Out.str();
    EXPECT_FALSE(StoredPlayer().PurchasedLevelUpPackageChapterNumbers.empty());
}

// The Galactic Spy card, found by scrolling down the shop, offers a try of the spy in the laboratory; the try plays
// with no error logged and costs the account nothing.
TEST_F(ShopDrive, TheGalacticSpyCardLeadsToATryInTheLaboratory) {
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = 3; });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("laboratory"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.FreeGem + after.PaidGem, before.FreeGem + before.PaidGem);
    EXPECT_EQ(after.Gold, before.Gold);
    EXPECT_EQ(after.DisguiseKits.Find(Shared::DisguiseKitId::Gum_Spy), nullptr) << "a try, not a purchase";
}

// The space-coin banner leads to the space defence's exchange shop on the challenge page; looking costs nothing.
TEST_F(ShopDrive, TheSpaceCoinBannerGoesToTheExchangeShop) {
    EditPlayer([](Shared::UserGameData& data) { data.ClearedHighestChapter = 3; });
    ASSERT_EQ(Play("open"), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(Play("space defence"), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_GT(after.SpaceCoinExchangeShopStatusData.UpdatedAt, before.SpaceCoinExchangeShopStatusData.UpdatedAt)
        << "the new period starts on the server";
    EXPECT_EQ(after.TemporarySpaceCoin, before.TemporarySpaceCoin);
    EXPECT_EQ(after.PermanentSpaceCoin, before.PermanentSpaceCoin);
    EXPECT_EQ(after.FreeGem + after.PaidGem, before.FreeGem + before.PaidGem);
}

}  // namespace
}  // namespace Vexel
