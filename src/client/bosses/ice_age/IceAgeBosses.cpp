// The bosses of the ice-age chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow IceGolemBoss;
extern const BossRow ThreeLeapsBugBoss;
extern const BossRow DireWolfChiefBoss;

void RegisterIceAgeBosses() {
    for (const BossRow* row : {&IceGolemBoss, &ThreeLeapsBugBoss, &DireWolfChiefBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
