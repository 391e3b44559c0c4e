/*
 * Drives the objective panels of a stage through one StageObjectivePanels node: quest rows, the
 * challenge objective, and the ordinary and special defence assignments. Two clocks are at work:
 * the quest countdown reads the time handed to UpdateLogic, while fades and tweens advance with
 * StepSeconds. Sizes that come from layout are read after UpdateLayout has run. Several tests
 * initialize the same panel twice, so that state left by the first use would show in the second.
 */
#include "client/ui/stage/hud/ObjectivePanels.h"

#include "client/foundation/Localize.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/support/UITesting.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

// Compared exactly with the tint of a text, so a panel that takes on a slightly different red or
// green fails here.
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

class ObjectivePanelsTest : public UITest {
protected:
    // The templates are registered before the panel node is made. The scene holds the node; Panels
    // merely points at it.
    ObjectivePanelsTest() {
        SampleData();
        RegisterStageTemplates(Resources);
        Panels = &Frame.ActiveScene().CreateNode<Widget>("@Root").AddChild<StageObjectivePanels>("_objectivePanels");
        Panels->Initialize(StageType::ChapterChallenge);
    }

    StageObjectivePanels* Panels = nullptr;
};

TEST_F(ObjectivePanelsTest, QuestCountdownRoundsUpAndTurnsRedUnderSixSeconds) {
    QuestDisplayer& row = Panels->QuestGroup().AddQuestDisplayer(false);
    // Created at 100 with 15 seconds, so the row runs out at 115. At 109.8 there are 5.2 seconds
    // left, which round up to 00:06 and stay green; at 110 exactly 5 are left and the text turns
    // red. At 120 the end is 5 seconds past, and the clock stops at zero instead of going
    // negative.
    row.DisplayCreateQuest({}, false, "Find the boss", 100, 15);
    const struct {
        float Now;
        const char* Text;
        Color Tint;
    } cases[] = {
        {100, "00:15", Green},
        {109.8f, "00:06", Green},
        {110, "00:05", Red},
        {120, "00:00", Red},
    };
    for (const auto& c : cases) {
        Panels->UpdateLogic(c.Now);
        EXPECT_EQ(row.TimerText().Text(), c.Text) << c.Now;
        EXPECT_EQ(row.TimerText().GetColor(), c.Tint) << c.Now;
    }
    // A started quest counts down its own time from its start.
    row.DisplayStartQuest("Defeat it", 200, 90);
    // Read at the very start, the full 90 seconds remain. If the end at 115 from the creation
    // still counted, this would show 00:00.
    Panels->UpdateLogic(200);
    EXPECT_EQ(row.TimerText().Text(), "01:30");
}

TEST_F(ObjectivePanelsTest, RowsStackDownwardsAndOnlyTheFirstHidesTheEmptyBackground) {
    QuestDisplayerGroup& group = Panels->QuestGroup();
    EXPECT_TRUE(group.IsEmptyBackgroundShown());
    for (int i = 0; i < 3; ++i) {
        // The middle row gets the other flag value, so the stacking below is checked with both
        // kinds of row mixed.
        Panels->AddQuestDisplayer(i == 1);
        EXPECT_FALSE(group.IsEmptyBackgroundShown());
    }
    // Y grows upwards, so the rows stand at 0, minus one height and minus two heights.
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(group.Row(i).AnchoredPosition().Y, -QuestDisplayer::Height * static_cast<float>(i));
    // Three rows were added, so a lookup of 3 finds nothing and answers null; a caller has to
    // check for that.
    EXPECT_EQ(Panels->FindQuestDisplayer(3), nullptr);
    // The stack takes the room of its heading and its rows in the column, so that the ally panels below it start
    // under the last row.
    UISystem::Current().UpdateLayout();
    EXPECT_FLOAT_EQ(group.Size().Y, QuestDisplayerGroup::HeadingHeight + 3 * QuestDisplayer::Height);

    // A finished row stays, with its result, greyed once its tween has run.
    QuestDisplayer& row = group.Row(0);
    row.DisplayFinishQuest(true);
    // Slightly more than a second, so that the greying has reached its final colour before it is
    // compared exactly.
    StepSeconds(1.1f);
    EXPECT_TRUE(row.ResultText().IsActive());
    EXPECT_EQ(row.DescriptionText().GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(group.Count(), 3);

    // A new run's stack returns its rows and starts empty again.
    group.Initialize();
    // `row` now refers to a row the group has taken back, so the remaining checks go through the
    // group.
    EXPECT_EQ(group.Count(), 0);
    EXPECT_TRUE(group.IsEmptyBackgroundShown());
    UISystem::Current().UpdateLayout();
    // The height shrinks to the heading with the layout pass above, not with Initialize itself.
    EXPECT_FLOAT_EQ(group.Size().Y, QuestDisplayerGroup::HeadingHeight);
    // and its first row stands at the top again.
    Panels->AddQuestDisplayer(false);
    EXPECT_FLOAT_EQ(group.Row(0).AnchoredPosition().Y, 0);
}

// A new row reads from its first frame: its creation effect and its blink light it from behind its icon and its
// text, however opaque they are while they last.
TEST_F(ObjectivePanelsTest, ANewQuestRowShowsWhatItAsksFromItsFirstFrame) {
    QuestDisplayer& row = Panels->QuestGroup().AddQuestDisplayer(false);
    row.DisplayCreateQuest({}, false, "Find the boss", 100, 15);
    Step();
    EXPECT_EQ(row.DescriptionText().Text(), "Find the boss");
    for (const char* effect : {"_creationEffectImage", "_blinkEffectImage"}) {
        const Node* image = row.FindChild(effect);
        // Stops the test before a missing effect is dereferenced below.
        ASSERT_NE(image, nullptr) << effect;
        EXPECT_TRUE(image->IsActive()) << effect;
        // Siblings draw in index order, so an effect with the lower index lies behind the content
        // even at full opacity.
        for (const char* content :
             {"_descriptionText", "_rewardBackgroundImage", "_clockImage", "_timerBackgroundImage"})
            EXPECT_LT(image->SiblingIndex(), row.FindChild(content)->SiblingIndex()) << effect << " over " << content;
    }
}

TEST_F(ObjectivePanelsTest, AmountsTurnGreenOnceTheTargetIsReached) {
    // Reaching the target exactly counts as done, and an amount beyond it is shown as it is: 4 of
    // 3 is not capped to 3.
    const struct {
        float Achieved, Target;
        const char* Expected;
    } cases[] = {
        {2, 3, "<color=red>2</color> / 3"},
        {3, 3, "<color=green>3</color> / 3"},
        {4, 3, "<color=green>4</color> / 3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssignmentAmountText(c.Achieved, c.Target), c.Expected);
    ChallengeObjectiveDisplayer& challenge = Panels->InitializeChallengeObjectiveDisplayer();
    challenge.Initialize(Shared::StaticDataRepository::Instance(), Shared::ChallengeObjectiveType::EliminateMonsters,
                         600.7f, Shared::SkillId::Invalid);
    // The fractional target is cut, not rounded: 600.7 reads 600, where rounding would give 601.
    EXPECT_EQ(challenge.AmountText().Text(), "<color=red>0</color> / 600");
    EXPECT_FALSE(challenge.DescriptionText().Text().empty());
}

TEST_F(ObjectivePanelsTest, AssignmentShowsItsClockOnlyWithATimeLimitAndFadesAwayWhenDone) {
    DefenceAssignmentDisplayer& panel = Panels->InitializeDefenceAssignmentDisplayer();
    // Fields left out of the braces keep their defaults. The untimed assignment further down
    // relies on this for its missing time limit.
    Shared::DefenceAssignmentStaticData timed{.TargetAmount = 30, .TimeLimit = 20, .Description = "Hold on"};
    panel.Initialize(timed);
    StepSeconds(2.1f);
    EXPECT_TRUE(panel.ClockIcon().IsActive());
    EXPECT_EQ(panel.RemainingTimeText().Text(), "20");
    EXPECT_EQ(panel.AmountText().Text(), "<color=red>0</color> / 30");
    // The two sides of the warning limit: 6 seconds keep the normal colour, 5 are already red.
    panel.SetRemainingTimeText(6);
    EXPECT_NE(panel.RemainingTimeText().GetColor(), Red);
    panel.SetRemainingTimeText(5);
    EXPECT_EQ(panel.RemainingTimeText().GetColor(), Red);

    panel.Finalize(true);
    StepSeconds(0.1f);
    // The panel may already be fading, so the alpha is set aside and the hue alone is compared.
    EXPECT_EQ(panel.DescriptionText().GetColor().WithAlpha(1), Green);
    // The panel switches itself off once it has faded, within 2.2 seconds of Finalize; no further
    // call is needed.
    StepSeconds(2.1f);
    EXPECT_FALSE(panel.IsActive());

    Shared::DefenceAssignmentStaticData untimed{.TargetAmount = 5, .Description = "Keep going"};
    // Asking for the displayer again hands back the same one: the checks below go through the old
    // `panel` reference and find it active again, without the clock of the timed assignment.
    Panels->InitializeDefenceAssignmentDisplayer().Initialize(untimed);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_FALSE(panel.ClockIcon().IsActive());
    EXPECT_FALSE(panel.RemainingTimeText().IsActive());
}

TEST_F(ObjectivePanelsTest, SpecialAssignmentGradesItsDifficultyAndPushesTheAlliesDown) {
    // Taken before the special assignment exists, as the baseline for the shift measured at the
    // end.
    const float alliesBefore = Panels->FindDescendant("_sideColumn")->FindComponent<Widget>()->AnchoredPosition().Y;
    SpecialDefenceAssignmentDisplayer& special = Panels->InitializeSpecialDefenceAssignmentDisplayer();
    // The grade follows from the extra coins: 2 of them make it S, and the default in the second
    // call makes it A.
    special.Initialize({.TargetAmount = 3, .AdditionalTemporarySpaceCoins = 2, .Description = "Bring cores"});
    EXPECT_EQ(special.DifficultyText().Text(), Localize("UI_DIFFICULTY_S"));
    special.Initialize({.TargetAmount = 3, .Description = "Bring cores"});
    EXPECT_EQ(special.DifficultyText().Text(), Localize("UI_DIFFICULTY_A"));
    // Initialize ran twice, yet the column has moved down by one shift: the move must not add up
    // when the panel is filled again.
    EXPECT_FLOAT_EQ(Panels->FindDescendant("_sideColumn")->FindComponent<Widget>()->AnchoredPosition().Y,
                    alliesBefore - StageObjectivePanels::SpecialAssignmentShift);
}

}  // namespace
}  // namespace Vexel
