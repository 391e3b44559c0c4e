#include "base/Random.h"
#include "engine/support/WorldTest.h"
#include "engine/tween/ScaleSteps.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// The bounce of a monster's body, small and big, in both forms: the row played and, on a second node, the sequence
// of scale tweens that the row stands in for.
const ScaleSteps SmallRow{{1.2f, 0.13f}, {0.9f, 0.1f}, {1.15f, 0.1f}, {1, 0.1f}};
const ScaleSteps BigRow{{1.05f, 0.07f}, {0.95f, 0.05f}, {1.01f, 0.04f}, {1, 0.03f}};
constexpr ScaleStep SmallSteps[] = {{1.2f, 0.13f}, {0.9f, 0.1f}, {1.15f, 0.1f}, {1, 0.1f}};
constexpr ScaleStep BigSteps[] = {{1.05f, 0.07f}, {0.95f, 0.05f}, {1.01f, 0.04f}, {1, 0.03f}};

class ScaleStepsTest : public WorldTest {
protected:
    // What a hit does in each form: the scale goes back to the rest scale and the bounce starts again.
    void Restart(bool big, float factor) {
        Played.SetLocalScale(factor);
        Built.SetLocalScale(factor);
        Play.Kill();
        Play = Tweens::PlayScaleSteps(Played, big ? BigRow : SmallRow, factor);
        Sequence.Kill();
        Sequence = Tweens::Sequence(Built);
        for (const ScaleStep& step : big ? BigSteps : SmallSteps)
            Sequence.Append(Tweens::Scale(Built, step.Scale * factor, step.Duration));
    }

    // The two scales, bit for bit.
    testing::AssertionResult Same() const {
        const Vec2 a = Played.LocalScale(), b = Built.LocalScale();
        if (a.X == b.X && a.Y == b.Y)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "played (" << a.X << ", " << a.Y << ") built (" << b.X << ", " << b.Y << ")";
    }

    Node& Played = Node::Create("played");
    Node& Built = Node::Create("built");
    ScaleStepsHandle Play;
    Tween Sequence;
};

TEST_F(ScaleStepsTest, GivesTheScaleOfTheSequenceItStandsForAtEveryFrame) {
    // Frames of 20 ms, and of uneven lengths up to the longest step a stall allows; hits at random frames, so that
    // some fall mid-bounce, some on the frame that ends one and some long after.
    for (const bool big : {false, true}) {
        for (const float factor : {1.f, 0.7f}) {
            for (const bool uneven : {false, true}) {
                Random random(big * 4 + uneven * 2 + (factor == 1) + 11);
                Restart(big, factor);
                for (int frame = 0; frame < 600; ++frame) {
                    const bool wasBouncing = Play.IsActive();
                    Frame.Step(uneven ? random.Range(0.001f, 0.12f) : FrameClock::TargetDelta);
                    ASSERT_TRUE(Same()) << "big " << big << " factor " << factor << " uneven " << uneven << " frame "
                                        << frame;
                    ASSERT_EQ(Play.IsActive(), Sequence.IsActive()) << frame;
                    const bool endedNow = wasBouncing && !Play.IsActive();
                    if (random.Range(0, 9) == 0 || (endedNow && random.Range(0, 2) == 0))
                        Restart(big, factor);
                }
            }
        }
    }
}

TEST_F(ScaleStepsTest, EndsOnTheSameFrameAsTheSequenceAndWaitsOutTheFrameItIsMadeIn) {
    Restart(false, 1);
    int frames = 0;
    while (Play.IsActive()) {
        Frame.Step();
        ++frames;
        EXPECT_EQ(Play.IsActive(), Sequence.IsActive());
        ASSERT_TRUE(Same());
    }
    EXPECT_EQ(frames, 22);  // 0.43 s in frames of 20 ms
    EXPECT_EQ(Played.LocalScale(), Vec2(1, 1));

    // Started from a tween's callback, both forms first move at the next update.
    Tweens::Delay(Played, 0.01f, [this] { Restart(true, 1); });
    Frame.Step();
    EXPECT_EQ(Played.LocalScale(), Vec2(1, 1));
    Frame.Step();
    EXPECT_NE(Played.LocalScale(), Vec2(1, 1));
    EXPECT_TRUE(Same());
}

TEST_F(ScaleStepsTest, StandsStillWhilePausedGoesOnOnAHiddenNodeAndEndsWithItsNode) {
    Restart(false, 1);
    Frame.Step();
    const Vec2 moved = Played.LocalScale();
    Frame.Clock().SetScale(0);
    Frame.Run(0.2f);
    EXPECT_EQ(Played.LocalScale(), moved);
    Frame.Clock().SetScale(1);

    // A body given back to its pool is only hidden: it bounces on.
    Played.SetActive(false);
    Built.SetActive(false);
    for (int i = 0; i < 5; ++i) {
        Frame.Step();
        ASSERT_TRUE(Same());
    }
    Played.SetActive(true);
    Built.SetActive(true);
    EXPECT_NE(Played.LocalScale(), moved);

    Played.Destroy();
    Frame.Step();
    EXPECT_FALSE(Play.IsActive());
    Play.Kill();
    Frame.Step();
    EXPECT_EQ(Frame.GetTweener().ScaleStepsCount(), 0u);
    EXPECT_EQ(Frame.GetTweener().Count(), 1u);  // the sequence, which the row did not touch
}

TEST(ScaleStepsRow, LaysItsStepsOutAsASequenceDoesAndRefusesMoreThanItHolds) {
    EXPECT_EQ(SmallRow.Count(), 4u);
    EXPECT_EQ(SmallRow[2].Start, static_cast<double>(0.13f) + static_cast<double>(0.1f));
    EXPECT_EQ(SmallRow.Duration(), SmallRow[3].End);
    EXPECT_THROW((ScaleSteps{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}), LogicErrorException);
}

}  // namespace
}  // namespace Engine
