// A boss that splits once: the clone comes at the threshold and only once, its wounds are the boss's, and it falls
// with the boss however the boss dies.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/Clones.h"

namespace Vexel {
namespace {

void Pause(BossSkill& skill) {
    skill.SetLength(1);
}

const BossRow CloneRow{.Name = "Clone",
                       .AIType = MonsterAIType::IceGolemAI,
                       .Family = BossFamily::StaticList,
                       .Skills = {{"Pause", Pause}},
                       .Mover = BossMover::Stand};
const BossClone Split{.Threshold = 0.4f, .CloneRow = &CloneRow};
const BossRow SplittingRow{.Name = "Splits",
                           .AIType = MonsterAIType::IceGolemAI,
                           .Family = BossFamily::StaticList,
                           .CoolTime = 1,
                           .Skills = {{"Pause", Pause}},
                           .Mover = BossMover::Stand,
                           .Hook = [] { return MakeCloneHook(Split); }};

class BossClonesTest : public testing::Test, public BossArena {
protected:
    std::vector<Character*> Clones(const Monster& boss) const {
        std::vector<Character*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character != &boss && character->Type == boss.Type && !character->IsDead())
                found.push_back(character);
        return found;
    }
    int Warnings() const { return static_cast<int>(std::ranges::count(Recorder.Calls, "BeginBossEnragedWarning")); }
    Monster& SpawnSplitter() {
        return SpawnBoss(*FindBoss(MonsterAIType::IceGolemAI), CreateBossIdleStrategy(SplittingRow));
    }
};

TEST_F(BossClonesTest, TheCloneComesOnceAtTheThresholdChainedToTheBossAndSurvivesATripToIdle) {
    Monster& boss = SpawnSplitter();
    Seconds(4);
    boss.SetCurrnetHP(boss.MaxHP() * 0.41f);
    Seconds(6);
    EXPECT_TRUE(Clones(boss).empty());
    EXPECT_EQ(Warnings(), 0);

    boss.SetCurrnetHP(boss.MaxHP() * 0.4f);
    // The banner at once, the marker 2 s on, the clone 1.2 s after that.
    Seconds(3);
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(Clones(boss).empty());
    Seconds(0.5f);
    ASSERT_EQ(Clones(boss).size(), 1u);
    Character* clone = Clones(boss).front();
    EXPECT_EQ(clone->ChainedTo(), &boss);
    EXPECT_LT(Distance(clone->Pos(), TheStage->FenceRect().value_or(TheStage->WalkableArea()).Center()), 0.5f);

    // Lower still, idle and back: no second clone, no second banner.
    boss.SetCurrnetHP(boss.MaxHP() * 0.2f);
    Hero->SetImmuneToHit();
    Seconds(3);
    Hero->UnsetImmuneToHit();
    Seconds(8);
    EXPECT_EQ(Clones(boss).size(), 1u);
    EXPECT_EQ(Warnings(), 1);
}

// Before, only a fighting boss's death took the clone with it.
TEST_F(BossClonesTest, TheCloneFallsWithTheBossEvenWhenTheBossDiesIdle) {
    Monster& boss = SpawnSplitter();
    Seconds(4);
    boss.SetCurrnetHP(boss.MaxHP() * 0.3f);
    Seconds(4);
    ASSERT_EQ(Clones(boss).size(), 1u);
    Hero->SetImmuneToHit();
    Seconds(3);
    boss.ForceKillSelf(*TheStage);
    Frames(2);
    EXPECT_TRUE(Clones(boss).empty());
}

TEST_F(BossClonesTest, ABossThatDiesBeforeItsCloneRisesLeavesNone) {
    Monster& boss = SpawnSplitter();
    Seconds(4);
    boss.SetCurrnetHP(boss.MaxHP() * 0.3f);
    Seconds(2.5f);
    boss.ForceKillSelf(*TheStage);
    Seconds(2);
    EXPECT_TRUE(Clones(boss).empty());
}

}  // namespace
}  // namespace Vexel
