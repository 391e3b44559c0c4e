// The bosses of the mixed-era chapters, each in its own file, and the twins that some of them have in the dungeons'
// hard vaults.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow EraMixDravinBoss, EraMixGekkouBoss, DungeonGekkouHardBoss, EraMixVoltmarHardBoss,
    EraMixKazemonBoss, EraMixDenbeiBoss, EraMixCroonerBoss, DungeonCroonerHardBoss, EraMixMammothChiefBoss;

void RegisterMixedBosses() {
    for (const BossRow* row :
         {&EraMixDravinBoss, &EraMixGekkouBoss, &DungeonGekkouHardBoss, &EraMixVoltmarHardBoss, &EraMixKazemonBoss,
          &EraMixDenbeiBoss, &EraMixCroonerBoss, &DungeonCroonerHardBoss, &EraMixMammothChiefBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
