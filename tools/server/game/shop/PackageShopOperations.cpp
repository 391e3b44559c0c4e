// The package shop and the dungeon's watch shop on the server: supply boxes and rate-up draws opened for gems or keys
// with their pity counters, a free supply box after an advert, watches made of energy cores, and the watch daily shop.
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Server {
namespace {

const ShopStaticDataRepository& Shops() {
    return StaticDataRepository::Instance().Shops();
}

// The value multiplies prices, keys and guild contributions, so a type outside the enum yields 0
// and the purchase must refuse it: with 0 openings the key cost would come to nothing.
int OpeningsOf(PackageShopProductBuyingType type) {
    switch (type) {
        case PackageShopProductBuyingType::Once: return 1;
        case PackageShopProductBuyingType::HalfBulk: return 5;
        case PackageShopProductBuyingType::Bulk: return 10;
    }
    return 0;
}

// What the client is told of everything drawn: the totals of the tickets and each new or changed record.
template <class Response>
void Describe(const UserGameData& data, const AcquiredItemWrapper& wrapper, Response& response) {
    // The Result fields are totals read from the player's data, so this has to run after the
    // prizes are granted; the Acquired fields hold only what this wrapper brought.
    response.ResultEquipmentElementArmor = data.EquipmentElementArmor;
    response.ResultEquipmentElementGloves = data.EquipmentElementGloves;
    response.ResultEquipmentElementShoes = data.EquipmentElementShoes;
    response.ResultEquipmentElementNecklace = data.EquipmentElementNecklace;
    response.ResultEquipmentElementRing = data.EquipmentElementRing;
    response.AcquiredEquipments = wrapper.AcquiredEquipments;
    response.AcquiredHeroes = wrapper.UpdatedHeroes.Values();
    response.AcquiredDisguiseKits = wrapper.UpdatedDisguiseKits.Values();
    // Amounts are added to the slot's entry rather than assigned, so a slot met twice would show
    // its sum.
    for (const auto& [slot, amount] : wrapper.AcquiredEquipmentElements)
        response.AcquiredEquipmentElements.GetOrAdd(slot) += amount;
}

// These answers carry the records drawn rather than a wrapper, and the client stores only those.
AcquiredItemWrapper GiveAsRecords(OperationContext& context, const ItemWrapperStaticData& bundle) {
    // The draw settles what is won and GrantPrizes then gives exactly that wrapper to the player.
    // The same wrapper goes back to the caller for Describe, so the answer and the player's data
    // speak of one draw.
    const AcquiredItemWrapper wrapper = DrawItemWrapper(context, bundle);
    GrantPrizes(context, wrapper);
    return wrapper;
}

// Finds the player's counters for one product, adding an entry on the first opening. The reference
// points into the player's own list, so changes through it are kept; adding another product's
// entry while holding it could move the elements and leave it dangling.
PackageFailureStatus& FailureStatusOf(UserGameData& data, PackageShopProductId product) {
    for (PackageFailureStatus& status : data.PackageFailureStatuses)
        if (status.ProductId == product)
            return status;
    return data.PackageFailureStatuses.emplace_back(PackageFailureStatus{.ProductId = product});
}

// One pity counter: the openings since its pool last gave a prize, and how many the product allows.
struct Pity {
    PackagePrizeKind Kind{};
    // Zero or less means the product has no such pity: its counter is neither consulted nor
    // changed.
    int Limit = 0;
    // Points into the player's PackageFailureStatus, so writing through it updates the kept
    // counter directly.
    std::int64_t* Count = nullptr;
};

// Each opening counts towards the pities of the pools that gave nothing; the opening that reaches a limit draws from
// that pool alone, the rarest first.
AcquiredItemWrapper OpenPackages(OperationContext& context, const PackageShopProductStaticData& product, int openings) {
    PackageFailureStatus& status = FailureStatusOf(context.Player(), product.Id);
    // The order is the priority: when several limits are due at once, the first in this list wins
    // the opening.
    const Pity pities[] = {
        {PackagePrizeKind::DisguiseKit, product.DisguiseKitFailureLimit, &status.DisguiseKitFailureCount},
        {PackagePrizeKind::SpecialHero, product.SpecialCharacterFailureLimit, &status.SpecialCharacterFailureCount},
        {PackagePrizeKind::SpecialEquipment, product.SpecialEquipmentFailureLimit,
         &status.SpecialEquipmentFailureCount},
        {PackagePrizeKind::EpicEquipment, product.EpicEquipmentFailureLimit, &status.EpicEquipmentFailureCount}};
    // One bundle is handed to every draw and given once after the loop, so a bulk purchase ends in
    // a single wrapper.
    ItemWrapperStaticData bundle;
    for (int opening = 0; opening < openings; ++opening) {
        std::optional<PackagePrizeKind> only;
        // The count holds the misses before this opening, hence the + 1: with a limit of 10 and a
        // count of 9, this is the tenth opening and it is forced. The comparison is >= because a
        // due pity can be passed over. If kit and hero both stand at 9 of 10, the kit is drawn,
        // the hero count goes to 10, and the next opening is forced to the hero.
        for (const Pity& pity : pities)
            if (pity.Limit > 0 && *pity.Count + 1 >= pity.Limit) {
                only = pity.Kind;
                break;
            }
        // With no limit due, only is empty and the draw is an ordinary one.
        PackagePrizeKind drawn = DrawPackagePrize(context, *product.PackageBox, bundle, only);
        // A forced pool may have nothing to give; the opening is then drawn again without the
        // restriction, so that a paid opening isn't lost to it.
        if (drawn == PackagePrizeKind::Nothing && only)
            drawn = DrawPackagePrize(context, *product.PackageBox, bundle);
        // The kind really drawn decides, not the one forced: a lucky prize resets its counter too,
        // and a forced pool that gave nothing stays due for the next opening.
        for (const Pity& pity : pities)
            if (pity.Limit > 0)
                *pity.Count = drawn == pity.Kind ? 0 : *pity.Count + 1;
    }
    return GiveAsRecords(context, bundle);
}

// Opens one box through an ordinary bundle instead of OpenPackages, so no pity limit is applied
// and no failure count is moved here.
AcquiredItemWrapper OpenBox(OperationContext& context, PackageBoxId box) {
    ItemWrapperStaticData bundle;
    bundle.PackageBoxes.push_back({box, 1});
    return GiveAsRecords(context, bundle);
}

// The supply boxes earn their guild what the sheet gives for opening them; the other packages earn nothing.
void ContributeOpenings(OperationContext& context, PackageShopProductId product, int openings) {
    switch (product) {
        case PackageShopProductId::NormalSupplyBox:
            return Contribute(context, ContributionPointCategory::OpenNormalSupplyBox, openings);
        case PackageShopProductId::RareSupplyBox:
            return Contribute(context, ContributionPointCategory::OpenRareSupplyBox, openings);
        case PackageShopProductId::LegendarySupplyBox:
            return Contribute(context, ContributionPointCategory::OpenLegendarySupplyBox, openings);
        default: return;
    }
}

// Its last second included, as the shop counts it.
bool IsOnSale(const PackageShopProductStaticData& product, DateTime now) {
    // The check for a box comes first and also guards OpenPackages, which dereferences PackageBox
    // without looking.
    return product.PackageBox && product.BeginAt <= now && now <= product.WindowEndAt(now);
}

BuyPackageShopProductResponse BuyPackageShopProduct(OperationContext& context,
                                                    const BuyPackageShopProductRequest& request) {
    using Code = BuyPackageShopProductResultCode;
    // Echoes the request in each answer. The successful answer is built from it as well, with
    // Code::Success, and filled in afterwards.
    const auto refuse = [&](Code code) {
        return BuyPackageShopProductResponse{.ResultCode = code,
                                             .PackageShopProductId = request.PackageShopProductId,
                                             .BuyingType = request.BuyingType,
                                             .PayByKeyItems = request.PayByKeyItems};
    };
    UserGameData& data = context.Player();
    const auto* product = Shops().PackageShopProducts().Find(request.PackageShopProductId);
    const int openings = OpeningsOf(request.BuyingType);
    if (!product || openings < 1 || !IsOnSale(*product, context.Now))
        return refuse(Code::NotOnSale);
    // Stays Invalid when gems pay, which later tells the answer to leave out the key balance.
    PackageBoxKey spentKey = PackageBoxKey::Invalid;
    if (request.PayByKeyItems) {
        // A product with a key cost below 1 is refused here; otherwise the balance check would
        // pass for a player without keys.
        if (!product->CanBuyWithKey() || product->RequiredKey < 1)
            return refuse(Code::CanNotBuyWithKey);
        // Keys have no bulk price: at 2 keys an opening, HalfBulk takes 10 and Bulk takes 20.
        const std::int64_t keys = product->RequiredKey * openings;
        if (data.PackageBoxKeys.GetOr(product->PackageBoxKey) < keys)
            return refuse(Code::InsufficientKeyItems);
        data.PackageBoxKeys.Set(product->PackageBoxKey, data.PackageBoxKeys.GetOr(product->PackageBoxKey) - keys);
        spentKey = product->PackageBoxKey;
        context.Achieve(AchievementId::ConsumeSupplyBox, openings);
    } else {
        if (!product->CanBuyWithGem())
            return refuse(Code::CanNotBuyWithGem);
        // Only Bulk has a price of its own. HalfBulk is five single openings, so at 100 gems each
        // it costs 500.
        const std::int64_t price = request.BuyingType == PackageShopProductBuyingType::Bulk
                                       ? product->RequiredGemFor10Bulk
                                       : product->RequiredGem * openings;
        // The last possible refusal. Every check in either branch comes before its payment, so a
        // refused purchase leaves gems, keys and pity counters as they were.
        if (data.GetTotalGemAmount() < price)
            return refuse(Code::InsufficientGem);
        SpendGems(data, price);
        context.Achieve(AchievementId::ConsumeGem, price);
    }
    if (product->Id == PackageShopProductId::LegendarySupplyBox)
        context.Achieve(AchievementId::BuyLegendarySupplyBox, openings);
    ContributeOpenings(context, product->Id, openings);
    const AcquiredItemWrapper wrapper = OpenPackages(context, *product, openings);
    BuyPackageShopProductResponse response = refuse(Code::Success);
    // Balances are read after both the payment and the prizes, so they show where the player
    // stands at the end.
    response.ResultPaidGems = data.PaidGem;
    response.ResultFreeGems = data.FreeGem;
    response.PackageBoxKey = spentKey;
    if (spentKey != PackageBoxKey::Invalid)
        response.ResultPackageBoxKeyAmount = data.PackageBoxKeys.GetOr(spentKey);
    Describe(data, wrapper, response);
    // The counters of every product the player has opened are sent, not just those of this one.
    response.FailureStatuses = data.PackageFailureStatuses;
    // Taken last, so that progress from the payment, the openings and the prizes is all in the
    // answer.
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

GetPackageShopProductByWatchingAdResponse GetPackageShopProductByWatchingAd(
    OperationContext& context, const GetPackageShopProductByWatchingAdRequest& request) {
    using Code = GetPackageShopProductByWatchingAdResultCode;
    UserGameData& data = context.Player();
    const bool isRare = request.PackageShopProductId == PackageShopProductId::RareSupplyBox;
    if (request.PackageShopProductId != PackageShopProductId::NormalSupplyBox && !isRare)
        return {.ResultCode = Code::InvalidProductId, .PackageShopProductId = request.PackageShopProductId};
    const PackageShopProductStaticData* product = Shops().PackageShopProducts().Find(request.PackageShopProductId);
    if (!product || !product->PackageBox)
        return {.ResultCode = Code::InvalidProductId, .PackageShopProductId = request.PackageShopProductId};
    // A reference to the player's own field, so the assignment below restarts the wait. Each of
    // the two boxes has its own clock, and taking one doesn't delay the other.
    DateTime& receivedAt = isRare ? data.ShopFreeRareSupplyBoxReceivedAt : data.ShopFreeSupplyBoxReceivedAt;
    const TimeSpan period =
        isRare ? GameConstants::AD_REWARD_RARE_SUPPLYBOX_PERIOD : GameConstants::AD_REWARD_NORMAL_SUPPLYBOX_PERIOD;
    // The wait runs from the last box taken, not from midnight, and ends exactly at the period:
    // with two hours, a box taken at 10:00 is refused at 11:59 and given at 12:00.
    if (context.Now - receivedAt < period)
        return {.ResultCode = Code::NoAdRewardChance, .PackageShopProductId = request.PackageShopProductId};
    receivedAt = context.Now;
    context.Achieve(AchievementId::ConsumeSupplyBox, 1);
    ContributeOpenings(context, request.PackageShopProductId, 1);
    const AcquiredItemWrapper wrapper = OpenBox(context, product->PackageBox->Id);
    GetPackageShopProductByWatchingAdResponse response{.ResultCode = Code::Success,
                                                       .PackageShopProductId = request.PackageShopProductId};
    Describe(data, wrapper, response);
    response.AdRewardReceivedAt = context.Now;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

CreateWatchResponse CreateWatch(OperationContext& context, const CreateWatchRequest&) {
    using Code = CreateWatchResultCode;
    UserGameData& data = context.Player();
    // Holding exactly the cost is enough and leaves zero.
    if (data.EnergyCore < GameConstants::WATCH_CREATOR_ENERGYCORE_COST)
        return {.ResultCode = Code::InsufficientEnergyCore};
    data.EnergyCore -= GameConstants::WATCH_CREATOR_ENERGYCORE_COST;
    const AcquiredItemWrapper wrapper = OpenBox(context, PackageBoxId::WatchRandomBox);
    CreateWatchResponse response{.ResultCode = Code::Success, .ResultEnergyCores = data.EnergyCore};
    Describe(data, wrapper, response);
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

// The watch ticket is given, the first time a day outright and then for an advert; the others cost by the day's count.
BuyWatchDailyShopProductResponse BuyWatchDailyShopProduct(OperationContext& context,
                                                          const BuyWatchDailyShopProductRequest& request) {
    using Code = BuyWatchDailyShopProductResultCode;
    UserGameData& data = context.Player();
    const WatchDailyShopProductStaticData* product =
        Shops().FindWatchDailyShopProductBySlotNumber(request.WatchSlotNumber);
    // The product must be the one that now stands in the slot, so a client showing an outdated
    // slot is refused rather than sold something else.
    if (!product || product->Id != request.WatchDailyShopProductId || !product->RewardItemWrapper)
        return {.ResultCode = Code::InvalidProductId};
    DailyShopStatusData& status = data.DailyShopStatusData;
    // Has to come before the chances are read, or a count left from before the refill would decide
    // the sale.
    status.CheckAndRefillChances(context.Now);
    const int left = status.GetLeftChanceOnWatchSlot(request.WatchSlotNumber);
    // The upper bound keeps the count within what the product allows before it selects a price.
    if (left < 1 || left > product->PurchaseCount)
        return {.ResultCode = Code::NoChanceLeft};
    // Prices go by the chances left, which count down: with a PurchaseCount of 3, the first
    // purchase asks for the price at 3 and the last for the price at 1.
    auto [energyCores, gems] = product->GetPrices(left);
    if (product->Id == WatchDailyShopProductId::WatchTicket)
        energyCores = gems = 0;
    // Both currencies are checked before either is taken, so a lack of gems can't cost the player
    // energy cores.
    if (data.EnergyCore < energyCores)
        return {.ResultCode = Code::InsufficientEnergyCore};
    if (data.GetTotalGemAmount() < gems)
        return {.ResultCode = Code::InsufficientGem};
    data.EnergyCore -= energyCores;
    SpendGems(data, gems);
    context.Achieve(AchievementId::ConsumeGem, gems);
    status.LeftChancesOnWatchSlots.Set(request.WatchSlotNumber, left - 1);
    BuyWatchDailyShopProductResponse response{.ResultCode = Code::Success};
    // Unlike the boxes above, this answer carries the granted wrapper itself, so Describe isn't
    // needed.
    response.AcquiredItemWrapper = GrantItemWrapper(context, *product->RewardItemWrapper);
    response.ResultEnergyCore = data.EnergyCore;
    response.ResultPaidGem = data.PaidGem;
    response.ResultFreeGem = data.FreeGem;
    // Copied after the chance is used up, so the client sees the lowered count.
    response.DailyShopStatus = status;
    response.UpdatedAchievements = context.TakeAchievements();
    return response;
}

}  // namespace

// The handlers are local to this file, so registering them here is what makes them reachable; a
// new operation needs its own line.
void ServePackageShopOperations(GameServer& server) {
    server.Serve<BuyPackageShopProductRequest>(&BuyPackageShopProduct);
    server.Serve<GetPackageShopProductByWatchingAdRequest>(&GetPackageShopProductByWatchingAd);
    server.Serve<CreateWatchRequest>(&CreateWatch);
    server.Serve<BuyWatchDailyShopProductRequest>(&BuyWatchDailyShopProduct);
}

}  // namespace Server
