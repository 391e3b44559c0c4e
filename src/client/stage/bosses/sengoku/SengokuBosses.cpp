// The bosses of the Sengoku chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

// These are declarations only; the rows are defined elsewhere. A new boss needs both a name here
// and an entry in the list below, or it is never registered.
extern const BossRow DenbeiBoss, SorajinBoss, RaizenBoss, KuroganeBoss, SusanooBoss, YukimonBoss, KazemonBoss,
    HibikiBoss, JouzenBoss;

void RegisterSengokuBosses() {
    for (const BossRow* row : {&DenbeiBoss, &SorajinBoss, &RaizenBoss, &KuroganeBoss, &SusanooBoss, &YukimonBoss,
                               &KazemonBoss, &HibikiBoss, &JouzenBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
