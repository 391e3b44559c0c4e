// Disguise kits: wearing them, their effect slots, sculptures and affinity. A changed kit always comes back whole.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/static_data/localization/LanguageType.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/HeroTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/DisguiseKitData.h"

namespace Shared {

// Each operation here is a trio: a list of result codes, a response that opens with one of them,
// and a request that binds the two through its Response alias. Callers read ResultCode first,
// since most of the payload is optional and may be missing. The effect slot requests build on each
// other: a reroll makes a candidate, applying puts it in the slot, and a lock blocks both. The
// session failure is InvalidSession in some lists and InvalidSessionInfo in others, so a shared
// handler has to know both.
VEXEL_ENUM(SelectDisguiseKitResultCode, Success, InvalidSession, SystemError, InvalidDisguiseKitId, NotOwnedDisguiseKit,
           NotOwnedHero, AlreadySelected);

struct SelectDisguiseKitResponse {
    // The braces value-initialise the code, so a fresh response holds the enum's zero value rather
    // than garbage. That value alone does not show that the response was ever filled in.
    SelectDisguiseKitResultCode ResultCode{};
    // The request names a kit and no hero, so a caller learns from this field which hero the
    // change belongs to.
    std::optional<HeroType> TargetHero;
    std::optional<DisguiseKitId> SelectedDisguiseKit;

    VEXEL_FIELDS(ResultCode, TargetHero, SelectedDisguiseKit)
};

struct SelectDisguiseKitRequest : SessionRequestBase {
    // Path and Response belong to the type, not to an object, so generic code can find the
    // endpoint and the answer type from the request type at compile time.
    static constexpr std::string_view Path = "api/Game/SelectDisguiseKit";
    using Response = SelectDisguiseKitResponse;

    DisguiseKitId TargetDisguiseKit{};

    // Lists what this struct adds, in declaration order, after the base it extends. A new member
    // has to be named here as well as declared, or the two fall out of step.
    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit)
};

VEXEL_ENUM(HideDisguiseKitResultCode, Success, InvalidSession, SystemError, InvalidDisguiseKitId, DefaultKit,
           NotOwnedDisguiseKit);

struct HideDisguiseKitResponse {
    HideDisguiseKitResultCode ResultCode{};
    // The whole set, not just the kit that changed. An empty set says that no kit is hidden, while
    // nullopt says that no set was reported, so test the optional before replacing a stored set.
    std::optional<std::set<DisguiseKitId>> HiddenDisguiseKits;

    VEXEL_FIELDS(ResultCode, HiddenDisguiseKits)
};

struct HideDisguiseKitRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/HideDisguiseKit";
    using Response = HideDisguiseKitResponse;

    DisguiseKitId TargetDisguiseKit{};
    // States the wanted end state and is no toggle: true hides the kit, false shows it again. A
    // request that leaves it unset therefore asks to show.
    bool HideTargetDisguiseKit = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, HideTargetDisguiseKit)
};

VEXEL_ENUM(LockDisguiseEffectSlotResultCode, Success, InvalidSession, SystemError, InvalidDisguiseKitId, DefaultKit,
           InvalidTargetSlotGrade, NotOwnedDisguiseKit, TargetSlotGradeOverDisguiseKitGrade);

struct LockDisguiseEffectSlotResponse {
    LockDisguiseEffectSlotResultCode ResultCode{};
    std::optional<DisguiseKitData> ResultDisguiseKitData;

    VEXEL_FIELDS(ResultCode, ResultDisguiseKitData)
};

struct LockDisguiseEffectSlotRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/LockDisguiseEffectSlot";
    using Response = LockDisguiseEffectSlotResponse;

    DisguiseKitId TargetDisguiseKit{};
    // A slot is addressed by its grade, not by an index. A grade above the kit's own is refused
    // with TargetSlotGradeOverDisguiseKitGrade, so the kit has to reach a grade before that
    // grade's slot can be locked, rerolled or applied to.
    DisguiseGrade TargetSlotGrade{};
    // One request serves both directions: false, the default, releases the slot.
    bool LockTargetSlot = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, TargetSlotGrade, LockTargetSlot)
};

VEXEL_ENUM(RerollDisguiseEffectCandidateResultCode, Success, InvalidSession, SystemError, InvalidDisguiseKitId,
           DefaultKit, InvalidTargetSlotGrade, NotOwnedDisguiseKit, TargetSlotLocked,
           TargetSlotGradeOverDisguiseKitGrade, NotEnoughCurrency);

struct RerollDisguiseEffectCandidateResponse {
    RerollDisguiseEffectCandidateResultCode ResultCode{};
    // The four currency fields are balances after the reroll, not the price paid, and paid and
    // free gems stay two separate numbers. A missing one is not a zero balance: keep the old
    // figure.
    std::optional<std::int64_t> ResultGold;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultStarCandy;
    std::optional<DisguiseKitData> ResultDisguiseKitData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultGold, ResultPaidGem, ResultFreeGem, ResultStarCandy, ResultDisguiseKitData,
                 UpdatedAchievements)
};

struct RerollDisguiseEffectCandidateRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/RerollDisguiseEffectCandidate";
    using Response = RerollDisguiseEffectCandidateResponse;

    DisguiseKitId TargetDisguiseKit{};
    DisguiseGrade TargetSlotGrade{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, TargetSlotGrade)
};

// TargetSlotLocked stands here as well as in the reroll list, so a candidate rolled before the
// slot was locked still cannot be applied while the lock holds. NoDisguiseEffectCandidate answers
// an apply with no rolled candidate waiting. There is no currency code, because the cost falls on
// the reroll.
VEXEL_ENUM(ApplyDisguiseEffectCandidateResultCode, Success, InvalidSession, SystemError, InvalidDisguiseKitId,
           DefaultKit, InvalidTargetSlotGrade, NotOwnedDisguiseKit, TargetSlotLocked,
           TargetSlotGradeOverDisguiseKitGrade, NoDisguiseEffectCandidate);

struct ApplyDisguiseEffectCandidateResponse {
    ApplyDisguiseEffectCandidateResultCode ResultCode{};
    std::optional<DisguiseKitData> ResultDisguiseKitData;

    VEXEL_FIELDS(ResultCode, ResultDisguiseKitData)
};

struct ApplyDisguiseEffectCandidateRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ApplyDisguiseEffectCandidate";
    using Response = ApplyDisguiseEffectCandidateResponse;

    DisguiseKitId TargetDisguiseKit{};
    DisguiseGrade TargetSlotGrade{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, TargetSlotGrade)
};

// Conversion is for a kit that has reached its top grade and still holds points to spare: the
// first condition fails with NotMaxGrade, the second with NoExcessPromotionPoints.
VEXEL_ENUM(ConvertDisguiseKitPromotionPointResultCode, Success, InvalidSessionInfo, SystemError, NotOwnedDisguiseKit,
           NotMaxGrade, NoExcessPromotionPoints);

struct ConvertDisguiseKitPromotionPointResponse {
    ConvertDisguiseKitPromotionPointResultCode ResultCode{};
    std::optional<std::int64_t> ConvertedPromotionPoints;
    // The gain from this conversion, while ResultMoonCandies is the balance afterwards. With 100
    // candies and a gain of 30 the two read 30 and 130, so adding the gain to the result would
    // count it twice.
    std::optional<std::int64_t> ConvertedMoonCandies;
    std::optional<std::int64_t> ResultMoonCandies;
    std::optional<DisguiseKitData> ResultDisguiseKitData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ConvertedPromotionPoints, ConvertedMoonCandies, ResultMoonCandies, ResultDisguiseKitData,
                 UpdatedAchievements)
};

struct ConvertDisguiseKitPromotionPointRequest : SessionRequestBase {
    // The closing slash is part of the path. Some paths in this file have one and some do not, so
    // copy a path as it stands rather than building it from the type name.
    static constexpr std::string_view Path = "api/Game/ConvertDisguiseKitPromotionPoint/";
    using Response = ConvertDisguiseKitPromotionPointResponse;

    DisguiseKitId TargetDisguiseKitId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKitId)
};

// Two valid ids are not enough: NotExchangablePair refuses a sculpture that does not go with the
// kit, and AlreadyMaxGrade a kit that can rise no further.
VEXEL_ENUM(ExchangeSculptureForDisguiseKitResultCode, Success, InvalidSessionInfo, SystemError, InvalidSculptureId,
           InvalidDisguiseKitId, NotExchangablePair, HasNoSculpture, AlreadyMaxGrade);

struct ExchangeSculptureForDisguiseKitResponse {
    ExchangeSculptureForDisguiseKitResultCode ResultCode{};
    std::optional<SculptureId> ResultSculptureId;
    // How many of ResultSculptureId are left, not how many were spent. The number means nothing
    // without the id, so read the two together.
    std::optional<std::int64_t> ResultSculptureAmount;
    std::optional<DisguiseKitData> ResultDisguiseKit;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultSculptureId, ResultSculptureAmount, ResultDisguiseKit, UpdatedAchievements)
};

struct ExchangeSculptureForDisguiseKitRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ExchangeSculptureForDisguiseKit/";
    using Response = ExchangeSculptureForDisguiseKitResponse;

    SculptureId TargetSculptureId{};
    DisguiseKitId TargetDisguiseKitId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetSculptureId, TargetDisguiseKitId)
};

VEXEL_ENUM(ExchangeSculptureForItemWrapperResultCode, Success, InvalidSessionInfo, SystemError, InvalidSculptureId,
           HasNoSculpture);

struct ExchangeSculptureForItemWrapperResponse {
    ExchangeSculptureForItemWrapperResultCode ResultCode{};
    std::optional<SculptureId> ResultSculptureId;
    std::optional<std::int64_t> ResultSculptureAmount;
    // The member has the same name as its type. The Shared:: prefix keeps the type name from
    // changing its meaning inside the struct, which compilers may reject.
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultSculptureId, ResultSculptureAmount, AcquiredItemWrapper, UpdatedAchievements)
};

struct ExchangeSculptureForItemWrapperRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ExchangeSculptureForItemWrapper/";
    using Response = ExchangeSculptureForItemWrapperResponse;

    SculptureId TargetSculptureId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetSculptureId)
};

VEXEL_ENUM(ClaimAffinityLevelRewardResultCode, Success, InvalidSession, SystemError, InvalidDisguiseKitId,
           NotOwnedDisguiseKit, NotReleased, AffinityLevelNotReached, AlreadyClaimed, NoRewardForLevel);

struct ClaimAffinityLevelRewardResponse {
    ClaimAffinityLevelRewardResultCode ResultCode{};
    std::optional<DisguiseKitData> ResultDisguiseKitData;
    // Not optional, unlike the balance below it, so a refused claim can show 0 here. Tell the
    // outcome from ResultCode, not from this amount.
    std::int64_t AcquiredFreeGems = 0;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultDisguiseKitData, AcquiredFreeGems, ResultFreeGem, UpdatedAchievements)
};

struct ClaimAffinityLevelRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ClaimAffinityLevelReward";
    using Response = ClaimAffinityLevelRewardResponse;

    DisguiseKitId TargetDisguiseKit{};
    // One level per request, so collecting levels 2 and 3 takes two. A kit at level 3 that asks
    // for level 4 gets AffinityLevelNotReached.
    std::int64_t TargetAffinityLevel = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, TargetAffinityLevel)
};

VEXEL_ENUM(DailyConversationResultCode, Success, InvalidSession, SystemError, ContentLocked, NoRemainingChances,
           InvalidDisguiseKitId, NotOwnedDisguiseKit, NotReleased);

struct DailyConversationResponse {
    DailyConversationResultCode ResultCode{};
    std::optional<DisguiseKitData> ResultDisguiseKitData;
    std::optional<int> DailyConversationCount;
    // Message and MessageKey are plain strings, so one that was not filled in is empty rather than
    // absent.
    std::string Message;
    std::string MessageKey;

    VEXEL_FIELDS(ResultCode, ResultDisguiseKitData, DailyConversationCount, Message, MessageKey)
};

struct DailyConversationRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/DailyConversation";
    using Response = DailyConversationResponse;

    DisguiseKitId TargetDisguiseKit{};
    // Sent with the request because the answer carries text in Message, not just a key.
    LanguageType Language{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, Language)
};

// With just two codes, a bad session, an unknown kit and an unacceptable level cannot be told
// apart.
VEXEL_ENUM(TEST_SetAffinityLevelResultCode, Success, Fail);

struct TEST_SetAffinityLevelResponse {
    TEST_SetAffinityLevelResultCode ResultCode{};
    std::optional<DisguiseKitData> ResultDisguiseKitData;

    VEXEL_FIELDS(ResultCode, ResultDisguiseKitData)
};

struct TEST_SetAffinityLevelRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/TEST_SetAffinityLevel";
    using Response = TEST_SetAffinityLevelResponse;

    DisguiseKitId TargetDisguiseKit{};
    // The level itself, not an amount to add: for a kit at level 3, sending 5 asks for level 5,
    // not 8.
    std::int64_t AffinityLevel = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetDisguiseKit, AffinityLevel)
};

}  // namespace Shared
