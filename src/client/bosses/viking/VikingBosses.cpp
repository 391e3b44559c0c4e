// The bosses of the Viking chapter.
#include "client/bosses/kit/BossStrategy.h"

namespace Vexel {

// These declarations must match the definitions in each boss's own source; a wrong name shows up
// only when linking.
extern const BossRow ThunderWarriorBoss;
extern const BossRow AxeLeaderBoss;
extern const BossRow FreyaBoss;
extern const BossRow VikingLeaderBoss;
extern const BossRow LokiBoss;
extern const BossRow ThorBoss;
extern const BossRow TrickWarriorBoss;
extern const BossRow OdinBoss;

// A new Viking row needs both its declaration above and its place in this list.
void RegisterVikingBosses() {
    for (const BossRow* row : {&ThunderWarriorBoss, &AxeLeaderBoss, &FreyaBoss, &VikingLeaderBoss, &LokiBoss, &ThorBoss,
                               &TrickWarriorBoss, &OdinBoss})
        RegisterBoss(*row);
}

}  // namespace Vexel
