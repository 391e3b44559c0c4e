// The hard Odin: his two elites, and the flock of ravens that keeps coming from its column for five seconds and then
// stops.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {

extern const BossRow HardOdinBoss;
extern const SkillDefinition OdinMassMonsterSummon;
std::vector<Vec2> OdinRavenSpawnPositions(float stageWidth, float stageHeight);

namespace {

int CountOf(Stage& stage, CharacterType type) {
    int count = 0;
    for (Character* character : stage.CharactersOf(AllianceType::Monsters))
        if (static_cast<Monster*>(character)->Type == type)
            ++count;
    return count;
}

TEST(HardOdin, TheRavensColumnStandsAtFourTenthsOfTheWidthAndEndsShortOfTheTop) {
    const std::vector<Vec2> points = OdinRavenSpawnPositions(20, 30);
    const std::vector<float> ys{-12, -7.2f, -2.4f, 2.4f, 7.2f};
    ASSERT_EQ(points.size(), ys.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].X, 8, 1e-4f);
        EXPECT_NEAR(points[i].Y, ys[i], 1e-4f);
    }
}

// Both elites come at the call's hit, the one that rings bouncing balls and the one that fans shots.
TEST(HardOdin, CallsBothRavensAsElites) {
    BossRowArena arena;
    Monster& odin = arena.Spawn(MonsterAIType::EraHard_Boss_OdinAI);
    arena.Start(odin, "EraHard_Boss_OdinEliteSummonAction");
    arena.Seconds(3);
    EXPECT_EQ(CountOf(*arena.TheStage, CharacterType::EraHard_EliteMunin), 1);
    EXPECT_EQ(CountOf(*arena.TheStage, CharacterType::EraHard_EliteHugin), 1);
}

// Five points, each a raven every 0.15 to 0.3 s for five seconds: some twenty a point, and none once the window has
// closed; a flock cut short stops at once.
TEST(HardOdin, TheFlockComesForFiveSecondsOnlyAndStopsWhenCutShort) {
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut short" : "whole");
        BossRowArena arena;
        Monster& odin = arena.Spawn(MonsterAIType::EraHard_Boss_OdinAI);
        BossSkill& skill = StartBossSkill(*arena.TheStage, odin, arena.Hero, OdinMassMonsterSummon);
        const float windowStart = skill.Measure("attack02_04_05_ready");
        arena.Seconds(windowStart + 2.5f);
        const int midway = CountOf(*arena.TheStage, CharacterType::EraMix_Raven);
        EXPECT_GE(midway, 5 * 8);
        EXPECT_LE(midway, 5 * 17);
        if (cut) {
            odin.Action().ChangeTo(arena.TheStage.get(), std::make_unique<StunAction>(odin.AnimationController(), 1));
            arena.Frames(1);  // the stun takes over on the next frame
        }
        const int before = CountOf(*arena.TheStage, CharacterType::EraMix_Raven);
        arena.Seconds(cut ? 1 : 2.6f);
        const int closing = CountOf(*arena.TheStage, CharacterType::EraMix_Raven);
        if (cut) {
            EXPECT_EQ(closing, before);
            continue;
        }
        EXPECT_GE(closing, 5 * 16);
        arena.Seconds(1);
        EXPECT_EQ(CountOf(*arena.TheStage, CharacterType::EraMix_Raven), closing);
    }
}

}  // namespace
}  // namespace Vexel
