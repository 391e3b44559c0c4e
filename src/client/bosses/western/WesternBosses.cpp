// The bosses of the western chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// A namespace-scope const is internal by default, so each row's definition must also say extern,
// or this file won't link.
extern const BossRow DustreyBoss, BombMasterBoss, BombMasterHardBoss, HeadMinerBoss, HeadMinerHardBoss, ColterBoss,
    MarshdenBoss, KidBoss, MiningKingBoss;

void RegisterWesternBosses() {
    // Pointers, so the rows aren't copied into the list.
    for (const BossRow* row : {&DustreyBoss, &BombMasterBoss, &BombMasterHardBoss, &HeadMinerBoss, &HeadMinerHardBoss,
                               &ColterBoss, &MarshdenBoss, &KidBoss, &MiningKingBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
