// The bosses of the crusades chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// A namespace-scope const is internal by default, so each row's definition must say extern too, or
// this list won't link.
extern const BossRow HochmeisterBoss, HochmeisterHardBoss, KadirunBoss, EdmarrBoss, CrusadesCaptainBoss, ZaydunBoss,
    TheodrinBoss, BatteringRamBoss, CorvainBoss, EasternEmpireShipBoss, DungeonEasternEmpireShipBoss;

void RegisterCrusadesBosses() {
    // Pointers hand RegisterBoss the rows themselves, where a list of values would copy them.
    for (const BossRow* row :
         {&HochmeisterBoss, &HochmeisterHardBoss, &KadirunBoss, &EdmarrBoss, &CrusadesCaptainBoss, &ZaydunBoss,
          &TheodrinBoss, &BatteringRamBoss, &CorvainBoss, &EasternEmpireShipBoss, &DungeonEasternEmpireShipBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
