// The bosses of the hard era: the early eras' bosses come back with harder skills, some with a second list once
// their hit points run low.
#include <vector>

#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

void RegisterHardBosses() {
    const std::vector<const BossRow*> rows{};
    for (const BossRow* row : rows)
        RegisterBoss(*row);
}

}  // namespace Vexel
