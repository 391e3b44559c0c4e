// The bosses of the Arabian-nights chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow AlibabaBoss;
extern const BossRow GenieBoss;
extern const BossRow SinbadBoss;
extern const BossRow QasimirBoss;
extern const BossRow WitchQueenBoss;
extern const BossRow DuvedudorBoss;

void RegisterArabianBosses() {
    for (const BossRow* row : {&AlibabaBoss, &GenieBoss, &SinbadBoss, &QasimirBoss, &WitchQueenBoss, &DuvedudorBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
