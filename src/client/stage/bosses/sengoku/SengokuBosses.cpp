// The bosses of the Sengoku chapter.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow DenbeiBoss, SorajinBoss, RaizenBoss, KuroganeBoss, SusanooBoss, YukimonBoss;

void RegisterSengokuBosses() {
    for (const BossRow* row : {&DenbeiBoss, &SorajinBoss, &RaizenBoss, &KuroganeBoss, &SusanooBoss, &YukimonBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
