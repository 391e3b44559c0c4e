// The pieces shop on the server: the day's heroes' pieces and the equipment boxes for star candies, a maxed hero's
// pieces cashed back in, and the moon-candy catalogue of kit promotion points, drawn anew each day or for gems.
#include "shared/protocols/PiecesShopOperations.h"
#include "server/game/Grants.h"
#include "shared/game_logic/CharacterCardLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/shops/MoonCandyShopStaticDataRepository.h"

namespace Server {
namespace {

const PiecesShopStaticDataRepository& PiecesShop() {
    return StaticDataRepository::Instance().PiecesShop();
}

// The account's heroes are keyed by id rather than by type, so this walks them all and stops at
// the first match. The pointer leads into the account itself: callers change grade and promotion
// points through it, and null means the player does not own the hero.
HeroData* FindHero(UserGameData& data, HeroType heroType) {
    for (auto& [id, hero] : data.Heroes)
        if (hero.HeroType == heroType)
            return &hero;
    return nullptr;
}

// Goes from hero type to rarity to the piece entry that holds price and daily limit, so heroes of
// one rarity share the same terms. A hero type without static data gives null, which callers must
// check before they read a price.
const CharacterPieceStaticData* PieceOf(HeroType heroType) {
    const HeroStaticData* hero = StaticDataRepository::Instance().Heroes().HeroStaticDatas().Find(heroType);
    return hero ? PiecesShop().FindCharacterPieceByRarity(hero->Rarity) : nullptr;
}

PurchaseCharacterPieceResponse PurchaseCharacterPiece(OperationContext& context,
                                                      const PurchaseCharacterPieceRequest& request) {
    using Code = PurchaseCharacterPieceResultCode;
    UserGameData& data = context.Player();
    const CharacterPieceStaticData* piece = PieceOf(request.TargetHero);
    // Requiring at least one piece also keeps the price below from turning negative, which would
    // pay candies out instead of taking them.
    if (!piece || request.PiecesToPurchase < 1)
        return {.ResultCode = Code::InvalidCharacterPiece};
    HeroData* hero = FindHero(data, request.TargetHero);
    if (!hero)
        return {.ResultCode = Code::NotOwnedTargetHero};
    if (std::ranges::find(PiecesShop().GetTodayPiecesShopHeroes(context.Now), request.TargetHero) ==
        PiecesShop().GetTodayPiecesShopHeroes(context.Now).end())
        return {.ResultCode = Code::NotSaleDayForTargetHero};
    // No piece is sold beyond what the highest grade takes.
    HeroData promoted = *hero;
    // The points are tried out on a copy, so a refusal leaves the real hero as it was. The amount
    // is capped for this trial only: with a limit of 10, a request for 500 tries 10. Such a
    // request is turned away by the daily limit further down, so whenever the copy is stored it
    // holds the full amount asked for.
    CharacterCardLogic::AcquirePromotionPoints(promoted, std::min(request.PiecesToPurchase, piece->MaxPiecesPerDay));
    // Landing exactly on the highest grade with no points left over is allowed; a single leftover
    // point refuses the whole purchase, not just the surplus. A hero already at that grade is
    // refused outright.
    if (hero->Grade >= GameConstants::IMPLEMENTED_MAX_GRADE ||
        (promoted.Grade >= GameConstants::IMPLEMENTED_MAX_GRADE && promoted.PromotionPoint > 0))
        return {.ResultCode = Code::ExceededMaxGrade};
    PiecesShopStatusData& status = data.PiecesShopStatusData;
    // Must run before the counts are read, or pieces bought on an earlier day would count against
    // today's limit.
    status.CheckAndClearPiecesShopStatus(context.Now);
    // The total includes this purchase. With a limit of 10 and 7 already bought, asking for 3
    // gives 10 and passes, while asking for 4 gives 11 and is refused.
    const std::int64_t bought = status.PurchasedCharacterPieces.GetOr(request.TargetHero) + request.PiecesToPurchase;
    if (request.PiecesToPurchase > piece->MaxPiecesPerDay || bought > piece->MaxPiecesPerDay)
        return {.ResultCode = Code::ExceededMaxPiecesPerDay};
    const std::int64_t price = request.PiecesToPurchase * piece->StarCandiesPerPiece;
    if (data.StarCandy < price)
        return {.ResultCode = Code::NotEnoughStarCandies};
    // Nothing below can refuse, so candies, day's count and hero change together. A new check
    // belongs above this line, or a refused player could be left charged.
    data.StarCandy -= price;
    status.PurchasedCharacterPieces.Set(request.TargetHero, bought);
    *hero = promoted;
    context.Achieve(AchievementId::BuyCharacterPiece, request.PiecesToPurchase);
    return {.ResultCode = Code::Success,
            .ResultStarCandies = data.StarCandy,
            .ResultPurchasedCharacterPieces = bought,
            .ResultHeroData = *hero,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Heroes above the highest implemented grade would count too, in line with the other grade checks
// here, which also compare with "at least".
int CountHeroesAtHighestGrade(const UserGameData& data) {
    return static_cast<int>(std::ranges::count_if(
        data.Heroes, [](const auto& entry) { return entry.second.Grade >= GameConstants::IMPLEMENTED_MAX_GRADE; }));
}

PurchasePiecesShopEquipmentBoxResponse PurchasePiecesShopEquipmentBox(
    OperationContext& context, const PurchasePiecesShopEquipmentBoxRequest& request) {
    using Code = PurchasePiecesShopEquipmentBoxResultCode;
    UserGameData& data = context.Player();
    // Eligibility rests on the heroes owned now and is checked on each purchase; nothing is stored
    // to say the boxes were once unlocked.
    if (CountHeroesAtHighestGrade(data) <
        PiecesShopStaticDataRepository::RequiredUniqueGradeHeroesCountForPurchaseEquipmentBox())
        return {.ResultCode = Code::NotEligible};
    const PiecesShopEquipmentBoxStaticData& box =
        PiecesShop().GetPiecesShopEquipmentBox(request.TargetEquipmentBoxType);
    PiecesShopStatusData& status = data.PiecesShopStatusData;
    status.CheckAndClearPiecesShopStatus(context.Now);
    // Counts the box being bought, hence the plain "greater than" below: with a limit of 3, the
    // third box gives 3 and passes, the fourth gives 4 and is refused.
    const std::int64_t bought = status.PurchasedEquipmentBoxes.GetOr(box.Type) + 1;
    if (bought > box.MaxBoxesPerDay)
        return {.ResultCode = Code::ExceededMaxBoxesPerDay};
    if (data.StarCandy < box.StarCandiesPerBox)
        return {.ResultCode = Code::NotEnoughStarCandies};
    data.StarCandy -= box.StarCandiesPerBox;
    status.PurchasedEquipmentBoxes.Set(box.Type, bought);
    PurchasePiecesShopEquipmentBoxResponse response{.ResultCode = Code::Success};
    // The box is granted before the balance and the achievements are read into the response, so
    // whatever the grant changes in either is reported with it.
    response.AcquiredItemWrapper = GrantPackageBoxes(context, box.TargetPackageBoxId, 1);
    response.ResultStarCandies = data.StarCandy;
    response.ResultPurchasedEquipmentBoxes = bought;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// A maxed hero's pieces are worth what the shop asks for one of them.
ConvertCharacterPieceIntoStarCandyResponse ConvertCharacterPieceIntoStarCandy(
    OperationContext& context, const ConvertCharacterPieceIntoStarCandyRequest& request) {
    using Code = ConvertCharacterPieceIntoStarCandyResultCode;
    UserGameData& data = context.Player();
    HeroData* hero = FindHero(data, request.TargetHero);
    if (!hero)
        return {.ResultCode = Code::NotOwnedTargetHero};
    // Below the highest grade the points still serve the next promotion, so they cannot be cashed
    // in. At that grade the purchase check refuses any surplus, so what is found here was gained
    // in some other way.
    if (hero->Grade < GameConstants::IMPLEMENTED_MAX_GRADE)
        return {.ResultCode = Code::NotMaxGrade};
    const CharacterPieceStaticData* piece = PieceOf(request.TargetHero);
    if (hero->PromotionPoint <= 0 || !piece)
        return {.ResultCode = Code::NoExcessCharacterPieces};
    // Takes all the points and leaves zero in one step, so a repeated request finds nothing to
    // convert. With 12 points at 30 candies each, the player gets 360 candies.
    const std::int64_t pieces = std::exchange(hero->PromotionPoint, 0);
    const std::int64_t candies = pieces * piece->StarCandiesPerPiece;
    data.StarCandy += candies;
    return {.ResultCode = Code::Success,
            .ConvertedCharacterPieces = pieces,
            .ConvertedStarCandies = candies,
            .ResultStarCandies = data.StarCandy,
            .ResultHeroData = *hero,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Limits and purchase counts are replaced together, because the counts only make sense against the
// catalogue they were made in. After a redraw, a kit that appears again can be bought up to its
// full limit once more.
void DrawCatalogue(OperationContext& context, MoonCandyShopStatusData& status) {
    const auto& catalogue = StaticDataRepository::Instance().MoonCandyShops().PickRandom(context.Random);
    status.MaxPurchases = catalogue.MaxPurchases;
    status.Purchases = {};
}

RerollMoonCandyShopCatalogueResponse RerollMoonCandyShopCatalogue(OperationContext& context,
                                                                  const RerollMoonCandyShopCatalogueRequest& request) {
    using Code = RerollMoonCandyShopCatalogueResultCode;
    UserGameData& data = context.Player();
    MoonCandyShopStatusData& status = data.MoonCandyShopStatusData;
    // A day-change reroll is free and gives back the day's gem rerolls. Every other reason takes
    // the paid branch, so a reason added later would cost gems unless it gets a branch of its own.
    if (request.Reason == MoonCandyShopRerollReason::DayChanged) {
        if (!status.IsAbleToDayChangeReroll(context.Now))
            return {.ResultCode = Code::NotDayChangedYet};
        status.LastDayChangeRerollAt = context.Now;
        status.DailyGemRerollCount = 0;
    } else {
        if (status.DailyGemRerollCount >= GameConstants::MOON_CANDY_SHOP_MAX_DAILY_GEM_REROLL_COUNT)
            return {.ResultCode = Code::NoGemRerollChanceLeft};
        // The cost is asked for before the counter goes up, so that it is the price of this reroll
        // and not of the one after it.
        const std::int64_t price = status.GetNextGemRerollCost();
        if (data.GetTotalGemAmount() < price)
            return {.ResultCode = Code::InsufficientGem};
        SpendGems(data, price);
        context.Achieve(AchievementId::ConsumeGem, price);
        ++status.DailyGemRerollCount;
    }
    DrawCatalogue(context, status);
    return {.ResultCode = Code::Success,
            .MoonCandyShopStatus = status,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .UpdatedAchievements = context.TakeAchievements()};
}

BuyDisguiseKitPromotionPointResponse BuyDisguiseKitPromotionPoint(OperationContext& context,
                                                                  const BuyDisguiseKitPromotionPointRequest& request) {
    using Code = BuyDisguiseKitPromotionPointResultCode;
    UserGameData& data = context.Player();
    MoonCandyShopStatusData& status = data.MoonCandyShopStatusData;
    if (request.Amount < 1)
        return {.ResultCode = Code::InvalidPurchaseAmount};
    // Once a day-change reroll is due, the old catalogue no longer sells. The client has to send
    // the reroll request first; this method does not draw a new catalogue itself.
    if (status.IsAbleToDayChangeReroll(context.Now))
        return {.ResultCode = Code::CatalogueNotRefreshedYet};
    if (!status.MaxPurchases.Contains(request.TargetDisguiseKitId))
        return {.ResultCode = Code::DisguiseKitNotInCatalogue};
    DisguiseKitData* kit = data.DisguiseKits.Find(request.TargetDisguiseKitId);
    if (!kit)
        return {.ResultCode = Code::NotOwnedDisguiseKit};
    // Widened to 64 bits before adding, so a large amount cannot wrap around and slip under the
    // limit.
    const std::int64_t bought = std::int64_t(status.GetPurchaseCount(kit->Id)) + request.Amount;
    // Points past the highest grade cannot be bought either.
    DisguiseKitData promoted = *kit;
    // The trial has a generator of its own, so trying the points out does not advance the one the
    // real grant draws from. Only grade and leftover points are read from the copy, which is then
    // dropped; unlike a hero purchase, the grant is made afresh on the real kit.
    Base::Random trial(0);
    DisguiseExtension::AcquirePromotionPoints(promoted, request.Amount, trial);
    // Three refusals share one code: over the catalogue's limit, a kit already at the highest
    // grade, and points left over after reaching it.
    if (bought > status.GetMaxPurchase(kit->Id) || kit->Grade >= GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE ||
        (promoted.Grade >= GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE && promoted.PromotionPoint > 0))
        return {.ResultCode = Code::ExceedsPurchaseLimit};
    const std::int64_t price = request.Amount * GameConstants::MOON_CANDY_SHOP_PRICE_PER_PROMOTION_POINT;
    if (data.MoonCandy < price)
        return {.ResultCode = Code::InsufficientMoonCandy};
    data.MoonCandy -= price;
    context.Achieve(AchievementId::ConsumeMoonCandy, price);
    DisguiseExtension::AcquirePromotionPoints(*kit, request.Amount, context.Random);
    // The total has passed the limit check above, which is what makes narrowing it back to int
    // acceptable.
    status.Purchases.Set(kit->Id, static_cast<int>(bought));
    return {.ResultCode = Code::Success,
            .TargetDisguiseKit = *kit,
            .RemainingMoonCandy = data.MoonCandy,
            .MoonCandyShopStatus = status,
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

// The handlers are local to this file, so this registration is their only way out. Each request
// type is tied to one handler, and a new handler serves nothing until it is added here.
void ServePiecesShopOperations(GameServer& server) {
    server.Serve<PurchaseCharacterPieceRequest>(&PurchaseCharacterPiece);
    server.Serve<PurchasePiecesShopEquipmentBoxRequest>(&PurchasePiecesShopEquipmentBox);
    server.Serve<ConvertCharacterPieceIntoStarCandyRequest>(&ConvertCharacterPieceIntoStarCandy);
    server.Serve<RerollMoonCandyShopCatalogueRequest>(&RerollMoonCandyShopCatalogue);
    server.Serve<BuyDisguiseKitPromotionPointRequest>(&BuyDisguiseKitPromotionPoint);
}

}  // namespace Server
