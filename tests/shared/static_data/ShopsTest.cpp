/*
 * Checks the tables of the shops, passes, adventures and subscriptions in two ways: the sample
 * data must answer lookups as expected, and a spoiled cell must stop the load with an exact
 * message. Lookups go through SampleData(), while spoiled data lives in an EditedSampleData whose
 * cells are overwritten before LoadFailure() is called. FailureOf wraps those steps when the edits
 * lie in one row. Messages are compared whole, so they change with the wording and with the sample
 * values they quote. Where two faults are planted at once, the message shows which one the loader
 * meets first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/AdventureStaticDataRepository.h"
#include "shared/static_data/shops/BattlePassStaticDataRepository.h"
#include "shared/static_data/shops/LinearPassStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Shared {
namespace {

// Column is written without a type suffix such as ":string". Text is the raw cell before parsing,
// so numbers are given as text and malformed values can be planted.
struct Cell {
    std::string Column;
    std::string Text;
};

constexpr char Packages[] = "ShopRewardDataTable.PackageShopProducts";

// Loads with the cells written into one row, and gives what the load or the validation failed with.
std::string FailureOf(const std::string& sheet, const std::string& keyColumn, const std::string& key,
                      const std::vector<Cell>& cells) {
    // Each call edits data of its own, so the cells of one case do not reach the next.
    EditedSampleData data;
    // The row is looked up once, before anything is written. A case may therefore overwrite the
    // key column itself, as the one that renames the Rarity "Special" does, and further cells
    // still land in the same row.
    const std::size_t row = data.Sheets.FindRow(sheet, keyColumn, key);
    for (const Cell& cell : cells)
        data.Sheets.SetCell(sheet, cell.Column, row, cell.Text);
    // When nothing goes wrong the answer is the text "loaded", which the first price case below
    // expects.
    return data.LoadFailure();
}

TEST(Shops, CheckPackagePricesKeysAndPityPools) {
    // Each case spoils the NormalSupplyBox row. Ten pulls at 1000 gems load because that is no
    // more than 10 times 100, while 1001 is refused. A cost of 0 does not mean free: a package not
    // sold for gems needs negative costs, hence the pair of 0s fails. With the key set to Invalid
    // and the costs at -1, no way to buy is left.
    const struct {
        std::vector<Cell> Cells;
        // An empty piece of target_equipments is quoted as nothing, so the two messages about
        // EquipmentId begin right after the missing name. "PredatorArmor,,PredatorRing" holds such
        // a piece between its commas, and an empty cell is one such piece.
        std::string Expected;
    } cases[] = {
        {{{"required_gem", "100"}, {"required_gem_10_bulk", "1000"}}, "loaded"},
        {{{"required_gem", "100"}, {"required_gem_10_bulk", "1001"}},
         "보석으로 구매할 수 있는 패키지 상품 NormalSupplyBox의 10회 구매 비용 [1001]이 1회 구매 비용 [100]의 10배보다 "
         "큽니다."},
        {{{"required_gem", "0"}, {"required_gem_10_bulk", "0"}},
         "보석으로 구매할 수 없는 패키지 상품 NormalSupplyBox의 보석 비용이 음이 아닙니다. 1회 구매 비용[0], 10회 구매 "
         "비용[0]"},
        {{{"required_key", "0"}},
         "열쇠로 구매할 수 있는 패키지 상품 NormalSupplyBox의 열쇠 개수가 양이 아닙니다. 필요한 열쇠 개수[0]"},
        {{{"package_box_key", "Invalid"},
          {"required_key", "-1"},
          {"required_gem", "-1"},
          {"required_gem_10_bulk", "-1"}},
         "패키지 상품 NormalSupplyBox가 보석으로도, 열쇠로도 구매할 수 없습니다."},
        {{{"special_character_failure_limit", "10"}},
         "NormalSupplyBox에 특급 캐릭터 천장 횟수가 설정되었는데 PackageBox에 특급 캐릭터가 없습니다. 데이터 유효성 "
         "확인해주세요."},
        {{{"target_equipments", "PredatorArmor"}},
         "패키지 상품 NormalSupplyBox의 지정 장비가 패키지 박스의 특급 장비 목록에 포함되어 있지 않습니다. 패키지 박스 "
         "구성을 확인해주세요."},
        {{{"target_equipments", "PredatorArmor,,PredatorRing"}}, "을 EquipmentId로 Parse할 수 없습니다."},
        {{{"target_equipments", ""}}, "을 EquipmentId로 Parse할 수 없습니다."},
        {{{"beginAt", "2026-01-01"}}, "NormalSupplyBox의 BeginAt[2026-01-01] 데이터가 잘못됨."},
    };
    // A failure is labelled with the text of the first cell, so every case needs at least one.
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(Packages, "id", "NormalSupplyBox", c.Cells), c.Expected) << c.Cells.front().Text;
}

TEST(Shops, RefuseOffersSoldTwiceOverOrCheaperThanFree) {
    // The row already costs 300 gems, so adding a store product id would sell it in two ways.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.LimitedTimeIAPProducts", "Id", "AlphaPowerUp",
                        {{"PlatformProductId", "vexel.alpha"}}),
              "시간제한 상품은 보석에 판매하거나 IAP상품으로 판매하거나 둘 중 하나만 해야 함. Id[AlphaPowerUp] "
              "GemPrice[300] PlatformProductID[vexel.alpha]");
    // The cell counts days: 8 becomes 8.00:00:00, longer than the 7 days after which the sale
    // comes round again.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.LimitedTimeIAPProducts", "Id", "AlphaPowerUp", {{"SaleDuration", "8"}}),
              "판매 주기[7.00:00:00]는 판매 기간[8.00:00:00]보다 길거나 같아야 합니다.");
    // The list holds a price for each purchase. The first of the two is free, but the 5 for the
    // second breaks the rule for a free product.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.GoldShopProducts", "Id", "FreeGold",
                        {{"PurchaseChances", "2"}, {"RequiredGemsForEachPurchase", "[0,5]"}}),
              "무료로 골드를 얻을 수 있는 골드 상점 상품 FreeGold는 필요한 보석이 반드시 0개여야 하는데 5개로 설정되어 "
              "있습니다. ShopRewardDataTable의 GoldShopProducts 시트를 확인해주세요.");
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.PeriodicProducts", "Id", "Ostrel_Package_Free", {{"PurchaseChances", "-1"}}),
        "Id[Ostrel_Package_Free] PurchaseChances[-1] ResetPeriod[Daily]");
    // All periodic rows are read before any is filed: a later faulty row is told before an earlier repeated id.
    EditedSampleData repeated;
    // The two faults lie in different rows, which FailureOf cannot do, so the row numbers are
    // given directly.
    repeated.Sheets.SetCell("ShopRewardDataTable.PeriodicProducts", "Id", 1, "Ostrel_Package_Free");
    repeated.Sheets.SetCell("ShopRewardDataTable.PeriodicProducts", "PurchaseChances", 6, "-1");
    EXPECT_EQ(repeated.LoadFailure(), "Id[Tavick_Package_Free] PurchaseChances[-1] ResetPeriod[Daily]");
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.StaminaShopProducts", "Id", "ByWatchingAd", {{"RequiredGems", "1"}}),
        "광고를 보고 스태미나를 얻을 수 있는 스태미나 상점 상품 ByWatchingAd는 필요한 보석이 반드시 0개여야 하는데 "
        "1개로 설정되어 있습니다. ShopRewardDataTable의 StaminaShopProducts 시트를 확인해주세요.");
}

TEST(Shops, OfferLevelUpPackagesRateUpsAndTheDailyShopInOrder) {
    const ShopStaticDataRepository& shops = SampleData().Shops();
    // The package returned lies beyond the chapter passed in: -1 leads to chapter 1 and 5 to
    // chapter 6. After 12 none is left and the answer is null.
    EXPECT_EQ(shops.FindNextLevelUpPackage(-1)->RequiredChapter, 1);
    EXPECT_EQ(shops.FindNextLevelUpPackage(5)->RequiredChapter, 6);
    EXPECT_EQ(shops.FindNextLevelUpPackage(12), nullptr);
    const auto& gum = shops.GetPackageShopProduct(PackageShopProductId::GumRateUp_01);
    // The end of the window still belongs to it, so the rate-up is listed at EndAt itself.
    EXPECT_THAT(shops.GetRateUpPackagesInProgress(gum.EndAt), testing::Contains(PackageShopProductId::GumRateUp_01));
    EXPECT_THAT(shops.GetRateUpPackagesInProgress(gum.EndAt),
                testing::Not(testing::Contains(PackageShopProductId::NormalSupplyBox)));
    // A rate-up comes back every fortnight, so that its countdown reads in days whatever the date.
    const DateTime nextWindow = gum.EndAt + TimeSpan::FromSeconds(1);
    // One second after EndAt the next window is already open, and its end lies exactly RepeatDays
    // later.
    EXPECT_THAT(shops.GetRateUpPackagesInProgress(nextWindow), testing::Contains(PackageShopProductId::GumRateUp_01));
    EXPECT_EQ(gum.WindowEndAt(nextWindow), gum.EndAt + TimeSpan::FromDays(gum.RepeatDays));
    // Two dates far from the first window show that the end is worked out for the window around
    // the given time, never more than 14 days ahead.
    for (const DateTime at : {DateTime(2026, 3, 4, 9, 0, 0), DateTime(2029, 7, 1, 12, 0, 0)}) {
        EXPECT_THAT(shops.GetRateUpPackagesInProgress(at), testing::Contains(PackageShopProductId::GumRateUp_01));
        EXPECT_LE(gum.WindowEndAt(at) - at, TimeSpan::FromDays(14)) << at.ToString();
    }
    const auto& normal = shops.GetPackageShopProduct(PackageShopProductId::NormalSupplyBox);
    // Without a repeat the end stays where it is, even for a time years after it.
    EXPECT_EQ(normal.WindowEndAt(DateTime(2029, 7, 1, 12, 0, 0)), normal.EndAt) << "a sale that does not repeat";
    // A repeat shorter than the window would open the next sale before the last one ends, so the
    // load refuses it.
    EXPECT_EQ(FailureOf(Packages, "id", "GumRateUp_01", {{"repeat_days", "13"}}),
              "GumRateUp_01의 판매 기간이 반복 주기[13일]보다 깁니다.");
    EXPECT_EQ(shops.FindGemIAPProductByProductId("vexel.gem_500")->GetTotalGemAmount(), 550);

    // 2026-01-05 is a Monday, the first day of the shop's week.
    ManualClock monday(DateTime(2026, 1, 5, 0, 0, 0));
    EXPECT_EQ(shops.GetDailyShopScheduleForToday(monday).DayNumber, ShopStaticDataRepository::DAYNUMBER_MON);
    // The same clock moves on: 5 January plus 6 days is 11 January, the Sunday of that week.
    monday.Advance(TimeSpan::FromDays(6));
    EXPECT_EQ(shops.GetDailyShopScheduleForToday(monday).DayNumber, ShopStaticDataRepository::DAYNUMBER_SUN);
    const DailyShopScheduleStaticData& day = shops.GetDailyShopSchedule(0);
    // The second argument behaves like a count that wraps round: 4 and 0 give the same product,
    // and 1 gives another. The slot does not wrap, and slot 7 throws.
    EXPECT_EQ(day.GetProductOnSlot(2, 4).Id, DailyShopProductId::FirstStarCandy);
    EXPECT_EQ(day.GetProductOnSlot(2, 1).Id, DailyShopProductId::FourthStarCandy);
    EXPECT_EQ(day.GetProductOnSlot(2, 0).Id, DailyShopProductId::FirstStarCandy);
    EXPECT_THROW(day.GetProductOnSlot(7, 1), ArgumentOutOfRangeException);
    // Day numbers end at 6. A wrong day throws another type of exception than a wrong slot does.
    EXPECT_THROW(shops.GetDailyShopSchedule(7), ArgumentException);

    const WatchDailyShopProductStaticData& drone = *shops.FindWatchDailyShopProductBySlotNumber(1);
    // The argument decides which half of the pair carries a price: 2 gives 100 in the second, 1
    // gives 300 in the first, and 3 is refused. The outer parentheses keep the comma between the
    // template arguments from splitting the macro's arguments.
    EXPECT_EQ(drone.GetPrices(2), (std::pair<std::int64_t, std::int64_t>(0, 100)));
    EXPECT_EQ(drone.GetPrices(1), (std::pair<std::int64_t, std::int64_t>(300, 0)));
    EXPECT_THROW(drone.GetPrices(3), ArgumentOutOfRangeException);
}

TEST(LinearPasses, KeepTheirTrackInOrderAndFindTheStoreRewards) {
    const LinearPassStaticDataRepository& passes = SampleData().LinearPasses();
    const LinearPassStaticData& ostrel = *passes.FindLinearPass(LinearPassId::Ostrel);
    // The last chapter of the range is included: 6 is in and 7 is out.
    EXPECT_TRUE(ostrel.IsInAvailableChapterRange(6));
    EXPECT_FALSE(ostrel.IsInAvailableChapterRange(7));
    EXPECT_EQ(passes.FindLinearPassReward(LinearPassId::Ostrel, 1)->ProductSaleType, ProductSaleType::ByGem);
    const LinearPassRewardStaticData* second = passes.FindLinearPassRewardByPlatformProductId("vexel.linear_ostrel_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Order, 2);
    EXPECT_EQ(passes.FindLinearPassReward(LinearPassId::Ostrel, 13), nullptr);
    // A pass without rewards gives null, not an empty track, so callers have to test the pointer
    // before they loop.
    EXPECT_EQ(passes.FindAllLinearPassRewards(LinearPassId::Ostrel3), nullptr);

    // With step 2 moved to 13 the track reads 1, 3, 4 and so on. The first break is the 3 in
    // second place, and that is the number the message gives.
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.LinearPassRewards", "IapProductId", "vexel.linear_ostrel_2", {{"Order", "13"}}),
        "한줄패스 Ostrel의 3번째 보상의 순서가 잘못되었습니다. 보상 순서는 1부터 시작해서 1씩 증가해야 합니다.");
    EXPECT_EQ(FailureOf("ShopRewardDataTable.LinearPassRewards", "IapProductId", "vexel.linear_ostrel_2",
                        {{"GemPrice", "0"}}),
              "Ostrel의 2번째 상품이 인앱 결제 상품인데 IapProductId가 Invalid입니다.");
}

// A chapter's steps open together, so the free one comes first: a player takes it before being asked to pay.
TEST(LinearPasses, OpenEachChaptersStepsWithItsFreeOnes) {
    const LinearPassStaticDataRepository& passes = SampleData().LinearPasses();
    // The result is dereferenced without a test below, so only passes with rewards may be listed;
    // Ostrel3, for one, would give null.
    for (const LinearPassId id : {LinearPassId::Ostrel, LinearPassId::Ostrel_Hyper}) {
        int chapter = 0;
        bool pricedSeen = false;
        for (const auto& [order, reward] : *passes.FindAllLinearPassRewards(id)) {
            // A new chapter starts afresh. This relies on the steps of a chapter standing next to
            // each other in the track.
            if (reward.RequiredChapterNumber != chapter)
                pricedSeen = false;
            chapter = reward.RequiredChapterNumber;
            // Only a step sold for gems at a price below 1 is free. One sold through the store
            // counts as priced whatever its GemPrice says. Within a chapter, free, free, priced
            // passes, while priced, free fails at the second step.
            const bool free = reward.ProductSaleType == ProductSaleType::ByGem && reward.GemPrice < 1;
            EXPECT_FALSE(free && pricedSeen) << EnumName(id) << " step " << order << " is free after a priced one";
            pricedSeen |= !free;
        }
    }
}

TEST(Adventures, FindRewardsInARangeAndTheTierAProductBuys) {
    const AdventureStaticDataRepository& adventures = SampleData().Adventures();
    // Both ends of the range count: 2 to 4 gives the three rewards for 2, 3 and 4, lowest first.
    const auto rewards = adventures.FindAdventureRewardsInTargetAmountRange(AdventureId::ChapterAdventure_01, 2, 4);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards.front()->TargetAmount, 2);
    // An adventure without rewards in the range gives an empty list here, not null.
    EXPECT_TRUE(adventures.FindAdventureRewardsInTargetAmountRange(AdventureId::LevelAdventure_05, 0, 99).empty());
    // A store product id settles both the adventure and its tier, so they come back as one pair.
    // An unknown id gives an empty result.
    EXPECT_EQ(adventures.FindAdventureIdAndTypeByProductId("vexel.chapteradventure_01_premium"),
              (std::pair{AdventureId::ChapterAdventure_01, AdventureType::Premium}));
    EXPECT_FALSE(adventures.FindAdventureIdAndTypeByProductId("nothing"));
    EXPECT_EQ(adventures.FindAdventuresByGoal(AdventureGoal::MainChapter)->front()->Id,
              AdventureId::ChapterAdventure_01);

    // Several rows share this adventure id; the target amount of 1 in the message tells which one
    // was edited. It already pays gold, so a single gem is enough to break the rule.
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.AdventureRewards", "TargetAdventureId", "ChapterAdventure_01",
                  {{"NormalRewardPaidGems", "1"}}),
        "대상 모험이 ChapterAdventure_01이고 목표량이 1인 보상 중에 골드와 보석이 동시에 0이 아닌 경우가 있습니다. "
        "둘 중 하나를 0으로 수정해주세요.");
    // The wrapper written here exists, so the lookup succeeds and the load fails on what the
    // wrapper holds: the purchase reward has to be gems.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.Adventures", "Id", "ChapterAdventure_01",
                        {{"AdvancedAdventurePurchaseRewardItemWrapperId", "NewRankingSeasonEnter"}}),
              "모험 상품 ChapterAdventure_01의 고급 모험 구매 보상이 보석이 아닙니다.");
}

TEST(SpaceCoinExchange, ShowsOneWindowAtATimeAndNoneAtTheInstantTheyMeet) {
    const auto& exchange = SampleData().SpaceCoinExchangeShops();
    const DateTime meeting(2026, 7, 1);
    // Neither window includes the instant at which one ends and the other begins, so for that
    // moment there is no shop and callers must cope with null. One second to either side finds a
    // schedule.
    EXPECT_EQ(exchange.FindSpaceCoinExchangeShopScheduleInProgress(meeting), nullptr);
    const auto* first = exchange.FindSpaceCoinExchangeShopScheduleInProgress(meeting - TimeSpan::FromSeconds(1));
    const auto* second = exchange.FindSpaceCoinExchangeShopScheduleInProgress(meeting + TimeSpan::FromSeconds(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->EndAt, second->BeginAt);
    EXPECT_EQ(first->ProductsInRows[0].size(), 3u);
    EXPECT_EQ(exchange.FindSpaceCoinPackageIAPProductByProductId("vexel.space_coin_2")->Id,
              SpaceCoinPackageIAPProductId::SpaceCoinPackage_Level2);

    // A row takes one to three products, and the fourth name breaks the limit.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.SpaceCoinExchangeShopSchedules", "Index", "1",
                        {{"ProductsInRow4", "Gold, Gem, Stamina, StarCandy"}}),
              "1번째 우주 코인 교환소의 4행에 진열할 상품의 개수가 4개입니다. 1개 이상 3개 이하여야 합니다.");
    // A row has no mark for "none": an empty cell is one empty piece.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.SpaceCoinExchangeShopSchedules", "Index", "1", {{"ProductsInRow2", ""}}),
              "1번째 우주 코인 교환소의 2행에 진열할 상품 이 잘못되었습니다.");
    // Both catalogues are read whole before they are filed: a later faulty row is told before an earlier repeated id.
    const struct {
        // Column carries the id that is written into the Id cell of row 1 to repeat an earlier
        // one. It is not the name of a column.
        std::string Sheet, Column;
    } catalogues[] = {{"ShopRewardDataTable.SpaceCoinPackageIAPProducts", "SpaceCoinPackage_Level1"},
                      {"ShopRewardDataTable.SpaceCoinExchangeShopProducts", "Gold"}};
    for (const auto& catalogue : catalogues) {
        EditedSampleData repeated;
        repeated.Sheets.SetCell(catalogue.Sheet, "Id", 1, catalogue.Column);
        // The unknown wrapper sits one row below the repeated id, so the message tells which of
        // the two faults stopped the load.
        repeated.Sheets.SetCell(catalogue.Sheet, "RewardItemWrapperId", 2, "NoSuchWrapper");
        EXPECT_EQ(repeated.LoadFailure(), "ItemWrappers테이블 데이터[NoSuchWrapper]가 없음.") << catalogue.Sheet;
    }
    // The windows have to join without a gap, and one second is already too much. This message
    // counts the shops from 0, so the row with Index 2 appears as number 1, whereas the messages
    // above give the Index itself.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.SpaceCoinExchangeShopSchedules", "Index", "2",
                        {{"BeginAt", "2026-07-01T00:00:01"}}),
              "0번째 우주 코인 교환소 종료 시각 2026-07-01T00:00:00Z과 1번째 우주 코인 교환소 시작 시각 "
              "2026-07-01T00:00:01Z이 서로 다릅니다.");
}

// Every package's card shows its box of equipment elements and the purchase opens it, so each wrapper holds one entry
// of the box, more boxes for a package of a higher level.
TEST(SpaceCoinExchange, EveryPackageHoldsMoreBoxesOfEquipmentElementsThanTheLevelBelow) {
    const auto& exchange = SampleData().SpaceCoinExchangeShops();
    std::vector<int> boxes;
    // The loop walks the numeric values of the enum, and values without a package are skipped. The
    // order of the ids is taken as the order of the levels.
    for (int id = 0; id <= static_cast<int>(SpaceCoinPackageIAPProductId::SpaceCoinPackage_Level6_01); ++id) {
        const auto* package = exchange.FindSpaceCoinPackageIAPProduct(static_cast<SpaceCoinPackageIAPProductId>(id));
        if (!package)
            continue;
        ASSERT_NE(package->RewardItemWrapper, nullptr) << package->PlatformProductId;
        std::vector<int> amounts;
        for (const PackageBoxIdAndAmount& box : package->RewardItemWrapper->PackageBoxes)
            if (box.Id == PackageBoxId::EquipmentReinforceTicketBox)
                amounts.push_back(box.Amount);
        // Exactly one entry is demanded before front() is read. Two entries for the same box would
        // leave open which amount counts.
        ASSERT_EQ(amounts.size(), 1u) << package->PlatformProductId;
        boxes.push_back(amounts.front());
    }
    // Comparing the whole list fixes the number of packages as well as the growth from each level
    // to the next.
    EXPECT_EQ(boxes, (std::vector<int>{1, 2, 3, 6, 9, 12}));
}

TEST(MoonCandyAndPiecesShops, OfferPresetsOfKitsAndTheHeroesOfTheWeekday) {
    const auto& moonCandy = SampleData().MoonCandyShops();
    ASSERT_EQ(moonCandy.GetAllCatalogues().size(), 3u);
    EXPECT_EQ(moonCandy.GetAllCatalogues()[0].MaxPurchases.At(DisguiseKitId::Alpha_Cobalt), 2);
    // The fixed seed starts the draws from the same state on every run. With three equally likely
    // presets, the chance that 60 draws miss one is below one in a billion.
    Random random(4);
    std::set<int> presets;
    for (int i = 0; i < 60; ++i)
        presets.insert(moonCandy.PickRandom(random).PresetId);
    EXPECT_EQ(presets, (std::set<int>{1, 2, 3}));

    const auto& pieces = SampleData().PiecesShop();
    // 2026-01-04 is a Sunday, the last day of the shop's week.
    EXPECT_EQ(pieces.GetTodayPiecesShopHeroes(DateTime(2026, 1, 4, 23, 59, 59)).back(), HeroType::Vavodo);
    // The day changes at midnight: one second after the Sunday check above, Monday's list applies.
    EXPECT_EQ(pieces.GetTodayPiecesShopHeroes(DateTime(2026, 1, 5)).front(), HeroType::Zavod);
    EXPECT_EQ(pieces.FindCharacterPieceByRarity(Rarity::Special)->StarCandiesPerPiece, 15);

    // "Dice" is accepted and the load stops at the second name, which the message quotes without
    // the blank that followed the comma.
    EXPECT_EQ(FailureOf("PiecesShopSchedules", "DayNumber", "2", {{"Heroes", "Dice, Zavid"}}),
              "PiecesShopSchedules 테이블 데이터의 요일 번호 [2]번이 잘못됨. [Zavid]은 잘못된 영웅 타입임.");
    EXPECT_EQ(FailureOf("PiecesShopSchedules", "DayNumber", "3", {{"Heroes", ""}}),
              "PiecesShopSchedules 테이블 데이터의 요일 번호 [3]번이 잘못됨. []은 잘못된 영웅 타입임.");
    // The row is found as "Special" and then renamed, which leaves two rows for Common.
    EXPECT_EQ(FailureOf("CharacterPieces", "Rarity", "Special", {{"Rarity", "Common"}}),
              "[Common]에 대한 캐릭터 조각 데이터가 중복되어 있습니다.");
    EXPECT_EQ(FailureOf("PiecesShopEquipmentBoxes", "EquipmentBoxType", "Rare", {{"EquipmentBoxType", "Advanced"}}),
              "An item with the same key has already been added. Key: Advanced");
    EditedSampleData sixDays;
    // FailureOf can only overwrite cells, so taking out a whole day is done by hand.
    sixDays.Sheets.RemoveRow("PiecesShopSchedules", 6);
    EXPECT_EQ(sixDays.LoadFailure(),
              "PiecesShopSchedules 테이블의 데이터는 요일별로 하나씩 총 7개가 등록되어 있어야 합니다. 지금은 [6]개가 "
              "등록되어 있습니다.");
}

// Only an empty cell or "Invalid" as written has no offer; blanks and brackets only separate the pieces.
TEST(MoonCandyAndPiecesShops, ReadAnOfferCellAsPairsOfKitAndCount) {
    using Limits = std::vector<std::pair<DisguiseKitId, int>>;
    // Pieces are read two at a time, a kit and then its count. " Invalid " with blanks is not the
    // marker for an empty offer but a single piece without a partner, hence the format message.
    // "()" holds no pieces at all and loads as an empty catalogue. Brackets do not group:
    // "Yoyo_Pudlo,3,Alpha_Cobalt,2" loads like the bracketed form. Names must match in case, and
    // counts must be whole and above 0.
    const struct {
        std::string Cell;
        std::string Failure;  // empty when the cell loads into Loaded
        // Compared in the order in which the loaded limits are walked, so the pairs have to be
        // listed in that order.
        Limits Loaded;
    } cases[] = {
        {"", "달사탕 상점 카탈로그 1의 구매 가능 수량이 비어 있습니다.", {}},
        {"Invalid", "달사탕 상점 카탈로그 1의 구매 가능 수량이 비어 있습니다.", {}},
        {" Invalid ",
         "달사탕 상점 카탈로그 1의 구매 가능 수량 형식이 잘못되었습니다. (DisguiseKitId, int) 쌍으로 입력해야 "
         "합니다. [ Invalid ]",
         {}},
        {"(Yoyo_Pudlo)",
         "달사탕 상점 카탈로그 1의 구매 가능 수량 형식이 잘못되었습니다. (DisguiseKitId, int) 쌍으로 입력해야 "
         "합니다. [(Yoyo_Pudlo)]",
         {}},
        {"(Yoyo_Pudlo, 0)", "달사탕 상점 카탈로그 1의 Yoyo_Pudlo 구매 가능 수량이 양수가 아닙니다. [0]", {}},
        {"(Yoyo_Pudlo, -1)", "달사탕 상점 카탈로그 1의 Yoyo_Pudlo 구매 가능 수량이 양수가 아닙니다. [-1]", {}},
        {"(Yoyo_Pudlo, 1)(Yoyo_Default, 1)",
         "달사탕 상점 카탈로그 1에 기본 키트 Yoyo_Default는 포함될 수 없습니다.",
         {}},
        {"(Yoyo_Pudlo, 1)(Yoyo_Pudlo, 2)", "달사탕 상점 카탈로그 1에 변장 키트 Yoyo_Pudlo가 중복됩니다.", {}},
        {"(yoyo_pudlo, 1)", "달사탕 상점 카탈로그 1의 변장 키트 식별자가 잘못되었습니다. [yoyo_pudlo]", {}},
        {"(Yoyo_Pudlo, 1.5)", "달사탕 상점 카탈로그 1의 구매 가능 수량 값이 잘못되었습니다. [1.5]", {}},
        {"  ", "", {}},
        {"()", "", {}},
        {" ( ) ", "", {}},
        {"( Yoyo_Pudlo , 3 )(Alpha_Cobalt, 2)", "", {{DisguiseKitId::Yoyo_Pudlo, 3}, {DisguiseKitId::Alpha_Cobalt, 2}}},
        {"Yoyo_Pudlo,3,Alpha_Cobalt,2", "", {{DisguiseKitId::Yoyo_Pudlo, 3}, {DisguiseKitId::Alpha_Cobalt, 2}}},
    };
    for (const auto& c : cases) {
        EditedSampleData data;
        const std::size_t row = data.Sheets.FindRow("MoonCandyShopCatalogues", "index", "1");
        data.Sheets.SetCell("MoonCandyShopCatalogues", "PurchaseLimitAmountsByDisguiseKitId", row, c.Cell);
        // A case that should fail ends here, since there is no catalogue to look at.
        if (!c.Failure.empty()) {
            EXPECT_EQ(data.LoadFailure(), c.Failure) << '"' << c.Cell << '"';
            continue;
        }
        const auto& catalogues = data.Load().MoonCandyShops().GetAllCatalogues();
        // The preset is searched by its id through a projection, so its place in the list does not
        // matter.
        const auto preset = std::ranges::find(catalogues, 1, &MoonCandyShopCatalogueStaticData::PresetId);
        ASSERT_NE(preset, catalogues.end()) << '"' << c.Cell << '"';
        // The limits are copied into plain pairs so that one comparison covers kits, counts and
        // order.
        Limits loaded;
        for (const auto& [kit, limit] : preset->MaxPurchases)
            loaded.emplace_back(kit, limit);
        EXPECT_EQ(loaded, c.Loaded) << '"' << c.Cell << '"';
    }
}

TEST(Subscriptions, LetOnlyTheMonthlyOnesBeExtended) {
    const auto& subscriptions = SampleData().SubscriptionRewards();
    EXPECT_EQ(subscriptions.FindByIAPProductId("vexel.vvip")->SubscriptionId, SubscriptionId::Monthly_Gem_VVIP);
    EXPECT_EQ(subscriptions.FindByIAPProductId("vexel.star_candy_subscription")->SubscriptionId,
              SubscriptionId::StarCandySubscription);
    EXPECT_EQ(subscriptions.GetSubscriptionRewardsData(SubscriptionId::SpaceDefenceBuff).ProductSaleType,
              ProductSaleType::ByGem);
    EXPECT_EQ(subscriptions.FindByIAPProductId(""), nullptr);
    // The enum has this value but the table has no row for it. The Get method throws in that case,
    // so it suits only ids known to have a row.
    EXPECT_THAT([&] { subscriptions.GetSubscriptionRewardsData(SubscriptionId::Test_VIP); },
                testing::ThrowsMessage<StaticDataValidationError>(
                    "Test_VIP에 해당하는 데이터가 존재하지 않습니다. 데이터 확인해주세요."));

    // Only the VIP and VVIP subscriptions may be extended, so a positive number of days is refused
    // for this one.
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.SubscriptionRewards", "subscriptionId", "DungeonSubscription",
                  {{"extendableDays", "3"}}),
        "구독 상품 DungeonSubscription 의 연장 가능 일수가 0 초과이거나 연장 보상 아이템 주머니 식별자가 Invalid가 "
        "아닙니다. 구독 상품 연장은 VIP, VVIP만 가능합니다.");
    // This subscription already has a store product id, so a gem price would be a second way to
    // buy it.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.SubscriptionRewards", "subscriptionId", "DungeonSubscription",
                        {{"gemPrice", "100"}}),
              "구독 상품은 보석으로 판매하거나 IAP 상품으로 판매하거나 둘 중 하나만 해야 함. Id[DungeonSubscription] "
              "GemPrice[100] IAPProductId[vexel.dungeon_pass]");

    // All rows are read before any is filed: a later faulty row is told before an earlier repeated subscription.
    EditedSampleData repeated;
    repeated.Sheets.SetCell("ShopRewardDataTable.SubscriptionRewards", "subscriptionId", 1, "Monthly_Gem_VIP");
    // A subscription has to last at least one day, so 0 is enough to make this row faulty.
    repeated.Sheets.SetCell("ShopRewardDataTable.SubscriptionRewards", "days", 2, "0");
    EXPECT_EQ(
        repeated.LoadFailure(),
        "3 SubscriptionRewards의 days0가 0이거나 0보다 작습니다. 해당 데이터의 days는 최소 1 이상이어야 됩니다. ");
}

TEST(BattlePasses, RepeatTheirSeasonSoTheTimeLeftIsThatOfTheCurrentOne) {
    const BattlePassStaticData& pass = *SampleData().BattlePasses().FindBattlePass(BattlePassId::ZodovevoFestival);
    struct Case {
        const char* now;
        const char* beginAt;
        const char* endAt;
        bool inProgress;
    };
    // A season lasts from 1 January to the last second of 28 January, and the next begins at once
    // on 29 January. Before the first season its own dates are returned, but it is not in
    // progress; both the first and the last second count as in progress. For 1 January 2027, 13
    // repeats of 28 days make 364 days, which leads from 1 January to 31 December 2026, and that
    // season ends on 27 January.
    for (const Case& c :
         std::initializer_list<Case>{{"2025-12-31T00:00:00Z", "2026-01-01T00:00:00Z", "2026-01-28T23:59:59Z", false},
                                     {"2026-01-01T00:00:00Z", "2026-01-01T00:00:00Z", "2026-01-28T23:59:59Z", true},
                                     {"2026-01-28T23:59:59Z", "2026-01-01T00:00:00Z", "2026-01-28T23:59:59Z", true},
                                     {"2026-01-29T00:00:00Z", "2026-01-29T00:00:00Z", "2026-02-25T23:59:59Z", true},
                                     {"2027-01-01T12:00:00Z", "2026-12-31T00:00:00Z", "2027-01-27T23:59:59Z", true}}) {
        const DateTime now = DateTime::Parse(c.now);
        EXPECT_EQ(pass.SeasonBeginAt(now), DateTime::Parse(c.beginAt)) << c.now;
        EXPECT_EQ(pass.SeasonEndAt(now), DateTime::Parse(c.endAt)) << c.now;
        EXPECT_EQ(pass.IsInProgress(now), c.inProgress) << c.now;
    }
    const BattlePassStaticData& once = *SampleData().BattlePasses().FindBattlePass(BattlePassId::LunarNewYearFestival);
    // This pass does not repeat, so its end stays at EndAt and it is over for good afterwards.
    EXPECT_EQ(once.SeasonEndAt(DateTime(2027, 1, 1)), once.EndAt);
    EXPECT_FALSE(once.IsInProgress(DateTime(2027, 1, 1)));
}

TEST(BattlePasses, RunOneAtATimePerProductAndPayEachLevel) {
    const BattlePassStaticDataRepository& passes = SampleData().BattlePasses();
    const DateTime early(2025, 12, 20);
    const DateTime late(2027, 1, 1);
    // Two passes share this store product id, and the time decides which one a purchase belongs
    // to. That is why their periods may not overlap, as the failures below show.
    EXPECT_EQ(passes.FindByIAPProductId("vexel.festival_pass", early)->Id, BattlePassId::LunarNewYearFestival);
    EXPECT_EQ(passes.FindByIAPProductId("vexel.festival_pass", late)->Id, BattlePassId::ZodovevoFestival);
    // The list is compared in order, so a change of priority fails here as well.
    EXPECT_EQ(passes.FindBattlePassesInProgressOrderedByPriority(late),
              (std::vector{BattlePassId::ZodovevoFestival, BattlePassId::TimeRulerEquipmentPass}));
    EXPECT_EQ(passes.GetExpsForLevelUp(1), 120);
    // At level 10 the answer is the largest int, so no amount of experience in an int can exceed
    // it.
    EXPECT_EQ(passes.GetExpsForLevelUp(10), std::numeric_limits<int>::max());
    // A level can pay more than one reward of the same type, so the result is a list; beyond the
    // last level it is empty.
    EXPECT_EQ(
        passes.FindBattlePassRewards(BattlePassRewardGroup::ZodovevoFestival, 5, BattlePassRewardType::Premium).size(),
        2u);
    EXPECT_TRUE(
        passes.FindBattlePassRewards(BattlePassRewardGroup::ZodovevoFestival, 11, BattlePassRewardType::Free).empty());

    // The overlap check counts repeats. The first Zodovevo season ends on 28 January, but its
    // repeat runs from 29 January to 25 February and covers the dates set here.
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.BattlePasses", "Id", "LunarNewYearFestival",
                  {{"BeginAt", "2026-02-01T00:00:00"}, {"EndAt", "2026-02-14T00:00:00"}}),
        "IAP 상품 아이디가 같은 배틀 패스의 기간이 겹칩니다. IAP 상품 아이디가 같은 배틀 패스의 기간이 겹치지 않도록 "
        "수정해주세요. 배틀 패스: [ZodovevoFestival], [LunarNewYearFestival], IAP 상품 아이디: [vexel.festival_pass]");
    // The season is one second short of 28 days, so a repeat of 27 days would start before it
    // ends.
    EXPECT_EQ(FailureOf("ShopRewardDataTable.BattlePasses", "Id", "ZodovevoFestival", {{"RepeatDays", "27"}}),
              "배틀 패스 ZodovevoFestival의 시즌 기간이 반복 주기[27일]보다 깁니다.");
    // An end one second into the other pass's first season is already an overlap. The two names
    // now stand in the other order than above, with the pass that begins earlier first in both
    // messages.
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.BattlePasses", "Id", "LunarNewYearFestival", {{"EndAt", "2026-01-01T00:00:01"}}),
        "IAP 상품 아이디가 같은 배틀 패스의 기간이 겹칩니다. IAP 상품 아이디가 같은 배틀 패스의 기간이 겹치지 않도록 "
        "수정해주세요. 배틀 패스: [LunarNewYearFestival], [ZodovevoFestival], IAP 상품 아이디: [vexel.festival_pass]");
    // This pass pays from the ZodovevoFestival reward group, which covers 10 levels, so levels 11
    // and 12 would have nothing to pay.
    EXPECT_EQ(
        FailureOf("ShopRewardDataTable.BattlePasses", "Id", "LunarNewYearFestival", {{"MaxLevel", "12"}}),
        "배틀 패스 LunarNewYearFestival의 최대 레벨은 12인데 보상 그룹 ZodovevoFestival의 보상 개수는 10개입니다. "
        "데이터 확인해주세요.");
}

}  // namespace
}  // namespace Shared
