// The lanes and bands that warn of a throw or a run at the hero are laid at him while he lies fallen too, as the
// throw and the run still go at where he lies: as many as at a hero who stands there.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class FallenHeroLanesTest : public testing::Test, public BossRowArena {};

TEST_F(FallenHeroLanesTest, WarningsAtAFallenHeroAreLaidAsAtAStandingOne) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        IndicatorType Kind;
    } cases[] = {
        {MonsterAIType::Crusades_CorvainAI, "CorvainMaceThrowAction", IndicatorType::BoneToTarget},
        {MonsterAIType::IncaQollanAI, "QollanProjectileSandAction", IndicatorType::DashAttackRange},
        {MonsterAIType::EarthGuardian_LavaMachineHardAI, "LavaHardBoomerangObjectAction", IndicatorType::BoneToTarget},
        {MonsterAIType::EarthGuardianXxperManAI, "MultiDashSkill", IndicatorType::DashAttackRange},
        {MonsterAIType::EgyptRaAI, "Dash", IndicatorType::DashAttackRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        const int standing = LaidOverOneUse(c.Boss, c.Skill, {c.Kind}, false);
        ASSERT_GT(standing, 0);
        EXPECT_EQ(LaidOverOneUse(c.Boss, c.Skill, {c.Kind}, true), standing);
    }
}

}  // namespace
}  // namespace Vexel
