// Choosing and levelling heroes, and the growth that all of them share: research and collections.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/EventTypes.h"
#include "shared/types/ResearchResultCodes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/InstanceId.h"

namespace Shared {

// Defines the messages for changing and growing heroes, and for the research and collection
// rewards beside them. A request struct names its endpoint in Path and its answer type in
// Response, so code written generically over the request finds both at compile time. The requests
// extend SessionRequestBase and add just what the operation needs. An answer starts with a
// ResultCode, which should be read first; what follows is largely optional and has to be tested
// before use. The field macros name the members that take part in binding, so a new member must be
// entered there too.
VEXEL_ENUM(SelectHeroResultCode, Success, InvalidSessionInfo, SystemError, SameHeroRequested, AlreadyMainHero,
           InvalidHeroToSelect, InvalidHeroToDeselect, CanNotInheritEquipments);

struct SelectHeroResponse {
    // The braces zero the code, and Success, listed first with no value of its own, is zero. A
    // response that was built but not yet filled therefore reads as Success, so look at it only
    // once an answer has been read into it.
    SelectHeroResultCode ResultCode{};
    std::optional<HeroTemplate> MainHeroTemplate;
    // Three states are possible: absent, present but empty, and filled. An empty list is a value
    // in its own right and should not be treated as absent.
    std::optional<std::vector<HeroTemplate>> SubHeroTemplates;
    // The two heroes are separate optionals because a hero that takes a free place displaces
    // nobody, so test each of them on its own.
    std::optional<HeroData> SelectedHero;
    std::optional<HeroData> DeselectedHero;
    std::optional<std::int64_t> ResultGolds;
    std::optional<std::int64_t> ResultHeroElements;
    std::optional<std::int64_t> ResultSubHeroElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, MainHeroTemplate, SubHeroTemplates, SelectedHero, DeselectedHero, ResultGolds,
                 ResultHeroElements, ResultSubHeroElements, UpdatedAchievements)
};

// With an invalid HeroToDeselect the hero takes a free sub-hero place.
struct SelectHeroRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/SelectHero/";
    using Response = SelectHeroResponse;

    HeroInstanceId HeroToSelect;
    HeroInstanceId HeroToDeselect;
    bool InheritEquipments = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, HeroToSelect, HeroToDeselect, InheritEquipments)
};

VEXEL_ENUM(ReinforceHeroResultCode, Success, InvalidSessionInfo, SystemError, InvalidHeroInstanceId, NotSelectedHero,
           InsufficientGold, InsufficientElement, MaxLevel);

struct ReinforceHeroResponse {
    ReinforceHeroResultCode ResultCode{};
    std::optional<HeroData> ResultHero;
    // Spelled ResultGold here but ResultGolds in SelectHeroResponse, so code templated over
    // responses can't reach both by one member name.
    std::optional<std::int64_t> ResultGold;
    std::optional<std::int64_t> ResultHeroElements;
    std::optional<std::int64_t> ResultSubHeroElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultHero, ResultGold, ResultHeroElements, ResultSubHeroElements, UpdatedAchievements)
};

struct ReinforceHeroRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReinforceHero/";
    using Response = ReinforceHeroResponse;

    HeroInstanceId TargetHero;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetHero)
};

VEXEL_ENUM(ResetHeroLevelResultCode, Success, InvalidSessionInfo, SystemError, InvalidHeroInstanceId, NotSelectedHero,
           HeroLevelOne);

// Has the same members as ReinforceHeroResponse but stays a separate type, because the codes mean
// different things: counted from zero, 5 is HeroLevelOne here and InsufficientGold there.
struct ResetHeroLevelResponse {
    ResetHeroLevelResultCode ResultCode{};
    std::optional<HeroData> ResultHero;
    std::optional<std::int64_t> ResultGold;
    std::optional<std::int64_t> ResultHeroElements;
    std::optional<std::int64_t> ResultSubHeroElements;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultHero, ResultGold, ResultHeroElements, ResultSubHeroElements, UpdatedAchievements)
};

struct ResetHeroLevelRequest : SessionRequestBase {
    // This path has no trailing slash, unlike the others in this header, so code that joins or
    // compares paths can't assume one.
    static constexpr std::string_view Path = "api/Game/ResetHeroLevel";
    using Response = ResetHeroLevelResponse;

    HeroInstanceId TargetHero;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetHero)
};

struct ResearchBasicEvolutionResponse {
    ResearchBasicEvolutionResultCode ResultCode{};
    // A plain int, not an optional: 0 can be a value that was sent or the default left in place,
    // and only ResultCode helps to tell them apart.
    int HighestBasicEvolutionID = 0;
    std::optional<std::int64_t> ResultGold;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, HighestBasicEvolutionID, ResultGold, UpdatedAchievements)
};

struct ResearchBasicEvolutionRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ResearchBasicEvolution/";
    using Response = ResearchBasicEvolutionResponse;

    int ResearchBasicEvolutionID = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ResearchBasicEvolutionID)
};

struct ResearchSpecialEvolutionResponse {
    ResearchSpecialEvolutionResultCode ResultCode{};
    int HighestSpecialEvolutionID = 0;
    std::optional<std::int64_t> ResultGold;
    // Special research reports this second balance beside the gold; the basic answer has no
    // counterpart.
    std::optional<std::int64_t> ResultSpecialDNA;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, HighestSpecialEvolutionID, ResultGold, ResultSpecialDNA, UpdatedAchievements)
};

struct ResearchSpecialEvolutionRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ResearchSpecialEvolution/";
    using Response = ResearchSpecialEvolutionResponse;

    int ResearchSpecialEvolutionID = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ResearchSpecialEvolutionID)
};

// SystemError comes last here, so it counts as 4, while it is 2 in SelectHeroResultCode. Compare
// by name and never carry a number from one enum to another.
VEXEL_ENUM(ReceiveCollectionCompletionRewardResultCode, Success, InvalidSessionInfo, NotCompletedCollection,
           AlreadyReceived, SystemError);

struct ReceiveCollectionCompletionRewardResponse {
    ReceiveCollectionCompletionRewardResultCode ResultCode{};
    std::optional<CollectionId> RewardedCollectionId;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<std::int64_t> RewardGems;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, RewardedCollectionId, ResultPaidGems, ResultFreeGems, RewardGems, UpdatedAchievements)
};

struct ReceiveCollectionCompletionRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReceiveCollectionCompletionReward/";
    using Response = ReceiveCollectionCompletionRewardResponse;

    // The braces give a zero value when the caller sets nothing, so the target must be filled in
    // before sending.
    CollectionId TargetCollection{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetCollection)
};

}  // namespace Shared
