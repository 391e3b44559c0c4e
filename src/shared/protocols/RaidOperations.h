// A run of the daily raid.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/ModeStatusData.h"

namespace Shared {

// InsufficientGem is among the refusals because an entry can cost gems, which is also why the
// response carries both gem totals.
VEXEL_ENUM(EnterRaidResultCode, Success, InvalidSession, SystemError, NoChancesLeft, InsufficientGem, InvalidRaid,
           AlreadyChapterPlaying);

struct EnterRaidResponse {
    EnterRaidResultCode ResultCode{};
    std::optional<RaidStatusData> RaidStatus;
    // Qualified, like the member below it, because member and type share a name; the bare name
    // would change its meaning within the class.
    std::optional<Shared::StagePlayStatus> StagePlayStatus;
    std::optional<Shared::RaidRewardType> RaidRewardType;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<int> CurrentStageNumber;
    std::optional<int> RaidNumber;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, RaidStatus, StagePlayStatus, RaidRewardType, ResultPaidGem, ResultFreeGem,
                 CurrentStageNumber, RaidNumber, UpdatedAchievements)
};

struct EnterRaidRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/EnterRaid";
    using Response = EnterRaidResponse;

    Shared::EnterChapterOption EnterChapterOption{};
    Shared::RaidEnterType RaidEnterType{};
    // The reward type is sent on entry, comes back in EnterRaidResponse and is sent once more in
    // FinishRaidRequest, so the client has to keep it for the whole run.
    Shared::RaidRewardType RaidRewardType{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, EnterChapterOption, RaidEnterType, RaidRewardType)
};

VEXEL_ENUM(FinishRaidResultCode, Success, InvalidSession, SystemError, InvalidRaid, NotInRaid, NoChancesLeft);

struct FinishRaidResponse {
    FinishRaidResultCode ResultCode{};
    // Of the three gold figures only this one is a balance to store.
    std::optional<std::int64_t> ResultGold;
    std::optional<std::int64_t> RewardGold;
    std::optional<std::int64_t> IncrementGold;
    std::optional<std::int64_t> ResultMainHeroElement;
    std::optional<std::int64_t> RewardMainHeroElement;
    // These two maps are not optional, so a refusal and a success without elements both show them
    // empty. Tell the two apart by ResultCode.
    SlotAmounts ResultEquipmentElement;
    SlotAmounts RewardEquipmentElement;
    std::optional<std::vector<EquipmentData>> RewardEquipment;
    std::optional<std::int64_t> GainedGem;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultGold, RewardGold, IncrementGold, ResultMainHeroElement, RewardMainHeroElement,
                 ResultEquipmentElement, RewardEquipmentElement, RewardEquipment, GainedGem, UpdatedAchievements)
};

// Sent for a failed run as well as a cleared one, as PlayResult tells. The counters start at 0, so
// one that is not filled in looks the same as a count of nothing.
struct FinishRaidRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/FinishRaid";
    using Response = FinishRaidResponse;

    StagePlayResult PlayResult{};
    float PlayedStageTime = 0;
    std::int64_t GainedGolds = 0;
    std::int64_t GainedGems = 0;
    std::int64_t GainedRandomEquipmentBoxes = 0;
    std::int64_t GainedRandomEquipmentElements = 0;
    std::int64_t GainedMainHeroElements = 0;
    std::int64_t EliminatedBosses = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedMonsters = 0;
    Shared::RaidRewardType RaidRewardType{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, PlayResult, PlayedStageTime, GainedGolds, GainedGems,
                       GainedRandomEquipmentBoxes, GainedRandomEquipmentElements, GainedMainHeroElements,
                       EliminatedBosses, EliminatedElites, EliminatedMonsters, RaidRewardType)
};

// NotInStage stands ahead of the session and system codes, unlike in the other two enums here, so
// equal numbers do not mean equal refusals.
VEXEL_ENUM(GiveUpRaidResultCode, Success, NotInStage, InvalidSession, SystemError);

struct GiveUpRaidResponse {
    GiveUpRaidResultCode Resultcode{};  // spelled so on the wire

    VEXEL_FIELDS(Resultcode)
};

// Adds no members of its own, so it needs no field list and uses the one inherited from
// SessionRequestBase.
struct GiveUpRaidRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GiveUpRaid";
    using Response = GiveUpRaidResponse;
};

}  // namespace Shared
