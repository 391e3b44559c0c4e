/*
 * Tests the UI that lies over a running stage, by driving the root the fixture has already
 * initialised and reading back what a player would see. Most cases go one way: pointer events,
 * taps or direct calls reach a group or popup of StageRoot, Step or StepSeconds lets layout and
 * animation catch up, and then labels, sizes, colours or popups are checked. The game speed in
 * GameTime::Scale is the state that many of them share, since pause menus, boss fights, quests and
 * entrances all change it and have to give it back. The log is shared as well: Warnings() reads it
 * from the start of the test, so its counts add up.
 */
#include <functional>
#include <set>
#include <utility>

#include "base/Text.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/stage/hud/AutoPlayHUDGroup.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "client/ui/stage/hud/TutorialControllerGroup.h"
#include "client/ui/stage/popups/BossVSSequencePopup.h"
#include "client/ui/stage/popups/DungeonStartingSkillDisplayer.h"
#include "client/ui/stage/popups/GoldRoulettePopup.h"
#include "client/ui/stage/popups/SkillBoxPopup.h"
#include "client/ui/stage/popups/StagePopups.h"
#include "client/ui/stage/results/StageResultPopup.h"
#include "client/ui/support/UITesting.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"
#include "shared/support/SampleData.h"

#include "client/ui/stage/StageSceneUIRootFixture.h"

namespace Vexel {
namespace {

// All vectors are in canvas units from the base, and HandleRange is the length of a full push. The
// Fixed case drags to (0.5, 1) ranges, which is 1.118 long, so it is cut to length 1 and becomes
// (0.447, 0.894). The Floating case moves half a range from its press and keeps its length of 0.5,
// so a push inside the rim stays proportional.
TEST_F(StageSceneUIRootTest, JoystickPointsWithinItsRimAndOnlyTheFreeModesMoveTheirBase) {
    const float range = StageJoystick::HandleRange;
    const struct {
        JoystickType Type;
        Vec2 Press, Drag, Expected;
    } cases[] = {
        // A press beside the base steers from the base; a push past the rim counts as a full push.
        {JoystickType::Fixed, {range / 2, 0}, {range / 2, range}, {1 / std::sqrt(5.0f), 2 / std::sqrt(5.0f)}},
        // A floating base jumps to the press, so the same thumb movement points straight up.
        {JoystickType::Floating, {range / 2, 0}, {range / 2, range / 2}, {0, 0.5f}},
        {JoystickType::Dynamic, {0, 0}, {0, 3 * range}, {0, 1}},
    };
    for (const auto& c : cases) {
        StageJoystick& joystick = StageRoot->Joystick();
        joystick.SetType(c.Type);
        // Both points are worked out before the pointer goes down, because AtBase measures from
        // where the base lies at that moment and a floating base moves with the press.
        const Vec2 press = AtBase(c.Press);
        const Vec2 drag = AtBase(c.Drag);
        joystick.OnPointerDown({.Position = press, .PressPosition = press});
        joystick.OnDrag({.Position = drag, .PressPosition = press, .IsDragging = true});
        const Vec2 direction = StageRoot->JoystickDirection();
        EXPECT_NEAR(direction.X, c.Expected.X, 1e-4f) << EnumName(c.Type);
        EXPECT_NEAR(direction.Y, c.Expected.Y, 1e-4f) << EnumName(c.Type);
        joystick.OnPointerUp({.Position = drag});
        // Compared exactly and not within a tolerance: a released stick has to give a true zero,
        // or the hero would creep.
        EXPECT_EQ(StageRoot->JoystickDirection(), Vec2{});
    }
}

// Through the same hit-testing as a mouse: a press on bare ground, away from the drawn base, takes the thumb.
TEST_F(StageSceneUIRootTest, ADragAnywhereOnTheLowerStageSteers) {
    // The events go in at canvas positions, so this also covers whether the joystick's touch area
    // reaches that far. Y grows upwards: from -700 to -400 is a push of 300 straight up, long
    // enough to count as a full one, hence a Y of 1.
    StageRoot->Joystick().SetActive(true);
    StageRoot->Joystick().SetType(JoystickType::Dynamic);
    Input.HandleEvent({.Type = InputEventType::PointerDown, .Position = {300, -700}});
    Input.HandleEvent({.Type = InputEventType::PointerMove, .Position = {300, -400}});
    EXPECT_NEAR(StageRoot->JoystickDirection().Y, 1, 1e-4f);
    Input.HandleEvent({.Type = InputEventType::PointerUp, .Position = {300, -400}});
    EXPECT_EQ(StageRoot->JoystickDirection(), Vec2{});
}

// A thumb held down before the joystick comes up (through the hero's flight in) steers as soon as it is there; one
// lifted before does not.
TEST_F(StageSceneUIRootTest, AThumbHeldWhenTheJoystickComesUpSteersAtOnce) {
    // Both passes share one root, so each begins by taking control away, which puts the joystick
    // back into the state before the flight in.
    for (const bool liftedFirst : {false, true}) {
        SCOPED_TRACE(liftedFirst ? "lifted first" : "held");
        StageRoot->SetHeroControl(false);
        StageRoot->Joystick().SetType(JoystickType::Dynamic);
        Input.HandleEvent({.Type = InputEventType::PointerDown, .Position = {300, -700}});
        // This move happens while the joystick is still down, so the joystick has to learn of the
        // held thumb from the input when it comes up and not from a press of its own.
        Input.HandleEvent({.Type = InputEventType::PointerMove, .Position = {300, -660}});
        if (liftedFirst)
            Input.HandleEvent({.Type = InputEventType::PointerUp, .Position = {300, -660}});
        StageRoot->SetHeroControl(true);
        // For a held thumb this ends 300 above the press, a full push, so Y is 1. After an early
        // lift the same move belongs to no press, and Y stays 0.
        Input.HandleEvent({.Type = InputEventType::PointerMove, .Position = {300, -400}});
        EXPECT_NEAR(StageRoot->JoystickDirection().Y, liftedFirst ? 0 : 1, 1e-4f);
        // In the lifted pass this is a second release without a press between, which must leave
        // the direction at zero too.
        Input.HandleEvent({.Type = InputEventType::PointerUp, .Position = {300, -400}});
        EXPECT_EQ(StageRoot->JoystickDirection(), Vec2{});
    }
}

// Tells the Dynamic type from a base that stays where it was pressed: with a resting base the
// second drag, one range to the right, would read +1 and not -1.
TEST_F(StageSceneUIRootTest, DynamicBaseFollowsAThumbThatPushesPastTheRim) {
    StageJoystick& joystick = StageRoot->Joystick();
    joystick.SetType(JoystickType::Dynamic);
    const float range = StageJoystick::HandleRange;
    const Vec2 press = AtBase({});
    const Vec2 far = AtBase({3 * range, 0});
    // Taken before the first drag on purpose. Once the base has moved two ranges, AtBase would put
    // this point at three ranges from the start, to the right of the base, and the direction would
    // come out as +1.
    const Vec2 back = AtBase({range, 0});
    joystick.OnPointerDown({.Position = press, .PressPosition = press});
    joystick.OnDrag({.Position = far, .PressPosition = press, .IsDragging = true});
    // The base has come along by two ranges, so the thumb one range from the start now points back.
    joystick.OnDrag({.Position = back, .PressPosition = press, .IsDragging = true});
    EXPECT_NEAR(StageRoot->JoystickDirection().X, -1, 1e-4f);
}

// A second request while the menu is open must add no popup and leave one warning. Closing has to
// bring back 1.5, the speed set before the pause, and not plain 1.
TEST_F(StageSceneUIRootTest, PauseMenuHasOneSlotAndClosingItResumesTheChosenSpeed) {
    BaseScene& scene = *EngineGlobal::Scenes().GetCurrentScene();
    scene.TimeScale().ChangeTimeScale(1.5f);
    StageRoot->AddPausePopup();
    StageRoot->AddPausePopup();
    EXPECT_EQ(StageRoot->Popups().size(), 1u);
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(GameTime::Scale(), 0);

    UIProbe::Tap("_continueButton");
    StepSeconds(0.3f);
    EXPECT_FALSE(StageRoot->IsPausePopupOpened());
    EXPECT_EQ(GameTime::Scale(), 1.5f);
    // Nothing is open any more, so this close is refused with a warning of its own. The count is 2
    // because the one from the doubled opening is still in the log.
    StageRoot->ClosePauseMenuPopup(true);
    EXPECT_EQ(Warnings().size(), 2u);
}

// The back key toggles the menu even under its go-home question; whichever closes last, play stays paused exactly
// while a popup is open and then goes on at the chosen speed.
TEST_F(StageSceneUIRootTest, ThePauseMenuAndItsGoHomeQuestionPausePlayUntilTheLastOfThemCloses) {
    // The speed is set to 1.5 so that a resume at the chosen speed can be told from a reset to 1.
    BaseScene& scene = *EngineGlobal::Scenes().GetCurrentScene();
    scene.TimeScale().ChangeTimeScale(1.5f);
    // One press of the back key as the game handles it: the root acts on the key in its
    // UpdateLogic, and the 0.3 s afterwards let the popup finish opening or closing before
    // anything is checked.
    const auto back = [&] {
        UIProbe::PressKey(Key::Escape);
        StageRoot->UpdateLogic(nullptr);
        StepSeconds(0.3f);
    };
    const auto tap = [&](const char* name) {
        UIProbe::Tap(name);
        StepSeconds(0.3f);
    };
    // Close runs with the menu already open, and MenuLeft says whether the menu is still there
    // afterwards. In "home, back, no" the home button puts the question over the menu, back closes
    // the menu beneath it, and "no" closes the question, so nothing is left and play runs at 1.5.
    // In "home, no" the menu stays and play remains at 0.
    const struct {
        const char* Order;
        std::function<void()> Close;
        bool MenuLeft;
    } cases[] = {
        {"continue", [&] { tap("_continueButton"); }, false},
        {"back", [&] { back(); }, false},
        {"home, no", [&] { tap("_homeButton"), tap("CommonPopup/_rightButton"); }, true},
        {"home, back, no", [&] { tap("_homeButton"), back(), tap("CommonPopup/_rightButton"); }, false},
        {"home, back, back, no",
         [&] {
             // After these two the menu is gone and the question stands alone, which is the state
             // the next press is about.
             tap("_homeButton"), back();
             // Under the question the back key opens no second menu.
             back();
             EXPECT_FALSE(StageRoot->IsPausePopupOpened());
             EXPECT_EQ(GameTime::Scale(), 0);
             tap("CommonPopup/_rightButton");
         },
         false},
    };
    // Every pass has to end with no popup open, since the next one starts with back() and expects
    // that to open the menu and not to close one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Order);
        back();
        ASSERT_TRUE(StageRoot->IsPausePopupOpened());
        EXPECT_EQ(GameTime::Scale(), 0);
        c.Close();
        EXPECT_EQ(StageRoot->IsPausePopupOpened(), c.MenuLeft);
        EXPECT_EQ(StageRoot->Popups().size(), c.MenuLeft ? 1u : 0u);
        EXPECT_EQ(GameTime::Scale(), c.MenuLeft ? 0 : 1.5f);
        // Closes the menu that "home, no" leaves behind, so that the speed check below holds for
        // every case and the next pass starts clean.
        if (c.MenuLeft)
            back();
        EXPECT_EQ(GameTime::Scale(), 1.5f);
    }
}

// A preview shows what the game shows a Korean player: the chat's system line and the bosses' names come through the
// game's own words, not the English ones, and the pause menu shows its hero's level as in a run.
TEST_F(StageSceneUIRootTest, TheStagePreviewsShowWhatAKoreanPlayerSees) {
    ScreenPreviews previews;
    RegisterStageScreenPreviews(previews);
    Shared::EditedSampleData korean;
    // The Korean data goes in before the loop, so that each scene below is built from it.
    korean.Load(Shared::LanguageType::Korean);
    const struct {
        const char* Preview;
        const char* Shown;
    } cases[] = {
        {"Scenes/Stage/GuildChat", "Nova 님이 길드에 가입했습니다."},
        {"Scenes/Stage/BossFight", "그림발트"},
        {"Scenes/Stage/BossTimeAttack", "유물 매머드 족장"},
        {PauseMenuPopup::TEMPLATE_PATH, "Lv. 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Preview);
        // Looked up by the preview's name, so renaming a preview breaks this test at the assert
        // below and not with a wrong text.
        const auto preview = std::ranges::find(previews.All(), std::string(c.Preview), &ScreenPreview::Name);
        ASSERT_NE(preview, previews.All().end());
        // Each preview gets a scene of its own, unloaded at the end of the pass, so the search for
        // the root cannot find the one from the preview before.
        Scene& scene = Frame.CreateScene(preview->Name);
        preview->Build(scene);
        auto* root = dynamic_cast<StageSceneUIRoot*>(scene.FindRoot(ISceneUIRoot::NodeName));
        ASSERT_NE(root, nullptr);
        // A popup's words are looked for on the popup alone, apart from the screen under it.
        const std::vector<BasePopup*> popups = root->Popups();
        // The last popup in the list is the one looked at. The cast gives both branches the common
        // type const Widget&; without it the conditional would have two different classes and no
        // common type.
        const Widget& looked = popups.empty() ? static_cast<const Widget&>(*root) : *popups.back();
        const std::string shown = UIProbe::TextOf(looked);
        EXPECT_NE(shown.find(c.Shown), std::string::npos) << shown;
        Frame.UnloadScene(scene);
    }
}

// Each close is made with nothing open and must add exactly one line, as the whole list is
// compared after each call: one line after the first, two after the second, three after the third.
// Warnings() lets through just the lines holding "로직 잘못됨", so a new text without these words would
// not be seen here.
TEST_F(StageSceneUIRootTest, ClosingAPopupThatIsNotOpenWarnsWithItsOwnText) {
    StageSceneUIRoot& root = *StageRoot;
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&root] { root.CloseCartoonPopup(true); }, "_cartoonPopup 팝업이 없는데 닫으려했음. 로직 잘못됨 수정하세요."},
        {[&root] { root.CloseStageCommentRequestPopup(true); },
         "코멘트 요청창이 없는데 닫으려했음. 로직 잘못됨 수정하세요."},
        {[&root] { root.CloseStageCommentWritePopup(true); },
         "리뷰 작성 창이 없는데 닫으려했음. 로직 잘못됨 수정하세요."},
    };
    std::vector<std::string> expected;
    for (const auto& [close, warning] : cases) {
        close();
        expected.push_back(warning);
        EXPECT_EQ(Warnings(), expected);
    }
}

// Two heroes are tried, so a badge fixed to one hero's picture would fail for the other.
TEST_F(StageSceneUIRootTest, TheLevelBadgeIsTheHerosOwnFromItsRowOfStageArt) {
    const auto& paths = Shared::StaticDataRepository::Instance().CharacterImagePaths();
    for (const Shared::HeroType hero : {Shared::HeroType::Zavod, Shared::HeroType::Gum}) {
        ExpBarGroup expBar;
        expBar.Initialize(hero);
        // Checked before the comparison, because a badge without a sprite and a path that loads
        // nothing would both be null and pass as equal.
        ASSERT_NE(expBar.LevelBadge().GetSprite(), nullptr) << EnumName(hero);
        EXPECT_EQ(expBar.LevelBadge().GetSprite(),
                  ResourcePool::Instance().LoadResource<Sprite>(paths.Get(hero).stageExpHudPath));
    }
}

TEST_F(StageSceneUIRootTest, BarsShowFullForAnEmptyMaximumAndNeverPastFull) {
    ExpBarGroup expBar;
    // With Initialize not yet called the update is ignored: 5 of 10 would give 0.5, yet the bar
    // stays at 0.
    expBar.UpdateLevelExp(3, 5, 10);
    EXPECT_EQ(expBar.ExpSlider().Value(), 0);  // nothing before it is initialised
    expBar.Initialize(Shared::HeroType::Zavod);
    // 0 of 0 has no ratio and shows as full, and 30 of 10 would be 3 and is held at 1.
    const struct {
        std::int64_t Exp, Needed;
        float Expected;
    } expCases[] = {{5, 10, 0.5f}, {0, 0, 1}, {30, 10, 1}};
    for (const auto& c : expCases) {
        expBar.UpdateLevelExp(3, c.Exp, c.Needed);
        EXPECT_FLOAT_EQ(expBar.ExpSlider().Value(), c.Expected);
    }
    // The level label takes the number alone, before which the badge writes "Lv.".
    EXPECT_EQ(expBar.FindDescendant("_levelText")->FindComponent<Label>()->Text(), "3");

    BossHPBarGroup bossBar;
    // The boss bar treats a maximum of zero or below as full: 5 of -1 would otherwise be -5. 150
    // of 100 is held at 1.
    const struct {
        float HP, MaxHP, Expected;
    } bossCases[] = {{25, 100, 0.25f}, {100, 0, 1}, {5, -1, 1}, {150, 100, 1}};
    for (const auto& c : bossCases) {
        bossBar.UpdateBossHPBar(c.HP, c.MaxHP);
        EXPECT_FLOAT_EQ(bossBar.HPSlider().Value(), c.Expected);
    }
}

// The two bars take turns: exactly one is active during the fight and after it. The preview call
// first puts the HUD into the state of a run at level 3.
TEST_F(StageSceneUIRootTest, ABossFightSwapsTheExperienceBarForTheBossBar) {
    StageRoot->ShowHUDForPreview(3, 0.5f, 10);
    StageRoot->OnBossStageEventBegin("Grimwald");
    EXPECT_FALSE(StageRoot->ExpBar().IsActive());
    EXPECT_TRUE(StageRoot->BossBar().IsActive());
    StageRoot->OnBossStageEventEnd();
    EXPECT_TRUE(StageRoot->ExpBar().IsActive());
    EXPECT_FALSE(StageRoot->BossBar().IsActive());
}

// Before the answer the confirm button is hidden, so its click is invoked directly and not tapped
// through the screen. The popup must answer with a message and stay as it is, and OnSaved then
// fills in the amounts.
TEST_F(StageSceneUIRootTest, ResultButtonWaitsUntilTheServerHasKeptTheResultAndGoldKeepsSixtyFourBits) {
    auto& popup = StageRoot->CreateAndAddPopup<StageResultPopup>(StageResultPopup::TEMPLATE_PATH, false);
    popup.Initialize({.PlayResult = StagePlayResult::Cleared, .ChapterName = "Chapter 1"}, [](bool) {});
    StepSeconds(0.3f);
    // A tap before the answer only asks the player to wait.
    popup.ConfirmButton().OnClick.Invoke();
    Step();
    EXPECT_NE(UIProbe::Find("CommonPopup"), nullptr);
    EXPECT_NE(UIProbe::TextOf(*UIProbe::Find("CommonPopup")).find("Processing the result."), std::string::npos);
    // Cut to 32 bits these would read 705,032,704 and 1,705,032,704, so any narrower type on the
    // way to the labels shows up at once. IncrementGold ends in the gold row and RewardGold in the
    // clear row.
    popup.OnSaved({.RewardGold = 5000000000, .IncrementGold = 6000000000});  // past 32 bits
    // Jumps to the end of the reveal, so that the labels hold their final amounts and not a count
    // on its way up.
    popup.SkipReveal();
    EXPECT_EQ(UIProbe::Find("_goldResultText")->FindComponent<Label>()->Text(), "6,000,000,000");
    EXPECT_EQ(UIProbe::Find("_clearResultText")->FindComponent<Label>()->Text(), "5,000,000,000");
    EXPECT_TRUE(popup.ConfirmButton().IsActiveInHierarchy());
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The arrow works from two things: whether the target is in the camera's view, and the direction
// from the hero to it. The hero stays at the origin, so the box's position is that direction.
TEST_F(StageSceneUIRootTest, ArrowsSlideAlongTheEdgeTowardsTargetsOutOfSightAndHideOverThem) {
    Scene& scene = Frame.ActiveScene();
    Node& hero = scene.CreateNode("Hero");
    Node& box = scene.CreateNode("Box");
    Cameras.SetupMainCamera(scene, {-50, -50, 100, 100}, hero);
    Cameras.Update();
    const int id = StageRoot->AddNavigationArrow(box, NavigationArrow::GOLD_BOX_TEMPLATE_PATH);
    // The root hands out its arrows as const. The cast lets the test call UpdateLogic itself at
    // the moment it needs, right after moving the box.
    auto& arrow = const_cast<NavigationArrow&>(*StageRoot->FindNavigationArrow(id));

    // Moves the target, updates the arrow once and returns where it stands on the canvas. For the
    // hidden cases the returned position is not used.
    const auto place = [&](Vec2 position) {
        box.SetPosition(position);
        arrow.UpdateLogic(hero.Position());
        return arrow.ArrowPosition();
    };
    place({0, 1});
    EXPECT_FALSE(arrow.IsShown());
    place({0, 0});  // on the hero: no direction, and no division by it
    EXPECT_FALSE(arrow.IsShown());

    const Vec2 right = place({40, 0});
    EXPECT_TRUE(arrow.IsShown());
    const Vec2 left = place({-40, 0});
    // The direction (40, -10) falls one unit for every four it goes across. At an edge more than
    // 400 from the middle that is a drop of over 100, so the 50 asked for below leaves room for
    // the inset.
    const Vec2 lowerRight = place({40, -10});
    EXPECT_GT(right.X, 400);  // near the right edge of the 1080-wide canvas
    EXPECT_NEAR(left.X, -right.X, 1);
    EXPECT_NEAR(lowerRight.X, right.X, 5);  // the same edge (less a tilted arrow's inset), further down
    EXPECT_LT(lowerRight.Y, right.Y - 50);

    // The id is what removes an arrow, and a lookup with it gives null afterwards. The reference
    // taken above must not be used from here on.
    StageRoot->RemoveNavigationArrow(id);
    EXPECT_EQ(StageRoot->FindNavigationArrow(id), nullptr);
}

// The target stands up and to the right, out of sight, because the arrow and its word show just
// when the target is not in view.
TEST_F(StageSceneUIRootTest, AnEliteArrowWritesItsWordByTheIcon) {
    Scene& scene = Frame.ActiveScene();
    Node& hero = scene.CreateNode("Hero");
    Node& elite = scene.CreateNode("Elite");
    Cameras.SetupMainCamera(scene, {-50, -50, 100, 100}, hero);
    Cameras.Update();
    elite.SetPosition({30, 20});
    const int id = StageRoot->AddNavigationArrow(elite, NavigationArrow::QUEST_TEMPLATE_PATH, false, "ELITE");
    auto& arrow = const_cast<NavigationArrow&>(*StageRoot->FindNavigationArrow(id));
    arrow.UpdateLogic(hero.Position());
    EXPECT_TRUE(arrow.IsShown());
    // The cast gives null both for a missing node and for one that is no label, so the assert
    // below covers the two.
    const auto* word = dynamic_cast<const Label*>(arrow.FindDescendant("_iconText"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->Text(), "ELITE");
    // A picture is written just when this environment variable names a folder; an ordinary run
    // writes nothing.
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "EliteNavigationArrow.png");
    StageRoot->RemoveNavigationArrow(id);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The button goes round 1.5, 2.0, 1.0. The root keeps the chosen speed apart from the one in
// force, so a boss fight can hold play at 1.0 and 2.0 still comes back afterwards.
TEST_F(StageSceneUIRootTest, SpeedCyclesFromTheStartingOneAndComesBackAfterABossFight) {
    AccelerationButton& speed = StageRoot->Acceleration();
    EXPECT_EQ(GameTime::Scale(), 1.5f);  // a stage where the player may speed up starts faster
    EXPECT_TRUE(speed.IsSpinning());
    EXPECT_TRUE(StageRoot->Timer().AccelerationText().IsActive());
    EXPECT_EQ(StageRoot->Timer().AccelerationText().Text(), "x1.5");
    UIProbe::Tap("_accelerationButton");
    EXPECT_EQ(GameTime::Scale(), 2.0f);
    EXPECT_EQ(StageRoot->Timer().AccelerationText().Text(), "x2.0");

    StageRoot->OnBossStageEventBegin("Grimwald");
    EXPECT_EQ(GameTime::Scale(), 1.0f);
    EXPECT_FALSE(speed.Interactable());
    // A pause inside the fight lays one suspension over another. Closing it has to return to the
    // fight's 1.0; going straight to the chosen 2.0 would speed up the boss.
    StageRoot->AddPausePopup();
    StageRoot->ClosePauseMenuPopup(true);
    EXPECT_EQ(GameTime::Scale(), 1.0f);  // a pause comes back to the suspended speed
    StageRoot->OnBossStageEventEnd();
    EXPECT_EQ(GameTime::Scale(), 2.0f);
    // The step after 2.0 is 1.0, where the round begins again. At normal speed the button stops
    // spinning and the timer drops its "x" text.
    UIProbe::Tap("_accelerationButton");
    EXPECT_EQ(speed.CurrentAccelerationType(), AccelerationType::x1_0);
    EXPECT_EQ(GameTime::Scale(), 1.0f);
    EXPECT_FALSE(speed.IsSpinning());
    EXPECT_FALSE(StageRoot->Timer().AccelerationText().IsActive());
}

// The flag given to AddQuestDisplayer decides when the slowing starts: a hunt slows at
// DisplayStartQuest, a rescue already at DisplayCreateQuest. DisplayFinishQuest ends it in both
// cases, won or lost.
TEST_F(StageSceneUIRootTest, AQuestIsPlayedAtNormalSpeedAndTheChosenSpeedComesBackWhenItEnds) {
    AccelerationButton& speed = StageRoot->Acceleration();
    ASSERT_EQ(GameTime::Scale(), 1.5f);
    // A hunt waits at the chosen speed and is fought at normal speed.
    const int hunt = StageRoot->AddQuestDisplayer(true);
    StageRoot->DisplayCreateQuest(hunt, {}, false, "Find the boss", 100, 15);
    EXPECT_EQ(GameTime::Scale(), 1.5f);
    StageRoot->DisplayStartQuest(hunt, "Defeat it", 105, 90);
    EXPECT_EQ(GameTime::Scale(), 1.0f);
    EXPECT_FALSE(speed.Interactable());
    StageRoot->DisplayFinishQuest(hunt, true);
    EXPECT_EQ(GameTime::Scale(), 1.5f);
    EXPECT_TRUE(speed.Interactable());
    // A rescue slows down as soon as it is offered, and a failed one gives the speed back as well.
    const int rescue = StageRoot->AddQuestDisplayer(false);
    StageRoot->DisplayCreateQuest(rescue, {}, true, "Free the captive", 300, 15);
    EXPECT_EQ(GameTime::Scale(), 1.0f);
    StageRoot->DisplayFinishQuest(rescue, false);
    EXPECT_EQ(GameTime::Scale(), 1.5f);
}

// UpdateLogic takes the stage's time in seconds and the length of the frame. The first decides
// whether the thirty seconds are over, the second adds up the idle time.
TEST_F(StageSceneUIRootTest, TheJoystickHintLeavesWhenThePlayerSteersAndComesBackAfterAnIdleSpellUntilThirtySeconds) {
    auto& hint = StageRoot->AddChild<TutorialControllerGroup>("_hint");
    StageJoystick& joystick = StageRoot->Joystick();
    hint.Initialize(joystick, NoKeys);
    EXPECT_TRUE(hint.IsEnabled());
    const Vec2 press = AtBase({0, 0});
    joystick.OnPointerDown({.Position = press, .PressPosition = press});
    joystick.OnDrag({.Position = AtBase({0, 100}), .PressPosition = press, .IsDragging = true});
    hint.UpdateLogic(5, 0.02f);
    EXPECT_FALSE(hint.IsEnabled());
    // From the release on the idle time runs: 66 frames of 0.02 s make 1.32 s, just short of the
    // limit, and the 67th makes 1.34 s and brings the hint back.
    joystick.OnPointerUp({.Position = AtBase({0, 100}), .PressPosition = press});
    // Back after more than 1.33 s without steering.
    for (int frame = 0; frame < 66; ++frame)
        hint.UpdateLogic(5, 0.02f);
    EXPECT_FALSE(hint.IsEnabled());
    hint.UpdateLogic(5, 0.02f);
    EXPECT_TRUE(hint.IsEnabled());
    hint.UpdateLogic(30.01f, 0.02f);
    EXPECT_FALSE(hint.IsEnabled());
    // 100 frames are 2 s without steering, more than the idle spell that brought the hint back
    // earlier, so this shows that the thirty seconds win over it.
    for (int frame = 0; frame < 100; ++frame)
        hint.UpdateLogic(31, 0.02f);
    EXPECT_FALSE(hint.IsEnabled()) << "gone for good";
}

// What counts is the direction the held keys add up to, not whether a key is down: A with S gives
// a diagonal, A with D gives zero, and Space has no direction.
TEST_F(StageSceneUIRootTest, TheJoystickHintLeavesWhileAKeySteersButNotForKeysThatCancelOut) {
    const struct {
        std::set<Engine::Key> Held;
        bool Steers;
    } cases[] = {{{Engine::Key::W}, true},
                 {{Engine::Key::A, Engine::Key::S}, true},
                 {{Engine::Key::A, Engine::Key::D}, false},
                 {{Engine::Key::Space}, false}};
    for (const auto& c : cases) {
        auto& hint = StageRoot->AddChild<TutorialControllerGroup>("_hint");
        HeldKeys keys{c.Held};
        hint.Initialize(StageRoot->Joystick(), keys);
        hint.UpdateLogic(5, 0.02f);
        EXPECT_EQ(hint.IsEnabled(), !c.Steers) << c.Held.size();
        // Destroyed while keys still exists, since the hint reads its input in UpdateLogic, and so
        // that the next pass does not have two hints under the root.
        hint.Destroy();
    }
}

// The held list is built so that exactly one slot can pulse: the partner goes first, and any other
// skill the same passive can transcend is left out.
TEST_F(StageSceneUIRootTest, AcquiredSkillsFillTheirKindsSlotsInOrderAndPulseForAnOfferedPartner) {
    AcquiredSkillGroup group;
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    // A passive skill that lets an active one transcend, that active first, then every other active skill.
    const Shared::SkillStaticData* passive = nullptr;
    for (const auto& [key, row] : skills.Skills())
        if (!passive && key.Level == 1 && row.skillType == Shared::SkillType::Passive && !row.TranscendTargets.empty())
            passive = &row;
    ASSERT_NE(passive, nullptr);
    const Shared::SkillId partner = passive->TranscendTargets.front();
    std::vector<Shared::SkillKey> held = {{partner, 1}};
    for (const auto& [key, row] : skills.Skills())
        if (key.Level == 1 && row.skillType == Shared::SkillType::Active && key.Id != partner &&
            std::ranges::find(passive->TranscendTargets, key.Id) == passive->TranscendTargets.end())
            held.push_back(key);
    // The list has to be longer than the row of slots, or the overflow below would not be tested.
    ASSERT_GT(held.size(), static_cast<std::size_t>(AcquiredSkillGroup::ActiveSlots));
    group.Initialize(held);
    // One error for each skill that finds no slot.
    EXPECT_EQ(TakeErrors().size(), held.size() - AcquiredSkillGroup::ActiveSlots);
    for (int i = 0; i < AcquiredSkillGroup::ActiveSlots; ++i)
        EXPECT_EQ(group.ActiveSkills()[i]->SkillId(), held[i].Id);
    // Active skills that find no slot must not spill into the passive row, which stays empty.
    EXPECT_EQ(group.PassiveSkills()[0]->SkillId(), Shared::SkillId::Invalid);

    group.PlayAcquiredAnimationRelatedToSkillCandidates({{passive->Id, 1}});
    EXPECT_TRUE(group.ActiveSkills()[0]->IsScaling());
    for (int i = 1; i < AcquiredSkillGroup::ActiveSlots; ++i)
        EXPECT_FALSE(group.ActiveSkills()[i]->IsScaling()) << i;
    // An offer without a partner stops the pulse that the last offer started.
    group.PlayAcquiredAnimationRelatedToSkillCandidates({});
    EXPECT_FALSE(group.ActiveSkills()[0]->IsScaling());
}

// Auto-play lets a level-up offer stand 15 s, half as long after each choice of its own down to 5 s, and 15 s again
// once the player has chosen. The pace belongs to the game, not to one stage: the next stage's first offer goes on
// from where the last one left it.
TEST_F(StageSceneUIRootTest, AutoPlayChoosesSoonerAfterEachOfItsOwnChoicesAndTheNextStageKeepsThePace) {
    // The client's own, as the app keeps it.
    AutoSelectPace pace;
    // Makes this pace the one found through ProcessWide while the test runs. It is declared after
    // pace and so goes first, which means nothing published outlives the object.
    const ProcessWide<AutoSelectPace> published{pace};
    // A fixed seed makes auto-play take the same cards on every run.
    Random random(5);
    const std::vector<Shared::SkillKey> offer = {
        {Shared::SkillId::SpinBlade, 1}, {Shared::SkillId::Glutton, 1}, {Shared::SkillId::AttackSpeedUp, 1}};
    struct Shown {
        std::string Message;
        float Stood = 0;
    };
    // Opens an offer on the root and lets it stand until auto-play takes a card, or has the player take one at once.
    const auto stand = [&](StageSceneUIRoot& root, bool isAutoPlay) {
        auto& popup = root.CreateAndAddPopup<SkillSelectorPopup>(SkillSelectorPopup::TEMPLATE_PATH, true, false);
        bool chosen = false;
        popup.InitializeForSkills(Shared::StaticDataRepository::Instance(), {}, {offer}, {}, {}, isAutoPlay,
                                  root.SkillAutoSelectPace(), [&chosen](bool) { chosen = true; });
        Shown shown{popup.FindDescendant("_autoPlayMessageText")->FindComponent<Label>()->Text()};
        if (!isAutoPlay)
            popup.Select(0);
        const float opened = GameTime::UnscaledNow();
        while (!chosen && shown.Stood < 20) {
            Step();
            shown.Stood = GameTime::UnscaledNow() - opened;
            popup.UpdateLogic(random);
        }
        EXPECT_TRUE(chosen);
        root.CloseAndDestroyPopup(popup, nullptr, true);
        return shown;
    };
    // The waits follow from each other: 15, then 7.5, which the message rounds to 8, then 3.75,
    // which is raised to the floor of 5 and stays there. The player's own choice in the fifth row
    // sets the pace back, so the sixth waits 15 again.
    const struct {
        bool IsAutoPlay;
        const char* Message;
        float Wait;
    } offers[] = {{true, "15", 15}, {true, "8", 7.5f},   {true, "5", 5},
                  {true, "5", 5},   {false, nullptr, 0}, {true, "15", 15}};
    for (const auto& expected : offers) {
        const Shown shown = stand(*StageRoot, expected.IsAutoPlay);
        // The number is looked for with a space on both sides, as a bare "5" would also be found
        // in "15".
        if (expected.Message) {
            EXPECT_NE(shown.Message.find(std::string(" ") + expected.Message + " "), std::string::npos)
                << shown.Message;
        }
        EXPECT_NEAR(shown.Stood, expected.Wait, 0.1f) << shown.Message;
    }

    // The last offer was chosen by auto-play after 15 s; the next stage's first waits half of that.
    auto& next = Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@NextStageUIRoot");
    next.Initialize(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 2, std::nullopt);
    Step();
    const Shown first = stand(next, true);
    EXPECT_NE(first.Message.find(" 8 "), std::string::npos) << first.Message;
    EXPECT_NEAR(first.Stood, 7.5f, 0.1f);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// A long list of banned skills wraps into the rows it is given, at most as wide as its room, instead of running
// down the screen in one column.
TEST_F(StageSceneUIRootTest, BannedSkillsWrapIntoTheirRows) {
    std::vector<Shared::SkillId> banned;
    for (const auto& [key, row] : Shared::StaticDataRepository::Instance().Skills().Skills())
        if (key.Level == 1 && banned.size() < 13)
            banned.push_back(key.Id);
    // The sizes below are worked out for 13 skills, so the test stops here if the data holds
    // fewer.
    ASSERT_EQ(banned.size(), 13u);
    // Three rows and at most six slots in a row.
    BanSkillGroup& group = StageRoot->AddChild<BanSkillGroup>("_testBanSkillGroup", 3, 6);
    group.Initialize(&banned);
    Step();
    const Widget& grid = *group.FindDescendant("_slotParent")->FindComponent<Widget>();
    // 13 skills over three rows need five columns, so the grid is 5 x 72 + 4 x 6 = 384 wide and 3
    // x 72 + 2 x 6 = 228 high.
    constexpr float Slot = 72, Gap = 6;
    // Three rows of five.
    EXPECT_NEAR(grid.Size().Y, 3 * Slot + 2 * Gap, 1);
    EXPECT_NEAR(grid.Size().X, 5 * Slot + 4 * Gap, 1);
    // One row as long as it may be, and the rest below.
    group.SetRowCount(1);
    Step();
    EXPECT_NEAR(grid.Size().X, 6 * Slot + 5 * Gap, 1);
    EXPECT_NEAR(grid.Size().Y, 3 * Slot + 2 * Gap, 1);
}

// Samples the running animation and keeps its extremes, since the exact moment of a peak depends
// on the frames.
TEST_F(StageSceneUIRootTest, AWarningPulsesItsTextAndBlinksItsStripes) {
    StageRoot->OnBeginWarningEvent(WarningType::Rush);
    const Label& text = *UIProbe::Find("_warningRushText")->FindComponent<Label>();
    const Image& stripe = *UIProbe::Find("_warningLineDownImage")->FindComponent<Image>();
    const float start = stripe.AnchoredPosition().X;
    // The minima start at 1 and the maxima at 0, so that the samples decide them. 40 samples of
    // 0.03 s cover 1.2 s of the pulse.
    float faintestText = 1, clearestText = 0, largestText = 0, faintestStripe = 1;
    for (int i = 0; i < 40; ++i) {
        StepSeconds(0.03f);
        faintestText = std::min(faintestText, text.GetColor().A);
        clearestText = std::max(clearestText, text.GetColor().A);
        largestText = std::max(largestText, text.LocalScale().X);
        faintestStripe = std::min(faintestStripe, stripe.GetColor().A);
    }
    EXPECT_NEAR(faintestText, 0.6f, 0.05f);
    EXPECT_NEAR(clearestText, 1, 0.05f);
    EXPECT_NEAR(largestText, 1.1f, 0.02f);
    EXPECT_LT(faintestStripe, 0.5f);
    EXPECT_GE(faintestStripe, 0.4f);

    // The stripes scroll left to their end, then start again from where they lay.
    float furthest = start;
    bool startedAgain = false;
    // Up to 40 s in steps of 0.1 s. The stripes move left, so X falls from step to step; a rise of
    // more than 1000 can just be the jump back to the start.
    for (int i = 0; i < 400 && !startedAgain; ++i) {
        const float before = stripe.AnchoredPosition().X;
        StepSeconds(0.1f);
        furthest = std::min(furthest, stripe.AnchoredPosition().X);
        startedAgain = stripe.AnchoredPosition().X > before + 1000;
    }
    EXPECT_TRUE(startedAgain);
    // The last sample before the jump may lie a little short of the end, hence the wide tolerance.
    EXPECT_NEAR(furthest, WarningPopup::StripeScrollEnd, 30);
}

// Ending a warning starts a delayed close, and a new warning has to call that close off.
TEST_F(StageSceneUIRootTest, AWarningBegunWhileTheLastOneClosesStaysUp) {
    const WarningPopup& banner = StageRoot->Warning();
    StageRoot->OnBeginWarningEvent(WarningType::Boss);
    EXPECT_TRUE(StageRoot->Top().IsWarning());
    StageRoot->OnEndWarningEvent();
    // Stops 0.2 s before the delayed close is due, so the new warning begins in the middle of the
    // closing.
    StepSeconds(WarningPopup::EndSeconds - 0.2f);
    EXPECT_TRUE(banner.IsActive());  // it closes half a second after the end, not at once
    StageRoot->OnBeginWarningEvent(WarningType::Rush);
    // Goes well past the moment the first close was due; had it still been waiting, the banner
    // would be gone by now.
    StepSeconds(1);
    EXPECT_TRUE(banner.IsActive());
    EXPECT_TRUE(banner.IsDisplaying());

    StageRoot->OnEndWarningEvent();
    StageRoot->OnEndWarningEvent();  // a second end does nothing
    StepSeconds(WarningPopup::EndSeconds + 0.2f);
    EXPECT_FALSE(banner.IsActive());
    EXPECT_FALSE(StageRoot->Top().IsWarning());
    EXPECT_THROW(StageRoot->OnBeginWarningEvent(WarningType::None), ArgumentException);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The result is the beginning of the fixed order 3, 1, 5, 2, 4, as long as the number of rewards.
// Zero and below give an empty list, and seven gives the same five slots as five.
TEST(SkillBoxPopup, TakesTheMachineSlotsInItsFixedOrderUpToFive) {
    const struct {
        int Rewards;
        std::vector<int> Expected;
    } cases[] = {{-1, {}}, {0, {}}, {1, {3}}, {3, {3, 1, 5}}, {5, {3, 1, 5, 2, 4}}, {7, {3, 1, 5, 2, 4}}};
    for (const auto& c : cases)
        EXPECT_EQ(SkillBoxPopup::CalculateCoinIndices(c.Rewards), c.Expected) << c.Rewards;
}

// Pins the average payout: 14 over eight sectors is 1.75 times the box. Changing a sector in
// SIZE_ORDER or a coefficient changes what players earn on average.
TEST(GoldRoulettePopup, AveragesSevenQuartersOfTheBoxOverItsEightSectors) {
    std::int64_t sum = 0;
    for (const GoldRouletteSize size : GoldRoulettePopup::SIZE_ORDER)
        sum += GoldRoulettePopup::GetGoldCoefficient(size);
    EXPECT_EQ(sum, 14);  // 5 + 2 x 2 + 5 x 1
    // A size without a coefficient throws and does not pay out zero or some default.
    EXPECT_THROW(GoldRoulettePopup::GetGoldCoefficient(static_cast<GoldRouletteSize>(3)), NotImplementedException);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

// The right corner mirrors the left: the line begins 30 inside the outer edge and ends 100 beyond
// the inner one, so it is 70 wider than the window in both.
TEST_F(StageSceneUIRootTest, ChatLinesStartInsideTheirCornerAndRunOnPastTheInnerEdge) {
    StageChattingWindow& window = StageRoot->ChattingWindow();
    for (const StageChattingWindowPosition position :
         {StageChattingWindowPosition::Left, StageChattingWindowPosition::Right}) {
        window.ApplyPosition(position);
        // The new position reaches the rects with the next layout, so they are read after a step.
        Step();
        const Rect frame = window.CanvasRect();
        const Rect line = window.FindDescendant("_messageText0")->FindComponent<Label>()->CanvasRect();
        const bool left = position == StageChattingWindowPosition::Left;
        EXPECT_NEAR(left ? line.X - frame.X : (frame.X + frame.Width) - (line.X + line.Width), 30, 0.5f);
        EXPECT_NEAR(left ? (line.X + line.Width) - (frame.X + frame.Width) : frame.X - line.X, 100, 0.5f);
    }
}

// Halfway through its opening a linear scale would be at 0.5. A quadratic ease out gives 1 - 0.5 x
// 0.5 = 0.75, and the tolerance of 0.08 keeps the two apart.
TEST_F(StageSceneUIRootTest, TheCodeBreakerOpensFastWhileItsFirstAnimationAlreadyPlays) {
    auto& breaker = StageRoot->AddChild<DungeonStartingSkillCodeBreakerDisplayer>("_codeBreaker");
    breaker.Initialize();
    breaker.Show(2, nullptr);
    StepSeconds(DungeonStartingSkillCodeBreakerDisplayer::SetupDuration / 2);
    EXPECT_NEAR(breaker.LocalScale().X, 0.75f, 0.08f);  // eased out, not linear
    const TrackEntry* track =
        breaker.FindDescendant("_codeBreakerSkeleton")->FindComponent<RigView>()->GetRig().GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->Clip->Name, "begin");
}

TEST_F(StageSceneUIRootTest, ANormalRevealSwellsItsWaveFaintlyThenSpreadsItFull) {
    const auto& skills = Shared::StaticDataRepository::Instance().Skills();
    const Shared::SkillStaticData* row = nullptr;
    // Takes the first skill row at the highest level; which skill it is does not matter to the
    // wave.
    for (const auto& [key, candidate] : skills.Skills())
        if (!row && key.Level == Shared::GameConstants::SKILL_MAX_LEVEL)
            row = &candidate;
    ASSERT_NE(row, nullptr);
    auto& slot = StageRoot->AddChild<DungeonStartingSkillSlot>("_slot");
    slot.Initialize();
    slot.CreateSkillAcquisitionSequence(*row).Play();
    const RigView& wave = *slot.FindDescendant("_particle")->FindComponent<RigView>();
    // At 0.06 s the wave is in its first part: partly see-through and already a little larger than
    // its own size.
    StepSeconds(0.06f);
    EXPECT_GT(wave.GetColor().A, 0.1f);
    EXPECT_LT(wave.GetColor().A, 0.5f);
    EXPECT_GT(wave.LocalScale().X, 1.05f);
    // At 0.36 s in all the wave is fully opaque and has reached its final scale.
    StepSeconds(0.3f);
    EXPECT_EQ(wave.GetColor(), Color::White);
    EXPECT_NEAR(wave.LocalScale().X, DungeonStartingSkillSlot::ParticleScaleUpValue, 0.01f);
}

// The last argument of AddBossVSSequencePopup chooses between the two endings. The entrance has to
// play on although it sets the game speed to 0, or it would never reach its own end.
TEST_F(StageSceneUIRootTest, ABossEntranceClosesByItselfUnlessAStartedDungeonWaitsForATouch) {
    const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(Shared::HeroType::Zavod);
    StageRoot->AddBossVSSequencePopup(Shared::CharacterType::Primitive_BossMammothChief, Shared::HeroType::Zavod, kit,
                                      false);
    ASSERT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    EXPECT_EQ(GameTime::Scale(), 0);
    // The names and the word come in white, whatever the label's own style.
    StepSeconds(2.5f);
    for (const char* name : {"_bossName", "_bossLabelText", "_playerName"})
        EXPECT_EQ(UIProbe::Find(name)->FindComponent<Label>()->GetColor(), Color::White) << name;
    // Brackets the moment of closing: still open at 3.4 s, gone at 3.9 s.
    StepSeconds(0.9f);
    EXPECT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(StageRoot->OpenBossVSSequence(), nullptr);

    StageRoot->AddBossVSSequencePopup(Shared::CharacterType::Primitive_BossMammothChief, Shared::HeroType::Zavod, kit,
                                      true);
    // 6 s is far beyond the time at which the first entrance had closed, so it is the wait for a
    // touch that keeps this one open.
    StepSeconds(6);
    ASSERT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    EXPECT_TRUE(StageRoot->OpenBossVSSequence()->IsWaitingForTouch());
    UIProbe::Tap("_dungeonTouchToStartButton");
    // The touch starts the closing and does not cut it short: the popup is still there after 0.3 s
    // and gone after 0.8 s, and then play runs again.
    StepSeconds(0.3f);
    EXPECT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(StageRoot->OpenBossVSSequence(), nullptr);
    EXPECT_GT(GameTime::Scale(), 0);
}

}  // namespace
}  // namespace Vexel
