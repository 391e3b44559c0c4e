// The bosses of the Troy chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow GreekGeneralBoss, AchillesBoss, HectorBoss, TrojanHorseBoss, AresBoss, ZeusBoss;

void RegisterTroyBosses() {
    for (const BossRow* row : {&GreekGeneralBoss, &AchillesBoss, &HectorBoss, &TrojanHorseBoss, &AresBoss, &ZeusBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
