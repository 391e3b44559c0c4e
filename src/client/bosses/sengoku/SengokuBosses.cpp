// The bosses of the Sengoku chapter.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"

namespace Vexel {

// A const object at namespace scope is local to its file by default, so the definitions must say
// extern too or these names would not link.
extern const SkillDefinition SusanooEliteSummon, RaizenDashAndSlash, JouzenFallingRocks;
extern const BossRow DenbeiBoss, SorajinBoss, RaizenBoss, KuroganeBoss, SusanooBoss, YukimonBoss, KazemonBoss,
    HibikiBoss, JouzenBoss, GekkouBoss;

void RegisterSengokuBosses() {
    for (const BossRow* row : {&DenbeiBoss, &SorajinBoss, &RaizenBoss, &KuroganeBoss, &SusanooBoss, &YukimonBoss,
                               &KazemonBoss, &HibikiBoss, &JouzenBoss, &GekkouBoss})
        RegisterBoss(*row);
    // SusanooBoss lists three skills and this is not among them, so registering his row does not
    // bring it in.
    RegisterUncalledSkill(SusanooBoss, SusanooEliteSummon);
    RegisterUncalledSkill(RaizenBoss, RaizenDashAndSlash);
    RegisterUncalledSkill(JouzenBoss, JouzenFallingRocks);
}

}  // namespace Vexel
