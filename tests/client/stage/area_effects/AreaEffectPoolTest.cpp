/*
 * Checks how area effects are built, pooled and reused, and what the stage calls on them from
 * start to return. The fixture registers a builder for each effect class, nearly all of them
 * making a probe that writes the calls it gets into a shared list. Some tests take and return
 * objects directly at the pool, while others start them on the stage, step time and compare the
 * list. Building happens once per object, but each use needs its own initialising, because going
 * back to the pool wipes the state of that use.
 */
#include <set>

#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/SmartAreaEffectObjectBase.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {
namespace {

// An effect of any family: it lives for a set time, notes what the stage did with it and carries its body template
// as a child, as the generic bodies do.
class ProbeEffect final : public SmartAreaEffectObjectBase {
public:
    // Runs once when the object is built, not on each use, so Allocations stays at 1 however often
    // the pool hands the object out again.
    void Allocate(const AreaEffectKey& key) {
        AllocateSharedResourcesForBase(key.Type);
        ++Allocations;
        if (!key.Body.empty())
            ResourcePool::Instance().InstantiateFromResource(key.Body).SetParent(&GetNode());
        if (!key.Piece.empty())
            ResourcePool::Instance().InstantiateFromResource(key.Piece).SetParent(&GetNode());
    }
    void Initialize(float lifeTime, std::vector<std::string>& calls) {
        InitializeAreaObject(AllianceType::Monsters);
        _use = {.EndsAt = GameTime::Now() + lifeTime, .Calls = &calls};
    }
    // The comparison is strict, so a life time of 0 means dead from the very first check.
    bool IsAlive() const override { return GameTime::Now() < _use.EndsAt; }
    void Begin(Stage&, float) override { Note("Begin"); }
    void End(Stage&, float) override { Note("End"); }
    void UpdateLogic(Stage& stage, float deltaTime) override {
        SmartAreaEffectObjectBase::UpdateLogic(stage, deltaTime);
        Note("Update");
    }
    void PuttingBackToPool() override {
        SmartAreaEffectObjectBase::PuttingBackToPool();
        // Noted before the reset, because clearing _use also drops the pointer to the list and the
        // note would be lost.
        Note("PutBack");
        _use = {};
    }

    int Allocations = 0;

private:
    void Note(const char* what) {
        // A probe taken straight from the pool was never initialised and has no list, so its notes
        // are dropped.
        if (_use.Calls)
            _use.Calls->push_back(what);
    }

    struct Use {
        float EndsAt = 0;
        std::vector<std::string>* Calls = nullptr;
    } _use;
};

// A class that serves one kind and knows it.
class TestGlutton final : public AreaEffectObjectBase {
public:
    void AllocateSharedResources() { AllocateSharedResourcesForBase(AreaEffectType::Glutton); }
    bool IsAlive() const override { return false; }
    void UpdateLogic(Stage&, float) override {}
};

class AreaEffectPoolTest : public StageTest {
protected:
    AreaEffectPoolTest() {
        Families.Register<TestGlutton>("GluttonObject");
        for (const auto& member : EnumTableOf(AreaEffectType{}).Members()) {
            const AreaEffectKey& key = FindAreaEffectKey(static_cast<AreaEffectType>(member.Value));
            // Many kinds share a class, and registering a name twice throws, so only the first
            // kind of each class registers a builder. The builder's own key parameter hides the
            // loop's key, so each object is still built from the key of the kind asked for.
            if (key.Class != "GluttonObject" && !Families.Find(key.Class))
                Families.Register(key.Class, [](Node& node, const AreaEffectKey& key) -> AreaEffectObjectBase& {
                    auto& effect = node.AddComponent<ProbeEffect>();
                    effect.Allocate(key);
                    return effect;
                });
        }
    }

    // The effects still running note their return into `Calls`, so they go back before it ends.
    ~AreaEffectPoolTest() override { TheStage->ClearBeforeChangingScene(TheStage->RelatedScene()); }

    AreaEffectPool& Pool() { return TheStage->Extension<AreaEffectPool>(); }
    ProbeEffect& Start(AreaEffectType type, float lifeTime) {
        auto& effect = TakeAreaEffect<ProbeEffect>(*TheStage, type);
        // Initialising comes before the effect is added, so that the life time and the list are
        // set by the time the stage asks or calls anything.
        effect.Initialize(lifeTime, Calls);
        TheStage->AddAreaEffect(effect);
        return effect;
    }
    std::vector<std::string> Warnings() {
        // The lines are copied out before the log is cleared, so a second call returns only what
        // was logged since.
        auto lines = Logger.Lines(LogLevel::Warn);
        Logger.Clear();
        return lines;
    }

    AreaEffectFamilies Families;
    std::vector<std::string> Calls;
};

TEST_F(AreaEffectPoolTest, BuildsEveryKindUnderItsOwnKeyWithItsTemplates) {
    std::set<std::string> distinctClasses;
    for (const auto& member : EnumTableOf(AreaEffectType{}).Members()) {
        const auto type = static_cast<AreaEffectType>(member.Value);
        AreaEffectObjectBase* effect = Pool().TakeOneFromPool(type);
        ASSERT_NE(effect, nullptr) << member.Name;
        EXPECT_EQ(effect->PoolKey(), type);
        EXPECT_EQ(effect->GetNode().Name(), member.Name);
        const AreaEffectKey& key = FindAreaEffectKey(type);
        // One child is expected for each template the key names, so the sum is 0, 1 or 2.
        EXPECT_EQ(effect->GetNode().ChildCount(), !key.Body.empty() + !key.Piece.empty()) << member.Name;
        distinctClasses.insert(std::string(key.Class));
        Pool().PutBack(*effect);
    }
    // Pins the size of the list, so adding or removing a kind means changing this number too.
    EXPECT_EQ(EnumTableOf(AreaEffectType{}).Members().size(), 378u);
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::SplitObject), 1);
    EXPECT_GT(distinctClasses.size(), 150u);
}

TEST_F(AreaEffectPoolTest, ReusesTheLastReturnedObjectOfAKindWithoutBuildingAgain) {
    ProbeEffect* a = Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Meteor);
    ProbeEffect* b = Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Meteor);
    ASSERT_TRUE(a && b && a != b);
    Pool().PutBack(*a);
    Pool().PutBack(*b);
    // The pool works as a stack: b went back last and comes out first, then a.
    EXPECT_EQ(Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Meteor), b);
    EXPECT_EQ(Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Meteor), a);
    EXPECT_EQ(a->Allocations, 1);

    // A class that does not match leaves the object pooled.
    EXPECT_EQ(Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Glutton), nullptr);
    EXPECT_NE(Pool().TakeOneFromPool<TestGlutton>(AreaEffectType::Glutton), nullptr);
    // The failed request above left a Glutton in the pool. Zero idle objects shows that the
    // matching request took that one instead of building a second beside it.
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::Glutton), 0);
}

TEST_F(AreaEffectPoolTest, RefusesAKindOutsideTheListOrOfAnUnregisteredFamily) {
    // One value past the end and one below the start. The try block is there because the message
    // is checked as well as the type, and ADD_FAILURE reports a call that does not throw.
    for (int value : {378, -1})
        try {
            Pool().TakeOneFromPool(static_cast<AreaEffectType>(value));
            ADD_FAILURE() << value;
        } catch (const NotImplementedException& error) {
            EXPECT_EQ(std::string(error.what()), std::to_string(value) + " 구현 안됨. 구현해주세요.");
        }
    AreaEffectFamilies only;  // the current registry until it ends
    only.Register<TestGlutton>("GluttonObject");
    EXPECT_NE(Pool().TakeOneFromPool(AreaEffectType::Glutton), nullptr);
    // The fixture's registry does know Meteor's class, so the throw shows that the newer registry
    // replaces it and does not fall back to it.
    EXPECT_THROW(Pool().TakeOneFromPool(AreaEffectType::Meteor), NotImplementedException);
    EXPECT_THROW(only.Register<TestGlutton>("GluttonObject"), LogicErrorException);
}

TEST_F(AreaEffectPoolTest, LeavingTheSceneDestroysTheIdleObjects) {
    ProbeEffect* first = Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Meteor);
    Pool().PutBack(*first);
    // A handle can still be asked once its object is destroyed, which the raw pointer does not
    // allow.
    const Handle<ProbeEffect> old(first);
    Pool().ClearBeforeChangingScene(TheStage->RelatedScene());
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::Meteor), 0);
    EXPECT_EQ(Pool().TakeOneFromPool<ProbeEffect>(AreaEffectType::Meteor)->Allocations, 1);
}

TEST_F(AreaEffectPoolTest, AnEffectDeadFromTheStartIsBegunEndedAndReturnedInOneUpdate) {
    Start(AreaEffectType::Meteor, 0);
    Step();
    // No "Update" in between: an effect that is already dead gets no logic step, but its Begin and
    // End still come as a pair.
    EXPECT_EQ(Calls, (Lines{"Begin", "End", "PutBack"}));
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::Meteor), 1);
}

TEST_F(AreaEffectPoolTest, AnEffectRemovedTwiceInItsFirstFrameGoesBackOnceWithoutUpdateOrEnd) {
    ProbeEffect& effect = Start(AreaEffectType::Meteor, 5);
    TheStage->ReserveToRemoveAreaEffect(effect);
    TheStage->ReserveToRemoveAreaEffect(effect);
    // The node is switched off by the request itself, before the next step carries out the
    // removal.
    EXPECT_FALSE(effect.GetNode().IsActive());
    Step();
    EXPECT_EQ(Calls, (Lines{"Begin", "PutBack"}));
    EXPECT_EQ(Warnings(), (Lines{"Meteor이 중복 삭제 요청됨. 뒤의 요청은 무시합니다."}));
    // A second return would make this 2, and the pool could then hand the same object to two
    // users.
    EXPECT_EQ(Pool().IdleCount(AreaEffectType::Meteor), 1);
}

TEST_F(AreaEffectPoolTest, AReusedTimelineEffectRunsNothingOfItsLastUse) {
    int oldSteps = 0, newSteps = 0;
    ProbeEffect& effect = Start(AreaEffectType::Meteor, 0.5f);
    // Due at 1 second, but the effect lives only 0.5, so this action is still waiting when the
    // object goes back to the pool.
    effect.AddOneOffSubAction(TheStage->Now() + 1, [&](const auto&) { ++oldSteps; });
    effect.AddPeriodicSubAction(TheStage->Now(), 0.3f, 0.1f, [&](const auto& step) {
        EXPECT_EQ(step.TheStage, TheStage.get());
        ++newSteps;
    });
    RunFor(1);
    // Steps 0.1 apart over 0.3 seconds, with both ends counted, fall at 0, 0.1, 0.2 and 0.3, which
    // makes four.
    EXPECT_EQ(newSteps, 4);
    ProbeEffect& again = Start(AreaEffectType::Meteor, 3);
    EXPECT_EQ(&again, &effect);
    // Runs well past the time of the old one-off action while the same object is alive again, so
    // an action left over from the first use would fire here.
    RunFor(2);
    EXPECT_EQ(oldSteps, 0);
    EXPECT_EQ(newSteps, 4);
}

TEST_F(AreaEffectPoolTest, AVisitOfTheAliveEffectsStopsAtTheFirstNo) {
    for (int i = 0; i < 4; ++i)
        Start(AreaEffectType::Meteor, 5);
    Step();
    int visited = 0;
    // The visitor returns true to go on. The first visit gives 1 < 2, the second 2 < 2, so the
    // walk ends with two of the four effects unvisited.
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect&) { return ++visited < 2; });
    EXPECT_EQ(visited, 2);
}

}  // namespace
}  // namespace Vexel
