// The requests by which a run ends on the game server: the finish of each mode with its totals, and the give-up.
// Each mode reads its own result codes: a code that the player's client cannot have caused restarts the game through
// the internal-error popup, one that only a tampered client could cause through the abuse popup.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"

#include "client/stage/runtime/StageHost.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/StageRewardData.h"

namespace Vexel {

using Shared::StageType;

// Which run of its mode a stage is, beyond the stage itself.
struct StageRun {
    StageType Type = StageType::Chapter;
    // The chapter, or the chapter a challenge is set in.
    int ChapterNumber = 0;
    Shared::ChapterChallengeType ChallengeType{};
    // The raid, defence or dungeon.
    int ModeNumber = 0;
    Shared::RaidRewardType RaidRewardType{};
};

// Everything a finish request reports.
struct StageRunTotals {
    StageReport Report;
    std::int64_t RandomEquipmentBoxes = 0;
    std::int64_t MainHeroElements = 0;
    std::int64_t SubHeroElements = 0;
    std::int64_t TemporarySpaceCoins = 0;
    int EventRouletteTickets = 0;
    int CompletedQuests = 0;
    bool HasCompletedSpecialDefenceAssignment = false;
    std::vector<Shared::SkillKey> ActiveSkills;
    std::vector<Shared::SkillKey> PassiveSkills;
};

// What the server granted for a run, as the result screen shows it: the gold for what was collected and for the
// clear, and every card. An absent or zero amount shows nothing.
struct StageResultRewards {
    std::optional<Shared::FirstClearRewardData> FirstClearReward;
    std::int64_t IncrementAccountExp = 0;
    std::int64_t RewardGold = 0;
    std::int64_t IncrementGold = 0;
    std::int64_t GainedGem = 0;
    OrderedMap<Shared::EquipmentSlot, std::int64_t> RandomEquipmentTicketResults;
    std::vector<Shared::EquipmentData> RandomEquipmentResults;
    std::int64_t MainHeroTicketResults = 0;
    std::int64_t SubHeroTicketResults = 0;
    std::int64_t TemporarySpaceCoins = 0;
    std::int64_t EventRouletteTicketResults = 0;
    std::int64_t FirstClearRewardGem = 0;
    std::int64_t FirstClearRewardSpecialDNA = 0;
    std::int64_t FirstClearRewardStarCandy = 0;
    std::int64_t FirstClearRewardEnergyCore = 0;
    OrderedMap<std::string, std::int64_t> GainedBoardGameDices;
    // Equipment the account's level-ups brought, which the analytics hear of with the first-clear equipment.
    std::vector<Shared::EquipmentData> LevelUpEquipments;

    // The gold that the run added to the player's data.
    std::int64_t TotalGold() const { return RewardGold + IncrementGold; }
};

// `onSaved` gets what the server has added to the player's data for this run.
void SendFinishRequest(const StageRun& run, const StageRunTotals& totals,
                       std::function<void(const StageResultRewards&)> onSaved);
// The stage's fight statistics; `onAnswered` gets an answer that succeeded, with or without rates.
void SendMonsterBaseStatsReport(Shared::GetDynamicMonsterBaseStatsRequest request,
                                std::function<void(const Shared::GetDynamicMonsterBaseStatsResponse&)> onAnswered);
// Tells the analytics that the player left the run through the pause menu.
void LogStageGivenUp(const StageRun& run, float stageRunningTime);
// `onGivenUp` runs once the server has closed the run; a laboratory has nothing to close.
void SendGiveUpRequest(StageType type, std::function<void()> onGivenUp);
// Why the scene changes to the lobby once a run of the type is given up, as the scene change logs it.
std::string GiveUpReason(StageType type);
// The name of the run on the result screen.
std::string StageRunName(const StageRun& run);

}  // namespace Vexel
