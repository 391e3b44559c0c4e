// The bosses of the steampunk chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow AbandonedSpeciMenBoss;
extern const BossRow BattleGolemBoss;

void RegisterSteampunkBosses() {
    for (const BossRow* row : {&AbandonedSpeciMenBoss, &BattleGolemBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
