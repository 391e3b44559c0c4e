// The bosses of the hard era: the early eras' bosses come back with harder skills, some with a second list once
// their hit points run low.
#include <vector>

#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/UncalledSkills.h"

namespace Vexel {

// Gathers the hard bosses' rows, each defined elsewhere, and hands them to the boss registry in
// one call. Three further skills are registered separately against the boss they belong to, after
// the rows themselves. Nothing here copies or changes a row: the list holds addresses, so a
// declaration without a matching definition shows up as a link error once it is used.
extern const BossRow HardAchillesBoss;
extern const BossRow HardIceGolemBoss;
extern const BossRow HardKrakenBoss;
extern const BossRow HardGiantOctopusBoss;
extern const BossRow HardHectorBoss;
extern const BossRow HardGreekGeneralBoss;
extern const BossRow HardGreekGeneral2Boss;
extern const BossRow HardAresBoss;
extern const BossRow HardDireWolfChiefBoss;
extern const BossRow HardFreyaBoss;
extern const BossRow HardLavaBoss;
extern const BossRow HardThorBoss;
extern const BossRow HardThreeLeapsBugBoss;
extern const BossRow HardTriceratopsBoss;
extern const BossRow HardQiuranBoss;
extern const BossRow HardRongbaoBoss;
extern const BossRow HardRongbao2Boss;
extern const BossRow HardZeusBoss;
extern const BossRow HardLeaderBoss;
extern const BossRow HardTrickWarriorBoss;
extern const BossRow HardThunderWarriorBoss;
extern const BossRow HardHeiyunBoss;
extern const BossRow HardAxeLeaderBoss;
extern const BossRow HardPanshiBoss;
extern const BossRow HardTiehanBoss;
extern const BossRow HardBaolinBoss;
extern const BossRow HardWuyanBoss;
extern const BossRow HardAnubisMaskBoss;
extern const BossRow HardAnubisMask2Boss;
extern const BossRow HardSnakeDruidBoss;
extern const BossRow HardSnakeDruid2Boss;
extern const BossRow HardSphinxBoss;
extern const BossRow HardFengshaBoss;
extern const BossRow HardTrojanHorseBoss;
extern const BossRow HardLokiBoss;
extern const BossRow HardMammothChiefBoss;
extern const BossRow HardRaBoss;
extern const BossRow HardPharaohBoss;
// These three are declared apart from the rows because they are registered one by one at the end
// of the function.
extern const SkillDefinition OdinMassMonsterSummon;
extern const SkillDefinition HardMammothChiefRocks;
extern const SkillDefinition HardMammothChiefSwing;
extern const BossRow HardOdinBoss;
extern const BossRow HardMingluBoss;

// C++ does not fix the order in which separate source files set up their globals, so call this
// from running code and not from another global's initializer, where a row might not be built yet.
void RegisterHardBosses() {
    // A new boss needs both a declaration above and an entry here. With the declaration alone the
    // code still builds, but this function does not register the boss.
    const std::vector<const BossRow*> rows{
        &HardAchillesBoss,
        &HardIceGolemBoss,
        &HardKrakenBoss,
        &HardGiantOctopusBoss,
        &HardHectorBoss,
        &HardGreekGeneralBoss,
        &HardGreekGeneral2Boss,
        &HardAresBoss,
        &HardDireWolfChiefBoss,
        &HardFreyaBoss,
        &HardLavaBoss,
        &HardThorBoss,
        &HardThreeLeapsBugBoss,
        &HardTriceratopsBoss,
        &HardQiuranBoss,
        &HardRongbaoBoss,
        &HardRongbao2Boss,
        &HardZeusBoss,
        &HardLeaderBoss,
        &HardTrickWarriorBoss,
        &HardThunderWarriorBoss,
        &HardHeiyunBoss,
        &HardAxeLeaderBoss,
        &HardPanshiBoss,
        &HardTiehanBoss,
        &HardBaolinBoss,
        &HardWuyanBoss,
        &HardAnubisMaskBoss,
        &HardAnubisMask2Boss,
        &HardSnakeDruidBoss,
        &HardSnakeDruid2Boss,
        &HardSphinxBoss,
        &HardFengshaBoss,
        &HardTrojanHorseBoss,
        &HardLokiBoss,
        &HardMammothChiefBoss,
        &HardRaBoss,
        &HardPharaohBoss,
        &HardOdinBoss,
        &HardMingluBoss,
    };
    // Rows are registered in list order, one call for each pointer; none may be null, since each
    // is dereferenced unchecked.
    for (const BossRow* row : rows)
        RegisterBoss(*row);
    // Each call pairs a skill with its boss's row, and the mammoth chief takes two. The row must
    // be the same object that was registered above.
    RegisterUncalledSkill(HardOdinBoss, OdinMassMonsterSummon);
    RegisterUncalledSkill(HardMammothChiefBoss, HardMammothChiefRocks);
    RegisterUncalledSkill(HardMammothChiefBoss, HardMammothChiefSwing);
}

}  // namespace Vexel
