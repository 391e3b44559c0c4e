// The raid's gold pig and the spaceship mushroom, which fight alike.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow GoldPigBoss;
extern const BossRow MushroomBoss;

void RegisterRaidBosses() {
    for (const BossRow* row : {&GoldPigBoss, &MushroomBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
