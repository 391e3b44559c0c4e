// The skills that bosses open their first idle with: in which order, at whom, and what a stun of the first leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/actions/ActionBase.h"

namespace Vexel {
namespace {

struct Started {
    std::string Name;
    int Frame = 0;
    bool Aimed = false;
};

class BossOpeningsTest : public testing::Test, public BossArena {
protected:
    // Frames of the stage, noting each skill of the boss as it begins and the frame in which it was over.
    void Watch(Monster& boss, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            Frames(1);
            ++_frame;
            const auto* skill = dynamic_cast<const BossSkill*>(&boss.Action().CurrentAction());
            const bool another = skill && (skill->Name() != _seenName || skill->Start() != _seenStart);
            if (!_seenName.empty() && (another || !skill))
                EndedAt.push_back(_frame);
            if (another)
                Skills.push_back({skill->Name(), _frame, skill->Target() != nullptr});
            _seenName = skill ? skill->Name() : "";
            _seenStart = skill ? skill->Start() : 0;
        }
    }

    void LayHeroDown() {
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    }
    void GetHeroUp() {
        Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
    }

    std::vector<Started> Skills;
    std::vector<int> EndedAt;

private:
    int _frame = 0;
    std::string _seenName;
    float _seenStart = 0;
};

TEST_F(BossOpeningsTest, TheDungeonNeoHelmetRiderSetsHisHomingRingsGoingOnlyAtAHeroHeSees) {
    const BossRow& row = *FindBoss(MonsterAIType::Dungeon_Boss_NeoHelmetRiderAI);
    LayHeroDown();
    Monster& boss = SpawnBoss(row, CreateBossIdleStrategy(row, true));
    Watch(boss, 5);
    EXPECT_TRUE(Skills.empty());
    GetHeroUp();
    Watch(boss, 10);
    ASSERT_GE(Skills.size(), 2u);
    EXPECT_EQ(Skills[0].Name, "Dungeon_Boss_NeoHelmetRiderPeriodicCircularFireHomingProjectileAction");
    EXPECT_EQ(Skills[0].Frame, 5 * 50 + 1);
    EXPECT_TRUE(Skills[0].Aimed);
    for (std::size_t i = 1; i < Skills.size(); ++i)
        EXPECT_NE(Skills[i].Name, Skills[0].Name) << i;
}

constexpr const char* CaptainsWalls = "EarthGUardian_Boss_CaptainMilitaryHard2CreateWallAction";
constexpr const char* CaptainsHail = "EarthGuardian_Boss_CaptainMilitaryHard2DiagonalMultipleProjectileAction";

TEST_F(BossOpeningsTest, TheHardCaptainOpensWithHisWallsThenHisHailAndFightsOnlyOnceHeIsFreeAgain) {
    const BossRow& row = *FindBoss(MonsterAIType::EarthGuardian_Boss_CaptainMilitaryHard2AI);
    Monster& boss = SpawnBoss(row, CreateBossIdleStrategy(row, true));
    Watch(boss, 20);
    ASSERT_GE(Skills.size(), 3u);
    EXPECT_EQ(Skills[0].Name, CaptainsWalls);
    EXPECT_EQ(Skills[0].Frame, 1);
    EXPECT_FALSE(Skills[0].Aimed);
    // The hail comes in the frame the walls end, unaimed.
    ASSERT_GE(EndedAt.size(), 2u);
    EXPECT_EQ(Skills[1].Name, CaptainsHail);
    EXPECT_EQ(Skills[1].Frame, EndedAt[0]);
    EXPECT_FALSE(Skills[1].Aimed);
    // Long past his wait, he hands over to the fight as the hail ends, and his first skill comes a frame later.
    EXPECT_EQ(Skills[2].Frame, EndedAt[1] + 1);
    for (std::size_t i = 2; i < Skills.size(); ++i) {
        EXPECT_NE(Skills[i].Name, CaptainsWalls) << i;
        EXPECT_NE(Skills[i].Name, CaptainsHail) << i;
    }
}

TEST_F(BossOpeningsTest, AStunThatCutsTheHardCaptainsWallsShortStillLeavesHimHisHail) {
    const BossRow& row = *FindBoss(MonsterAIType::EarthGuardian_Boss_CaptainMilitaryHard2AI);
    Monster& boss = SpawnBoss(row, CreateBossIdleStrategy(row, true));
    Watch(boss, 0.2f);
    ASSERT_EQ(Skills.size(), 1u);
    boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 0.5f));
    Watch(boss, 10);
    ASSERT_GE(Skills.size(), 2u);
    EXPECT_EQ(Skills[0].Name, CaptainsWalls);
    EXPECT_EQ(Skills[1].Name, CaptainsHail);
    // In the frame the stun is over.
    EXPECT_EQ(Skills[1].Frame, (0.2f + 0.5f) * 50);
    EXPECT_EQ(std::ranges::count_if(Skills, [](const Started& s) { return s.Name == CaptainsHail; }), 1);
    // And the missiles rain.
    EXPECT_GT(TheStage->AliveProjectileCount(), 0);
}

}  // namespace
}  // namespace Vexel
