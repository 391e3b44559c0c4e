// The bosses of the Inca chapters, and the twin that one of them has in the dungeons.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow WayrakBoss, ViracochaBoss, IntiBoss, IllaroBoss, BastiarBoss, RuydelBoss, MontevarBoss, QollanBoss,
    EstevanBoss, Tomaz1Boss, DungeonMontevarBoss;

void RegisterIncaBosses() {
    for (const BossRow* row : {&WayrakBoss, &ViracochaBoss, &IntiBoss, &IllaroBoss, &BastiarBoss, &RuydelBoss,
                               &MontevarBoss, &QollanBoss, &EstevanBoss, &Tomaz1Boss, &DungeonMontevarBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
