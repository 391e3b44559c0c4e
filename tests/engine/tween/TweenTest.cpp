/*
 * Runs tweens through simulated frames and checks the values they write and the callbacks they
 * fire. Each test builds tweens on Target or another owner, moves time on with Frame.Step or
 * Frame.Run, then reads the position or the Calls list, to which the callbacks made by Note add
 * their names. Nothing moves until a frame passes, so the order of building, changing the target
 * and running is part of what is tested. Handles are also used after their tween has ended, when
 * calls on them must have no effect.
 */
#include "engine/support/WorldTest.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

class TweenTest : public WorldTest {
protected:
    // Linear, so that X reads directly as progress: a slide from 0 to 10 in one second stands at 2
    // after 0.2 s.
    Tween Slide(float x, float duration) { return Tweens::LocalMoveX(Target, x, duration).SetEase(Ease::Linear); }
    float X() const { return Target.LocalPosition().X; }

    // The test framework builds a new fixture for each test, so no position carries over from one
    // test to the next.
    Node& Target = Node::Create("target");
};

TEST(Eases, FollowTheirCurves) {
    // Points that can be worked out by hand: OutQuad at 0.5 is 1 - 0.5² = 0.75, and OutCirc at 0.4
    // is √(1 - 0.6²) = 0.8. OutBack passes 1 on its way, so results are not confined to the range
    // 0 to 1.
    const struct {
        Ease Curve;
        float Progress, Expected;
    } cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InCubic, 0.5f, 0.125f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InExpo, 0.9f, 0.5f},     {Ease::OutCirc, 0.4f, 0.8f},     {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutSine, 1 / 3.f, 0.5f}, {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.Curve, c.Progress), c.Expected, 1e-3f) << static_cast<int>(c.Curve);
}

TEST_F(TweenTest, TakesItsStartWhenItFirstPlaysAndKeepsItOnRestart) {
    // Without SetAutoKill(false) the tween would be gone once complete, and the Restart below
    // would do nothing.
    const Tween tween = Tweens::LocalMoveX(Target, 10, 1).SetDelay(0.2f).SetAutoKill(false);
    Frame.Run(0.1f);
    Target.SetLocalPosition({2, 0});
    // 0.7 s in all is half a second past the delay. The default ease is then three quarters
    // through, so 2 + 8 * 0.75 = 8; a start taken at creation would give 7.5.
    Frame.Run(0.6f);
    EXPECT_NEAR(X(), 8, 1e-3f);
    Frame.Run(0.5f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(X(), 10);

    tween.Restart();
    // The restart puts the stored start back at once, without waiting for a frame.
    EXPECT_EQ(X(), 2);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, OneOfNoLengthEndsAtTheNextUpdate) {
    const Tween tween = Slide(5, 0).OnComplete(Note("done"));
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(tween.IsActive());
    Frame.Step();
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Calls, Lines{"done"});
    EXPECT_FALSE(tween.IsActive());
    // The tween is gone by now. There is no value to compare: the test passes if neither call
    // throws.
    tween.Restart();
    tween.Kill(true);
}

TEST_F(TweenTest, LoopsInEachManner) {
    // After 1.2 s each is 0.2 into its second round: Restart begins again at 0 and is at 2, Yoyo
    // has come back from 10 to 8, Incremental goes on from 10 to 12.
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 2.f}, {LoopType::Yoyo, 8}, {LoopType::Incremental, 12}}) {
        Target.SetLocalPosition({});
        const Tween tween = Slide(10, 1).SetLoops(Tween::Forever, type);
        Frame.Run(1.2f);
        EXPECT_NEAR(X(), expected, 1e-3f);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        // An endless tween left running would keep writing X during the next round of the test.
        tween.Kill(true);
    }
}

TEST_F(TweenTest, FiresEveryCallbackInOrderHoweverFastASequenceRuns) {
    // The sequence lasts 1 + 2 * 0.2 = 1.4 s. At speed 100 that is 14 ms, less than one frame of
    // 20 ms, so every callback falls due in a single update and must still fire in order of time.
    for (const float speed : {1.f, 100.f, 1000.f}) {
        Calls.clear();
        // The callback lies at the end of each round, so two loops note it twice.
        const Tween inner = Tweens::Sequence(Target).AppendInterval(0.2f).AppendCallback(Note("inner")).SetLoops(2);
        Tweens::Sequence(Target)
            .Append(Slide(1, 1).OnStart(Note("slide")).OnComplete(Note("slid")))
            .Join(Tweens::Delay(Target, 0.3f, Note("joined")))
            .Append(inner)
            .InsertCallback(0.5f, Note("inserted"))
            .AppendCallback(Note("last"))
            .OnStart(Note("start"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"))
            .SetSpeed(speed);
        Frame.Run(1.4f);
        // Time decides the order and not the order of building: "inserted" was added after the
        // inner sequence but sits at 0.5 s, before the slide ends at 1 s.
        EXPECT_EQ(Calls, (Lines{"start", "slide", "joined", "inserted", "slid", "inner", "inner", "last", "complete",
                                "kill"}));
    }
    EXPECT_EQ(Frame.GetTweener().Count(), 0u);
}

TEST_F(TweenTest, PlaysASequenceBackwardsAndAgainFromItsFirstValues) {
    const Tween sequence =
        Tweens::Sequence(Target).Append(Slide(4, 1)).Append(Slide(10, 1)).SetLoops(3, LoopType::Yoyo);
    // The second slide starts from the 4 where the first ended, so the half-second readings go 2,
    // 4, 7, 10. The yoyo runs them back to 0 and the third loop sets out again.
    for (const float expected : {2.f, 4.f, 7.f, 10.f, 7.f, 4.f, 2.f, 0.f, 2.f}) {
        Frame.Run(0.5f);
        EXPECT_NEAR(X(), expected, 1e-3f);
    }
    // Goto counts from the start of the sequence, not from where it stands: 1.5 s is the middle of
    // the second slide, 4 + 6 / 2 = 7.
    sequence.Goto(1.5f);
    EXPECT_NEAR(X(), 7, 1e-3f);
    sequence.Rewind();
    // Rewinding also stops the sequence, so a further second leaves X at 0.
    Frame.Run(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, MayBeKilledOrRestartedFromItsOwnCallback) {
    // The callbacks hold these handles by reference and use them while frames run, so both must be
    // declared first and outlive the run.
    Tween killed = Tweens::Sequence(Target), restarted;
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note("after kill")).OnComplete(Note("complete"));
    restarted = Tweens::Delay(Target, 0.1f, [&] {
        Calls.push_back("tick");
        // The first two ticks restart the delay and the third lets it end, which takes about 0.3 s
        // of the one second run.
        if (Calls.size() < 3)
            restarted.Restart();
    });
    Frame.Run(1);
    EXPECT_EQ(Calls, (Lines{"tick", "tick", "tick"}));
    EXPECT_FALSE(killed.IsActive() || restarted.IsActive());
    // Neither a handle whose tween has ended nor one that never had a tween may add a note.
    killed.Restart();
    Tween().OnComplete(Note("never")).Kill(true);
    EXPECT_EQ(Calls.size(), 3u);
}

TEST_F(TweenTest, CompletesWithOrWithoutInnerCallbacks) {
    const auto make = [&] {
        return Tweens::Sequence(Target).Append(Slide(5, 1)).AppendCallback(Note("inner")).OnComplete(Note("complete"));
    };
    // A plain kill leaves X where it was and notes nothing.
    make().Kill();
    EXPECT_EQ(X(), 0);
    make();
    // Killing with completion moves X to its end and notes "complete", but skips the callback
    // inside the sequence. Complete(true) below fires that one too, hence the three notes.
    Tweens::Kill(Target, true);
    EXPECT_EQ(X(), 5);
    make().Complete(true);
    EXPECT_EQ(Calls, (Lines{"complete", "inner", "complete"}));
    EXPECT_FALSE(Tweens::IsTweening(Target));
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsOwnersUse) {
    Tracked use;
    Tweens::Delay(use, 0.1f, Note("old use"));
    // The object lives on, but its handles no longer count, so the delay made for its earlier use
    // must not fire.
    use.InvalidateHandles();
    Node& doomed = Node::Create("doomed");
    Tweens::Sequence(Target)
        .Append(Tweens::Scale(doomed, 2, 0.2f).OnComplete(Note("doomed")))
        .OnComplete(Note("outer"));
    Frame.Step();
    // Only the step on the destroyed node drops out, without its own note; the sequence belongs to
    // Target and still completes.
    doomed.Destroy();
    Frame.Run(1);
    EXPECT_EQ(Calls, Lines{"outer"});
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePaused) {
    GameTime::SetScale(0);
    Tweens::Delay(Target, 0.1f, Note("scaled"));
    Tweens::Sequence(Target).AppendInterval(0).SetUnscaled().OnComplete(Note("unscaled"));
    EXPECT_TRUE(Calls.empty());
    Frame.Run(1);
    EXPECT_EQ(Calls, Lines{"unscaled"});
}

TEST_F(TweenTest, LogsAndDropsATweenThatThrows) {
    Slide(1, 1).OnUpdate([] { throw LogicErrorException("broken"); });
    Frame.Run(1);
    // One error for a run of many frames shows that the tween was dropped after its first throw.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenTest, ShapedTweensPassThroughTheirPoints) {
    Tweens::Jump(Target, {4, 0}, 3, 1, 1);
    Tweens::LocalRotate(Target, 350, 1).SetEase(Ease::Linear);
    Tweens::PunchScale(Target, {0.5f, 0.5f}, 1.5f, {.Vibrato = 1, .Elasticity = 0});
    // Half way the jump is at the middle of its distance and at its full height of 3. The turn to
    // 350 goes the short way, 10 degrees backwards, and so stands at -5. The punch is at its peak
    // of 1 + 0.5.
    Frame.Run(0.5f);
    EXPECT_TRUE(IsNear(Target.Position(), {2, 3}));
    EXPECT_NEAR(Target.LocalRotation(), -5, 1e-3f);
    EXPECT_TRUE(IsNear(Target.LocalScale(), {1.5f, 1.5f}));
    Frame.Run(1);
    EXPECT_TRUE(IsNear(Target.LocalScale(), {1, 1}));

    Tweens::ShakePosition(Target, 1);
    Frame.Run(0.1f);
    EXPECT_FALSE(IsNear(Target.Position(), {4, 0}));
    Frame.Run(1);
    EXPECT_TRUE(IsNear(Target.Position(), {4, 0}));

    // A cubic curve from (4, 0), where the target rests. At the middle X is (4 + 3 * 4 + 3 * 8 +
    // 8) / 8 = 6 and Y is (3 * 4 + 3 * 4) / 8 = 3.
    Tweens::Path(Target, {{.End = {8, 0}, .StartControl = {4, 4}, .EndControl = {8, 4}}}, 1).SetEase(Ease::Linear);
    Frame.Run(0.5f);
    EXPECT_TRUE(IsNear(Target.Position(), {6, 3}));
}

TEST_F(TweenTest, FadesCountsAndTypesOnWhateverHasTheAccessors) {
    // Not a node: these tweens need an owner derived from Tracked and the accessors that each of
    // them calls.
    struct Label : Tracked {
        Color GetColor() const { return Tint; }
        void SetColor(Color color) { Tint = color; }
        void SetText(const std::string& text) { Text = text; }
        Color Tint = Color::Red;
        std::string Text;
    } label;
    std::int64_t gold = 0;
    Tweens::Fade(label, 1, 1).From(0).SetEase(Ease::Linear);
    Tweens::TypeText(label, "가<color=red>나다</color>라", 1).SetEase(Ease::Linear);
    // The target is 2^53 + 1, the first whole number that a double cannot hold, so the last value
    // must be the exact integer and not one worked out in floating point.
    Tweens::Counter(label, 0, 9'007'199'254'740'993, 1, [&](std::int64_t value) { gold = value; });
    // From applies its value at once, before the first frame.
    EXPECT_EQ(label.Tint, Color::Red.WithAlpha(0));

    Frame.Run(0.5f);
    EXPECT_NEAR(label.Tint.A, 0.5f, 1e-3f);
    // Two of the four visible characters are out. Tags don't count towards the progress and are
    // never shown in part.
    EXPECT_EQ(label.Text, "가<color=red>나");
    Frame.Run(0.5f);
    EXPECT_EQ(gold, 9'007'199'254'740'993);
}

}  // namespace
}  // namespace Engine
