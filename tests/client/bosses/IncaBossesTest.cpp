// Inca skills shot by shot: when and where Inti's tentacles burst and his archers come.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"

namespace Vexel {
namespace {

class IncaBossesTest : public testing::Test, public BossArena {
protected:
    std::vector<Vec2> Tentacles() const { return AreaEffectsWithin({0, 0}, 100); }
};

TEST_F(IncaBossesTest, IntisTentaclesBurstUnderTheHeroThenRingItWhileHisArchersCome) {
    const BossRow& row = *FindBoss(MonsterAIType::IncaIntiAI);
    Monster& inti = SpawnBoss(row);
    const Vec2 hero = Hero->Pos();
    StartBossSkill(*TheStage, inti, Hero, SkillNamed(row, "RangeSummonAndAreaEffect"));
    // The stand-in's wind-up lasts 1 s: the first tentacle comes at its end, the archers a second later.
    Seconds(0.96f);
    EXPECT_TRUE(Tentacles().empty());
    Seconds(0.08f);
    ASSERT_EQ(Tentacles().size(), 1u);
    EXPECT_NEAR(Distance(Tentacles().front(), hero), 0, 1e-3f);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 1u);
    Seconds(1);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 9u);

    // 4.5 s after the wind-up, eight round the hero, 5 out and straight above it first; the third single one is
    // still up.
    Seconds(3.5f);
    std::vector<Vec2> ring;
    for (const Vec2 at : Tentacles())
        if (Distance(at, hero) > 1)
            ring.push_back(at);
    EXPECT_EQ(Tentacles().size(), 9u);
    ASSERT_EQ(ring.size(), 8u);
    for (const Vec2 at : ring)
        EXPECT_NEAR(Distance(at, hero), 5, 1e-3f);
    const std::vector<float> angles = SortedAnglesFrom({0, 1}, hero, ring);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -180 + 45 * static_cast<float>(i), 1e-2f) << i;
}

}  // namespace
}  // namespace Vexel
