// The bosses of the Sengoku chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow DenbeiBoss, SorajinBoss, RaizenBoss, KuroganeBoss, SusanooBoss, YukimonBoss, KazemonBoss,
    HibikiBoss, JouzenBoss, GekkouBoss;

void RegisterSengokuBosses() {
    for (const BossRow* row : {&DenbeiBoss, &SorajinBoss, &RaizenBoss, &KuroganeBoss, &SusanooBoss, &YukimonBoss,
                               &KazemonBoss, &HibikiBoss, &JouzenBoss, &GekkouBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
