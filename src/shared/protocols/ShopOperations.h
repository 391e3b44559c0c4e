// The lobby's standing shops: daily products, gold, stamina and packages.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/ShopStatusData.h"

namespace Shared {

// Gems and gold have separate refusals, because a daily product may be priced in either. The
// response accordingly has room for the totals of both.
VEXEL_ENUM(BuyDailyShopProductResultCode, Success, InvalidSessionInfo, SystemError, InvalidProductId, InsufficientGem,
           InsufficientGold, NoChanceLeft);

struct BuyDailyShopProductResponse {
    BuyDailyShopProductResultCode ResultCode{};
    // Not optional, unlike the totals below, so it holds a value even in a refusal. Its presence
    // says nothing about success.
    Shared::DailyShopProductId DailyShopProductId{};
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultGold;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<DailyShopStatusData> DailyShopStatus;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, DailyShopProductId, ResultPaidGem, ResultFreeGem, ResultGold, AcquiredItemWrapper,
                 DailyShopStatus, UpdatedAchievements)
};

// The product is named together with its slot, so both have to be taken from the same state of the
// daily shop.
struct BuyDailyShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyDailyShopProduct/";
    using Response = BuyDailyShopProductResponse;

    int SlotNumber = 0;
    Shared::DailyShopProductId DailyShopProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, SlotNumber, DailyShopProductId)
};

// NoRemainingChances comes before InsufficientGems here, while the stamina shop's enum has the two
// the other way round and spells the first one NoChancesRemaining. Handling for one shop cannot be
// reused for the other by number.
VEXEL_ENUM(BuyGoldShopProductResultCode, Success, InvalidSessionInfo, SystemError, NoRemainingChances,
           InsufficientGems);

// The totals have plural names here, such as ResultGolds and ResultPaidGems, where the daily shop
// has ResultGold and ResultPaidGem. The names are part of the protocol, so they cannot be made
// uniform on one side alone.
struct BuyGoldShopProductResponse {
    BuyGoldShopProductResultCode ResultCode{};
    std::optional<Shared::GoldShopStatusData> GoldShopStatusData;
    // The gain, already contained in ResultGolds: a player with 500 gold who buys 200 gets 200
    // here and 700 there.
    std::optional<std::int64_t> RewardGolds;
    std::optional<std::int64_t> ResultGolds;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, GoldShopStatusData, RewardGolds, ResultGolds, ResultPaidGems, ResultFreeGems,
                 UpdatedAchievements)
};

struct BuyGoldShopProductRequest : SessionRequestBase {
    // No slash at the end, as in the stamina shop's path; the other paths in this header have one.
    static constexpr std::string_view Path = "api/Game/BuyGoldShopProduct";
    using Response = BuyGoldShopProductResponse;

    Shared::GoldShopProductId GoldShopProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, GoldShopProductId)
};

VEXEL_ENUM(BuyStaminaShopProductResultCode, Success, InvalidSessionInfo, SystemError, InsufficientGems,
           NoChancesRemaining);

struct BuyStaminaShopProductResponse {
    BuyStaminaShopProductResultCode ResultCode{};
    std::optional<Shared::StaminaShopStatusData> StaminaShopStatusData;
    std::optional<int> RewardStamina;
    std::optional<int> ResultStamina;
    // Belongs to ResultStamina. Take over both from the same answer, so that the amount and its
    // time stay in step.
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, StaminaShopStatusData, RewardStamina, ResultStamina, StaminaLastUsedAt, ResultPaidGems,
                 ResultFreeGems, UpdatedAchievements)
};

struct BuyStaminaShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyStaminaShopProduct";
    using Response = BuyStaminaShopProductResponse;

    Shared::StaminaShopProductId StaminaShopProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, StaminaShopProductId)
};

// Two ways to pay give two pairs of refusals: the Insufficient codes mean that the player has too
// little, the CanNotBuyWith codes that the product does not accept this payment at all.
VEXEL_ENUM(BuyPackageShopProductResultCode, Success, InvalidSessionInfo, SystemError, InsufficientGem,
           InsufficientKeyItems, NotOnSale, CanNotBuyWithGem, CanNotBuyWithKey);

// The product, buying type and payment choice of the request come back as plain members, so they
// hold values in a refusal too. The remaining members depend on the outcome.
struct BuyPackageShopProductResponse {
    BuyPackageShopProductResultCode ResultCode{};
    Shared::PackageShopProductId PackageShopProductId{};
    PackageShopProductBuyingType BuyingType{};
    bool PayByKeyItems = false;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    // The key and the amount below belong together: the amount is the number left of this one kind
    // of key.
    std::optional<Shared::PackageBoxKey> PackageBoxKey;
    std::optional<std::int64_t> ResultPackageBoxKeyAmount;
    // The element totals come as one optional per slot, while the amounts gained come in the
    // single map AcquiredEquipmentElements. A new slot would therefore need a member here as well
    // as a key there.
    std::optional<std::int64_t> ResultEquipmentElementArmor;
    std::optional<std::int64_t> ResultEquipmentElementGloves;
    std::optional<std::int64_t> ResultEquipmentElementShoes;
    std::optional<std::int64_t> ResultEquipmentElementNecklace;
    std::optional<std::int64_t> ResultEquipmentElementRing;
    // An optional vector has two empty forms, no value and a list without items, so check for a
    // value before looping over it.
    std::optional<std::vector<EquipmentData>> AcquiredEquipments;
    std::optional<std::vector<HeroData>> AcquiredHeroes;
    std::optional<std::vector<DisguiseKitData>> AcquiredDisguiseKits;
    SlotAmounts AcquiredEquipmentElements;
    std::optional<std::vector<PackageFailureStatus>> FailureStatuses;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, PackageShopProductId, BuyingType, PayByKeyItems, ResultPaidGems, ResultFreeGems,
                 PackageBoxKey, ResultPackageBoxKeyAmount, ResultEquipmentElementArmor, ResultEquipmentElementGloves,
                 ResultEquipmentElementShoes, ResultEquipmentElementNecklace, ResultEquipmentElementRing,
                 AcquiredEquipments, AcquiredHeroes, AcquiredDisguiseKits, AcquiredEquipmentElements, FailureStatuses,
                 UpdatedAchievements)
};

struct BuyPackageShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyPackageShopProduct/";
    using Response = BuyPackageShopProductResponse;

    Shared::PackageShopProductId PackageShopProductId{};
    PackageShopProductBuyingType BuyingType{};
    // False unless set, so a purchase with keys has to be asked for explicitly.
    bool PayByKeyItems = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, PackageShopProductId, BuyingType, PayByKeyItems)
};

VEXEL_ENUM(GetPackageShopProductByWatchingAdResultCode, Success, InvalidSessionInfo, SystemError, InvalidProductId,
           NoAdRewardChance);

// Carries the same kinds of goods as BuyPackageShopProductResponse but no gem or key totals, since
// watching an ad spends neither. AdRewardReceivedAt is the time to store for the product's next ad
// reward.
struct GetPackageShopProductByWatchingAdResponse {
    GetPackageShopProductByWatchingAdResultCode ResultCode{};
    Shared::PackageShopProductId PackageShopProductId{};
    std::optional<std::int64_t> ResultEquipmentElementArmor;
    std::optional<std::int64_t> ResultEquipmentElementGloves;
    std::optional<std::int64_t> ResultEquipmentElementShoes;
    std::optional<std::int64_t> ResultEquipmentElementNecklace;
    std::optional<std::int64_t> ResultEquipmentElementRing;
    std::optional<std::vector<EquipmentData>> AcquiredEquipments;
    std::optional<std::vector<HeroData>> AcquiredHeroes;
    std::optional<std::vector<DisguiseKitData>> AcquiredDisguiseKits;
    SlotAmounts AcquiredEquipmentElements;
    std::optional<DateTime> AdRewardReceivedAt;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, PackageShopProductId, ResultEquipmentElementArmor, ResultEquipmentElementGloves,
                 ResultEquipmentElementShoes, ResultEquipmentElementNecklace, ResultEquipmentElementRing,
                 AcquiredEquipments, AcquiredHeroes, AcquiredDisguiseKits, AcquiredEquipmentElements,
                 AdRewardReceivedAt, UpdatedAchievements)
};

struct GetPackageShopProductByWatchingAdRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetPackageShopProductByWatchingAd/";
    using Response = GetPackageShopProductByWatchingAdResponse;

    Shared::PackageShopProductId PackageShopProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, PackageShopProductId)
};

VEXEL_ENUM(BuyConsumableProductResultCode, Success, InvalidSessionInfo, SystemError, FullOfProduct, InsufficientGem);

// One response serves different consumables, so the gold and stamina totals are optional
// separately. Test each before applying it, or an absent total could overwrite a real one.
struct BuyConsumableProductResponse {
    BuyConsumableProductResultCode ResultCode{};
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultGold;
    std::optional<int> ResultStamina;
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultPaidGem, ResultFreeGem, ResultGold, ResultStamina, StaminaLastUsedAt,
                 UpdatedAchievements)
};

struct BuyConsumableProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyConsumableProduct/";
    using Response = BuyConsumableProductResponse;

    Shared::ConsumableProductId ConsumableProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, ConsumableProductId)
};

}  // namespace Shared
