// The bosses of the Egypt chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// Declares the chapter's boss rows, defined in their own files, and hands each to RegisterBoss; a
// new row needs both a declaration here and a place in the list below.
extern const BossRow SphinxBoss;
extern const BossRow PharaohBoss;
extern const BossRow RaBoss;
extern const BossRow StoneStatueBoss;
extern const BossRow AnubisMaskBoss;
extern const BossRow SnakeDruidBoss;
extern const BossRow AnubisMaskHardBoss;

void RegisterEgyptBosses() {
    for (const BossRow* row :
         {&SphinxBoss, &PharaohBoss, &RaBoss, &StoneStatueBoss, &AnubisMaskBoss, &SnakeDruidBoss, &AnubisMaskHardBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
