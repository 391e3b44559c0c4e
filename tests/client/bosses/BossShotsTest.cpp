// A few skills shot by shot: where and when their bodies and summons come.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/runtime/StageObjects.h"

namespace Vexel {
namespace {

class BossShotsTest : public testing::Test, public BossArena {
protected:
    const SkillDefinition& SkillOf(MonsterAIType type, const std::string& name) const {
        const BossRow& row = *FindBoss(type);
        return *std::ranges::find_if(row.Skills, [&](const SkillDefinition& skill) { return skill.Name == name; });
    }

    std::vector<Vec2> ProjectilePositions() const {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({0, 0}, 1000), found);
        std::vector<Vec2> positions;
        for (const IStageProjectile* projectile : found)
            positions.push_back(projectile->Position());
        return positions;
    }

    std::vector<Vec2> AreaEffectPositions() const {
        std::vector<Vec2> positions;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            positions.push_back(effect.Position());
            return true;
        });
        return positions;
    }
};

// Angles counter-clockwise from the right, in [0, 360).
float AngleOf(Vec2 direction) {
    const float angle = direction.Angle();
    return angle < 0 ? angle + 360 : angle;
}

TEST_F(BossShotsTest, TheIceGolemSweepsTwentyOneThornsFromOneSideThroughStraightDown) {
    Monster& golem = SpawnBoss(*FindBoss(MonsterAIType::IceGolemAI));
    const Vec2 centre = golem.CenterPos();
    StartBossSkill(*TheStage, golem, Hero, SkillOf(MonsterAIType::IceGolemAI, "AllShooting"));
    Frames(2);  // 0.04 s: the first shot is due 0.05 s after the start
    EXPECT_TRUE(ProjectilePositions().empty());
    Seconds(2);
    std::vector<float> angles;
    for (const Vec2 position : ProjectilePositions())
        angles.push_back(AngleOf(position - centre));
    ASSERT_EQ(angles.size(), 21u);
    // Seen from the left the sweep starts at 180 and ends at 339.74; from the right it is mirrored.
    const bool fromTheRight = std::ranges::any_of(angles, [](float a) { return a < 5 || a > 355; });
    for (float& angle : angles)
        if (fromTheRight)
            angle = angle < 180 ? 180 - angle : 540 - angle;
    std::ranges::sort(angles);
    const float expected[] = {180, 185, 186, 187.2f, 188.64f, 190.368f, 192.4416f};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.5f) << i;
    EXPECT_NEAR(angles[19], 313.1166f, 0.5f);
    EXPECT_NEAR(angles[20], 339.74f, 0.5f);
}

TEST_F(BossShotsTest, HalvardFiresAPairToTheSidesAtTheDashStartEveryHalfSecondAndAtItsEnd) {
    Monster& halvard = SpawnBoss(*FindBoss(MonsterAIType::WorldWar_HalvardAI));
    StartBossSkill(*TheStage, halvard, Hero,
                   SkillOf(MonsterAIType::WorldWar_HalvardAI, "HalvardDashSideProjectileAction"));
    // A second's wind-up, then a run of 1.5 s: a pair at its first frame, at 0.5, 1 and 1.5 s.
    Seconds(0.95f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    Seconds(0.1f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 2);
    Seconds(2.5f);
    EXPECT_TRUE(halvard.Action().IsIdle());
    EXPECT_EQ(TheStage->AliveProjectileCount(), 8);
}

TEST_F(BossShotsTest, GrimwaldRingsTheHeroWithSixExplosionsFromStraightAbove) {
    Monster& grimwald = SpawnBoss(*FindBoss(MonsterAIType::WorldWar_GrimwaldAI));
    StartBossSkill(*TheStage, grimwald, Hero,
                   SkillOf(MonsterAIType::WorldWar_GrimwaldAI, "GrimwaldCircleAreaEffectAction"));
    // Three clips of a second each; the ring comes at the last one's hit, 0.3 s into it.
    Seconds(2.2f);
    EXPECT_TRUE(AreaEffectPositions().empty());
    const Vec2 heroCentre = Hero->CenterPos();
    Seconds(0.2f);
    std::vector<Vec2> explosions = AreaEffectPositions();
    ASSERT_EQ(explosions.size(), 6u);
    std::vector<float> angles;
    for (const Vec2 at : explosions) {
        EXPECT_NEAR(Distance(at, heroCentre), 6, 0.01f);
        angles.push_back(AngleOf(at - heroCentre));
    }
    std::ranges::sort(angles);
    const float expected[] = {30, 90, 150, 210, 270, 330};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.01f);
}

TEST_F(BossShotsTest, ThePharaohsMummiesRingHimStandUntilTheyWakeTogetherAndGoForHisTarget) {
    // Near the hero, so that no mummy is taken for a straggler and brought back.
    Monster& pharaoh = SpawnBoss(*FindBoss(MonsterAIType::EgyptPharaohAI), std::make_unique<StillStrategy>(), {0, -4});
    const Vec2 centre = pharaoh.CenterPos();
    StartBossSkill(*TheStage, pharaoh, Hero, SkillOf(MonsterAIType::EgyptPharaohAI, "SummonMummy"));
    // Each mummy where it first shows, and whom it goes for in the frame it wakes.
    std::vector<Monster*> mummies;
    std::vector<Vec2> arrivals;
    std::vector<const Character*> targetsOnWaking;
    const auto collect = [&] {
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Summon_Egypt_Mummy &&
                std::ranges::find(mummies, character) == mummies.end()) {
                mummies.push_back(static_cast<Monster*>(character));
                arrivals.push_back(character->Pos());
                targetsOnWaking.push_back(nullptr);
            }
        for (std::size_t i = 0; i < mummies.size(); ++i)
            if (!targetsOnWaking[i] && !mummies[i]->Action().IsBeingSummoned())
                targetsOnWaking[i] = mummies[i]->Controller()->Current()->Target();
    };
    // The ready clip lasts a second; eight mummies come within the next half.
    for (int frame = 0; frame < 65; ++frame) {
        Frames(1);
        collect();
    }
    EXPECT_GT(mummies.size(), 0u);
    EXPECT_LT(mummies.size(), 8u);
    for (int frame = 0; frame < 15; ++frame) {
        Frames(1);
        collect();
    }
    ASSERT_EQ(mummies.size(), 8u);
    EXPECT_NEAR(Distance(arrivals.front(), centre + Vec2{5, 0}), 0, 0.01f);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(Distance(arrivals[i], centre), 5, 0.01f);
        EXPECT_TRUE(mummies[i]->Action().IsBeingSummoned());
        // Pushed by nothing but the hero, who stands 4 below the pharaoh, well inside the ring.
        if (Distance(mummies[i]->Pos(), Hero->Pos()) > 2) {
            EXPECT_NEAR(Distance(mummies[i]->Pos(), arrivals[i]), 0, 0.01f) << "a mummy walks before it has come";
        }
    }
    // All of them appear until the pose ends, a second after the last came.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        collect();
    }
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_FALSE(mummies[i]->Action().IsBeingSummoned());
        EXPECT_EQ(targetsOnWaking[i], Hero) << "a mummy goes for the pharaoh's target as it wakes";
    }
}

}  // namespace
}  // namespace Vexel
