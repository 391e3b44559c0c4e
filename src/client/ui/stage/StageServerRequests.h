// The requests by which a run ends on the game server: the finish of each mode with its totals, and the give-up.
// Each mode reads its own result codes: a code that the player's client cannot have caused restarts the game through
// the internal-error popup, one that only a tampered client could cause through the abuse popup.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "client/stage/runtime/StageHost.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"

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

// `onSaved` gets the gold that the server has added to the player's data for this run.
void SendFinishRequest(const StageRun& run, const StageRunTotals& totals, std::function<void(std::int64_t)> onSaved);
// `onGivenUp` runs once the server has closed the run; a laboratory has nothing to close.
void SendGiveUpRequest(StageType type, std::function<void()> onGivenUp);
// The name of the run on the result screen.
std::string StageRunName(const StageRun& run);

}  // namespace Vexel
