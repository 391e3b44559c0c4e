// The bosses of the steampunk chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow AbandonedSpeciMenBoss;
extern const BossRow BattleGolemBoss;
extern const BossRow WatchManBoss;

void RegisterSteampunkBosses() {
    for (const BossRow* row : {&AbandonedSpeciMenBoss, &BattleGolemBoss, &WatchManBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
