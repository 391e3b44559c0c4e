// The bosses of the world-war chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// Constants at namespace scope are internal to their file by default, which is why TorvaneBoss and
// WaffenSSBoss are defined with `extern` as well.
extern const BossRow GrimwaldBoss, TorvaneBoss, HalvardBoss, OrlekBoss, OrlekHardBoss, SivertBoss, DravinBoss,
    DravinHardBoss, WaffenSSBoss, FennricBoss;

// A row declared above but left out of this list is not registered here.
void RegisterWorldWarBosses() {
    for (const BossRow* row : {&GrimwaldBoss, &TorvaneBoss, &HalvardBoss, &OrlekBoss, &OrlekHardBoss, &SivertBoss,
                               &DravinBoss, &DravinHardBoss, &WaffenSSBoss, &FennricBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
