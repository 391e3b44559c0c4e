// How many bodies one use of a skill of the hard Loki, Fengsha, mammoth chief, snake druid and Minglu and of the
// mixed-era Wuyan looses, counted as they come with the hero well out of the way.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class HardVolleyCountsTest : public testing::Test, public BossRowArena {};

TEST_F(HardVolleyCountsTest, EachSkillLoosesItsVolleysWholeAndOnce) {
    const VolleyCase cases[] = {
        // Three spears; twelve magic circles.
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiHomingSpearAction", 0, 3},
        {MonsterAIType::EraHard_Boss_LokiAI, "EraHard_Boss_LokiRandomPosAttackAction", 0, 12},
        // Two rings of sixteen; six great slashes; three charges of side pairs at 0, 0.2, ... up to 1 s.
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaAreaEffectProjectileAction", 2 * 16, 0},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaCrossSplitObjectAction", 0, 6},
        {MonsterAIType::EraHard_Boss_FengshaAI, "EraHard_Boss_FengshaDashFireProjectileAction", 3 * 5 * 2, 0, 3 * 2, 0},
        // One fan of ten, after the last charge only.
        {MonsterAIType::EraHard_Boss_MammothChiefAI, "EraHard_Boss_MammothChiefDashSectorFireProjectileAction", 10, 0},
        // Six fans of three; three fans of six.
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHard_Boss_SnakeDruidNarrowSectorReflectionObjectAction", 0,
         6 * 3},
        {MonsterAIType::EraHard_Boss_SnakeDruidAI, "EraHard_Boss_SnakeDruidWideSectorReflectionObjectAction", 0, 3 * 6},
        // Three waves of four rays of twenty pillars.
        {MonsterAIType::EraHard_Boss_MingluAI, "FirePillarWaveSkill", 0, 3 * 4 * 20},
        // Sixteen rocks; their thorns come once the skill is over.
        {MonsterAIType::EraMix_Boss_WuyanAI, "EraMix_Boss_WuyanDropStoneAction", 0, 16},
    };
    for (const VolleyCase& c : cases)
        ExpectVolleys(c);
}

}  // namespace
}  // namespace Vexel
