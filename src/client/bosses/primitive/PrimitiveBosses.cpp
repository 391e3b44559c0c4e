// The bosses of the stone-age chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow LavaBoss;
extern const BossRow TriceratopsBoss;
extern const BossRow MammothChiefBoss;

void RegisterPrimitiveBosses() {
    for (const BossRow* row : {&LavaBoss, &TriceratopsBoss, &MammothChiefBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
