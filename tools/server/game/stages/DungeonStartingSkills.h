// The draw of a dungeon run's starting skills, shared by the server's answer and the driver's unattended runs.
#pragma once

#include "base/Random.h"
#include "shared/protocols/DungeonOperations.h"
#include "shared/user_data/HeroData.h"

namespace Server {

// Fills the response's active and passive skills, all at their top level: an active skill whose transcendence
// condition is among the passive ones drawn comes transcendent. The hero's own active basic skill is always the
// first active one; the other actives are drawn from the rest.
void DrawDungeonStartingSkills(const Shared::HeroData* hero, Base::Random& random,
                               Shared::SelectDungeonStartingSkillsResponse& response);

}  // namespace Server
