// The bosses of the dungeons: twins of the chapters' bosses with rows of their own.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow DungeonMammothChiefBoss;
extern const BossRow DungeonIceGolemBoss;
extern const BossRow DungeonSphinxBoss;
extern const BossRow DungeonRaBoss;
extern const BossRow DungeonAchillesBoss;
extern const BossRow DungeonZeusBoss;
extern const BossRow DungeonGrimwaldBoss;

void RegisterDungeonBosses() {
    for (const BossRow* row : {&DungeonMammothChiefBoss, &DungeonIceGolemBoss, &DungeonSphinxBoss, &DungeonRaBoss,
                               &DungeonAchillesBoss, &DungeonZeusBoss, &DungeonGrimwaldBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
