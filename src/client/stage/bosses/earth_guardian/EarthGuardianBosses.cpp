// The bosses of the earth-guardian chapters and quests.
#include "client/stage/bosses/kit/BossStrategy.h"

namespace Vexel {

extern const BossRow QuestEarthGuardianBoss;
void RegisterEliteEarthGuardian();

void RegisterEarthGuardianBosses() {
    for (const BossRow* row : {&QuestEarthGuardianBoss})
        RegisterBoss(*row);
    RegisterEliteEarthGuardian();
}

}  // namespace Vexel
