/*
 * Exercises the stage's HUD pieces: the clock, the boss countdown, the title, the element bonus
 * and the health bars. Pieces whose texts or values alone matter are made on their own; those
 * whose place or size matters are taken from a full StageSceneUIRoot and measured after a Step,
 * when the layout has run. Animations are checked at chosen moments along a timeline, so the steps
 * within a test add up and cannot be reordered.
 */
#include "client/stage/characters/HPBar.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "client/ui/stage/hud/StageNameUI.h"
#include "client/ui/support/UITesting.h"
#include "engine/support/Pictures.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class StageHUDTest : public UITest {
protected:
    StageHUDTest() {
        SampleData();
        RegisterStageTemplates(Resources);
    }

    template <class T>
    T& Add() {
        // Puts the widget directly into the scene, outside the stage root's layout, so this suits
        // checks of text and state rather than position.
        return Frame.ActiveScene().CreateNode<T>("Widget");
    }
};

TEST_F(StageHUDTest, TheClockShowsMinutesAndSecondsAndTheProgressFromThirtyPercent) {
    StageTimer& timer = Add<StageTimer>();
    timer.Initialize();
    // Seconds are cut, not rounded, and minutes run on past 59 instead of turning into hours:
    // 187.4 is 3 * 60 + 7, and 3600 gives 60:00. Progress is cut too, so 99.5 of 100 reads 99%,
    // and it is capped: 46 of 45 would be 102% but reads 100%.
    const struct {
        float Time, MaxTime;
        const char* Clock;
        const char* Progress;  // null for none shown
    } cases[] = {
        {59.99f, 0, "00:59", nullptr},  // a maximum of 0 never shows one
        {187.4f, 1000, "03:07", nullptr},
        {3599.9f, 0, "59:59", nullptr},
        {3600, 0, "60:00", nullptr},
        {29.99f, 100, "00:29", nullptr},
        {30, 100, "00:30", "30%"},
        {99.5f, 100, "01:39", "99%"},
        // The second past the end before the clear, and a dungeon's boss fight after its schedule: no more than all.
        {100.9f, 100, "01:40", "100%"},
        {46, 45, "00:46", "100%"},
    };
    for (const auto& c : cases) {
        timer.UpdateTimer(c.Time, c.MaxTime);
        EXPECT_EQ(timer.TimeText(), c.Clock) << c.Time;
        // Hidden means disabled here, so the text is compared just for the cases that show it.
        EXPECT_EQ(timer.ProgressText().IsEnabled(), c.Progress != nullptr) << c.Time;
        if (c.Progress) {
            EXPECT_EQ(timer.ProgressText().Text(), c.Progress) << c.Time;
        }
    }

    // A boss's name takes the clock's place, and the clock comes back with the next update after it.
    timer.DisplayBossName("Grimwald");
    // Updates go on during a boss fight and must not write the time over the name.
    timer.UpdateTimer(40, 100);
    EXPECT_EQ(timer.TimeText(), "Grimwald");
    EXPECT_FALSE(timer.ProgressText().IsEnabled());
    timer.HideBossName();
    timer.UpdateTimer(40, 100);
    EXPECT_EQ(timer.TimeText(), "00:40");
    EXPECT_EQ(timer.ProgressText().Text(), "40%");
}

// The name stands in the middle of the pill, where the clock and the progress row stood, and the pill keeps its size.
TEST_F(StageHUDTest, ABossNameCentresInTheClocksPill) {
    // The pill's size comes from the layout, so this needs the whole HUD rather than a lone timer.
    StageSceneUIRoot& root = Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
    root.InitializeHUD(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 3);
    root.ShowHUDForPreview(1, 0, 0);
    StageTimer& timer = *root.FindDescendant("_stageTimer")->FindComponent<StageTimer>();
    // 40% is above the 30% limit, so the progress row is shown and takes part in the pill's
    // height.
    timer.UpdateTimer(40, 100);
    Step();
    // Copies taken as the baseline. `clock` stays a reference, since the same label carries the
    // boss's name later and is measured again.
    const Rect pill = timer.CanvasRect();
    const Widget& clock = *timer.FindDescendant("_timerText")->FindComponent<Widget>();
    const Rect clockRoom = clock.CanvasRect();
    EXPECT_GT(pill.Height, clockRoom.Height + 20) << "the progress row takes room below the clock";

    timer.DisplayBossName("Battering Ram");
    // One HideBossName below has to undo both calls, so the second must not take the enlarged name
    // as the room to return to.
    timer.DisplayBossName("Battering Ram");  // a second boss of the same event
    Step();
    EXPECT_FLOAT_EQ(timer.CanvasRect().Height, pill.Height);
    const Rect name = clock.CanvasRect();
    EXPECT_NEAR(name.Y + name.Height / 2, pill.Y + pill.Height / 2, 1);

    timer.HideBossName();
    // The clock's room comes back without another UpdateTimer; a layout pass is enough.
    Step();
    EXPECT_FLOAT_EQ(timer.CanvasRect().Height, pill.Height);
    EXPECT_FLOAT_EQ(clock.CanvasRect().Height, clockRoom.Height);
    EXPECT_FLOAT_EQ(clock.CanvasRect().Y, clockRoom.Y);

    // Sped up, the speed's row below the progress is the name's room too, and comes back after the boss.
    timer.EnableAccelerationText("x1.5");
    Step();
    const Rect fastPill = timer.CanvasRect();
    EXPECT_GT(fastPill.Height, pill.Height);
    timer.DisplayBossName("Battering Ram");
    Step();
    EXPECT_FLOAT_EQ(timer.CanvasRect().Height, fastPill.Height);
    EXPECT_NEAR(clock.CanvasRect().Y + clock.CanvasRect().Height / 2, fastPill.Y + fastPill.Height / 2, 1);
    timer.HideBossName();
    // Read without a Step: the row is switched on again by HideBossName itself, not by a later
    // frame.
    EXPECT_TRUE(timer.AccelerationText().IsActive());
    EXPECT_EQ(timer.AccelerationText().Text(), "x1.5");
}

TEST_F(StageHUDTest, TheBossCountdownShowsWholeSecondsAndHurriesItsBomb) {
    StageBossTimeAttackTimer& timer = Add<StageBossTimeAttackTimer>();
    // Cut to 12, unlike the quest countdown, which rounds up. Below ten the number is padded to
    // two digits, and the flag from the caller starts the hurry animation.
    timer.UpdateTime(12.7f, false);
    EXPECT_EQ(timer.TimeText(), "12");
    EXPECT_FALSE(timer.IsHurryAnimationPlaying());
    timer.UpdateTime(9.9f, true);
    EXPECT_EQ(timer.TimeText(), "09");
    EXPECT_TRUE(timer.IsHurryAnimationPlaying());
}

TEST_F(StageHUDTest, TheElementBonusIsGreenWhereTheHeroGainsAndPlainWhereItDoesNot) {
    using enum Shared::ElementType;
    // The pair has a direction: a wind hero in a water stage gains 15%, while a water hero in a
    // wind stage gains nothing.
    const struct {
        Shared::ElementType Hero, Stage;
        const char* Expected;
    } cases[] = {
        {Fire, Fire, "<color=#7DFE25>(+5%)</color>"},
        {Water, Earth, "<color=#7DFE25>(+5%)</color>"},
        {Wind, Water, "<color=#7DFE25>(+15%)</color>"},
        {Water, Wind, "(+0%)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StageNameUI::ElementBonusText(c.Hero, c.Stage), c.Expected);
}

TEST_F(StageHUDTest, TheHerosBarStaysOnTopAndOtherBarsDrawByTheirOwnersHeight) {
    Node& hero = Frame.ActiveScene().CreateNode("Hero");
    Node& monster = Frame.ActiveScene().CreateNode("Monster");
    HPBar heroBar(hero, {0, -0.4f}, {1, 1}, HPBar::PC_COLOR, true);
    HPBar monsterBar(monster, {0, -0.4f}, {1, 1}, HPBar::MONSTER_COLOR);
    // The order is the owner's Y times -100 without its fraction: 2.5 gives -250 and -0.004 gives
    // 0. Lower owners therefore draw in front. The bar's own offset of -0.4 does not count, or the
    // first row would be -210.
    const struct {
        float Y;
        int MonsterOrder;
    } cases[] = {{2.5f, -250}, {-0.004f, 0}, {-3, 300}};
    for (const auto& c : cases) {
        hero.SetPosition({0, c.Y});
        monster.SetPosition({1, c.Y});
        // The order is taken from the owner's position here, so the nodes have to be moved first.
        heroBar.UpdateLogic(50, 100);
        monsterBar.UpdateLogic(50, 100);
        // The largest signed 16-bit value, whatever the hero's height.
        EXPECT_EQ(heroBar.SortingOrder(), 32767) << c.Y;
        EXPECT_EQ(monsterBar.SortingOrder(), c.MonsterOrder) << c.Y;
    }
    // A maximum of zero must not reach the fill as a division by zero.
    monsterBar.UpdateLogic(10, 0);
    EXPECT_EQ(monsterBar.FillAmount(), 1) << "nothing to lose shows a full bar";
}

TEST_F(StageHUDTest, AnInvincibleHerosBarRunsThroughItsColoursAndGoesBackToItsOwnOnceEveryLoopIsStopped) {
    Node& hero = Frame.ActiveScene().CreateNode("Hero");
    HPBar bar(hero, {0, -0.4f}, {1, 1}, HPBar::PC_COLOR, true);
    bar.PlayInvincibleEffect();
    // Must not leave a second loop behind that the one StopInvincibleEffect below would miss.
    bar.PlayInvincibleEffect();  // switched on twice
    StepSeconds(0.1f);
    EXPECT_EQ(bar.FillColor(), HPBar::INVINCIBLE_EFFECT_COLOR[0]);
    StepSeconds(0.1f);
    EXPECT_EQ(bar.FillColor(), HPBar::INVINCIBLE_EFFECT_COLOR[1]);
    // 0.9 seconds in, one cycle of 0.7 after the check at 0.2.
    StepSeconds(0.7f);  // a cycle later, the same colour again
    EXPECT_EQ(bar.FillColor(), HPBar::INVINCIBLE_EFFECT_COLOR[1]);
    bar.StopInvincibleEffect();
    StepSeconds(0.2f);
    EXPECT_EQ(bar.FillColor(), HPBar::PC_COLOR);
    // Longer than a whole cycle, so a loop that survived the stop would have recoloured the bar by
    // now.
    StepSeconds(1);
    EXPECT_EQ(bar.FillColor(), HPBar::PC_COLOR) << "no loop is left";
}

// As a chapter begins on auto-play: the title with its element line, the figures of auto-play and its hint.
TEST_F(StageHUDTest, TheTitleStandsClearOfTheAutoPlayFiguresAndHint) {
    StageSceneUIRoot& root = Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
    root.InitializeHUD(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 3);
    root.ShowHUDForPreview(1, 0, 0);
    root.AutoPlayPanel().Initialize(true, {});
    root.NameUI().ShowStageNameUI("Chapter 3. Valley of the Kings", Shared::ElementType::Fire, std::nullopt, false);
    // Without a difficulty the steps come 0.5 s earlier than in the next test, so by now the title
    // and its description are up and not yet hidden.
    StepSeconds(2);
    const auto rectOf = [&root](const char* name) {
        const Widget* widget = root.FindDescendant(name)->FindComponent<Widget>();
        // A hidden widget could pass the overlap check for the wrong reason. EXPECT is used
        // because ASSERT does not compile in a lambda that returns a value.
        EXPECT_TRUE(widget->IsActiveInHierarchy()) << name;
        return widget->CanvasRect();
    };
    for (const char* title : {"_stageNameBackground", "_elementBackground", "_playerStatDescriptionLabel"})
        for (const char* other : {"_descriptionBackground", "_dps", "_maxDps", "_activeSkillPiece",
                                  "_passiveSkillPiece", "_accelerationButton", "_pauseButton"})
            EXPECT_FALSE(rectOf(title).Overlaps(rectOf(other))) << title << " over " << other;
}

TEST_F(StageHUDTest, TheTitleFadesInStepByStepHoldsAndHidesItself) {
    StageSceneUIRoot& root = Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
    root.InitializeHUD(SceneType::Stage, Shared::HeroType::Zavod, StageType::ChapterChallenge, 1);
    root.ShowHUDForPreview(1, 0, 0);
    StageNameUI& title = root.NameUI();
    title.ShowStageNameUI("Chapter 1. Primeval Jungle", Shared::ElementType::Fire, Shared::ChapterChallengeType::Hard,
                          false);
    EXPECT_EQ(title.ChallengeTypeText().Text(), "Hard");
    // The times add up from here: 0.5, 1.6, 2.05, 4.95 and 5.25 seconds after the title was shown.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(title.StageNumberAndNameText().Alpha(), 0);
    // With a difficulty its 0.5 s fade pushes the element's steps back: the description begins at 1.7 s.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(title.StageNumberAndNameText().Alpha(), 1);
    EXPECT_FLOAT_EQ(title.PlayerStatDescriptionText().Alpha(), 0);
    // At 2.05 the description has had 0.35 s since its start at 1.7 and is fully opaque.
    StepSeconds(0.45f);
    EXPECT_FLOAT_EQ(title.PlayerStatDescriptionText().Alpha(), 1);
    EXPECT_TRUE(title.IsActive());
    if (IsKeepingPictures())
        SavePicture(std::filesystem::path(std::getenv("VEXEL_PICTURES")) / "StageTitle.png");
    StepSeconds(2.9f);
    EXPECT_TRUE(title.IsActive());
    // The title switches itself off somewhere between 4.95 and 5.25 seconds.
    StepSeconds(0.3f);
    EXPECT_FALSE(title.IsActive());

    // A boss's name alone, in the same place.
    title.ShowBossNameUI("Grimwald");
    EXPECT_TRUE(title.BossNameText().IsActive());
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(title.BossNameText().Alpha(), 1);
    if (IsKeepingPictures())
        SavePicture(std::filesystem::path(std::getenv("VEXEL_PICTURES")) / "StageTitleBossName.png");
    // Gone by 4.1 seconds, sooner than the stage title, which has more steps to fade in.
    StepSeconds(3);
    EXPECT_FALSE(title.IsActive());
}

}  // namespace
}  // namespace Vexel
