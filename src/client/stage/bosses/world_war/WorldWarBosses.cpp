// The bosses of the world-war chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow GrimwaldBoss;

void RegisterWorldWarBosses() {
    for (const BossRow* row : {&GrimwaldBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
