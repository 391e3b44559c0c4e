#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/actions/MonsterSummonActions.h"
#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

class MonsterSummonActionsTest : public MonsterStageTest {
protected:
    MonsterAnimationController& Animator(Monster& monster) {
        return static_cast<MonsterAnimationController&>(monster.AnimationController());
    }
    int Monsters() {
        Step();
        return static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size());
    }
};

TEST_F(MonsterSummonActionsTest, AnInterruptedSummonerStillSummonsOnTime) {
    SpawnHero();
    Monster& summoner = Spawn(CharacterType::IceAge_Penguin, {5, 0});
    const int before = Monsters();
    MonsterSummonAction summon(
        summoner, nullptr, {.SummonAmount = 2, .SummonCharacterType = CharacterType::IceAge_Wolf}, Animator(summoner));
    summon.Begin(TheStage.get(), TheStage->Now());
    summon.Cancel(TheStage.get());
    summoner.ForceKillSelf(*TheStage);
    RunFor(1);
    EXPECT_EQ(Monsters(), before - 1) << "the summoner is gone, its monsters not yet come";
    RunFor(0.6f);
    EXPECT_EQ(Monsters(), before - 1 + 2);
}

TEST_F(MonsterSummonActionsTest, TheDropShipLandsItsMonsterWhenItsTimeEndsExactly) {
    SpawnHero();
    Monster& ship = Spawn(CharacterType::IceAge_Penguin, {5, 0});
    const int before = Monsters();
    DropShipSummonAction dropShip(CharacterType::IceAge_Wolf, 1, 1, 2);
    dropShip.Initialize(ship, Animator(ship));
    const float start = TheStage->Now();
    dropShip.Begin(TheStage.get(), start);
    dropShip.Update(TheStage.get(), 0.02f, start + 2);  // the frame lands on the end itself
    EXPECT_FALSE(dropShip.HasSummoned());
    dropShip.End(TheStage.get());
    EXPECT_TRUE(dropShip.HasSummoned());
    EXPECT_EQ(Monsters(), before + 1);

    DropShipSummonAction canceled(CharacterType::IceAge_Wolf, 1, 1, 2);
    canceled.Initialize(ship, Animator(ship));
    canceled.Begin(TheStage.get(), TheStage->Now());
    canceled.Cancel(TheStage.get());
    EXPECT_FALSE(canceled.HasSummoned()) << "a canceled ship summons nothing";
}

}  // namespace
}  // namespace Vexel
