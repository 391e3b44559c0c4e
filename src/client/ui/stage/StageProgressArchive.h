// A main chapter's run as the device keeps it between launches, so that a run cut off by a crash or a closed game
// can go on from where it was: the chapter, the clock, and the hero's level, experience, hit points, skills, offer
// refreshes and revivals left.
#pragma once

#include <map>
#include <optional>

#include "client/stage/runtime/StageHost.h"
#include "shared/types/SkillTypes.h"

namespace Vexel {

class PlayerCharacter;

struct PlayerStageProgress {
    int MainChapterKey = 0;
    float StageRunningTime = 0;
    float CurrentHP = 0;
    int CurrentLevel = 1;
    std::int64_t CurrentExp = 0;
    int LeftSkillRefreshChances = 0;
    std::map<Shared::SkillId, int> AcquiredSkills;
    int LeftResurrectCount = 0;
};

// The stage's record with what the hero holds beyond it.
PlayerStageProgress MakePlayerStageProgress(int chapterNumber, const StageProgressRecord& record,
                                            const PlayerCharacter* hero);
void WritePlayerStageProgress(const PlayerStageProgress& progress);
// The logged-in player's run of a main chapter, if one is kept.
std::optional<PlayerStageProgress> ReadPlayerStageProgress();

}  // namespace Vexel
