// The pieces shop, which takes star candy and moon candy.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/ShopStatusData.h"

namespace Shared {

// Success and the eight refusals share one enum, so a caller that only tests for a known refusal
// can take another one for a success. Compare with Success first.
VEXEL_ENUM(PurchaseCharacterPieceResultCode, Success, InvalidSession, SystemError, ExceededMaxPiecesPerDay,
           NotEnoughStarCandies, NotOwnedTargetHero, NotSaleDayForTargetHero, InvalidCharacterPiece, ExceededMaxGrade);

// Filled according to ResultCode. Test each optional before reading it, because dereferencing an
// empty one is undefined behaviour.
struct PurchaseCharacterPieceResponse {
    PurchaseCharacterPieceResultCode ResultCode{};
    std::optional<std::int64_t> ResultStarCandies;
    std::optional<std::int64_t> ResultPurchasedCharacterPieces;
    std::optional<HeroData> ResultHeroData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    // The list is written by hand: a new member has to be named here too, since declaring it above
    // does not add it.
    VEXEL_FIELDS(ResultCode, ResultStarCandies, ResultPurchasedCharacterPieces, ResultHeroData, UpdatedAchievements)
};

// AccountId starts at -1 and PiecesToPurchase at 0, so the caller has to set the hero and the
// amount and call SetSessionInfo before sending.
struct PurchaseCharacterPieceRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PurchaseCharacterPiece/";
    using Response = PurchaseCharacterPieceResponse;

    HeroType TargetHero{};
    std::int64_t PiecesToPurchase = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetHero, PiecesToPurchase)
};

VEXEL_ENUM(PurchasePiecesShopEquipmentBoxResultCode, Success, InvalidSession, SystemError, NotEligible,
           ExceededMaxBoxesPerDay, NotEnoughStarCandies);

struct PurchasePiecesShopEquipmentBoxResponse {
    PurchasePiecesShopEquipmentBoxResultCode ResultCode{};
    std::optional<std::int64_t> ResultStarCandies;
    std::optional<std::int64_t> ResultPurchasedEquipmentBoxes;
    // The type is qualified because the member has the same name: inside the class, the bare name
    // would change its meaning from type to member.
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultStarCandies, ResultPurchasedEquipmentBoxes, AcquiredItemWrapper, UpdatedAchievements)
};

// Unlike PurchaseCharacterPieceRequest it carries no amount, only the type of box.
struct PurchasePiecesShopEquipmentBoxRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PurchasePiecesShopEquipmentBox/";
    using Response = PurchasePiecesShopEquipmentBoxResponse;

    PiecesShopEquipmentBoxType TargetEquipmentBoxType{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEquipmentBoxType)
};

// The session refusal is InvalidSessionInfo here but InvalidSession in the other enums of this
// shop, so shared handling cannot use one enumerator name.
VEXEL_ENUM(ConvertCharacterPieceIntoStarCandyResultCode, Success, InvalidSessionInfo, SystemError, NotOwnedTargetHero,
           NotMaxGrade, NoExcessCharacterPieces);

// ConvertedStarCandies is the gain and ResultStarCandies the balance that includes it. A player
// with 100 candies who gains 20 gets 20 and 120; adding the 20 to the 120 would count it twice.
struct ConvertCharacterPieceIntoStarCandyResponse {
    ConvertCharacterPieceIntoStarCandyResultCode ResultCode{};
    std::optional<std::int64_t> ConvertedCharacterPieces;
    std::optional<std::int64_t> ConvertedStarCandies;
    std::optional<std::int64_t> ResultStarCandies;
    std::optional<HeroData> ResultHeroData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ConvertedCharacterPieces, ConvertedStarCandies, ResultStarCandies, ResultHeroData,
                 UpdatedAchievements)
};

// No amount is sent: the server settles which pieces are in excess, and ConvertedCharacterPieces
// tells how many went.
struct ConvertCharacterPieceIntoStarCandyRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ConvertCharacterPieceIntoStarCandy/";
    using Response = ConvertCharacterPieceIntoStarCandyResponse;

    HeroType TargetHero{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetHero)
};

VEXEL_ENUM(RerollMoonCandyShopCatalogueResultCode, Success, InvalidSession, SystemError, InsufficientGem,
           NoGemRerollChanceLeft, NotDayChangedYet);

// The gem balance comes in two parts, paid and free. Taking over only one of them would leave the
// other stale.
struct RerollMoonCandyShopCatalogueResponse {
    RerollMoonCandyShopCatalogueResultCode ResultCode{};
    std::optional<MoonCandyShopStatusData> MoonCandyShopStatus;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, MoonCandyShopStatus, ResultPaidGem, ResultFreeGem, UpdatedAchievements)
};

struct RerollMoonCandyShopCatalogueRequest : SessionRequestBase {
    // The slash at the end varies: the three paths above have it, this one and the next do not.
    // Keep each as it stands.
    static constexpr std::string_view Path = "api/Game/RerollMoonCandyShopCatalogue";
    using Response = RerollMoonCandyShopCatalogueResponse;

    MoonCandyShopRerollReason Reason{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, Reason)
};

VEXEL_ENUM(BuyDisguiseKitPromotionPointResultCode, Success, InvalidSession, SystemError, InvalidPurchaseAmount,
           CatalogueNotRefreshedYet, DisguiseKitNotInCatalogue, NotOwnedDisguiseKit, ExceedsPurchaseLimit,
           InsufficientMoonCandy);

// The candy balance is called RemainingMoonCandy here, so code that looks for balances by the
// Result prefix would miss it.
struct BuyDisguiseKitPromotionPointResponse {
    BuyDisguiseKitPromotionPointResultCode ResultCode{};
    std::optional<DisguiseKitData> TargetDisguiseKit;
    std::optional<std::int64_t> RemainingMoonCandy;
    std::optional<MoonCandyShopStatusData> MoonCandyShopStatus;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, TargetDisguiseKit, RemainingMoonCandy, MoonCandyShopStatus, UpdatedAchievements)
};

struct BuyDisguiseKitPromotionPointRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyDisguiseKitPromotionPoint";
    using Response = BuyDisguiseKitPromotionPointResponse;

    DisguiseKitId TargetDisguiseKitId{};
    // Starts at 0, so it has to be set. An invalid amount and one past the purchase limit have
    // separate refusals.
    int Amount = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKitId, Amount)
};

}  // namespace Shared
