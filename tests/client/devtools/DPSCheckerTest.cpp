/*
 * Feeds made-up hits to the damage recorder and checks how it cuts them into time windows, sums
 * each window and marks its hits on the stage. The order is start, hits, stop, then SliceData, and
 * only after that do the totals and ShowDPSGraph have windows to work on. Record in the fixture
 * does the first three steps.
 */
#include "client/devtools/DPSChecker.h"

#include <gtest/gtest.h>

#include <limits>

#include "client/foundation/ResourcePool.h"
#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

struct CheckerFixture : StageFixture {
    CheckerFixture() {
        // The pool is shared by all tests in the process, so the marker template is registered
        // only if an earlier test has not done so.
        if (!ResourcePool::Instance().Contains(DPSChecker::GRAPH_OBJECT_PATH))
            RegisterDPSGraphObjectTemplate(ResourcePool::Instance());
        Checker.Initialize();
    }
    void Record(std::initializer_list<std::pair<float, float>> hits) {
        Checker.StartDPSRecrod();
        float x = 0;
        // The nth hit, counted from 0, gets the position (n, 1), so a marker's position tells
        // which hit it stands for.
        for (auto [time, damage] : hits)
            Checker.MonsterHitted(time, damage, {x++, 1});
        Checker.StopDPSRecord();
    }
    std::vector<float> Totals() const {
        std::vector<float> totals;
        for (int i = 0; i < Checker.GetSliceDataCount(); ++i)
            totals.push_back(Checker.GetSliceTotalDamage(i));
        return totals;
    }
    int ShownMarkers() const {
        return static_cast<int>(std::ranges::count_if(Checker.GraphObjects(), [](Node* m) { return m->IsActive(); }));
    }

    DPSChecker Checker;
};

class DPSCheckerTest : public testing::Test, public CheckerFixture {};

TEST_F(DPSCheckerTest, CutsTheRecordingIntoClosedWindowsOfTheSliceLength) {
    // A window closes only when a later hit lies past its end. In the first row 10 + 20 + 5 = 35
    // falls in 0 to 3 s and 7 in 3 to 6 s; the hit at 6.5 s closes the second window but is not
    // counted itself.
    const struct {
        std::initializer_list<std::pair<float, float>> Hits;
        float Slice;
        std::vector<float> Totals;
    } cases[] = {
        {{{0, 10}, {1, 20}, {3, 5}, {3.5f, 7}, {6.5f, 1}}, 3, {35, 7}},  // a hit on the boundary stays in its window
        {{{0, 10}, {7, 4}}, 3, {10, 0}},                                 // the gap leaves an empty window; 7 s is open
        {{{0, 10}, {1, 20}}, 3, {}},
        {{{2, 1}, {2.5f, 2}, {4.1f, 3}, {6.2f, 4}, {8, 5}}, 2, {3, 3}},  // 8 s is not past 8 s
    };
    for (const auto& c : cases) {
        Record(c.Hits);
        EXPECT_TRUE(Checker.SliceData(c.Slice));
        EXPECT_EQ(Totals(), c.Totals);
    }
}

TEST_F(DPSCheckerTest, RecordsOnlyWhileRecordingAndCountsTimeFromTheFirstHit) {
    Checker.MonsterHitted(1, 100, {});
    EXPECT_TRUE(Checker.Hits().empty());
    Checker.StartDPSRecrod();
    EXPECT_EQ(Checker.GetRecordTime(5), 0);
    Checker.MonsterHitted(6, 10, {});
    Checker.MonsterHitted(7.5f, 10, {});
    // The first hit came at 6 s, so at 9 s the record is 3 s long.
    EXPECT_FLOAT_EQ(Checker.GetRecordTime(9), 3);
    Checker.StopDPSRecord();
    Checker.MonsterHitted(8, 10, {});
    EXPECT_EQ(Checker.Hits().size(), 2u);
    Checker.StartDPSRecrod();
    EXPECT_TRUE(Checker.Hits().empty());
}

TEST_F(DPSCheckerTest, RefusesASliceLengthThatWouldNeverEndAndKeepsItsWindows) {
    Checker.StartDPSRecrod();
    EXPECT_TRUE(Checker.SliceData(0));  // nothing recorded: nothing changes
    EXPECT_EQ(Checker.SliceSecond(), 3);
    Checker.StopDPSRecord();
    Record({{0, 10}, {4, 20}, {1000, 1}});
    ASSERT_TRUE(Checker.SliceData(3));
    const std::vector<float> before = Totals();
    // Near 1000 s neighbouring floats lie about 0.00006 apart, so adding 1e-6 would not move the
    // window's end at all. That is what the hit at 1000 s is for.
    for (float bad : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), 1e-6f}) {
        EXPECT_FALSE(Checker.SliceData(bad)) << bad;
        EXPECT_EQ(Checker.SliceSecond(), 3) << bad;
        EXPECT_EQ(Totals(), before) << bad;
    }
    EXPECT_TRUE(Checker.SliceData(0.01f));  // small, but still moving at these times
}

TEST_F(DPSCheckerTest, ShowsAMarkerAtEachHitOfTheWindowAndReusesThem) {
    Record({{0, 1}, {0.5f, 1}, {1, 1}, {4, 1}, {7, 1}});
    Checker.ShowDPSGraph(0);
    EXPECT_TRUE(Checker.GraphObjects().empty());  // no windows yet
    Checker.SliceData(3);
    Checker.ShowDPSGraph(0);
    ASSERT_EQ(ShownMarkers(), 3);
    EXPECT_EQ(Checker.GraphObjects().size(), 4u);  // one more than hits
    EXPECT_EQ(Checker.GraphObjects()[2]->Position(), (Vec2{2, 1}));
    Checker.ShowDPSGraph(1);
    EXPECT_EQ(ShownMarkers(), 1);
    // The first marker moves on to the fourth hit, the only one in the window from 3 to 6 s.
    EXPECT_EQ(Checker.GraphObjects()[0]->Position(), (Vec2{3, 1}));
    EXPECT_EQ(Checker.GraphObjects().size(), 4u);
    Checker.HideDPSGraph();
    EXPECT_EQ(ShownMarkers(), 0);
    // A window that does not exist totals 0 and reports one error; the early ShowDPSGraph call
    // reported none.
    EXPECT_EQ(Checker.GetSliceTotalDamage(5), 0);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{"잘못된 sliceIndex가 들어왔습니다. 확인이 필요합니다."});
}

}  // namespace
}  // namespace Vexel
