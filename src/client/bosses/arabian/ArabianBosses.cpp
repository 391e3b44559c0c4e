// The bosses of the Arabian-nights chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// A const object at namespace scope has internal linkage by default, so the definitions repeat
// extern; without it these names would not link.
extern const BossRow AlibabaBoss;
extern const BossRow GenieBoss;
extern const BossRow SinbadBoss;
extern const BossRow QasimirBoss;
extern const BossRow WitchQueenBoss;
extern const BossRow DuvedudorBoss;
extern const BossRow AladdinBoss;
extern const BossRow BlackCyclopsBoss;
extern const BossRow RuvovuruBoss;
extern const BossRow DungeonAladdinBoss;
extern const BossRow DungeonRuvovuruBoss;

void RegisterArabianBosses() {
    // Addresses, so that building the list copies no row. A row declared above but left out here
    // is not registered.
    for (const BossRow* row :
         {&AlibabaBoss, &GenieBoss, &SinbadBoss, &QasimirBoss, &WitchQueenBoss, &DuvedudorBoss, &AladdinBoss,
          &BlackCyclopsBoss, &RuvovuruBoss, &DungeonAladdinBoss, &DungeonRuvovuruBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
