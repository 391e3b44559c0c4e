/*
 * Covers two ways of reusing objects: a keyed pool of components built by a factory, and a
 * resource pool that instantiates art by path. Both hand out an idle object before building
 * another, so the tests compare addresses to tell reuse from a new build. A reused object must
 * carry nothing over from its last use that would disturb the next, such as old handles, tweens or
 * callbacks. Async loads and animations advance with the frames, so those tests run the world
 * before they look at results.
 */
#include "client/foundation/AsyncResourceLoader.h"
#include "client/foundation/ObjectPool.h"
#include "client/foundation/support/FoundationTest.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// `Size` is set at construction alone, so it tells which request built a shot, and `Returns`
// counts how often the return hook ran. `Kind` is the pool key and must not change during a shot's
// life.
struct Shot : PooledComponent<int> {
    Shot(int kind, float size) : Kind(kind), Size(size) {}

    int PoolKey() const override { return Kind; }
    void PuttingBackToPool() override { ++Returns; }

    int Kind;
    float Size;
    int Returns = 0;
};

// A kind of shot that no pool here builds.
struct Spark final : Shot {
    using Shot::Shot;
};

class ObjectPoolTest : public FoundationTest {
protected:
    // The factory runs when no idle shot of the key is left. As a member of the derived class, the
    // pool ends before the world in the base.
    ObjectPool<int, Shot, float> Pool{
        [](int kind, float size) -> Shot& { return Node::Create("shot").AddComponent<Shot>(kind, size); }};
};

TEST_F(ObjectPoolTest, ReusesTheLastReturnedOfAKeyAsANewUse) {
    Pool.Reserve(1, 2, 0.5f);
    // The 9 is ignored, because a reserved shot built with 0.5 is idle. Its one return comes from
    // `Reserve`, which puts shots in through the same hook.
    Shot& shot = Pool.TakeOne(1, 9);
    EXPECT_EQ(shot.Size, 0.5f);
    EXPECT_EQ(shot.Returns, 1);

    // A handle belongs to one use: it turns false after the return even though the very same
    // object is handed out again.
    const Handle<Shot> firstUse = shot;
    Pool.PutBack(shot);
    EXPECT_EQ(Pool.TakeOne(2, 9).Size, 9);
    // Two shots of key 1 are idle here, the other reserved one and this one; the last returned
    // goes out first.
    EXPECT_EQ(&Pool.TakeOne(1, 9), &shot);
    EXPECT_FALSE(firstUse);
}

TEST_F(ObjectPoolTest, RefusesASecondReturn) {
    Shot& shot = Pool.TakeOne(1, 1);
    Pool.PutBack(shot);
    // The repeat is logged and otherwise ignored. A second idle entry would let two takers share
    // one shot.
    Pool.PutBack(shot);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(shot.Returns, 1);
    EXPECT_EQ(Pool.IdleCount(1), 1);
}

// Asked for a class it does not hold, the pool refuses and loses nothing: neither the idle one it looked at nor one it
// had to build for the request.
TEST_F(ObjectPoolTest, AskedForTheWrongClassKeepsWhatItTookOrBuilt) {
    Shot& shot = Pool.TakeOne(1, 1);
    Pool.PutBack(shot);
    EXPECT_THROW(Pool.TakeOne<Spark>(1, 1), LogicErrorException);
    EXPECT_EQ(Pool.IdleCount(1), 1);
    EXPECT_EQ(shot.Returns, 1) << "it was not used, so it is not returned again";
    EXPECT_EQ(&Pool.TakeOne(1, 1), &shot);

    // Nothing is idle under key 2, so a shot of size 3 is built, found to be of the wrong class
    // and kept. The next request asks for 9 but gets that one, still sized 3.
    EXPECT_THROW(Pool.TakeOne<Spark>(2, 3), LogicErrorException);
    ASSERT_EQ(Pool.IdleCount(2), 1);
    EXPECT_EQ(Pool.TakeOne(2, 9).Size, 3);
}

TEST_F(ObjectPoolTest, DestroysOnlyTheIdleOnesOfTheSceneThatIsLeft) {
    // Taken before the stage starts, so it lives in another scene than the next two.
    Shot& elsewhere = Pool.TakeOne(1, 1);
    Scene& stage = StartEmptyScene().GetScene();
    Shot &inUse = Pool.TakeOne(1, 1), &idle = Pool.TakeOne(1, 1);
    Pool.PutBack(elsewhere);
    Pool.PutBack(idle);

    Pool.DestroyAll(stage);
    EXPECT_TRUE(idle.IsDestroyed());
    EXPECT_FALSE(inUse.IsDestroyed());
    // `idle` was returned last and would come out first if its entry had survived the destruction.
    EXPECT_EQ(&Pool.TakeOne(1, 1), &elsewhere);
}

class ResourcePoolTest : public FoundationTest {
protected:
    ResourcePoolTest() { AddAssets("Test/Wolf rig 🐺\nTest/Smoke clip 💨\nTest/Coin sprite 💰"); }
};

TEST_F(ResourcePoolTest, ReusesInstancesWhateverTheFileEnding) {
    Rig& wolf = Resources.InstantiateFromResource<Rig>("Test/Wolf.prefab");
    Node& node = wolf.GetNode();
    node.SetParent(&Node::Create("owner"));
    node.SetLocalPosition({1, 2});
    Tweens::LocalMove(node, {9, 9}, 1);

    // Both spellings lead to the same pool. The second return adds no second entry: the first
    // request below gets this node, the next a different one.
    Resources.PutBackInstance("Test/Wolf.prefab", wolf);
    Resources.PutBackInstance("Test/Wolf", wolf);
    EXPECT_FALSE(node.IsActive());
    ASSERT_EQ(&Resources.InstantiateFromResource("Test/Wolf"), &node);
    EXPECT_NE(&Resources.InstantiateFromResource("Test/Wolf"), &node);

    // Runs for the tween's full second; had it survived the return, the node would now be at {9,
    // 9}. The parent is dropped, while the position set earlier stays.
    Frame.Run(1);
    EXPECT_TRUE(node.IsActiveInHierarchy());
    EXPECT_EQ(node.Parent(), nullptr);
    EXPECT_TRUE(IsNear(node.Position(), {1, 2}));
}

TEST_F(ResourcePoolTest, BuildsTemplatesAndAddsScriptsToPlainArt) {
    struct Popup : Node {};
    struct Spinner : Component {};
    Resources.RegisterTemplate<Popup>("Test/Popup.prefab");
    EXPECT_EQ(Resources.InstantiateFromResource<Popup>("Test/Popup").Name(), "Test/Popup");
    // Without its ending this is the path registered above, so it counts as a duplicate.
    EXPECT_THROW(Resources.RegisterTemplate<Popup>("Test/Popup"), LogicErrorException);

    // A script type that the art lacks is added to the new instance, but a missing `Rig` cannot be
    // made up that way and throws.
    EXPECT_NE(Resources.InstantiateFromResource<Spinner>("Test/Coin").GetNode().FindComponent<SpriteRenderer>(),
              nullptr);
    EXPECT_THROW(Resources.InstantiateFromResource<Rig>("Test/Coin"), LogicErrorException);
}

TEST_F(ResourcePoolTest, AMissingAssetLoadsAsNoneAndCannotBeInstantiated) {
    EXPECT_NE(Resources.LoadResource<Sprite>("Test/Coin.png"), nullptr);
    EXPECT_EQ(Resources.LoadResource<Sprite>("Test/Nothing"), nullptr);
    // Loading a missing asset gives null and logs one error, which has to be taken here or
    // `TearDown` fails.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THROW(Resources.InstantiateFromResource("Test/Nothing"), LogicErrorException);
}

TEST_F(ResourcePoolTest, AnAsyncLoadShowsTheFallbackUntilTheLatestRequestArrives) {
    AsyncResourceLoader loader;
    Lines shown;
    for (const std::string address : {"Test/Coin", "Test/Wolf"}) {
        loader.LoadAndApplyResource<Sprite>(
            address, [&] { shown.push_back("fallback"); },
            [&shown, address](const Sprite*) { shown.push_back(address); }, [] { return true; });
    }
    Frame.Run(0.1f);
    EXPECT_EQ(shown, (Lines{"fallback", "fallback", "Test/Wolf"}));
}

TEST_F(ResourcePoolTest, AOneOffAnimationHitsEndsAndIsReusedWithoutItsOldHandlers) {
    Scene& stage = StartEmptyScene().GetScene();
    SpriteAnimationManager& animations = EngineGlobal::SpriteAnimations();
    Lines calls;
    animations.CreateAndPlaySpriteAnimation("Test/Smoke", {.Position = {1, 2},
                                                           .RightVector = Vec2::Up,
                                                           .FlipX = true,
                                                           .OnHit = [&] { calls.push_back("hit"); },
                                                           .OnEnd = [&] { calls.push_back("end"); }});
    // The animation's node is the newest root of the stage, which is how the test gets hold of it.
    Node& smoke = *stage.Roots().back();
    EXPECT_FLOAT_EQ(smoke.Rotation(), 90);
    Frame.Run(2);
    EXPECT_FALSE(smoke.IsActive());

    auto& sprite = smoke.GetComponent<SpriteRenderer>();
    sprite.Layer = SortingLayer::Object;
    // The second use names no handlers or flip, so the mirrored sprite and both callbacks of the
    // first must be gone.
    animations.CreateAndPlaySpriteAnimation("Test/Smoke", {0, -1.239f}, {2, 2});
    EXPECT_TRUE(smoke.IsActive());
    EXPECT_FALSE(sprite.FlipX);
    // The order follows from the height: -1.239 gives 123.9, cut to 123 rather than rounded.
    EXPECT_EQ(sprite.Order, 123);
    Frame.Run(2);
    EXPECT_EQ(calls, (Lines{"hit", "end"}));
    EXPECT_EQ(animations.AliveCount(), 0);
}

}  // namespace
}  // namespace Vexel
