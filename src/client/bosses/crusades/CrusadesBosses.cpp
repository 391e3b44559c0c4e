// The bosses of the crusades chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow HochmeisterBoss, EdmarrBoss, ZaydunBoss;

void RegisterCrusadesBosses() {
    for (const BossRow* row : {&HochmeisterBoss, &EdmarrBoss, &ZaydunBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
