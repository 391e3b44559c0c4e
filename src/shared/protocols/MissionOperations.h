// Claiming what progress has earned: missions, passes and adventures.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/MissionTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/EventStatusData.h"
#include "shared/user_data/MissionStatusData.h"

namespace Shared {

// Defines the messages that turn finished progress into rewards. They fall into two groups:
// completing missions, where one request can name several missions at once, and acquiring rewards
// from passes and adventures, where the request also says which step or level is meant. Every
// answer pairs its own result code with optional values, among them achievement updates, since a
// claim can itself move achievements on. The battle pass requests have TEST_ variants that derive
// from the normal ones and add a time.
VEXEL_ENUM(CompleteNormalMissionResultCode, Success, InvalidSession, SystemError, NotAchievedTargetAmount,
           AlreadyCompletedMission, NotCompletedPreviousMission, InvalidMission);

struct CompleteNormalMissionResponse {
    CompleteNormalMissionResultCode ResultCode{};
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<std::int64_t> RewardGems;
    // Test for presence and not for a value other than 0, since an optional that holds 0 is still
    // set.
    std::optional<int> MissionGuideOrder;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultPaidGems, ResultFreeGems, RewardGems, MissionGuideOrder, UpdatedAchievements)
};

struct CompleteNormalMissionRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CompleteNormalMission/";
    using Response = CompleteNormalMissionResponse;

    // One ResultCode answers for the whole list, and the response has no field that says which id
    // caused a refusal.
    std::vector<NormalMissionId> NormalMissionIds;

    VEXEL_FIELDS_AFTER(SessionRequestBase, NormalMissionIds)
};

VEXEL_ENUM(CompleteBattlePassMissionResultCode, Success, InvalidSession, SystemError, NotAchievedTargetAmount,
           AlreadyCompletedMission, NotCompletedPreviousMission, InvalidMission, InvalidBattlePass,
           BattlePassNotInProgress, DifferentTargetBattlePass);

struct CompleteBattlePassMissionResponse {
    CompleteBattlePassMissionResultCode ResultCode{};
    // Level and experience are separate optionals and belong together: update both from the same
    // answer, or the level shown may not fit the experience beside it.
    std::optional<int> ResultBattlePassLevel;
    std::optional<int> ResultBattlePassExps;
    // Kept apart from ResultBattlePassExps, so don't add the two up: one is named as the reward
    // and the other as the resulting state.
    std::optional<int> RewardBattlePassExps;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultBattlePassLevel, ResultBattlePassExps, RewardBattlePassExps, UpdatedAchievements)
};

struct CompleteBattlePassMissionRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CompleteBattlePassMission/";
    using Response = CompleteBattlePassMissionResponse;

    // The pass is named once for all the missions below, so missions of two passes need two
    // requests. DifferentTargetBattlePass is the code for a mismatch.
    BattlePassId TargetBattlePass{};
    std::vector<BattlePassMissionId> BattlePassMissionIds;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetBattlePass, BattlePassMissionIds)
};

// Reuses the parent's Response, so the code that handles the answer is the same for both; only the
// endpoint and the extra time differ.
struct TEST_CompleteBattlePassMissionRequest : CompleteBattlePassMissionRequest {
    static constexpr std::string_view Path = "api/Game/TEST_CompleteBattlePassMission/";

    DateTime TestTime;

    // The parent named here must be the battle pass request. With SessionRequestBase in its place,
    // the pass and the mission ids would fall out of the list.
    VEXEL_FIELDS_AFTER(CompleteBattlePassMissionRequest, TestTime)
};

// There is no code for an uncompleted previous mission here, so the numbers shift: InvalidMission
// counts as 5, but as 6 in CompleteNormalMissionResultCode.
VEXEL_ENUM(CompleteEventMissionResultCode, Success, InvalidSession, SystemError, NotAchievedTargetAmount,
           AlreadyCompletedMission, InvalidMission, NotAvailableGame, DifferentTargetEvent);

struct CompleteEventMissionResponse {
    CompleteEventMissionResultCode ResultCode{};
    // Keyed by event name because one request can cover several events. Look up each name before
    // use, as an event may be missing from one map and present in the other.
    std::optional<OrderedMap<std::string, std::int64_t>> RewardDiceAmountByEventName;
    std::optional<DiceBoardGameMap> ResultDiceBoardGameDataByEventName;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, RewardDiceAmountByEventName, ResultDiceBoardGameDataByEventName, UpdatedAchievements)
};

struct CompleteEventMissionRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CompleteEventMission/";
    using Response = CompleteEventMissionResponse;

    // These are two independent lists, not pairs: nothing ties the event at an index to the
    // mission at the same index, and their lengths may differ.
    std::vector<std::string> TargetEvents;
    std::vector<EventMissionId> EventMissionIds;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetEvents, EventMissionIds)
};

VEXEL_ENUM(AcquireBattlePassRewardResultCode, Success, InvalidSession, SystemError, InvalidLevelRequested,
           NotPurchasedPremiumBattlePass, AlreadyAcquiredReward, InvalidReward, InvalidBattlePass,
           BattlePassNotInProgress);

struct AcquireBattlePassRewardResponse {
    AcquireBattlePassRewardResultCode ResultCode{};
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, AcquiredItemWrapper, UpdatedAchievements)
};

struct AcquireBattlePassRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireBattlePassReward/";
    using Response = AcquireBattlePassRewardResponse;

    BattlePassId TargetBattlePass{};
    // Groups the levels by reward type, so one request can claim from several types. With levels 3
    // and 4 under one type and 3 under another, it asks for three rewards. A type may also be
    // present with an empty list.
    OrderedMap<BattlePassRewardType, std::vector<int>> BattlePassLevelsToAcquireRewards;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetBattlePass, BattlePassLevelsToAcquireRewards)
};

// As its Path is a static member that hides the parent's, generic code must be given this exact
// type to reach the TEST_ endpoint.
struct TEST_AcquireBattlePassRewardRequest : AcquireBattlePassRewardRequest {
    static constexpr std::string_view Path = "api/Game/TEST_AcquireBattlePassReward/";

    DateTime TestTime;

    VEXEL_FIELDS_AFTER(AcquireBattlePassRewardRequest, TestTime)
};

VEXEL_ENUM(AcquireLinearPassFreeRewardResultCode, Success, InvalidSession, SystemError, RequiredChapterNotCleared,
           NotForGemReward, NotAcquiredPreviousReward, NotInProgress, NotEnoughGem, ChapterOutOfRange);

struct AcquireLinearPassFreeRewardResponse {
    AcquireLinearPassFreeRewardResultCode ResultCode{};
    // The answer repeats the pass and the order from the request, so a handler can apply it
    // without keeping the request. Both are optional here, so check them first.
    std::optional<LinearPassId> TargetLinearPassId;
    std::optional<int> RewardOrder;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    // The gem balances are here because a claim can involve gems, as NotEnoughGem shows. The names
    // are singular, unlike ResultPaidGems in the mission answers.
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, TargetLinearPassId, RewardOrder, AcquiredItemWrapper, ResultPaidGem, ResultFreeGem,
                 UpdatedAchievements)
};

struct AcquireLinearPassFreeRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireLinearPassFreeReward/";
    using Response = AcquireLinearPassFreeRewardResponse;

    LinearPassId TargetLinearPassId{};
    // Starts at 0 if the caller doesn't set it, and that is sent like any other order.
    // NotAcquiredPreviousReward shows that rewards have to be claimed in sequence.
    int RewardOrder = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetLinearPassId, RewardOrder)
};

VEXEL_ENUM(AcquireAdventureRewardResultCode, Success, InvalidSession, SystemError, InvalidAdventureId, NotBought,
           NotAchivedTargetAmount, NoRewards, InvalidTargetAmount);

struct AcquireAdventureRewardResponse {
    AcquireAdventureRewardResultCode ResultCode{};
    std::optional<std::int64_t> ResultGolds;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    // Qualified with Shared:: because the member shares its type's name.
    std::optional<Shared::AdventureStatusData> AdventureStatusData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultGolds, ResultPaidGems, ResultFreeGems, AdventureStatusData, UpdatedAchievements)
};

struct AcquireAdventureRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireAdventureReward/";
    using Response = AcquireAdventureRewardResponse;

    AdventureId TargetAdventureId{};
    AdventureType TargetAdventureType{};
    // A 64-bit amount that picks the step to be claimed; id, type and amount together name the
    // reward, so set all three.
    std::int64_t TargetAmount = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetAdventureId, TargetAdventureType, TargetAmount)
};

}  // namespace Shared
