/*
 * Exercises the package shop and the watch shop end to end: a GameWorld starts a guest account,
 * balances are planted with EditStoredData, and requests go out through Call or CallRefused. The
 * balances are chosen so that a purchase leaves an exact remainder, which ties each expected
 * number to a price. Order matters inside a test, because later refusals depend on the keys, gems,
 * slots and clock that earlier purchases left behind. Where a test ends by comparing CachedData
 * with StoredData, it proves that the copy in memory and the persisted one agree after the
 * purchases.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

BuyPackageShopProductRequest Package(PackageShopProductId product, PackageShopProductBuyingType type, bool byKeys) {
    BuyPackageShopProductRequest request;
    request.PackageShopProductId = product;
    request.BuyingType = type;
    request.PayByKeyItems = byKeys;
    return request;
}

// Adds up the distinct prizes in one answer. The three lists are dereferenced without a check, so
// assert Success before calling this. An element slot adds 1 when its amount is positive, whatever
// the amount: two pieces of equipment, one hero and slots holding 4 and 0 count as 2 + 1 + 1 = 4.
std::size_t PrizesOf(const BuyPackageShopProductResponse& answer) {
    std::size_t elements = 0;
    for (const auto& [slot, amount] : answer.AcquiredEquipmentElements)
        elements += amount > 0;
    return answer.AcquiredEquipments->size() + answer.AcquiredHeroes->size() + answer.AcquiredDisguiseKits->size() +
           elements;
}

// Pays for the same box first with keys and then with gems, and checks that each way of paying
// leaves the other balance alone.
TEST(PackageShop, SupplyBoxesOpenForKeysOrGems) {
    GameWorld world;
    world.StartGuest();
    using Code = BuyPackageShopProductResultCode;
    using Type = PackageShopProductBuyingType;
    const auto normal = [](Type type, bool byKeys) {
        return Package(PackageShopProductId::NormalSupplyBox, type, byKeys);
    };
    // The new guest holds too little of either currency, so the same product and size is refused
    // with a different code depending only on PayByKeyItems.
    EXPECT_EQ(world.CallRefused(normal(Type::Once, true)), Code::InsufficientKeyItems);
    EXPECT_EQ(world.CallRefused(normal(Type::Once, false)), Code::InsufficientGem);
    // This refusal concerns the means of payment: the legendary box is not sold for keys, so the
    // answer differs from the one for a missing key.
    EXPECT_EQ(world.CallRefused(Package(PackageShopProductId::LegendarySupplyBox, Type::Once, true)),
              Code::CanNotBuyWithKey);
    // A rate-up package is bound to a window, and the clock still stands at the test's starting
    // time, which lies outside this one.
    EXPECT_EQ(world.CallRefused(Package(PackageShopProductId::ZiduvRateUp_11, Type::Once, false)), Code::NotOnSale);

    world.EditStoredData([](UserGameData& data) {
        // Six keys cover one HalfBulk purchase of five and leave one, too few for a second. The
        // 200 gems cover a single opening at 150.
        data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, 6);
        data.FreeGem = 200;
    });
    const auto five = world.Call(normal(Type::HalfBulk, true));
    ASSERT_EQ(five.ResultCode, Code::Success);
    EXPECT_EQ(*five.PackageBoxKey, PackageBoxKey::NormalSupplyBox);
    // 6 - 5 = 1. The field carries the balance after the purchase, not the number of keys spent.
    EXPECT_EQ(*five.ResultPackageBoxKeyAmount, 1);
    EXPECT_EQ(PrizesOf(five), 5u);
    EXPECT_EQ(world.CallRefused(normal(Type::HalfBulk, true)), Code::InsufficientKeyItems);
    const auto byGems = world.Call(normal(Type::Once, false));
    ASSERT_EQ(byGems.ResultCode, Code::Success);
    // A gem purchase reports Invalid as its key, which tells the client that no key balance
    // changed.
    EXPECT_EQ(*byGems.PackageBoxKey, PackageBoxKey::Invalid);
    EXPECT_EQ(*byGems.ResultFreeGems, 50);
    // Still the one key left by the HalfBulk purchase, so paying with gems did not touch the keys.
    EXPECT_EQ(world.Client->UserGameData()->PackageBoxKeys.At(PackageBoxKey::NormalSupplyBox), 1);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// The shop lists a rate-up package to the last second of its window, so that second still sells it.
TEST(PackageShop, ARateUpPackageSellsToTheLastSecondOfItsWindow) {
    GameWorld world;
    world.StartGuest();
    const auto& shops = Shared::StaticDataRepository::Instance().Shops();
    const PackageShopProductId id = PackageShopProductId::ZodovevoRateUp_01;
    // The end is worked out from the present time before the clock is moved, and the same value
    // then serves for both sides of the boundary.
    const DateTime end = shops.PackageShopProducts().At(id).WindowEndAt(world.Clock.UtcNow());
    world.EditStoredData([](UserGameData& data) { data.FreeGem = 1000; });
    world.Clock.Set(end);
    // Confirms that the listing really contains the package at this instant; otherwise the
    // purchase below would not show that list and sale agree.
    ASSERT_THAT(shops.GetRateUpPackagesInProgress(end), testing::Contains(id));
    EXPECT_EQ(world.Call(Package(id, PackageShopProductBuyingType::Once, false)).ResultCode,
              BuyPackageShopProductResultCode::Success);
    // The end itself is inclusive, but half a second later the package is gone from the list and
    // the purchase is refused too.
    world.Clock.Set(end + TimeSpan::FromMilliseconds(500));
    ASSERT_THAT(shops.GetRateUpPackagesInProgress(world.Clock.UtcNow()), testing::Not(testing::Contains(id)));
    EXPECT_EQ(world.CallRefused(Package(id, PackageShopProductBuyingType::Once, false)),
              BuyPackageShopProductResultCode::NotOnSale);
}

// Starts one step short of the guarantee, so a single purchase must give the grade A piece
// whatever the draw would have been.
TEST(PackageShop, TheLegendaryBoxGivesAnEpicPieceWhenItsPityRunsOut) {
    GameWorld world;
    world.StartGuest();
    world.EditStoredData([](UserGameData& data) {
        data.FreeGem = 900;
        // With 29 failures on record, this opening is the thirtieth. The other counters are left
        // at their defaults, which lets the test see them move on their own.
        data.PackageFailureStatuses.push_back(
            {.ProductId = PackageShopProductId::LegendarySupplyBox, .EpicEquipmentFailureCount = 29});
    });
    const auto answer =
        world.Call(Package(PackageShopProductId::LegendarySupplyBox, PackageShopProductBuyingType::Once, false));
    ASSERT_EQ(answer.ResultCode, BuyPackageShopProductResultCode::Success);
    ASSERT_EQ(answer.AcquiredEquipments->size(), 1u);
    EXPECT_EQ(answer.AcquiredEquipments->front().Grade, Grade::A);
    const PackageFailureStatus& pity = answer.FailureStatuses->at(0);
    // The two counters are independent: the epic one returns from 29 to 0 because the piece was
    // given, while the special character one goes up to 1 because this opening gave none.
    EXPECT_EQ(pity.EpicEquipmentFailureCount, 0);
    EXPECT_EQ(pity.SpecialCharacterFailureCount, 1);
    // The 900 gems planted above are exactly the price of one opening.
    EXPECT_EQ(world.Client->UserGameData()->GetTotalGemAmount(), 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Gives the account every hero the box can draw, so that any hero drawn is a duplicate and must
// turn into promotion points.
TEST(PackageShop, AHeroTheAccountOwnsComesOutOfABoxAsPoints) {
    GameWorld world;
    world.StartGuest();
    const PackageBoxStaticData& box =
        StaticDataRepository::Instance().PackageBoxes().Get(PackageBoxId::NormalSupplyBox);
    world.EditStoredData([&box](UserGameData& data) {
        // Twenty HalfBulk purchases at five keys each use up exactly these 100 keys, so changing
        // the loop count or the size means changing this number as well.
        data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, 100);
        // Heroes the guest already has are skipped, which keeps a single instance for each hero
        // type.
        for (const HeroChanceInfo& hero : box.Heroes)
            if (std::ranges::none_of(data.Heroes, [&](const auto& e) { return e.second.HeroType == hero.HeroType; })) {
                // Each hero is added at the initial grade for its rarity with no points, so a
                // later change in either can only come from the boxes.
                const HeroData owned{.InstanceId = HeroInstanceId::CreateNew(),
                                     .HeroType = hero.HeroType,
                                     .Grade = GameConstants::InitialGrade(
                                         StaticDataRepository::Instance().Heroes().Get(hero.HeroType).Rarity),
                                     .Level = 1};
                data.Heroes.Set(owned.InstanceId, owned);
            }
    });
    int promoted = 0;
    for (int purchase = 0; purchase < 20; ++purchase) {
        const auto answer =
            world.Call(Package(PackageShopProductId::NormalSupplyBox, PackageShopProductBuyingType::HalfBulk, true));
        ASSERT_EQ(answer.ResultCode, BuyPackageShopProductResultCode::Success);
        // Only a lower bound is checked, because PrizesOf counts an element slot once however many
        // pieces fell into it.
        EXPECT_GT(PrizesOf(answer), 0u) << "purchase " << purchase << " gave nothing";
        for (const HeroData& hero : *answer.AcquiredHeroes) {
            const Grade first =
                GameConstants::InitialGrade(StaticDataRepository::Instance().Heroes().Get(hero.HeroType).Rarity);
            // Points that fill a grade are spent on the promotion, so a hero may come back with 0
            // points. In that case its grade has moved away from the initial one, and either sign
            // proves that the duplicate was credited.
            EXPECT_TRUE(hero.PromotionPoint > 0 || hero.Grade != first) << EnumName(hero.HeroType);
            EXPECT_EQ(world.Client->UserGameData()->Heroes.At(hero.InstanceId).PromotionPoint, hero.PromotionPoint);
            ++promoted;
        }
    }
    // Without this check the test would pass with no hero drawn at all, since the inner loop would
    // simply never run.
    EXPECT_GT(promoted, 0) << "a hundred openings draw some hero";
}

// Each supply box has its own waiting period for adverts, and the two periods differ in length.
TEST(PackageShop, AnAdvertOpensASupplyBoxOncePerPeriod) {
    GameWorld world;
    world.StartGuest();
    using Code = GetPackageShopProductByWatchingAdResultCode;
    const auto advert = [](PackageShopProductId product) {
        GetPackageShopProductByWatchingAdRequest request;
        request.PackageShopProductId = product;
        return request;
    };
    // The legendary box cannot be had by advert at all, so it is turned down as a product and not
    // for lack of a chance.
    EXPECT_EQ(world.CallRefused(advert(PackageShopProductId::LegendarySupplyBox)), Code::InvalidProductId);
    const auto free = world.Call(advert(PackageShopProductId::NormalSupplyBox));
    ASSERT_EQ(free.ResultCode, Code::Success);
    EXPECT_EQ(*free.AdRewardReceivedAt, TestStart());
    EXPECT_EQ(world.Client->UserGameData()->ShopFreeSupplyBoxReceivedAt, TestStart());
    EXPECT_EQ(world.CallRefused(advert(PackageShopProductId::NormalSupplyBox)), Code::NoAdRewardChance);
    // The normal box has just been used up, yet the rare one still opens, so the two are tracked
    // separately.
    ASSERT_EQ(world.Call(advert(PackageShopProductId::RareSupplyBox)).ResultCode, Code::Success);
    // Four hours are enough for the normal box's period but not for the rare one's, which is why
    // the same moment gives one success and one refusal.
    world.Clock.Advance(TimeSpan::FromHours(4));
    ASSERT_EQ(world.Call(advert(PackageShopProductId::NormalSupplyBox)).ResultCode, Code::Success);
    EXPECT_EQ(world.CallRefused(advert(PackageShopProductId::RareSupplyBox)), Code::NoAdRewardChance);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

// Runs through a chain of exact balances: what is left after making a watch pays for the second
// purchase in the daily shop.
TEST(WatchShop, WatchesAreMadeOfEnergyCoresAndTheDailyShopCountsItsSlots) {
    GameWorld world;
    world.StartGuest();
    EXPECT_EQ(world.CallRefused(CreateWatchRequest{}), CreateWatchResultCode::InsufficientEnergyCore);
    // Making a watch costs 2 cores, so 302 leaves the 300 that the second LaserDroneWatch takes
    // further down.
    world.EditStoredData([](UserGameData& data) { data.EnergyCore = 302; });
    const auto made = world.Call(CreateWatchRequest{});
    ASSERT_EQ(made.ResultCode, CreateWatchResultCode::Success);
    EXPECT_EQ(*made.ResultEnergyCores, 300);
    ASSERT_EQ(made.AcquiredEquipments->size(), 1u);
    EXPECT_EQ(world.Client->UserGameData()->Equipments.size(), 1u);

    using Code = BuyWatchDailyShopProductResultCode;
    const auto buy = [](int slot, WatchDailyShopProductId product) {
        BuyWatchDailyShopProductRequest request;
        request.WatchSlotNumber = slot;
        request.WatchDailyShopProductId = product;
        return request;
    };
    // A slot accepts only its own product. Slot 1 sells the LaserDroneWatch, so EnergyCore is
    // refused there just as it is for slot 9.
    EXPECT_EQ(world.CallRefused(buy(1, WatchDailyShopProductId::EnergyCore)), Code::InvalidProductId);
    EXPECT_EQ(world.CallRefused(buy(9, WatchDailyShopProductId::EnergyCore)), Code::InvalidProductId);
    // The first of the day costs 100 gems, the second 300 energy cores.
    EXPECT_EQ(world.CallRefused(buy(1, WatchDailyShopProductId::LaserDroneWatch)), Code::InsufficientGem);
    world.EditStoredData([](UserGameData& data) { data.FreeGem = 100; });
    const auto first = world.Call(buy(1, WatchDailyShopProductId::LaserDroneWatch));
    ASSERT_EQ(first.ResultCode, Code::Success);
    EXPECT_EQ(*first.ResultFreeGem, 0);
    // The slot allows two purchases a day, and this answer shows one still open.
    EXPECT_EQ(first.DailyShopStatus->GetLeftChanceOnWatchSlot(1), 1);
    const auto second = world.Call(buy(1, WatchDailyShopProductId::LaserDroneWatch));
    ASSERT_EQ(second.ResultCode, Code::Success);
    EXPECT_EQ(*second.ResultEnergyCore, 0);
    // Both purchases of slot 1 are used, and NoChanceLeft is reported although the gems and cores
    // are at 0 as well.
    EXPECT_EQ(world.CallRefused(buy(1, WatchDailyShopProductId::LaserDroneWatch)), Code::NoChanceLeft);
    // Slot 6 does sell EnergyCore, so this request gets past the product check and fails on the
    // price.
    EXPECT_EQ(world.CallRefused(buy(6, WatchDailyShopProductId::EnergyCore)), Code::InsufficientGem);
    // The watch ticket is given.
    const std::int64_t tickets = world.Client->UserGameData()->EquipmentElementWatch;
    // Free gems and energy cores both stand at 0 here, so these two successes show that the ticket
    // needs neither.
    for (int taken = 0; taken < 2; ++taken)
        ASSERT_EQ(world.Call(buy(7, WatchDailyShopProductId::WatchTicket)).ResultCode, Code::Success);
    EXPECT_GT(world.Client->UserGameData()->EquipmentElementWatch, tickets);
    EXPECT_EQ(world.CallRefused(buy(7, WatchDailyShopProductId::WatchTicket)), Code::NoChanceLeft);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
