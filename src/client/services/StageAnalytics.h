// The analytics of a run, by its mode: entered and still running, and the hero's death. Each reads the
// player's standing from the game client's data and sends nothing without an analytics client.
#pragma once

#include <cstdint>
#include <vector>

#include "shared/protocols/Protocol.h"
#include "shared/types/SkillTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/HeroData.h"

namespace Vexel {

class Stage;

struct StageAnalyticsRun {
    StageType Type = StageType::Chapter;
    // The chapter, or the chapter a challenge is set in.
    int ChapterNumber = 0;
    ChapterChallengeType ChallengeType{};
    // The raid, defence or dungeon.
    int ModeNumber = 0;
};

namespace StageAnalytics {

// Once the server has let the player in. A main chapter says so where it is entered. A defence names its main hero
// and up to three sector heroes.
void LogStarted(const StageAnalyticsRun& run, const std::vector<HeroData>& heroes);
// Every minute of running time; the laboratory sends nothing.
void LogRunning(const StageAnalyticsRun& run, int playedSeconds);
// A main chapter's or a chapter challenge's hero has died: what stood within 30 of it.
void LogPlayerDead(const StageAnalyticsRun& run, Stage& stage);

}  // namespace StageAnalytics

}  // namespace Vexel
