// The bosses of the Inca chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow WayrakBoss;

void RegisterIncaBosses() {
    for (const BossRow* row : {&WayrakBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
