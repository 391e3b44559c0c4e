// The bosses of the Egypt chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow PharaohBoss;

void RegisterEgyptBosses() {
    for (const BossRow* row : {&PharaohBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
