/*
 * Covers three shops: hero pieces sold for star candies, equipment boxes for accounts with enough
 * top-grade heroes, and the moon candy catalogue of disguise kit points. Each test first walks
 * through the refusals, changing one condition at a time with EditStoredData, so that the code
 * returned shows which rule was hit and which is checked earlier. Purchases are then made up to a
 * limit, and the clock is moved on to show that daily counts start afresh.
 */
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/protocols/PiecesShopOperations.h"

namespace Server {
namespace {

PurchaseCharacterPieceRequest Pieces(HeroType hero, std::int64_t count) {
    PurchaseCharacterPieceRequest request;
    request.TargetHero = hero;
    request.PiecesToPurchase = count;
    return request;
}

// Puts a hero straight into the data under a new instance id. It does not look for an existing
// hero of that type, so adding one twice would leave two, and HeroOf would return whichever comes
// first.
void AddHero(UserGameData& data, HeroType type, Grade grade = Grade::D, std::int64_t points = 0) {
    const HeroData hero{.InstanceId = HeroInstanceId::CreateNew(),
                        .HeroType = type,
                        .Grade = grade,
                        .PromotionPoint = points,
                        .Level = 1};
    data.Heroes.Add(hero.InstanceId, hero);
}

// Searches by type because the map is keyed by instance id. The result refers into the client's
// data, so use it at once instead of holding it across a later call. A missing hero throws, which
// fails the test with a clear message.
const HeroData& HeroOf(const GameWorld& world, HeroType type) {
    for (const auto& [id, hero] : world.Client->UserGameData()->Heroes)
        if (hero.HeroType == type)
            return hero;
    throw std::logic_error("no such hero");
}

TEST(PiecesShop, TheDaysHeroesSellTheirPiecesUpToTheDailyLimit) {
    GameWorld world;  // on a Monday, when Zavod, Direraz and Zodovevo are sold
    world.StartGuest();
    using Code = PurchaseCharacterPieceResultCode;
    // Alpha is owned but not sold on this day, while Direraz is sold but not owned. That separates
    // the two refusals below.
    world.EditStoredData([](UserGameData& data) { AddHero(data, HeroType::Alpha); });
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, 0)), Code::InvalidCharacterPiece);
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, -3)), Code::InvalidCharacterPiece);
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Direraz, 1)), Code::NotOwnedTargetHero);
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Alpha, 1)), Code::NotSaleDayForTargetHero);
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, 1)), Code::NotEnoughStarCandies);
    // 1000 candies would pay for 11 pieces at 5 each, so the next refusal can only come from the
    // daily limit of 10.
    world.EditStoredData([](UserGameData& data) { data.StarCandy = 1000; });
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, 11)), Code::ExceededMaxPiecesPerDay);
    // 2^62 pieces at 5 candies would overflow a 64-bit price, so the count has to be held against
    // the limit before anything is multiplied.
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, std::int64_t(1) << 62)), Code::ExceededMaxPiecesPerDay);

    ASSERT_EQ(world.Call(Pieces(HeroType::Zavod, 4)).ResultCode, Code::Success);
    const auto second = world.Call(Pieces(HeroType::Zavod, 6));
    ASSERT_EQ(second.ResultCode, Code::Success);
    // The running total for the day, 4 + 6 = 10, not the size of this purchase.
    EXPECT_EQ(*second.ResultPurchasedCharacterPieces, 10);
    EXPECT_EQ(*second.ResultStarCandies, 1000 - 10 * 5);
    EXPECT_EQ(HeroOf(world, HeroType::Zavod).Grade, Grade::C);  // ten points promote grade D
    // 950 candies remain, so it is the used-up daily count that stops this one.
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, 1)), Code::ExceededMaxPiecesPerDay);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    world.Clock.Advance(TimeSpan::FromDays(2));  // Wednesday sells Zavod again, with a fresh count
    const auto next = world.Call(Pieces(HeroType::Zavod, 2));
    ASSERT_EQ(next.ResultCode, Code::Success);
    // 2 and not 12, so Monday's ten pieces no longer count.
    EXPECT_EQ(*next.ResultPurchasedCharacterPieces, 2);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // Nothing is sold past the top grade, and what lies beyond it is cashed in for star candies.
    world.EditStoredData([](UserGameData& data) {
        for (auto& [id, hero] : data.Heroes)
            if (hero.HeroType == HeroType::Zavod) {
                hero.Grade = Grade::S3;
                // S3 needs 300 points to reach SS, so exactly five more pieces fit.
                hero.PromotionPoint = 295;
            }
    });
    // Six would overshoot SS by one. With two pieces already bought that day the total would be 8,
    // still under the daily limit, so the grade rule is the one that answers.
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, 6)), Code::ExceededMaxGrade);
    ASSERT_EQ(world.Call(Pieces(HeroType::Zavod, 5)).ResultCode, Code::Success);
    EXPECT_EQ(HeroOf(world, HeroType::Zavod).Grade, Grade::SS);
    EXPECT_EQ(world.CallRefused(Pieces(HeroType::Zavod, 1)), Code::ExceededMaxGrade);

    using Convert = ConvertCharacterPieceIntoStarCandyResultCode;
    const auto convert = [](HeroType hero) {
        ConvertCharacterPieceIntoStarCandyRequest request;
        request.TargetHero = hero;
        return request;
    };
    // Each refusal isolates one condition: Direraz is not owned, Alpha is far below the top grade,
    // and Zavod is at SS but used all its points on the promotion.
    EXPECT_EQ(world.CallRefused(convert(HeroType::Direraz)), Convert::NotOwnedTargetHero);
    EXPECT_EQ(world.CallRefused(convert(HeroType::Alpha)), Convert::NotMaxGrade);
    EXPECT_EQ(world.CallRefused(convert(HeroType::Zavod)), Convert::NoExcessCharacterPieces);
    // Plants 30 points above the top grade, since the shop itself refuses to sell any past it.
    world.EditStoredData([](UserGameData& data) {
        for (auto& [id, hero] : data.Heroes)
            if (hero.HeroType == HeroType::Zavod)
                hero.PromotionPoint = 30;
    });
    const std::int64_t candies = world.Client->UserGameData()->StarCandy;
    const auto converted = world.Call(convert(HeroType::Zavod));
    ASSERT_EQ(converted.ResultCode, Convert::Success);
    EXPECT_EQ(*converted.ConvertedCharacterPieces, 30);
    // Each excess piece returns the same 5 candies it costs in the shop, so 30 pieces give 150.
    EXPECT_EQ(*converted.ConvertedStarCandies, 30 * 5);
    EXPECT_EQ(world.Client->UserGameData()->StarCandy, candies + 150);
    EXPECT_EQ(HeroOf(world, HeroType::Zavod).PromotionPoint, 0);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(PiecesShop, EquipmentBoxesNeedEightTopHeroesAndKeepTheirDailyCount) {
    GameWorld world;
    world.StartGuest();
    using Code = PurchasePiecesShopEquipmentBoxResultCode;
    PurchasePiecesShopEquipmentBoxRequest box;
    box.TargetEquipmentBoxType = PiecesShopEquipmentBoxType::Rare;
    world.EditStoredData([](UserGameData& data) {
        // Six heroes are added at SS here. Doduz brings the number added to seven, which is still
        // refused, and Ziduv makes the eighth. Doduz stands at SS1, which counts toward the eight
        // just as SS does.
        for (const HeroType hero :
             {HeroType::Direraz, HeroType::Alpha, HeroType::Zodovevo, HeroType::Yoyo, HeroType::Dice, HeroType::Gum})
            AddHero(data, hero, Grade::SS);
        // Two Rare boxes at 120 leave 60, too little for a box of either type.
        data.StarCandy = 300;
    });
    EXPECT_EQ(world.CallRefused(box), Code::NotEligible);  // seven heroes at the top grade
    world.EditStoredData([](UserGameData& data) { AddHero(data, HeroType::Doduz, Grade::SS1); });
    EXPECT_EQ(world.CallRefused(box), Code::NotEligible);
    world.EditStoredData([](UserGameData& data) { AddHero(data, HeroType::Ziduv, Grade::SS); });
    // The loop variable doubles as the expected daily count, which must read 1 and then 2.
    for (int bought = 1; bought <= 2; ++bought) {
        const std::size_t equipments = world.Client->UserGameData()->Equipments.size();
        const auto answer = world.Call(box);
        ASSERT_EQ(answer.ResultCode, Code::Success);
        EXPECT_EQ(*answer.ResultPurchasedEquipmentBoxes, bought);
        EXPECT_EQ(answer.AcquiredItemWrapper->AcquiredEquipments.size(), 1u);
        EXPECT_EQ(world.Client->UserGameData()->Equipments.size(), equipments + 1);
    }
    EXPECT_EQ(world.Client->UserGameData()->StarCandy, 300 - 2 * 120);
    // The 60 candies left would not pay for a third box either, so this code also shows that the
    // daily count is checked before the balance.
    EXPECT_EQ(world.CallRefused(box), Code::ExceededMaxBoxesPerDay);
    // The other box type keeps its own daily count, so with none bought the refusal is now about
    // candies.
    box.TargetEquipmentBoxType = PiecesShopEquipmentBoxType::EpicOrSpecial;
    EXPECT_EQ(world.CallRefused(box), Code::NotEnoughStarCandies);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(PiecesShop, TheMoonCandyCatalogueIsDrawnDailyOrForGemsAndSellsKitPoints) {
    GameWorld world;
    world.StartGuest();
    using Reroll = RerollMoonCandyShopCatalogueResultCode;
    using Buy = BuyDisguiseKitPromotionPointResultCode;
    const auto reroll = [](MoonCandyShopRerollReason reason) {
        RerollMoonCandyShopCatalogueRequest request;
        request.Reason = reason;
        return request;
    };
    const auto buy = [](DisguiseKitId kit, int amount) {
        BuyDisguiseKitPromotionPointRequest request;
        request.TargetDisguiseKitId = kit;
        request.Amount = amount;
        return request;
    };
    // Nothing can be bought until a catalogue has been drawn, even on the first day of an account.
    EXPECT_EQ(world.CallRefused(buy(DisguiseKitId::Yoyo_Pudlo, 1)), Buy::CatalogueNotRefreshedYet);
    // The day's first draw costs nothing, and a second one for the same reason must wait for the
    // next day.
    const auto drawn = world.Call(reroll(MoonCandyShopRerollReason::DayChanged));
    ASSERT_EQ(drawn.ResultCode, Reroll::Success);
    EXPECT_FALSE(drawn.MoonCandyShopStatus->MaxPurchases.empty());
    EXPECT_EQ(world.CallRefused(reroll(MoonCandyShopRerollReason::DayChanged)), Reroll::NotDayChangedYet);
    EXPECT_EQ(world.CallRefused(reroll(MoonCandyShopRerollReason::Gem)), Reroll::InsufficientGem);

    // Two draws for gems a day, 300 and then 500.
    world.EditStoredData([](UserGameData& data) { data.FreeGem = 900; });
    ASSERT_EQ(world.Call(reroll(MoonCandyShopRerollReason::Gem)).ResultCode, Reroll::Success);
    const auto again = world.Call(reroll(MoonCandyShopRerollReason::Gem));
    ASSERT_EQ(again.ResultCode, Reroll::Success);
    EXPECT_EQ(*again.ResultFreeGem, 100);
    // 900 - 300 - 500 leaves 100 gems, but the answer is about the chances: two gem draws a day
    // are the limit.
    EXPECT_EQ(world.CallRefused(reroll(MoonCandyShopRerollReason::Gem)), Reroll::NoGemRerollChanceLeft);

    // This is a copy, so the kit and limit taken from it stay valid while the shop status changes.
    // The contents are drawn at random, which is why the test takes the first entry instead of
    // naming a kit.
    const auto catalogue = world.Client->UserGameData()->MoonCandyShopStatusData.MaxPurchases;
    const DisguiseKitId onSale = catalogue.begin()->first;
    const int limit = catalogue.begin()->second;
    // Picks a kit that is certain to differ from onSale: if that is Yoyo_Lirpo the other one is
    // used, otherwise Yoyo_Lirpo itself.
    const DisguiseKitId notOnSale =
        onSale == DisguiseKitId::Yoyo_Lirpo ? DisguiseKitId::Vavodo_Fenna : DisguiseKitId::Yoyo_Lirpo;
    EXPECT_EQ(world.CallRefused(buy(onSale, 0)), Buy::InvalidPurchaseAmount);
    EXPECT_EQ(world.CallRefused(buy(notOnSale, 1)), Buy::DisguiseKitNotInCatalogue);
    EXPECT_EQ(world.CallRefused(buy(onSale, 1)), Buy::NotOwnedDisguiseKit);
    world.EditStoredData([&](UserGameData& data) {
        // A fixed seed keeps the added kit the same from run to run. The account did not own the
        // kit, so this call adds it instead of promoting it.
        Base::Random random(2);
        DisguiseExtension::AddNewDisguiseKitOrPromote(data.DisguiseKits, onSale, random);
    });
    // No moon candy has been given yet, so this order of refusals shows that the purchase limit is
    // checked before the balance.
    EXPECT_EQ(world.CallRefused(buy(onSale, limit + 1)), Buy::ExceedsPurchaseLimit);
    EXPECT_EQ(world.CallRefused(buy(onSale, 1)), Buy::InsufficientMoonCandy);
    world.EditStoredData([](UserGameData& data) { data.MoonCandy = 100; });
    const auto bought = world.Call(buy(onSale, limit));
    ASSERT_EQ(bought.ResultCode, Buy::Success);
    // A point costs 10 candies. With a limit of 3, for example, 70 would remain; the 100 planted
    // above cover limits up to 10.
    EXPECT_EQ(*bought.RemainingMoonCandy, 100 - 10 * limit);
    EXPECT_EQ(bought.TargetDisguiseKit->PromotionPoint, limit);
    EXPECT_EQ(world.Client->UserGameData()->MoonCandyShopStatusData.GetPurchaseCount(onSale), limit);
    EXPECT_EQ(world.CallRefused(buy(onSale, 1)), Buy::ExceedsPurchaseLimit);
    EXPECT_EQ(world.CachedData(), world.StoredData());

    // The next day the catalogue must be drawn again before anything is sold.
    world.Clock.Advance(TimeSpan::FromDays(1));
    // Yesterday's catalogue is still stored but no longer sells, and this is checked before the
    // used-up purchase limit of the same kit.
    EXPECT_EQ(world.CallRefused(buy(onSale, 1)), Buy::CatalogueNotRefreshedYet);
    const auto renewed = world.Call(reroll(MoonCandyShopRerollReason::DayChanged));
    ASSERT_EQ(renewed.ResultCode, Reroll::Success);
    // A draw for the new day also clears the gem draw count and the purchases, so yesterday's
    // limits do not carry over.
    EXPECT_EQ(renewed.MoonCandyShopStatus->DailyGemRerollCount, 0);
    EXPECT_TRUE(renewed.MoonCandyShopStatus->Purchases.empty());
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
