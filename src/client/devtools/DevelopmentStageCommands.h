// The stage commands that developers type into the account login popup as an account name and a password: the
// development stage, the test stage, and a run through every chapter that checks that each one starts.
#pragma once

#include <string>

#include "base/async/Task.h"
#include "client/stage/heroes/HeroSetup.h"

namespace Shared {
class StaticDataRepository;
struct UserGameData;
}  // namespace Shared

namespace Vexel {

class StageSceneUIRoot;

inline constexpr int DevelopmentStageChapter = -2;
inline constexpr int TestStageChapter = -1;

// "EnterDevelopmentStage", "EnterTestStage" or "RunStageTestJob"; another command is logged and ignored.
void RunDevelopmentStageCommand(const std::string& command);

// From the highest chapter down to chapter 0: enters each, lets it run past its first seconds at triple speed with the
// hero dodging everything, then goes to the lobby and says so. Throws when a chapter is missing or does not start.
Task<> RunStageTestJob();

// The hero the test run enters a chapter with: the player's selected hero bare, in the default kit of its type, with
// the season's default deck as far as the chapter before, and nothing that the account adds (no equipment, effects,
// affinity, evolutions, collections or guild), so that every chapter is tried the same for every player.
HeroLoadout StageTestLoadout(const Shared::StaticDataRepository& data, const Shared::UserGameData* player,
                             int chapterNumber);
// Closes whichever of the skill box, the skill selector, a talk and a cartoon is open, as each stops the stage.
void CloseBlockingStagePopups(StageSceneUIRoot& root);

}  // namespace Vexel
