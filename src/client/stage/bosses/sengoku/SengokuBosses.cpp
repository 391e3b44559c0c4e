// The bosses of the Sengoku chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow RaizenBoss;

void RegisterSengokuBosses() {
    for (const BossRow* row : {&RaizenBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
