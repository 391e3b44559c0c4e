// The bosses of the dungeons: twins of the chapters' bosses with rows of their own.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow DungeonIceGolemBoss;
extern const BossRow DungeonGrimwaldBoss;

void RegisterDungeonBosses() {
    for (const BossRow* row : {&DungeonIceGolemBoss, &DungeonGrimwaldBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
