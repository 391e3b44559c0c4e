// What hero effects do to the enemy side besides hitting it.
#pragma once

#include <vector>

#include "client/stage/characters/AllianceType.h"
#include "client/stage/characters/TargetAreas.h"

namespace Vexel {

class IStageProjectile;
class Stage;

// Reserves the removal of every projectile of that side inside the circle that can be swept away; the others pass.
// `found` is cleared first and reused.
void RemoveRemovableProjectiles(Stage& stage, AllianceType side, const CircularTargetArea& area,
                                std::vector<IStageProjectile*>& found);

}  // namespace Vexel
