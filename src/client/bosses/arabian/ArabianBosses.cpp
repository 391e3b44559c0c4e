// The bosses of the Arabian-nights chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow AlibabaBoss;
extern const BossRow GenieBoss;
extern const BossRow SinbadBoss;

void RegisterArabianBosses() {
    for (const BossRow* row : {&AlibabaBoss, &GenieBoss, &SinbadBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
