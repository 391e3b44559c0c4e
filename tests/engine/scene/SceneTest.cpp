/*
 * Checks node placement, component callbacks, move notices, frame phases, time and deferred
 * deletion by building small node trees and stepping the world. Helper components write into a
 * shared list or a counter, so a test can compare which callbacks ran and in what order. Three
 * things are delayed on purpose: a world position is worked out when it is read, watchers hear of
 * moves on a tell, and destroyed objects go during a frame step. Many tests therefore read a
 * position before moving a node, and step the frame before expecting something to be gone.
 */
#include "engine/support/WorldTest.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

using SceneTest = WorldTest;

// Borrows the list instead of copying it, so the list must outlive the component, which still
// writes to it on being destroyed.
struct Probe : Component {
    Probe(std::vector<std::string>& calls, std::string name) : Calls(calls), Name(std::move(name)) {}

    void OnEnable() override { Calls.push_back(Name + " on"); }
    void OnDisable() override { Calls.push_back(Name + " off"); }
    void OnDestroy() override { Calls.push_back(Name + " gone"); }

    std::vector<std::string>& Calls;
    std::string Name;
};

struct Script : Component {
    void Update() override { OnUpdate(); }
    void Animate() override { OnAnimate(); }
    void LateUpdate() override { OnLateUpdate(); }

    // The defaults are empty lambdas because calling an empty std::function throws, and a test
    // usually sets only one of the three.
    std::function<void()> OnUpdate = [] {}, OnAnimate = [] {}, OnLateUpdate = [] {};
};

TEST_F(SceneTest, PlacesChildrenThroughTurnedAndMirroredParents) {
    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0});
    child.SetLocalRotation(30);
    EXPECT_TRUE(IsNear(child.Position(), {1, 0}));

    parent.SetPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({-2, 2});
    // Scale applies first, then rotation, then the offset: (1, 0) becomes (-2, 0), turns by 90
    // degrees to (0, -2), and lands at (10, -2).
    EXPECT_TRUE(IsNear(child.Position(), {10, -2}));
    // The parent's mirroring reverses the sense of the child's own turn, so the result is 90 - 30
    // and not 90 + 30.
    EXPECT_FLOAT_EQ(child.Rotation(), 60);

    child.SetPosition({6, 0});
    // The same steps undone in reverse: (6, 0) minus (10, 0) is (-4, 0), turned back it is (0, 4),
    // and divided by (-2, 2) it is (0, 2).
    EXPECT_TRUE(IsNear(child.LocalPosition(), {0, 2}));
}

// A move skips the children that are already stale, so each way a child can leave, rejoin or be read must keep it
// following its parent.
TEST_F(SceneTest, ChildrenFollowEveryMoveWhereverTheyWereReadOrMoved) {
    Node &parent = Node::Create("parent"), &other = Node::Create("other");
    Node &a = parent.AddChild("a"), &b = parent.AddChild("b"), &c = parent.AddChild("c");
    Node& grandchild = b.AddChild("grandchild");
    for (Node* node : {&a, &b, &c})
        node->SetLocalPosition({1, 0});
    EXPECT_TRUE(IsNear(grandchild.Position(), {1, 0}));
    EXPECT_TRUE(IsNear(c.Position(), {1, 0}));

    parent.SetPosition({0, 5});
    EXPECT_TRUE(IsNear(grandchild.Position(), {1, 5}));
    // Only the branch through b was read after the previous move, so a is still stale here while b
    // and its grandchild are fresh. Both must end up at the new place.
    parent.SetPosition({0, 6});
    EXPECT_TRUE(IsNear(a.Position(), {1, 6}));
    EXPECT_TRUE(IsNear(grandchild.Position(), {1, 6}));

    // c has not been read since the parent first moved, so it changes its place among the siblings
    // while stale.
    c.SetAsFirstSibling();
    EXPECT_TRUE(IsNear(c.Position(), {1, 6}));
    parent.SetPosition({0, 7});
    EXPECT_TRUE(IsNear(c.Position(), {1, 7}));

    // Keeping the local place puts b at (1, 0) under the other node, which is still at the origin,
    // so the grandchild drops the old parent's height of 6.
    b.SetParent(&other, Keep::Local);
    EXPECT_TRUE(IsNear(grandchild.Position(), {1, 0}));
    // Moving the old parent must no longer reach the grandchild, while moving the new one must:
    // (3, 0) + (1, 0) is (4, 0).
    parent.SetPosition({0, 8});
    other.SetPosition({3, 0});
    EXPECT_TRUE(IsNear(grandchild.Position(), {4, 0}));
    EXPECT_TRUE(IsNear(a.Position(), {1, 8}));

    a.Destroy();
    Frame.Step();
    parent.SetPosition({0, 9});
    EXPECT_TRUE(IsNear(c.Position(), {1, 9}));
}

struct MoveWatcher : Component {
    // Moves are reported only to components that ask, so without this call the counter would stay
    // as it is.
    void Awake() override { WatchNodeMoves(); }
    void OnNodeMoved() override { ++Moves; }

    int Moves = 0;
};

// Only the components that asked hear of moves, once for all the moves since the node was last read, and one that is
// gone hears no more.
TEST_F(SceneTest, TellsTheWatchersOfANodeWhenItMovesAfterItWasRead) {
    Node& node = Node::Create("node");
    node.AddComponent<Script>();
    auto &first = node.AddComponent<MoveWatcher>(), &second = node.AddComponent<MoveWatcher>();
    auto& child = node.AddChild("child").AddComponent<MoveWatcher>();
    (void)child.GetNode().Position();
    const auto moves = [&] {
        Frame.TellMoves();
        return std::vector{first.Moves, second.Moves, child.Moves};
    };
    // Serves as the baseline, since setting up may already have left moves to tell. The checks
    // below compare differences only.
    const std::vector<int> before = moves();

    node.SetPosition({1, 0});
    // The second move comes with no read in between, so both count as one. Reading the child
    // before the next move also brings its parent up to date, which is why all three watchers hear
    // again.
    node.SetPosition({2, 0});
    EXPECT_EQ(moves(), (std::vector{before[0] + 1, before[1] + 1, before[2] + 1}));
    (void)child.GetNode().Position();
    node.SetPosition({3, 0});
    EXPECT_EQ(moves(), (std::vector{before[0] + 2, before[1] + 2, before[2] + 2}));

    first.Destroy();
    Frame.Step();
    (void)child.GetNode().Position();
    node.SetPosition({4, 0});
    Frame.TellMoves();
    EXPECT_EQ(second.Moves, before[1] + 3);
    EXPECT_EQ(child.Moves, before[2] + 3);
}

// The list is borrowed and must still exist whenever a move is told.
struct OrderedMoveWatcher : Component {
    OrderedMoveWatcher(std::vector<int>& heard, int name) : Heard(heard), Name(name) {}
    void Awake() override { WatchNodeMoves(); }
    void OnNodeMoved() override { Heard.push_back(Name); }

    std::vector<int>& Heard;
    int Name;
};

// However many watch one node, they hear of a move in the order in which they asked, also after one has gone.
TEST_F(SceneTest, TellsManyWatchersOfANodeInTheOrderTheyAsked) {
    Node& node = Node::Create("node");
    std::vector<int> heard;
    std::vector<OrderedMoveWatcher*> watchers;
    for (int name = 1; name <= 4; ++name)
        watchers.push_back(&node.AddComponent<OrderedMoveWatcher>(heard, name));
    const auto move = [&](Vec2 position) {
        // The order matters: clear the old names, read the position so that the next move counts
        // as new, then move and tell.
        heard.clear();
        (void)node.Position();
        node.SetPosition(position);
        Frame.TellMoves();
        return heard;
    };
    EXPECT_EQ(move({1, 0}), (std::vector{1, 2, 3, 4}));

    // Entries stay in the vector after their component is destroyed, so watcher n remains at index
    // n - 1. Those entries must not be used again.
    watchers[0]->Destroy();
    Frame.Step();
    EXPECT_EQ(move({2, 0}), (std::vector{2, 3, 4}));
    watchers[3]->Destroy();
    // Watcher 5 joins while 4 is destroyed but the frame has not yet stepped, so removal and
    // joining overlap. The order must still come out as 2, 3, 5.
    watchers.push_back(&node.AddComponent<OrderedMoveWatcher>(heard, 5));
    Frame.Step();
    EXPECT_EQ(move({3, 0}), (std::vector{2, 3, 5}));
    watchers[1]->Destroy();
    watchers[2]->Destroy();
    Frame.Step();
    EXPECT_EQ(move({4, 0}), (std::vector{5}));
    watchers.push_back(&node.AddComponent<OrderedMoveWatcher>(heard, 6));
    EXPECT_EQ(move({5, 0}), (std::vector{5, 6}));
}

struct CatchingUpWatcher : MoveWatcher {
    void CatchUp() { CatchUpWithNodeMoves(); }
    bool IsBehind() const { return HasUntoldNodeMove(); }
};

// The watchers hear of moves only when the world is asked to tell them, in the order the nodes moved. A node that goes
// before they hear is forgotten, and a watcher that caught up by itself hears nothing of the moves so far unless
// others watch its node too.
TEST_F(SceneTest, TellsOfMovesWhenAskedAndForgetsWhatNeedNotBeTold) {
    std::vector<int> heard;
    const auto tell = [&] {
        heard.clear();
        Frame.TellMoves();
        return heard;
    };
    std::vector<Node*> nodes;
    for (int name = 0; name < 4; ++name) {
        nodes.push_back(&Node::Create("node"));
        nodes.back()->AddComponent<OrderedMoveWatcher>(heard, name);
        (void)nodes.back()->Position();
    }
    nodes[2]->SetPosition({1, 0});
    nodes[0]->SetPosition({1, 0});
    nodes[0]->SetPosition({2, 0});
    nodes[3]->SetPosition({1, 0});
    EXPECT_EQ(heard, std::vector<int>{});
    // Node 0 moved twice but keeps the single place of its first move, between 2 and 3. The next
    // tell is empty because telling uses up the moves.
    EXPECT_EQ(tell(), (std::vector{2, 0, 3}));
    EXPECT_EQ(tell(), std::vector<int>{});

    for (Node* node : nodes)
        (void)node->Position();
    nodes[1]->SetPosition({1, 0});
    nodes[3]->SetPosition({2, 0});
    nodes[1]->Destroy();
    Frame.Step();
    EXPECT_EQ(tell(), std::vector{3});

    Node& lone = Node::Create("lone");
    auto& alone = lone.AddComponent<CatchingUpWatcher>();
    Node& shared = Node::Create("shared");
    auto &catching = shared.AddComponent<CatchingUpWatcher>(), &other = shared.AddComponent<CatchingUpWatcher>();
    // Clears whatever setting up left to tell, so the counts taken next are a firm starting point.
    Frame.TellMoves();
    const int aloneBefore = alone.Moves, catchingBefore = catching.Moves, otherBefore = other.Moves;
    (void)lone.Position();
    (void)shared.Position();
    lone.SetPosition({1, 0});
    shared.SetPosition({1, 0});
    EXPECT_TRUE(alone.IsBehind());
    alone.CatchUp();
    catching.CatchUp();
    EXPECT_FALSE(alone.IsBehind());
    // Its node has a second watcher that has not heard yet, so the move stays listed for both, and
    // this one is told as well despite having caught up.
    EXPECT_TRUE(catching.IsBehind());
    Frame.TellMoves();
    EXPECT_EQ(alone.Moves, aloneBefore);
    EXPECT_EQ(catching.Moves, catchingBefore + 1);
    EXPECT_EQ(other.Moves, otherBefore + 1);
    EXPECT_FALSE(catching.IsBehind());
}

// Watchers that keep catching up while nobody asks leave the world's list mostly gaps, which it closes without losing
// or mixing up the places of the others.
TEST_F(SceneTest, KeepsTheMovesOfOthersWhileManyCatchUpUnasked) {
    Node &busy = Node::Create("busy"), &other = Node::Create("other"), &kept = Node::Create("kept");
    auto& busyWatcher = busy.AddComponent<CatchingUpWatcher>();
    auto& otherWatcher = other.AddComponent<CatchingUpWatcher>();
    auto& keptWatcher = kept.AddComponent<MoveWatcher>();
    Frame.TellMoves();
    const int otherBefore = otherWatcher.Moves, keptBefore = keptWatcher.Moves;
    const auto moveAndCatchUp = [&](int times) {
        for (int i = 0; i < times; ++i) {
            (void)busy.Position();
            busy.SetPosition({static_cast<float>(i), 0});
            busyWatcher.CatchUp();
        }
    };
    moveAndCatchUp(10);
    (void)other.Position();
    other.SetPosition({1, 0});
    (void)kept.Position();
    kept.SetPosition({1, 0});
    // The two waiting moves now sit between 10 earlier entries and 1000 later ones that were given
    // up. One of them is then caught up and the other told, which shows that each node still finds
    // its own entry.
    moveAndCatchUp(1000);
    otherWatcher.CatchUp();
    Frame.TellMoves();
    EXPECT_EQ(otherWatcher.Moves, otherBefore);
    EXPECT_EQ(keptWatcher.Moves, keptBefore + 1);
}

TEST_F(SceneTest, KeepsEitherTheWorldOrTheLocalPlaceWhenReparenting) {
    Node& parent = Node::Create("parent");
    parent.SetPosition({5, 5});
    parent.SetLocalScale(2);
    Node& node = Node::Create("node");
    node.SetPosition({1, 1});

    node.SetParent(&parent);
    // The world place is kept by default: (1, 1) minus (5, 5) is (-4, -4), halved by the parent's
    // scale of 2. The local scale becomes 0.5 to cancel that same 2.
    EXPECT_TRUE(IsNear(node.LocalPosition(), {-2, -2}));
    EXPECT_TRUE(IsNear(node.LocalScale(), {0.5f, 0.5f}));
    // The node is already below the parent, so this would close a loop, and it is refused with an
    // exception.
    EXPECT_THROW(parent.SetParent(&node), LogicErrorException);

    node.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(node.Parent(), nullptr);
    EXPECT_TRUE(IsNear(node.Position(), {-2, -2}));
}

TEST_F(SceneTest, ReordersSiblings) {
    Node& parent = Node::Create("parent");
    Node &a = parent.AddChild("a"), &b = parent.AddChild("b"), &c = parent.AddChild("c");
    a.SetAsLastSibling();
    c.SetAsFirstSibling();
    // Starting from a, b, c, the first call gives b, c, a and the second gives c, b, a.
    EXPECT_EQ((std::vector{c.SiblingIndex(), b.SiblingIndex(), a.SiblingIndex()}), (std::vector{0, 1, 2}));
}

TEST_F(SceneTest, RunsAComponentOnlyWhileItAndAllAboveItAreOn) {
    Node& parent = Node::Create("parent");
    auto& probe = parent.AddChild("child").AddComponent<Probe>(Calls, "p");
    parent.SetActive(false);
    // Disabling it while the parent is off adds no second "p off", and turning the parent on again
    // adds no "p on", because the component itself is still disabled.
    probe.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_FALSE(probe.IsRunning());
    probe.SetEnabled(true);
    EXPECT_EQ(Calls, (Lines{"p on", "p off", "p on"}));
    EXPECT_EQ(parent.FindComponentInChildren<Probe>(), &probe);
    // GetComponent looks at the node itself and throws when it finds nothing, while the search
    // above reaches the child.
    EXPECT_THROW(parent.GetComponent<Probe>(), LogicErrorException);
}

TEST_F(SceneTest, StepsThePhasesInOrderAndGoesOnAfterAFailure) {
    Node& node = Node::Create("node");
    // This one is added first and throws, so the second script's update shows that one failure
    // does not end the phase.
    node.AddComponent<Script>().OnUpdate = [] { throw LogicErrorException("broken"); };
    auto& script = node.AddComponent<Script>();
    script.OnUpdate = Note("update");
    script.OnAnimate = Note("animate");
    script.OnLateUpdate = Note("late");
    Tweens::Delay(node, 0, Note("tween"));

    Frame.Step(0.02f, Note("input"));
    EXPECT_EQ(Calls, (Lines{"input", "update", "animate", "tween", "late"}));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SceneTest, ScalesAndCapsTimeAndStillUpdatesWhenPaused) {
    GameTime::SetScale(2);
    Frame.Step(5);
    // The step of 5 is capped at 0.1 from a start of 100, and the scale of 2 doubles that to 0.2.
    // Real time ignores both and takes the full 5.
    EXPECT_FLOAT_EQ(GameTime::Now(), 100.2f);
    EXPECT_FLOAT_EQ(GameTime::UnscaledNow(), 100.1f);
    EXPECT_FLOAT_EQ(GameTime::RealTime(), 105);

    Node::Create("node").AddComponent<Script>().OnUpdate = Note("update");
    GameTime::SetScale(0);
    Frame.Step();
    EXPECT_EQ(GameTime::Delta(), 0);
    EXPECT_EQ(Calls, Lines{"update"});
}

TEST_F(SceneTest, LetsANodeDestroyItselfAndDeletesItAtTheEndOfTheFrame) {
    Node& node = Node::Create("node");
    const Handle<Node> handle = node, rescued = node.AddChild("rescued");
    auto& script = node.AddComponent<Script>();
    node.AddChild("child").AddComponent<Probe>(Calls, "child");
    Tweens::Delay(node, 0, Note("tween"));
    script.OnLateUpdate = Note("late");
    script.OnUpdate = [&] {
        node.Destroy();
        node.Destroy();
        // Moving the child out after its parent was destroyed, but before the frame ends, saves
        // it.
        rescued->SetParent(nullptr);
        // The node still exists for the rest of its own callback, so code after Destroy can go on
        // using it.
        EXPECT_TRUE(handle);
    };

    Frame.Step();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(rescued->IsActiveInHierarchy());
    // Neither "tween" nor "late" appears, as a destroyed node runs no later phases of the same
    // frame, and the second Destroy adds no second "child gone".
    EXPECT_EQ(Calls, (Lines{"child on", "child off", "child gone"}));
}

// A node that counts how often its children changed.
struct Counting : Node {
    void OnChildrenChanged() override { ++Changes; }
    int Changes = 0;
};

// A stage's end destroys thousands of children of one node: they go in one sweep, not one search and shift each.
TEST_F(SceneTest, DeletesManyChildrenOfOneParentInOneSweep) {
    constexpr int Count = 50'000;
    auto& parent = Node::Create<Counting>("parent");
    std::vector<Handle<Node>> children;
    for (int i = 0; i < Count; ++i) {
        Node& child = parent.AddChild("child");
        child.SetLocalPosition({static_cast<float>(i), 0});
        EXPECT_EQ(child.Position().X, static_cast<float>(i));
        children.emplace_back(child);
    }
    for (int i = 0; i < Count; ++i)
        if (i % 3 != 1)
            children[static_cast<std::size_t>(i)]->Destroy();
    // Adding children may already have counted as changes, so the count restarts to cover the
    // sweep alone.
    parent.Changes = 0;

    Frame.Step();
    EXPECT_EQ(parent.Changes, 1);
    // The survivors are 1, 4, 7 and so on up to 49999, which makes 50001 / 3 = 16667. The child at
    // index i is the original 3 * i + 1, so the order is kept, and index 5 is number 16.
    ASSERT_EQ(parent.ChildCount(), (Count + 1) / 3);
    for (int i = 0; i < parent.ChildCount(); ++i)
        ASSERT_EQ(&parent.Child(i), children[static_cast<std::size_t>(3 * i + 1)].Get());
    parent.SetPosition({0, 2});
    EXPECT_TRUE(IsNear(parent.Child(5).Position(), {16, 2}));
}

// Each is told once, whichever of a node and its child was destroyed first.
TEST_F(SceneTest, TellsANodeAndItsDestroyedChildOnceEach) {
    for (const bool childFirst : {true, false}) {
        Calls.clear();
        Node& node = Node::Create("node");
        node.AddComponent<Probe>(Calls, "node");
        Node& child = node.AddChild("child");
        child.AddComponent<Probe>(Calls, "child");
        const Handle<Node> handle = child;
        if (childFirst)
            child.Destroy();
        node.Destroy();
        child.Destroy();
        // Drops the "on" and "off" lines, leaving only what the step itself reports. The order of
        // "gone" follows whichever was destroyed first.
        Calls.clear();

        Frame.Step();
        EXPECT_FALSE(handle);
        EXPECT_EQ(Calls, (Lines{childFirst ? "child gone" : "node gone", childFirst ? "node gone" : "child gone"}));
    }
}

TEST_F(SceneTest, UnloadsOneSceneAndLeavesTheOthers) {
    Scene& scene = Frame.CreateScene("stage");
    Frame.SetActiveScene(scene);
    const Handle<Node> lost = Node::Create("lost"), kept = Node::Create("kept");
    // Leaving the scene before it is unloaded is what keeps this node alive.
    kept->MoveToScene(Frame.PersistentScene());

    Frame.UnloadScene(scene);
    Frame.Step();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    // The unloaded scene was the active one, so new nodes now go to the persistent scene.
    EXPECT_EQ(&Node::Create("new").GetScene(), &Frame.PersistentScene());
}

}  // namespace
}  // namespace Engine
