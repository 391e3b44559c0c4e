// Shops that trade in the game's own currencies: the pieces shop and moon candies, and the space-coin exchange.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Files the hero under its own InstanceId, so the key and the stored record cannot disagree.
void StoreHero(UserGameData& data, const HeroData& hero) {
    data.Heroes.Set(hero.InstanceId, hero);
}

// Takes in a purchase of hero pieces: the star candies left, the count bought for this hero and
// the hero's new record. StarCandy is a final balance, so it is assigned and not reduced by a
// price.
void ApplyCharacterPiece(CSClient& client, const PurchaseCharacterPieceRequest& request,
                         PurchaseCharacterPieceResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StarCandy = VEXEL_VALUE(response, ResultStarCandies);
    // The clearing has to come before the new count is written. If a clearing were due and ran
    // afterwards, it could wipe the count that the server just sent. With an outdated count of 3
    // and an answer of 1, clearing first and then writing leaves 1.
    data.PiecesShopStatusData.CheckAndClearPiecesShopStatus(client.UtcNow());
    // The count is filed under the hero named in the request, while the number itself is the
    // response's total and not an increment.
    data.PiecesShopStatusData.PurchasedCharacterPieces.Set(request.TargetHero,
                                                           VEXEL_VALUE(response, ResultPurchasedCharacterPieces));
    StoreHero(data, VEXEL_VALUE(response, ResultHeroData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Follows the same steps as ApplyCharacterPiece, with the count kept per box type, but what was
// bought arrives as a wrapper of items instead of a single hero.
void ApplyEquipmentBox(CSClient& client, const PurchasePiecesShopEquipmentBoxRequest& request,
                       PurchasePiecesShopEquipmentBoxResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StarCandy = VEXEL_VALUE(response, ResultStarCandies);
    // Cleared before the count is set, for the same reason as with the hero pieces: the new count
    // must outlast a clearing that is due.
    data.PiecesShopStatusData.CheckAndClearPiecesShopStatus(client.UtcNow());
    data.PiecesShopStatusData.PurchasedEquipmentBoxes.Set(request.TargetEquipmentBoxType,
                                                          VEXEL_VALUE(response, ResultPurchasedEquipmentBoxes));
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Turns pieces back into star candies. The purchase counts of the pieces shop stay as they are, so
// no clearing is needed; only the balance and the hero that gave up the pieces change.
void ApplyPieceConversion(CSClient& client, const ConvertCharacterPieceIntoStarCandyRequest&,
                          ConvertCharacterPieceIntoStarCandyResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StarCandy = VEXEL_VALUE(response, ResultStarCandies);
    StoreHero(data, VEXEL_VALUE(response, ResultHeroData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// A reroll is paid with gems, so both gem balances are replaced along with the catalogue.
void ApplyMoonCandyReroll(CSClient& client, const RerollMoonCandyShopCatalogueRequest&,
                          RerollMoonCandyShopCatalogueResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    // The whole status is replaced, so nothing of the earlier catalogue is left to be merged.
    data.MoonCandyShopStatusData = VEXEL_VALUE(response, MoonCandyShopStatus);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Takes in a promotion point bought with moon candies: the candies left, the kit's new state and
// the shop's status. A failed response leaves all three untouched.
void ApplyPromotionPoint(CSClient& client, const BuyDisguiseKitPromotionPointRequest&,
                         BuyDisguiseKitPromotionPointResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.MoonCandy = VEXEL_VALUE(response, RemainingMoonCandy);
    const DisguiseKitData& kit = VEXEL_VALUE(response, TargetDisguiseKit);
    // The kit is filed under the Id it carries, so the request is not needed to find its place.
    data.DisguiseKits.Set(kit.Id, kit);
    data.MoonCandyShopStatusData = VEXEL_VALUE(response, MoonCandyShopStatus);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Serves both the ordinary request and its TEST_ twin, which share one response type. The request
// is used for one thing, to let ClearTimeOf work out the time at which the achievements are
// refreshed.
template <class Request>
void ApplySpaceCoinReset(CSClient& client, const Request& request, ResetSpaceCoinExchangeShopStatusResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.TemporarySpaceCoin = VEXEL_VALUE(response, ResultTemporarySpaceCoins);
    data.PermanentSpaceCoin = VEXEL_VALUE(response, ResultPermanentSpaceCoins);
    // Gold is among the results of a reset, beside the two kinds of space coin; all three are
    // final balances.
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.SpaceCoinExchangeShopStatusData.CopyFrom(VEXEL_VALUE(response, SpaceCoinExchangeShopStatus));
    RefreshAchievementsAt(client, response.UpdatedAchievements, ClearTimeOf(client, request));
}

// Like the reset, this is shared by the ordinary request and its TEST_ twin, and the request
// matters only for the achievement time.
template <class Request>
void ApplySpaceCoinPurchase(CSClient& client, const Request& request,
                            PurchaseSpaceCoinExchangeShopProductResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The items are taken in first and the coin balances assigned afterwards, so the amounts in
    // the response have the last word even if an item were to touch the same balance.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    data.TemporarySpaceCoin = VEXEL_VALUE(response, ResultTemporarySpaceCoins);
    data.PermanentSpaceCoin = VEXEL_VALUE(response, ResultPermanentSpaceCoins);
    data.SpaceCoinExchangeShopStatusData.CopyFrom(VEXEL_VALUE(response, SpaceCoinExchangeShopStatus));
    RefreshAchievementsAt(client, response.UpdatedAchievements, ClearTimeOf(client, request));
    // This is counted locally, unlike the balances above, which are assigned. Applying the same
    // response twice would leave the balances unchanged but raise this count by 2, so each
    // successful purchase must pass through here once.
    ++data.InAppPurchasesCount;
}

}  // namespace

// Each request type gets its own rules. The space-coin templates have to be named with their
// request type, once for the ordinary request and once for its TEST_ twin.
VEXEL_OPERATION_RULES(PurchaseCharacterPieceRequest, MakeRules<PurchaseCharacterPieceRequest>(&ApplyCharacterPiece))
VEXEL_OPERATION_RULES(PurchasePiecesShopEquipmentBoxRequest,
                      MakeRules<PurchasePiecesShopEquipmentBoxRequest>(&ApplyEquipmentBox))
VEXEL_OPERATION_RULES(ConvertCharacterPieceIntoStarCandyRequest,
                      MakeRules<ConvertCharacterPieceIntoStarCandyRequest>(&ApplyPieceConversion))
VEXEL_OPERATION_RULES(RerollMoonCandyShopCatalogueRequest,
                      MakeRules<RerollMoonCandyShopCatalogueRequest>(&ApplyMoonCandyReroll))
VEXEL_OPERATION_RULES(BuyDisguiseKitPromotionPointRequest,
                      MakeRules<BuyDisguiseKitPromotionPointRequest>(&ApplyPromotionPoint))
VEXEL_OPERATION_RULES(
    ResetSpaceCoinExchangeShopStatusRequest,
    MakeRules<ResetSpaceCoinExchangeShopStatusRequest>(&ApplySpaceCoinReset<ResetSpaceCoinExchangeShopStatusRequest>))
VEXEL_OPERATION_RULES(TEST_ResetSpaceCoinExchangeShopStatusRequest,
                      MakeRules<TEST_ResetSpaceCoinExchangeShopStatusRequest>(
                          &ApplySpaceCoinReset<TEST_ResetSpaceCoinExchangeShopStatusRequest>))
VEXEL_OPERATION_RULES(PurchaseSpaceCoinExchangeShopProductRequest,
                      MakeRules<PurchaseSpaceCoinExchangeShopProductRequest>(
                          &ApplySpaceCoinPurchase<PurchaseSpaceCoinExchangeShopProductRequest>))
VEXEL_OPERATION_RULES(TEST_PurchaseSpaceCoinExchangeShopProductRequest,
                      MakeRules<TEST_PurchaseSpaceCoinExchangeShopProductRequest>(
                          &ApplySpaceCoinPurchase<TEST_PurchaseSpaceCoinExchangeShopProductRequest>))

}  // namespace VexelClient
