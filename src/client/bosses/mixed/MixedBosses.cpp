// The bosses of the mixed-era chapters, each in its own file.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow EraMixDravinBoss;

void RegisterMixedBosses() {
    for (const BossRow* row : {&EraMixDravinBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
