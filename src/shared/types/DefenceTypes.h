// The arenas and assignments of space defence.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Numbers the arena shapes and two separate lists of assignments. The same name can differ between
// the lists: AcquireStarCores is 6 as a DefenceAssignmentType and 11 as a
// SpecialDefenceAssignmentId. Only the special list keeps 0 for Invalid.
VEXEL_ENUM(DefenceStageFormType, Circular = 0, Vertical);

VEXEL_ENUM(DefenceAssignmentType, SurviveUntilNextAlienArrival = 0, EliminateMonsters, EliminateElites,
           ExploreTopSectorElitePortal, ExploreLeftSectorElitePortal, ExploreRightSectorElitePortal, AcquireStarCores,
           BringStarCores, AcquireGoldBoxes, SurviveUntilSpaceshipFullyCharged);

// A Hard variant directly follows its plain one, but AcquireExpMagnets and AcquireHearts have
// none. Even numbers therefore do not mean hard: AcquireHearts is 8.
VEXEL_ENUM(SpecialDefenceAssignmentId, Invalid = 0, TranscendSkills, TranscendSkillsHard, AcquireMaxLevelSkills,
           AcquireMaxLevelSkillsHard, MaintainRocketHpHigh, MaintainRocketHpHighHard, AcquireExpMagnets, AcquireHearts,
           AcquireGoldBoxes, AcquireGoldBoxesHard, AcquireStarCores, AcquireStarCoresHard, CompleteDefenceAssignments,
           CompleteDefenceAssignmentsHard);

}  // namespace Shared
