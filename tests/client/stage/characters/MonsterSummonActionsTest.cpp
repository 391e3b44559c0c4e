/*
 * Checks when summoned monsters arrive and what happens to them if the summoner is interrupted,
 * killed or cancelled. The tests begin, cancel and end the actions themselves and compare the
 * number of characters on the monsters' side before and after. The delayed summon and the signal's
 * clips move on with the stage's frames, while the exact end of the drop ship's call-in is reached
 * by passing a time by hand.
 */
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/actions/MonsterSummonActions.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class MonsterSummonActionsTest : public MonsterStageTest {
protected:
    MonsterAnimationController& Animator(Monster& monster) {
        return static_cast<MonsterAnimationController&>(monster.AnimationController());
    }
    // Steps the stage before it counts, so that pending arrivals and deaths can settle. Reading
    // the count therefore also moves time on by a frame.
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
    // From Begin on, the summon no longer depends on its action or its summoner. The action is
    // cancelled and gets no Update, and the summoner dies, yet two monsters appear between 1 s and
    // about 1.6 s later.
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
    // The call-in lasts 2 s here. An Update at exactly start + 2 does not summon yet, so End has
    // to bring the monster; without that, a frame landing right on the end would lose it.
    dropShip.Begin(TheStage.get(), start);
    dropShip.Update(TheStage.get(), 0.02f, start + 2);  // the frame lands on the end itself
    EXPECT_FALSE(dropShip.HasSummoned());
    dropShip.End(TheStage.get());
    EXPECT_TRUE(dropShip.HasSummoned());
    EXPECT_EQ(Monsters(), before + 1);

    // Leaving through Cancel skips the summon that End makes.
    DropShipSummonAction canceled(CharacterType::IceAge_Wolf, 1, 1, 2);
    canceled.Initialize(ship, Animator(ship));
    canceled.Begin(TheStage.get(), TheStage->Now());
    canceled.Cancel(TheStage.get());
    EXPECT_FALSE(canceled.HasSummoned()) << "a canceled ship summons nothing";
}

TEST_F(MonsterSummonActionsTest, TheDropShipsSignalCallsFromItsBodyAndSignsOffAsTheCallInEnds) {
    SpawnHero();
    Monster& ship = Spawn(CharacterType::IceAge_Penguin, {5, 0});
    DropShipSummonAction dropShip(CharacterType::IceAge_Wolf, 1, 1, 3);
    dropShip.Initialize(ship, Animator(ship));
    // The signal exists as soon as Initialize has run, before Begin. It hangs on the ship's body,
    // so its position and scale are relative to that body.
    Node* signal = dropShip.SignalEffect();
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(signal->Parent(), &ship.Body());
    EXPECT_FLOAT_EQ(signal->LocalPosition().X, -0.6f);
    EXPECT_FLOAT_EQ(signal->LocalPosition().Y, 0.11f);
    EXPECT_FLOAT_EQ(signal->LocalScale().X, 0.5f);
    const Rig& rig = signal->GetComponent<Rig>();
    // Gives an empty name when the track is idle, so a check fails with a readable difference and
    // does not read through null.
    const auto playing = [&] { return rig.CurrentAnimation(0) ? rig.CurrentAnimation(0)->Name : std::string(); };
    dropShip.Begin(TheStage.get(), TheStage->Now());
    EXPECT_EQ(playing(), "SummonExecutionBegin");
    RunFor(1.5f);
    EXPECT_EQ(playing(), "SummonExecutionRepeat");
    // At 2.5 s of the 3 the closing clip is running: it starts 1 s before the end, at 2 s, so that
    // both finish together.
    RunFor(1);
    EXPECT_EQ(playing(), "SummonExecutionEnd") << "its last second ends with the call-in's three";
    dropShip.End(TheStage.get());
    EXPECT_EQ(dropShip.SignalEffect(), nullptr) << "back in the pool";
}

}  // namespace
}  // namespace Vexel
