// The bosses of the Inca chapters.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow WayrakBoss, ViracochaBoss, IntiBoss, IllaroBoss, BastiarBoss, RuydelBoss, MontevarBoss, QollanBoss,
    EstevanBoss, Tomaz1Boss;

void RegisterIncaBosses() {
    for (const BossRow* row : {&WayrakBoss, &ViracochaBoss, &IntiBoss, &IllaroBoss, &BastiarBoss, &RuydelBoss,
                               &MontevarBoss, &QollanBoss, &EstevanBoss, &Tomaz1Boss})
        RegisterBoss(*row);
}

}  // namespace Vexel
