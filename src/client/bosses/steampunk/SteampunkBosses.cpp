// The bosses of the steampunk chapter.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"

namespace Vexel {

// Passes ten boss rows, defined in other source files, to RegisterBoss, then separately registers
// one skill that none of Quillan's rows lists.
extern const SkillDefinition QuillanCircleProjectile;
extern const BossRow AbandonedSpeciMenBoss;
extern const BossRow AlchemyGuildLeaderBoss;
extern const BossRow AlchemyGuildLeaderHardBoss;
extern const BossRow BattleGolemBoss;
extern const BossRow BrasselBoss;
extern const BossRow LumericBoss;
extern const BossRow QuillanBoss;
extern const BossRow QuillanHardBoss;
extern const BossRow VoltmarBoss;
extern const BossRow WatchManBoss;

void RegisterSteampunkBosses() {
    // A new boss needs its address in this list as well as its extern declaration above; the
    // declaration alone registers nothing.
    for (const BossRow* row :
         {&AbandonedSpeciMenBoss, &AlchemyGuildLeaderBoss, &AlchemyGuildLeaderHardBoss, &BattleGolemBoss, &BrasselBoss,
          &LumericBoss, &QuillanBoss, &QuillanHardBoss, &VoltmarBoss, &WatchManBoss})
        RegisterBoss(*row);
    // The loop cannot bring this skill in, since it stands outside the rows' Skills; it is
    // registered against the plain Quillan row, not the hard one.
    RegisterUncalledSkill(QuillanBoss, QuillanCircleProjectile);
}

}  // namespace Vexel
