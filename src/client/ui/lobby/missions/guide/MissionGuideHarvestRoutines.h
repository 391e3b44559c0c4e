// The routines that lead to the harvest's rewards from the main page.
#pragma once

#include "client/ui/lobby/missions/guide/MissionGuide.h"

namespace Vexel::GuideRoutines {

MissionGuide::StepSelector GuideAcquireHarvestReward(MissionGuide& guide);
MissionGuide::StepSelector GuideAcquireQuickHarvestReward(MissionGuide& guide);

}  // namespace Vexel::GuideRoutines
