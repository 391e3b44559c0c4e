// The bosses of the Three Kingdoms chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// A const row is private to its file unless declared extern; a new boss's row goes both here and
// into the loop below.
extern const BossRow WuyanBoss, BaolinBoss, TiehanBoss, QiuranBoss, FengshaBoss, RongbaoBoss, PanshiBoss, HeiyunBoss,
    MingluBoss;

void RegisterThreeKingdomsBosses() {
    for (const BossRow* row : {&WuyanBoss, &BaolinBoss, &TiehanBoss, &QiuranBoss, &FengshaBoss, &RongbaoBoss,
                               &PanshiBoss, &HeiyunBoss, &MingluBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
