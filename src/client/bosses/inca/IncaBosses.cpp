// The bosses of the Inca chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow WayrakBoss, ViracochaBoss, IntiBoss;

void RegisterIncaBosses() {
    for (const BossRow* row : {&WayrakBoss, &ViracochaBoss, &IntiBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
