// The sea bosses of the Viking chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow KrakenBoss;
extern const BossRow GiantOctopusBoss;

void RegisterSeaBosses() {
    for (const BossRow* row : {&KrakenBoss, &GiantOctopusBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
