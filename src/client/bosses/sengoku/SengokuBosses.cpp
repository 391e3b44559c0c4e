// The bosses of the Sengoku chapter.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"

namespace Vexel {

extern const SkillDefinition SusanooEliteSummon;
extern const BossRow DenbeiBoss, SorajinBoss, RaizenBoss, KuroganeBoss, SusanooBoss, YukimonBoss, KazemonBoss,
    HibikiBoss, JouzenBoss, GekkouBoss;

void RegisterSengokuBosses() {
    for (const BossRow* row : {&DenbeiBoss, &SorajinBoss, &RaizenBoss, &KuroganeBoss, &SusanooBoss, &YukimonBoss,
                               &KazemonBoss, &HibikiBoss, &JouzenBoss, &GekkouBoss})
        RegisterBoss(*row);
    RegisterUncalledSkill(SusanooBoss, SusanooEliteSummon);
}

}  // namespace Vexel
