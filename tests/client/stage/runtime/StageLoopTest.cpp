/*
 * Drives a whole stage frame by frame and checks the order in which it updates, ends and pools its
 * objects, and how it decides and shows a result. Fake projectiles, area effects and pickups write
 * each call they get into a shared log, so a test can compare the exact sequence. What the stage
 * asks of its surroundings, such as popups, reports and revival offers, lands in Recorder, and the
 * tests give the answers. Objects added to the stage are taken up by a later Step or RunFor, so
 * most tests step once before they look or interfere.
 */
#include "client/stage/support/StageTest.h"
#include "engine/support/RecordingAudioDevice.h"

#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/runtime/DelayedCalls.h"

namespace Vexel {
namespace {

// A stage object that writes its life into a shared log.
struct Logbook {
    std::vector<std::string> Lines;
};

// Like the real ones, a component of the scene, so it outlives the stage.
class FakeObject : public Component {
public:
    explicit FakeObject(Logbook& log) : _log(log) {}
    Node& Object() const { return GetNode(); }
    // The node's name goes in front, so objects that share one log can be told apart, as in "shot
    // update".
    void Note(const std::string& what) { _log.Lines.push_back(GetNode().Name() + " " + what); }
    int PutBacks = 0;

private:
    Logbook& _log;
};

// The new node belongs to the scene and the component to the node, so the caller gets a reference
// and must not delete it. The arguments after the log go to the constructor of T.
template <class T, class... Arguments>
T& Make(Engine::Scene& scene, const std::string& name, Logbook& log, Arguments... arguments) {
    return scene.CreateNode(name).AddComponent<T>(log, arguments...);
}

class FakeProjectile final : public FakeObject, public IStageProjectile {
public:
    using FakeObject::FakeObject;
    Node& SceneObject() const override { return Object(); }
    // Only counts the calls. A count above 1 would mean that the stage had given the same object
    // back twice.
    void PutBackToPool() override { ++PutBacks; }
    AllianceType Alliance() const override { return AllianceType::Monsters; }
    Vec2 Position() const override { return SceneObject().Position(); }
    float CollidingRadius() const override { return 0.2f; }
    bool IsAlive() const override { return LifeFrames > 0; }
    void UpdateLogic(Stage&, float) override {
        // Each update uses up one frame of life, so the default of 2 gives two updates before
        // IsAlive turns false.
        --LifeFrames;
        Note("update");
    }
    void CallFinishedHander(Stage&) override { Note("finished"); }
    void ReserveToRemove() override { Note("reserved"); }
    int LifeFrames = 2;
};

class FakeAreaEffect final : public FakeObject, public IStageAreaEffect {
public:
    using FakeObject::FakeObject;
    Node& SceneObject() const override { return Object(); }
    void PutBackToPool() override { ++PutBacks; }
    AllianceType Alliance() const override { return AllianceType::Monsters; }
    Vec2 Position() const override { return SceneObject().Position(); }
    bool IsAlive() const override { return LifeFrames > 0; }
    void Begin(Stage&, float) override { Note("begin"); }
    void UpdateLogic(Stage& stage, float) override {
        --LifeFrames;
        Note("update");
        // The hook is taken out before it runs, so it works for one update only, and a later frame
        // does not reserve the same effects again.
        if (OnUpdate)
            std::exchange(OnUpdate, nullptr)(stage);
    }
    void End(Stage&, float) override { Note("end"); }
    int LifeFrames = 1;
    std::function<void(Stage&)> OnUpdate;
};

class FakePickup final : public FakeObject, public IStageAcquirableItem {
public:
    FakePickup(Logbook& log, Shared::DropItemType type, Vec2 at) : FakeObject(log), Type(type), At(at) {}
    void Awake() override { GetNode().SetPosition(At); }
    Node& SceneObject() const override { return Object(); }
    void PutBackToPool() override { ++PutBacks; }
    Shared::DropItemType ItemType() const override { return Type; }
    Vec2 Position() const override { return SceneObject().Position(); }
    bool IsReserved() const override { return Reserved; }
    void ReserveToPutBack() override { Reserved = true; }
    void UpdateLogic(Stage&) override {}
    void OnAcquired(PlayerCharacter& hero, Stage&) override {
        Note("acquired");
        // Every pickup pays 10 whatever its type, so the experience gained tells how many were
        // acquired.
        hero.ReserveToGainExp(10);
    }
    Shared::DropItemType Type;
    Vec2 At;
    bool Reserved = false;
};

class StageLoopTest : public StageTest {
protected:
    Engine::Scene& TheScene() { return TheStage->RelatedScene(); }
    // Outlives the test's objects, which note nothing once the test is over.
    static inline Logbook Log;
    // The log is shared by all tests of the fixture, so each one has to start with it empty.
    void SetUp() override { Log.Lines.clear(); }
};

TEST_F(StageLoopTest, ProjectilesRunFromTheNextFrameAndFinishOnce) {
    auto& shot = Make<FakeProjectile>(TheScene(), "shot", Log);
    TheStage->AddProjectile(shot);
    // A new projectile is not counted as alive until a frame has taken it up.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    // Two updates use up the shot's life. The frames left over show that it finishes and goes back
    // to the pool once and not again.
    Step(4);
    EXPECT_EQ(Log.Lines, (std::vector<std::string>{"shot update", "shot update", "shot finished", "shot reserved"}));
    EXPECT_EQ(shot.PutBacks, 1);
    EXPECT_FALSE(shot.SceneObject().IsActive());
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
}

TEST_F(StageLoopTest, AreaEffectsBeginUpdateAndEndOnceEvenWhenRemovedTwice) {
    auto& zone = Make<FakeAreaEffect>(TheScene(), "zone", Log);
    TheStage->AddAreaEffect(zone);
    Step();
    // The zone's single frame of life is already used up, and it is reserved between frames. It
    // then leaves without an "end" in the log, unlike the dead effect in the next test, which is
    // reserved in the middle of a pass.
    TheStage->ReserveToRemoveAreaEffect(zone);
    // The second request only logs a warning. Were it carried out, the zone would be put back
    // twice.
    TheStage->ReserveToRemoveAreaEffect(zone);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn).size(), 1u);
    Step(2);
    EXPECT_EQ(Log.Lines, (std::vector<std::string>{"zone begin", "zone update"}));
    EXPECT_EQ(zone.PutBacks, 1);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
}

TEST_F(StageLoopTest, AnEffectReservedByAnEarlierOneInTheSamePassIsStillUpdatedOrEndedThere) {
    auto& first = Make<FakeAreaEffect>(TheScene(), "first", Log);
    auto& living = Make<FakeAreaEffect>(TheScene(), "living", Log);
    auto& dead = Make<FakeAreaEffect>(TheScene(), "dead", Log);
    // Five frames are more than the test runs, so none of the three ends by itself before the test
    // wants it to.
    first.LifeFrames = living.LifeFrames = dead.LifeFrames = 5;
    for (FakeAreaEffect* zone : {&first, &living, &dead})
        TheStage->AddAreaEffect(*zone);
    Step();
    Log.Lines.clear();
    dead.LifeFrames = 0;
    // The hook runs while the stage is going through its effects, with the other two still to
    // come. Reserving them must not make the pass skip them: the living one gets its update and
    // the dead one its end.
    first.OnUpdate = [&](Stage& stage) {
        stage.ReserveToRemoveAreaEffect(living);
        stage.ReserveToRemoveAreaEffect(dead);
    };
    Step();
    EXPECT_EQ(Log.Lines, (std::vector<std::string>{"first update", "living update", "dead end"}));
    EXPECT_EQ(living.PutBacks, 1);
    EXPECT_EQ(dead.PutBacks, 1);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 1);
    EXPECT_TRUE(Logger.Lines(LogLevel::Warn).empty());
}

TEST_F(StageLoopTest, HeroesPickUpWhatIsInReachAndAIHeroesLeaveTheValuables) {
    PlayerCharacter& hero = SpawnHero();
    auto& exp = Make<FakePickup>(TheScene(), "exp", Log, Shared::DropItemType::ExpS, Vec2{1, 0});
    auto& gold = Make<FakePickup>(TheScene(), "gold", Log, Shared::DropItemType::Gold, Vec2{0, 1});
    auto& juice = Make<FakePickup>(TheScene(), "juice", Log, Shared::DropItemType::ProteinJuice, Vec2{-1, 0});
    auto& far = Make<FakePickup>(TheScene(), "far", Log, Shared::DropItemType::ExpS, Vec2{9, 0});
    for (FakePickup* item : {&exp, &gold, &juice, &far})
        TheStage->AddAcquirableItem(*item);

    // Three items lie within 1.5 of the centre, at a distance of 1 each, but with the AI flag set
    // only the experience is handed out.
    const auto forAI = TheStage->TakeAcquirableItemObjectsInDistance({0, 0}, 1.5f, true, &hero);
    EXPECT_EQ(forAI, std::vector<IStageAcquirableItem*>{&exp});
    // Taking an item removes it from the stage, so it has to be added again. It now stands behind
    // the gold, which is why the gold is acquired first.
    TheStage->AddAcquirableItem(exp);
    RunFor(0.5f);
    EXPECT_EQ(Log.Lines, (std::vector<std::string>{"gold acquired", "exp acquired"}))
        << "protein juice is for Dice alone";
    // The juice, which this hero may not take, and the item at a distance of 9 remain.
    EXPECT_EQ(TheStage->AcquirableItems().size(), 2u);
    // Two pickups of 10 each. Both sums are needed, as experience is reserved first and may not
    // have been credited yet.
    EXPECT_EQ(Level->CurrentExp() + Level->ReservedExp(), 20);
}

TEST_F(StageLoopTest, AScheduleThatEndsAsTheHeroFallsClearsTheStage) {
    PlayerCharacter& hero = SpawnHero();
    Step();
    Schedule->Finished = true;
    // The end of the schedule and the death fall in the same frame, and the clear has to win over
    // the defeat.
    hero.Dead(*TheStage, {});
    Step();
    ASSERT_TRUE(TheStage->Result());
    EXPECT_EQ(*TheStage->Result(), StagePlayResult::Cleared);
    RunFor(1.9f);
    EXPECT_EQ(Recorder.Results, std::vector<StagePlayResult>{StagePlayResult::Cleared});
    EXPECT_EQ(Recorder.Reports.size(), 1u);
}

TEST_F(StageLoopTest, ADecidedResultHoldsTheFightStillWhileItsPopupIsOnItsWay) {
    SpawnHero();
    TestMonster& monster = SpawnMonster({3, 0});
    auto& shot = Make<FakeProjectile>(TheScene(), "shot", Log);
    auto& zone = Make<FakeAreaEffect>(TheScene(), "zone", Log);
    // With so many frames of life, a silent log can only mean that the stage stopped updating
    // them, not that they ran out.
    shot.LifeFrames = zone.LifeFrames = 1000;
    TheStage->AddProjectile(shot);
    TheStage->AddAreaEffect(zone);
    Step();
    Schedule->Finished = true;
    Step();
    ASSERT_EQ(TheStage->Result(), StagePlayResult::Cleared);

    // What would still hurt, pay or happen later once the result is decided.
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Burn, 5, TheStage->Now(), 3);
    // The gold lies 1 away, within the reach shown in the pickup test, so only the decided result
    // keeps it from being acquired.
    auto& gold = Make<FakePickup>(TheScene(), "gold", Log, Shared::DropItemType::Gold, Vec2{0, 1});
    TheStage->AddAcquirableItem(gold);
    bool delayedCallRan = false;
    // The call is due after 0.5 s, well inside the 1.8 s that follow, so it would have run had the
    // fight gone on.
    TheStage->Delays().At(TheStage->Now() + 0.5f, *TheStage, [&] { delayedCallRan = true; });
    Log.Lines.clear();
    const float running = Schedule->RunningTime;
    const float monsterHP = monster.CurrentHP();
    // 1.8 s stops just short of the popup at 1.85 s, and the 0.1 s further down passes it.
    RunFor(1.8f);
    EXPECT_EQ(Log.Lines, std::vector<std::string>{});
    EXPECT_FLOAT_EQ(monster.CurrentHP(), monsterHP);
    EXPECT_FALSE(delayedCallRan);
    EXPECT_FLOAT_EQ(Schedule->RunningTime, running);
    EXPECT_EQ(Recorder.Results, std::vector<StagePlayResult>{});
    // The popup comes 1.85 s after the result, and the fight stays where it was.
    RunFor(0.1f);
    EXPECT_EQ(Recorder.Results, std::vector<StagePlayResult>{StagePlayResult::Cleared});
    // Another second shows that neither the popup nor the report is repeated and that the fight
    // does not start again.
    RunFor(1);
    EXPECT_EQ(Log.Lines, std::vector<std::string>{});
    EXPECT_EQ(Recorder.Results.size(), 1u);
    EXPECT_EQ(Recorder.Reports.size(), 1u);
}

TEST_F(StageLoopTest, AFallenHeroIsOfferedARevivalAndRisesWithSuperArmourToItsSound) {
    std::unique_ptr<RecordingAudioDevice> made = std::make_unique<RecordingAudioDevice>();
    // The reference is taken before the pointer moves into the Audio object, which owns the device
    // from then on. It stays usable because output lives to the end of the test.
    RecordingAudioDevice& device = *made;
    const Audio output(std::move(made));
    const std::string revivalSound = "Sounds/SoundEffects/CommonSkills/Resurrection_SFX";
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({2, 0});
    Step();
    hero.Hitted(*TheStage, &monster, 1000, false, {}, {}, {});
    Step();
    ASSERT_EQ(Recorder.ResurrectionAnswers.size(), 1u);
    // While the offer is open the stage has no result. The answer decides whether the fight goes
    // on.
    EXPECT_FALSE(TheStage->Result());
    EXPECT_EQ(std::ranges::count(device.Started, revivalSound), 0);
    Recorder.ResurrectionAnswers[0](true);
    EXPECT_EQ(std::ranges::count(device.Started, revivalSound), 1);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_FLOAT_EQ(hero.CurrentHP(), hero.MaxHP());
    EXPECT_TRUE(hero.IsImmuneToHit());
    // The protection that comes with the revival has run out after 1.6 s, so the next hit can
    // kill.
    RunFor(1.6f);
    EXPECT_FALSE(hero.IsImmuneToHit());
    EXPECT_FALSE(TheStage->Result());

    hero.Hitted(*TheStage, &monster, 1000, false, {}, {}, {});
    Step();
    // The second death brought a second offer, stored behind the first. Refusing it leads to the
    // failed result.
    Recorder.ResurrectionAnswers[1](false);
    RunFor(2);
    EXPECT_EQ(Recorder.Results, std::vector<StagePlayResult>{StagePlayResult::Failed});
}

TEST_F(StageLoopTest, AHeroWithARevivalOfItsOwnStandsAgainAfterTwoAndAQuarterSeconds) {
    PlayerCharacter& hero = SpawnHero();
    hero.SetResurrectCount(1);
    Step();
    hero.Dead(*TheStage, {});
    EXPECT_TRUE(hero.IsFakeDead());
    RunFor(1);
    hero.Dead(*TheStage, {});  // a second death inside the sequence starts nothing
    EXPECT_EQ(Recorder.Calls, std::vector<std::string>{"PlayResurrectSequence"});
    // 1 + 1.3 = 2.3 s is just past the 2.25 s the sequence takes. Had the second death started it
    // anew, the hero would still be down here.
    RunFor(1.3f);
    EXPECT_FALSE(hero.IsDead());
    EXPECT_FALSE(hero.IsFakeDead());
    EXPECT_EQ(hero.LeftResurrectCount(), 0);
    // A revival of the hero's own gives back half of the hit points, while the offered one in the
    // test above gives back all.
    EXPECT_FLOAT_EQ(hero.CurrentHP(), hero.MaxHP() * 0.5f);
    EXPECT_FALSE(TheStage->Result());
}

TEST_F(StageLoopTest, LeavingInMidFightDropsEveryPendingCall) {
    PlayerCharacter& hero = SpawnHero();
    hero.SetResurrectCount(1);
    TestMonster& monster = SpawnMonster({1, 0});
    Step();
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Burn, 5, TheStage->Now(), 3);
    hero.Dead(*TheStage, {});
    // The burn and the hero's own revival are under way, and together they leave two calls
    // waiting.
    EXPECT_EQ(TheStage->Delays().PendingCount(), 2);
    TheStage->ClearBeforeChangingScene(TheStage->RelatedScene());
    EXPECT_EQ(TheStage->Delays().PendingCount(), 0);
    Controller.reset();
    TheStage.reset();
    Step(5);  // nothing of the stage may run now
    // Even "PlayResurrectSequence", which the test above finds after the same kind of death, is
    // missing, as its call was dropped too.
    EXPECT_EQ(Recorder.Calls, std::vector<std::string>{});
}

TEST_F(StageLoopTest, DelayedCallsSkipAnOwnerThatWasReused) {
    TestMonster& monster = SpawnMonster({1, 0});
    Step();
    int calls = 0;
    // Both calls are due at the same moment and differ only in their owner. The monster's must
    // lapse with the monster, while the stage's still runs.
    TheStage->Delays().At(TheStage->Now() + 0.1f, monster, [&] { ++calls; });
    TheStage->Delays().At(TheStage->Now() + 0.1f, *TheStage, [&] { ++calls; });
    monster.ForceKillSelf(*TheStage);
    Step();  // removed and pooled: its use has ended
    // The pool may hand out the same monster again. A call made for its earlier use must not fire
    // for the new one.
    SpawnMonster({2, 0});
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(StageLoopTest, StragglersAreBroughtBackNearTheHero) {
    SpawnHero();
    TestMonster& straggler = SpawnMonster({20, 0});
    Step(2);
    const float limit = 1.77f * CameraController::InitialOrthographicSize;
    EXPECT_NEAR(Distance(straggler.Pos(), TheStage->PC()->Pos()), std::min(limit, 22.0f), 1.5f);
    // Being near the hero is not enough: the new place must also lie in the walkable area, with
    // 0.01 allowed for rounding.
    EXPECT_TRUE(TheStage->WalkableArea().Expanded(0.01f).Contains(straggler.Pos()));
}

TEST_F(StageLoopTest, KillCountsAndProgressAreReported) {
    SpawnHero();
    TheStage->IncreaseMonsterKillCount(false, true);
    TheStage->IncreaseMonsterKillCount(true, false);
    // The listener gets the running total after each kill, so two kills give 1 and then 2.
    EXPECT_EQ(Recorder.KillCounts, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(TheStage->EliminatedElites(), 1);
    EXPECT_EQ(TheStage->EliminatedBosses(), 1);
    // Nothing here asks for a save. 10.5 s is long enough for the stage to have made at least one
    // of its own, and the last one must hold both kills.
    RunFor(10.5f);
    ASSERT_FALSE(Recorder.Saved.empty());
    EXPECT_EQ(Recorder.Saved.back().EliminatedMonsters, 2);
}

TEST_F(StageLoopTest, SkillBoxesOpenOneAtATime) {
    PlayerCharacter& hero = SpawnHero();
    TheStage->EnqueueSkillBoxReward(hero, 3);
    TheStage->EnqueueSkillBoxReward(hero, 1);
    Step();
    EXPECT_EQ(Recorder.SkillBoxes, std::vector<int>{3});
    Step();
    // Stands for the player closing the first box. Until then the second reward has to wait in the
    // queue.
    Recorder.SkillBoxOpen = false;
    Step();
    EXPECT_EQ(Recorder.SkillBoxes, (std::vector<int>{3, 1}));
}

}  // namespace
}  // namespace Vexel
