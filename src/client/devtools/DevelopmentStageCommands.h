// The stage commands that developers type into the account login popup as an account name and a password: the
// development stage, the test stage, and a run through every chapter that checks that each one starts.
#pragma once

#include <string>

#include "base/async/Task.h"

namespace Vexel {

inline constexpr int DevelopmentStageChapter = -2;
inline constexpr int TestStageChapter = -1;

// "EnterDevelopmentStage", "EnterTestStage" or "RunStageTestJob"; another command is logged and ignored.
void RunDevelopmentStageCommand(const std::string& command);

// From the highest chapter down to chapter 0: enters each, lets it run past its first seconds at triple speed with the
// hero dodging everything, then goes to the lobby and says so. Throws when a chapter is missing or does not start.
Task<> RunStageTestJob();

}  // namespace Vexel
