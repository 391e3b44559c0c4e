/*
 * Runs small scenes through the physics step and checks where bodies end up and what queries find.
 * Tests place nodes with colliders, move them by impulses or by translating their nodes, and let
 * Frame step the world, which parts overlapping bodies and holds heroes out of walls. Walkers
 * first pass their step through YieldToCrowd, which shortens it by what the crowd did to them in
 * the last step. The query tests compare the results with a plain search over all colliders, order
 * included.
 */
#include "base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

class PhysicsTest : public WorldTest {
protected:
    static Node& NodeAt(Vec2 position) {
        Node& node = Node::Create("node");
        node.SetPosition(position);
        return node;
    }

    // The collider is added first because the Body is built on a reference to it. With the default
    // radius two bodies just touch at a distance of 1, which many of the expected numbers below
    // rest on.
    static Body& AddBody(Vec2 position, PhysicsLayer layer = PhysicsLayer::Monster, float radius = 0.5f) {
        Node& node = NodeAt(position);
        return node.AddComponent<Body>(node.AddComponent<CircleCollider>(layer, radius));
    }

    static Vec2 PositionOf(const Body& body) { return body.GetNode().Position(); }

    // Frame belongs to the base class, so it is already constructed when this reference is bound.
    Physics& Space = Frame.GetPhysics();
};

TEST_F(PhysicsTest, SpreadsAHeapOfBodiesOut) {
    // One body of radius 3 and 49 of radius 0.5 share the same centre, so no direction between
    // them says which way to part; the step has to find one itself.
    std::vector<Body*> bodies{&AddBody({3, 3}, PhysicsLayer::Monster, 3)};
    while (bodies.size() < 50)
        bodies.push_back(&AddBody({3, 3}));
    Frame.Run(2);
    for (const Body* a : bodies) {
        EXPECT_LT(Distance(PositionOf(*a), {3, 3}), 9);
        for (const Body* b : bodies) {
            // A body is at distance 0 from itself, so its own pair asks for no gap. The large body
            // and a small one need 3 + 0.5 = 3.5.
            const float touching = a == b ? 0 : a->GetCollider().Radius() + b->GetCollider().Radius();
            EXPECT_GE(Distance(PositionOf(*a), PositionOf(*b)), touching - 0.02f);
        }
    }
}

TEST_F(PhysicsTest, PushesByMassAndOnlyWithTheColliderOn) {
    // The first two overlap by 1 - 0.6 = 0.4 and part in inverse proportion to mass: with 3
    // against 1 the heavy one yields 0.1 and the light one 0.3. The ghost lies between them but
    // its collider is off, so it neither pushes nor moves.
    Body &heavy = AddBody({0, 0}), &light = AddBody({0.6f, 0}), &ghost = AddBody({0.3f, 0});
    heavy.Mass = 3;
    ghost.GetCollider().SetEnabled(false);
    Frame.Run(0.2f);
    EXPECT_TRUE(IsNear(PositionOf(heavy), {-0.1f, 0}));
    EXPECT_TRUE(IsNear(PositionOf(light), {0.9f, 0}));
    EXPECT_TRUE(IsNear(PositionOf(ghost), {0.3f, 0}));
}

TEST_F(PhysicsTest, AKnockBackTravelsImpulseOverMassTimesDrag) {
    // The distance is 1000 / 20 / drag, so 50 / 25 = 2 and 50 / 5 = 10. The huge drag catches a
    // step that simply subtracts velocity times drag times frame time, which would overshoot and
    // fling the body away.
    for (const auto& [drag, distance] : {std::pair{25.f, 2.f}, {5, 10}, {99999, 0.0005f}}) {
        Body& body = AddBody({});
        body.Mass = 20;
        body.Drag = drag;
        body.AddImpulse({1000, 0});
        Frame.Run(4);
        EXPECT_NEAR(PositionOf(body).X, distance, distance * 0.01f);
        EXPECT_EQ(body.Velocity, Vec2::Zero);
        body.GetNode().Destroy();
    }
}

TEST_F(PhysicsTest, AWallStopsAHeroAndNotAMonster) {
    // The wall's near face is at 3 - 0.5 = 2.5, so a hero of radius 0.5 stops at x = 2. Only the
    // movement into the wall is lost: he slides along it from y = 2 to 2 + 50 * 0.1 = 7. The
    // monster covers its full 50 * 0.2 = 10.
    NodeAt({3, 0}).AddComponent<BoxCollider>(PhysicsLayer::LowWall, Vec2{1, 20});
    Body &hero = AddBody({0, 2}, PhysicsLayer::Player), &monster = AddBody({0, -2});
    for (int frame = 0; frame < 50; ++frame) {
        hero.GetNode().Translate({0.2f, 0.1f});
        monster.GetNode().Translate({0.2f, 0});
        Frame.Step();
    }
    EXPECT_TRUE(IsNear(PositionOf(hero), {2, 7}));
    EXPECT_TRUE(IsNear(PositionOf(monster), {10, -2}));
}

TEST_F(PhysicsTest, AHeavyCrowdCannotPressAHeroThroughAThinWall) {
    // The near face is at 0.55 - 0.05 = 0.5, so the hero touches the wall from the start and has
    // no room to give. The wall is thinner than he is, and a push of 0.6 would already carry his
    // centre past it.
    NodeAt({0.55f, 0}).AddComponent<BoxCollider>(PhysicsLayer::LowWall, Vec2{0.1f, 100});
    const Body& hero = AddBody({}, PhysicsLayer::Player);
    for (int i = 0; i < 10; ++i)
        AddBody({-1, 0}, PhysicsLayer::Monster, 3).Mass = 999999;
    Frame.Run(1);
    EXPECT_LE(PositionOf(hero).X, 0.001f);
}

// Walkers that all head for one standing body press inward faster than the pushes part them, unless they give way to
// each other: then they still close round it but stop packing deeper.
TEST_F(PhysicsTest, WalkersThatGiveWayStopPackingTighterButStillCloseRound) {
    // Mean overlap of the pairs that overlap at all: two radii of 0.5 touch at 1, so a gap of 0.8
    // adds 0.2. The test a < b counts a pair once and leaves out a body with itself. At least one
    // pair must overlap, or the result is 0 / 0 and the comparisons at the end fail.
    const auto meanDepth = [](const std::vector<Body*>& bodies) {
        float depth = 0;
        int touching = 0;
        for (const Body* a : bodies)
            for (const Body* b : bodies)
                if (const float gap = Distance(PositionOf(*a), PositionOf(*b)); a < b && gap < 1) {
                    depth += 1 - gap;
                    ++touching;
                }
        return depth / static_cast<float>(touching);
    };
    float depths[2];
    for (const bool yields : {false, true}) {
        const Body& target = AddBody({});
        // Seeded anew in each round, so both crowds start from the same places and differ only in
        // whether they yield.
        Random random(2);
        std::vector<Body*> walkers;
        for (int i = 0; i < 600; ++i)
            walkers.push_back(&AddBody(random.InsideUnitCircle() * 20));
        // 600 steps of 0.05 make 30 units, enough for a walker from the rim at 20 to reach the
        // middle if nothing holds it up.
        for (int frame = 0; frame < 600; ++frame) {
            for (Body* walker : walkers) {
                const Vec2 step = (PositionOf(target) - PositionOf(*walker)).Normalized() * 0.05f;
                walker->GetNode().Translate(yields ? walker->YieldToCrowd(step) : step);
            }
            Frame.Step();
        }
        depths[yields] = meanDepth(walkers);
        int closeRound = 0;
        // Touching the target means a distance of 1; the extra 0.05 allows for pushes not yet
        // settled.
        for (const Body* walker : walkers)
            closeRound += Distance(PositionOf(*walker), PositionOf(target)) < 1.05f;
        EXPECT_GE(closeRound, 5);
        for (Body* walker : walkers)
            walker->GetNode().Destroy();
        // The target and the walkers go, and a step follows, so that the next round does not meet
        // this crowd.
        target.GetNode().Destroy();
        Frame.Step();
    }
    EXPECT_GT(depths[false], 0.1f);
    EXPECT_LT(depths[true], depths[false] / 3);
}

// A walker gives way only to walkers of at least half its mass: it pushes a standing body along, and a heavy one
// shoulders through light ones that come the other way.
TEST_F(PhysicsTest, AWalkerGivesWayOnlyToWalkersOfItsWeight) {
    // The standing body never calls YieldToCrowd, so it is no walker and gets pushed although it
    // weighs the same as the one behind it.
    Body &walker = AddBody({0, 0}), &standing = AddBody({1, 0});
    Body &heavy = AddBody({0, 5}), &light = AddBody({1, 5});
    // Half of 500 is far above the light walker's mass, so the heavy one does not give way to it.
    // Unhindered it covers 60 * 0.05 = 3.
    heavy.Mass = 500;
    for (int frame = 0; frame < 60; ++frame) {
        walker.GetNode().Translate(walker.YieldToCrowd({0.05f, 0}));
        heavy.GetNode().Translate(heavy.YieldToCrowd({0.05f, 0}));
        light.GetNode().Translate(light.YieldToCrowd({-0.05f, 0}));
        Frame.Step();
    }
    EXPECT_GT(PositionOf(standing).X, 2);
    EXPECT_GT(Distance(PositionOf(walker), PositionOf(standing)), 0.95f);
    EXPECT_GT(PositionOf(heavy).X, 2);
}

// Two walkers that meet head on hold each other up. Each keeps the crowd's pushes of its own last step when a body
// before it leaves the crowd, and one that has left and come back presses on until it is stepped again.
TEST_F(PhysicsTest, AWalkerKeepsWhatHeldItUpWhileOthersLeaveAndForgetsItOnLeaving) {
    // Created before the other two, so that it stands ahead of them in the crowd and its leaving
    // can shift their places.
    Body& leaving = AddBody({0, 10});
    Body &east = AddBody({0, 0}), &west = AddBody({0.9f, 0});
    const Vec2 eastward{0.05f, 0}, westward{-0.05f, 0};
    // The results are dropped: these calls only announce both as walkers before the step in which
    // they meet, overlapping by 0.1.
    east.YieldToCrowd(eastward);
    west.YieldToCrowd(westward);
    Frame.Step();
    EXPECT_NEAR(east.YieldToCrowd(eastward).X, 0, 1e-6f);
    EXPECT_NEAR(west.YieldToCrowd(westward).X, 0, 1e-6f);

    leaving.SetEnabled(false);
    EXPECT_NEAR(east.YieldToCrowd(eastward).X, 0, 1e-6f);
    EXPECT_NEAR(west.YieldToCrowd(westward).X, 0, 1e-6f);

    west.SetEnabled(false);
    // Off and on again without a step between: west forgets its pushes and gets its whole step
    // back, while east keeps those it got from west.
    west.SetEnabled(true);
    EXPECT_EQ(west.YieldToCrowd(westward), westward);
    EXPECT_NEAR(east.YieldToCrowd(eastward).X, 0, 1e-6f);
}

// A body that hangs below another, gathered after it, ends where the crowd pushed it, as if it stood on its own.
TEST_F(PhysicsTest, ABodyBelowAnotherEndsWhereTheCrowdPushedIt) {
    Vec2 ends[2];
    for (const bool isNested : {false, true}) {
        Body& parent = AddBody({0, 0});
        Body& parentsNeighbour = AddBody({0.6f, 0});
        // Both rounds put the child at the same spot, since the parent still stands at the origin.
        // If the parent's push also carried the child along, the nested child would end further
        // left than the free one.
        Node& childNode = isNested ? parent.GetNode().AddChild("child") : Node::Create("child");
        childNode.SetPosition({0, 3});
        Body& child = childNode.AddComponent<Body>(childNode.AddComponent<CircleCollider>(PhysicsLayer::Monster, 0.5f));
        Body& childsNeighbour = AddBody({0.6f, 3});
        Frame.Step();
        ends[isNested] = PositionOf(child);
        // Shows that the parent did move; otherwise the comparison of the two ends would prove
        // nothing.
        EXPECT_LT(PositionOf(parent).X, -0.01f);
        // The child goes before the parent, as in the nested round its node hangs below the
        // parent's.
        for (Body* body : {&childsNeighbour, &child, &parentsNeighbour, &parent})
            body->GetNode().Destroy();
        Frame.Step();
    }
    EXPECT_LT(ends[false].X, -0.01f);
    EXPECT_TRUE(IsNear(ends[true], ends[false], 1e-5f));
}

TEST_F(PhysicsTest, CastsRaysByDistanceThroughTurnedBoxesAndCircles) {
    // Created before the nearer box, so hits in order of creation instead of distance would fail.
    auto& circle = NodeAt({10, 0.6f}).AddComponent<CircleCollider>(PhysicsLayer::BreakableItem, 1.f);
    auto& box = NodeAt({5, 0}).AddComponent<BoxCollider>(PhysicsLayer::CharacterHitBox, Vec2{4, 1});
    box.GetNode().SetRotation(90);
    NodeAt({2, 0}).AddComponent<CircleCollider>(PhysicsLayer::LowWall, 1.f);

    // The direction has length 3, yet distances come back in world units. The turned box is 1 wide
    // and is met at 5 - 0.5 = 4.5; the circle, 0.6 off the ray, at 10 - sqrt(1 - 0.36) = 9.2. The
    // low wall at 2 is not among the layers asked for.
    const auto hits = Space.Raycast({}, {3, 0}, 20, ProjectileTargets);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Target, &box);
    EXPECT_NEAR(hits[0].Distance, 4.5f, 1e-3f);
    EXPECT_EQ(hits[1].Target, &circle);
    EXPECT_NEAR(hits[1].Distance, 9.2f, 1e-3f);
    EXPECT_TRUE(Space.Raycast({}, {1, 0}, 4, ProjectileTargets).empty());
    // The turned box spans 4.5 to 5.5 across and -2 to 2 upwards, so (5, 1.9) is inside. (6, 0)
    // would be inside only if the rotation were ignored.
    EXPECT_EQ(Space.OverlapPoint({5, 1.9f}), &box);
    EXPECT_EQ(Space.OverlapPoint({6, 0}), nullptr);
}

// Each query sees the moves of the layers it asks for, also when queries of other layers came in between.
TEST_F(PhysicsTest, OverlapsSeeEveryMoveAndSwitchAtOnce) {
    Random random(1);
    const PhysicsLayer layers[] = {PhysicsLayer::Default, PhysicsLayer::Monster};
    std::vector<CircleCollider*> colliders;
    for (int i = 0; i < 200; ++i) {
        Node& hitBox = NodeAt({}).AddChild("hit box");
        colliders.push_back(&hitBox.AddComponent<CircleCollider>(layers[i % 2], random.Range(0.2f, 3.0f)));
    }
    for (int round = 0; round < 300; ++round) {
        for (int change = 0; change < 20; ++change) {
            // The parent is moved and switched, never the collider's own node, so the query must
            // notice changes further up the tree.
            Node& parent = *random.Pick(colliders)->GetNode().Parent();
            parent.SetPosition(random.InsideUnitCircle() * 100);
            parent.SetActive(random.Value() < 0.8f);
        }
        const Vec2 center = random.InsideUnitCircle() * 100;
        const float radius = random.Range(0.0f, 90.0f);
        // Must stay within 0 to 2: layers has two entries, and 2 stands for all layers.
        const int asked = random.Range(0, 3);
        const LayerMask mask = asked == 2 ? LayerMask::All() : LayerMask(layers[asked]);
        std::vector<Collider*> expected;
        // Collected in order of creation and compared as a list, so the query has to return its
        // hits in that order too.
        for (CircleCollider* collider : colliders)
            if (collider->IsRunning() && mask.Contains(collider->Layer()) &&
                Distance(collider->GetNode().Position(), center) <= radius + collider->Radius())
                expected.push_back(collider);
        ASSERT_EQ(Space.OverlapCircle(center, radius, mask), expected) << "round " << round;
    }
}

// The step files the bodies it moves at once; the bodies that walk afterwards, and those with a second collider on
// their node, must still be found where they are.
TEST_F(PhysicsTest, QueriesSeeBodiesWhereTheStepLeftThemAndWhereTheyWalkedSince) {
    Random random(2);
    std::vector<Body*> bodies;
    std::vector<CircleCollider*> colliders;
    for (int i = 0; i < 120; ++i) {
        Body& body = AddBody(random.InsideUnitCircle() * 6, PhysicsLayer::Monster, random.Range(0.3f, 1.0f));
        bodies.push_back(&body);
        colliders.push_back(&body.GetCollider());
        // Every fourth body gets a small second collider on another layer, listed right after the
        // body's own to keep the order of creation.
        if (i % 4 == 0)
            colliders.push_back(&body.GetNode().AddComponent<CircleCollider>(PhysicsLayer::Default, 0.2f));
    }
    for (int round = 0; round < 200; ++round) {
        Frame.Step();
        // These moves come after the step and before the query, so places remembered from the step
        // are out of date for the bodies picked.
        for (int walk = 0; walk < 30; ++walk)
            random.Pick(bodies)->GetNode().Translate(random.InsideUnitCircle() * 0.5f);
        const Vec2 center = random.InsideUnitCircle() * 6;
        const float radius = random.Range(0.0f, 4.0f);
        std::vector<Collider*> expected;
        for (CircleCollider* collider : colliders)
            if (Distance(collider->GetNode().Position(), center) <= radius + collider->Radius())
                expected.push_back(collider);
        ASSERT_EQ(Space.OverlapCircle(center, radius), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace Engine
