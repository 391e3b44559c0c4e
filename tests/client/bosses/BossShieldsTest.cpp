// The skills a boss casts behind a shield of fifty hits: the shield goes down when the skill runs its whole length,
// while a stun that cuts it short leaves the boss whatever is left of it, until hits use that up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/Shield.h"

namespace Vexel {
namespace {

struct ShieldedSkill {
    MonsterAIType Type;
    const char* Skill;
};

// Every boss that casts a shielded skill, the lightning grid once for each boss that draws it.
const std::vector<ShieldedSkill> ShieldedSkills = {
    {MonsterAIType::EarthGuardian_Boss_LightningMachineHard3AI,
     "EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction"},
    {MonsterAIType::EarthGuardian_Boss_NeoSolderManAI, "EarthGuardian_Boss_LightningMachineHard3GridAreaEffectAction"},
    {MonsterAIType::EarthGuardian_Boss_Dr_BinHard3AI, "EarthGuardian_Boss_Dr_BinHard3GridAreaEffectAction"},
    {MonsterAIType::EraMix_Boss_QuillanHard2AI, "EraMix_Boss_QuillanHard2MassiveCircleProjectileAction"},
    {MonsterAIType::EraMix_Boss_QuillanHard2AI, "EraMix_Boss_QuillanHard2VerticalGridAreaEffectAction"},
    {MonsterAIType::EraMix_Boss_ShootingChampionAI, "EraMix_Boss_ShootingChampionAimedProjectileAction"},
    {MonsterAIType::EraMix_Boss_BrasselHardAI, "EraMix_Boss_BrasselHardGridAreaEffectAction"},
    {MonsterAIType::EraMix_Boss_BrasselHardAI, "EraMix_Boss_BrasselHardMassiveCircleProjectileAction"},
    {MonsterAIType::Spaceship_Boss_FirstMateHard3AI, "Spaceship_Boss_FirstMateHard3GridAreaEffectAction"},
};

// Hits the boss that many times; returns the damage the last one dealt.
float Hit(BossRowArena& arena, Monster& boss, int times) {
    float damage = 0;
    for (int i = 0; i < times; ++i)
        damage = boss.Hitted(*arena.TheStage, arena.Hero, 100, false, {0, 1}, boss.Pos(), {});
    return damage;
}

TEST(BossShields, AShieldedSkillTakesItsShieldAwayAtItsEndButNotWhenAStunCutsItShort) {
    for (const ShieldedSkill& c : ShieldedSkills)
        for (const bool cutShort : {false, true}) {
            SCOPED_TRACE(std::string(c.Skill) + (cutShort ? ", stunned midway" : ", to its end"));
            BossRowArena arena;
            Monster& boss = arena.Spawn(c.Type);
            // Some other shield it wore before is set to fifty, not added to.
            boss.CreateShield().ChangeShieldAmount(80);
            BossSkill& skill = arena.Start(boss, c.Skill);
            arena.Seconds(std::min(skill.Duration(), 6.0f) / 2);
            ASSERT_NE(boss.GetShield(), nullptr);
            ASSERT_EQ(boss.GetShield()->Amount(), 50);
            EXPECT_EQ(Hit(arena, boss, 3), 0) << "the shield takes the hits";
            if (!cutShort) {
                for (int frame = 0; frame < 30 * 50 && !boss.Action().IsIdle(); ++frame)
                    arena.Frames(1);
                ASSERT_TRUE(boss.Action().IsIdle());
                EXPECT_EQ(boss.GetShield()->Amount(), 0);
                arena.Seconds(1);
                EXPECT_FALSE(boss.GetShield()->IsShown());
                continue;
            }
            boss.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
            arena.Seconds(1.5f);
            ASSERT_TRUE(boss.Action().IsIdle());
            EXPECT_EQ(boss.GetShield()->Amount(), 47);
            EXPECT_TRUE(boss.GetShield()->IsShown());
            // What is left breaks as any shield does.
            EXPECT_EQ(Hit(arena, boss, 47), 0);
            EXPECT_FALSE(boss.GetShield()->IsActive());
            EXPECT_GT(Hit(arena, boss, 1), 0) << "hits reach the boss again";
            EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
        }
}

}  // namespace
}  // namespace Vexel
