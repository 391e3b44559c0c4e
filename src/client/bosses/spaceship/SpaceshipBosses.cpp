// The bosses of the spaceship chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow FirstMateBoss, FirstMateHardBoss, SpaceHunterBoss, SpaceHunterHardBoss, MushroomHeadBoss,
    MushroomHead2Boss;

void RegisterSpaceshipBosses() {
    for (const BossRow* row : {&FirstMateBoss, &FirstMateHardBoss, &SpaceHunterBoss, &SpaceHunterHardBoss,
                               &MushroomHeadBoss, &MushroomHead2Boss})
        RegisterBoss(*row);
}

}  // namespace Vexel
