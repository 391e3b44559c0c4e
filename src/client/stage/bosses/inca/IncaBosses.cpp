// The bosses of the Inca chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow WayrakBoss, ViracochaBoss;

void RegisterIncaBosses() {
    for (const BossRow* row : {&WayrakBoss, &ViracochaBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
