/*
 * Tests small value types of the base library: handles that go stale, events changed by their own
 * listeners, a map that keeps insertion order, random ranges, and vector and number helpers at
 * extreme inputs. The tests are independent of one another.
 */
#include <gtest/gtest.h>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Rect.h"

namespace Base {
namespace {

struct Thing : Tracked {};

TEST(Handle, GoesStaleWhenItsObjectIsReusedOrDestroyed) {
    auto thing = std::make_unique<Thing>();
    const Handle first(*thing);
    EXPECT_EQ(first.Get(), thing.get());

    // The object lives on, but handles taken earlier no longer find it; only those made afterwards
    // do.
    thing->InvalidateHandles();
    const Handle second(thing.get());
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_NE(first, second);

    thing.reset();
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_THROW(*second, LogicErrorException);
}

TEST(Event, SurvivesListenersThatChangeOrDestroyIt) {
    auto event = std::make_unique<Event<int>>();
    Thing owner;
    std::string calls;
    ListenerId removed{};
    // Runs first and upsets the rest of the round: the next listener is removed before its turn,
    // the new one has to wait for a later round, and the owned one is skipped because its owner's
    // handles are stale.
    event->Add([&](int) {
        calls += "a";
        event->Remove(removed);
        event->Add([&](int) { calls += "late"; });
        owner.InvalidateHandles();
    });
    removed = event->Add([&](int) { calls += "removed"; });
    event->Add(owner, [&](int) { calls += "orphan"; });
    event->Add([&](int) {
        event.reset();
        // Still uses the captured reference after the event is gone, so the running listener must
        // outlive the event that held it.
        calls += "b";
    });
    event->Add([&](int) { calls += "after the end"; });
    event->Invoke(0);
    EXPECT_EQ(calls, "ab");
}

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<int, char> map{{3, 'a'}, {1, 'b'}, {2, 'c'}};
    EXPECT_THROW(map.Add(1, 'x'), ArgumentException);
    map.Remove(3);
    // Changing a value keeps its place, while removing and adding 3 moves it to the end: d, c, e.
    map.Set(1, 'd');
    map.Add(3, 'e');
    EXPECT_EQ(map.Values(), (std::vector{'d', 'c', 'e'}));
    EXPECT_EQ(map.At(2), 'c');
    EXPECT_THROW(map.At(9), KeyNotFoundException);
}

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeIt) {
    struct Highest : Random {
        std::uint64_t NextBits() override { return UINT64_MAX; }
    } highest;
    EXPECT_EQ(highest.Range(-2, 3), 2);
    // An empty range gives its lower bound.
    EXPECT_EQ(highest.Range(4, 4), 4);
    EXPECT_EQ(highest.Range(1.0f, 3.0f), 3.0f);

    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

TEST(Math, StaysDefinedAtTheExtremes) {
    EXPECT_EQ(ToInt(1e20f), INT32_MAX);
    EXPECT_EQ(ToLong(-1e30f), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ((Vec2{1e-7f, 0}).Normalized(), Vec2::Zero);
    EXPECT_EQ((Vec2{NAN, 1}).Normalized(), Vec2::Zero);
    // Right turned by 30 degrees lies 60 degrees clockwise from Up, and clockwise is negative.
    EXPECT_NEAR(SignedAngle(Vec2::Up, Vec2::Right.Rotated(30)), -60, 1e-4);
    // The square reaches from -1 to 1, and its right edge is outside.
    EXPECT_FALSE(Rect::FromCenter({}, {2, 2}).Contains({1, 0}));
}

}  // namespace
}  // namespace Base
