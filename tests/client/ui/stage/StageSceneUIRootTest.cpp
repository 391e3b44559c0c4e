#include "client/ui/stage/BossVSSequencePopup.h"
#include "client/ui/stage/GoldRoulettePopup.h"
#include "client/ui/stage/SkillBoxPopup.h"
#include "client/ui/stage/StagePopups.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/StageScreens.h"
#include "client/ui/support/UITesting.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class StageSceneUIRootTest : public UITest {
protected:
    StageSceneUIRootTest() {
        SampleData();
        RegisterStageTemplates(Resources);
        StageRoot = &Frame.ActiveScene().CreateNode<StageSceneUIRoot>("@StageUIRoot");
        StageRoot->Initialize(SceneType::Stage, Shared::HeroType::Zavod, StageType::Chapter, 1, std::nullopt);
        Step();
    }

    // The joystick's own coordinates, relative to where its base rests, on the canvas.
    Vec2 AtBase(Vec2 offset) const {
        const Widget& base = *StageRoot->Joystick().FindDescendant("_background")->FindComponent<Widget>();
        return StageRoot->Joystick().TransformPoint(base.LocalPosition() + offset);
    }

    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const std::string& line : Logger.Lines(LogLevel::Warn))
            if (line.find("로직 잘못됨") != std::string::npos)
                warnings.push_back(line);
        return warnings;
    }

    StageSceneUIRoot* StageRoot = nullptr;
};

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
        const Vec2 press = AtBase(c.Press);
        const Vec2 drag = AtBase(c.Drag);
        joystick.OnPointerDown({.Position = press, .PressPosition = press});
        joystick.OnDrag({.Position = drag, .PressPosition = press, .IsDragging = true});
        const Vec2 direction = StageRoot->JoystickDirection();
        EXPECT_NEAR(direction.X, c.Expected.X, 1e-4f) << EnumName(c.Type);
        EXPECT_NEAR(direction.Y, c.Expected.Y, 1e-4f) << EnumName(c.Type);
        joystick.OnPointerUp({.Position = drag});
        EXPECT_EQ(StageRoot->JoystickDirection(), Vec2{});
    }
}

TEST_F(StageSceneUIRootTest, DynamicBaseFollowsAThumbThatPushesPastTheRim) {
    StageJoystick& joystick = StageRoot->Joystick();
    joystick.SetType(JoystickType::Dynamic);
    const float range = StageJoystick::HandleRange;
    const Vec2 press = AtBase({});
    const Vec2 far = AtBase({3 * range, 0});
    const Vec2 back = AtBase({range, 0});
    joystick.OnPointerDown({.Position = press, .PressPosition = press});
    joystick.OnDrag({.Position = far, .PressPosition = press, .IsDragging = true});
    // The base has come along by two ranges, so the thumb one range from the start now points back.
    joystick.OnDrag({.Position = back, .PressPosition = press, .IsDragging = true});
    EXPECT_NEAR(StageRoot->JoystickDirection().X, -1, 1e-4f);
}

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
    StageRoot->ClosePauseMenuPopup(true);
    EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(StageSceneUIRootTest, BarsShowFullForAnEmptyMaximumAndNeverPastFull) {
    ExpBarGroup expBar;
    expBar.UpdateLevelExp(3, 5, 10);
    EXPECT_EQ(expBar.ExpSlider().Value(), 0);  // nothing before it is initialised
    expBar.Initialize(Shared::HeroType::Zavod);
    const struct {
        std::int64_t Exp, Needed;
        float Expected;
    } expCases[] = {{5, 10, 0.5f}, {0, 0, 1}, {30, 10, 1}};
    for (const auto& c : expCases) {
        expBar.UpdateLevelExp(3, c.Exp, c.Needed);
        EXPECT_FLOAT_EQ(expBar.ExpSlider().Value(), c.Expected);
    }

    BossHPBarGroup bossBar;
    const struct {
        float HP, MaxHP, Expected;
    } bossCases[] = {{25, 100, 0.25f}, {100, 0, 1}, {5, -1, 1}, {150, 100, 1}};
    for (const auto& c : bossCases) {
        bossBar.UpdateBossHPBar(c.HP, c.MaxHP);
        EXPECT_FLOAT_EQ(bossBar.HPSlider().Value(), c.Expected);
    }
}

TEST_F(StageSceneUIRootTest, ABossFightSwapsTheExperienceBarForTheBossBar) {
    StageRoot->ShowHUDForPreview(3, 0.5f, 10);
    StageRoot->OnBossStageEventBegin("Grimwald");
    EXPECT_FALSE(StageRoot->ExpBar().IsActive());
    EXPECT_TRUE(StageRoot->BossBar().IsActive());
    StageRoot->OnBossStageEventEnd();
    EXPECT_TRUE(StageRoot->ExpBar().IsActive());
    EXPECT_FALSE(StageRoot->BossBar().IsActive());
}

TEST_F(StageSceneUIRootTest, ResultButtonWaitsUntilTheServerHasKeptTheResult) {
    auto& popup = StageRoot->CreateAndAddPopup<StageResultPopup>(StageResultPopup::TEMPLATE_PATH, true, false);
    int oks = 0;
    popup.InitializeForMainChapterResult(
        "Chapter 1", {.Result = StagePlayResult::Cleared, .Gold = 40}, [&] { ++oks; }, [](bool) {});
    StepSeconds(0.3f);
    UIProbe::Tap("_okButton");
    EXPECT_EQ(oks, 0);
    popup.OnSaved(5000000000);  // past 32 bits
    EXPECT_NE(UIProbe::TextOf(popup).find("5000000000"), std::string::npos);
    UIProbe::Tap("_okButton");
    EXPECT_EQ(oks, 1);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(StageSceneUIRootTest, ArrowsSlideAlongTheEdgeTowardsTargetsOutOfSightAndHideOverThem) {
    Scene& scene = Frame.ActiveScene();
    Node& hero = scene.CreateNode("Hero");
    Node& box = scene.CreateNode("Box");
    Cameras.SetupMainCamera(scene, {-50, -50, 100, 100}, hero);
    Cameras.Update();
    const int id = StageRoot->AddNavigationArrow(box, NavigationArrow::GOLD_BOX_TEMPLATE_PATH);
    auto& arrow = const_cast<NavigationArrow&>(*StageRoot->FindNavigationArrow(id));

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
    const Vec2 lowerRight = place({40, -10});
    EXPECT_GT(right.X, 400);  // near the right edge of the 1080-wide canvas
    EXPECT_NEAR(left.X, -right.X, 1);
    EXPECT_NEAR(lowerRight.X, right.X, 5);  // the same edge (less a tilted arrow's inset), further down
    EXPECT_LT(lowerRight.Y, right.Y - 50);

    StageRoot->RemoveNavigationArrow(id);
    EXPECT_EQ(StageRoot->FindNavigationArrow(id), nullptr);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(StageSceneUIRootTest, SpeedCyclesFromTheStartingOneAndComesBackAfterABossFight) {
    AccelerationButton& speed = StageRoot->Acceleration();
    EXPECT_EQ(GameTime::Scale(), 1.5f);  // a stage where the player may speed up starts faster
    UIProbe::Tap("_accelerationButton");
    EXPECT_EQ(GameTime::Scale(), 2.0f);

    StageRoot->OnBossStageEventBegin("Grimwald");
    EXPECT_EQ(GameTime::Scale(), 1.0f);
    EXPECT_FALSE(speed.Interactable());
    StageRoot->AddPausePopup();
    StageRoot->ClosePauseMenuPopup(true);
    EXPECT_EQ(GameTime::Scale(), 1.0f);  // a pause comes back to the suspended speed
    StageRoot->OnBossStageEventEnd();
    EXPECT_EQ(GameTime::Scale(), 2.0f);
    UIProbe::Tap("_accelerationButton");
    EXPECT_EQ(speed.CurrentAccelerationType(), AccelerationType::x1_0);
    EXPECT_EQ(GameTime::Scale(), 1.0f);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(StageSceneUIRootTest, AWarningBegunWhileTheLastOneClosesStaysUp) {
    const WarningPopup& banner = StageRoot->Warning();
    StageRoot->OnBeginWarningEvent(WarningType::Boss);
    EXPECT_TRUE(StageRoot->Top().IsWarning());
    StageRoot->OnEndWarningEvent();
    StepSeconds(WarningPopup::EndSeconds - 0.2f);
    EXPECT_TRUE(banner.IsActive());  // it closes half a second after the end, not at once
    StageRoot->OnBeginWarningEvent(WarningType::Rush);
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

TEST(SkillBoxPopup, TakesTheMachineSlotsInItsFixedOrderUpToFive) {
    const struct {
        int Rewards;
        std::vector<int> Expected;
    } cases[] = {{-1, {}}, {0, {}}, {1, {3}}, {3, {3, 1, 5}}, {5, {3, 1, 5, 2, 4}}, {7, {3, 1, 5, 2, 4}}};
    for (const auto& c : cases)
        EXPECT_EQ(SkillBoxPopup::CalculateCoinIndices(c.Rewards), c.Expected) << c.Rewards;
}

TEST(GoldRoulettePopup, AveragesSevenQuartersOfTheBoxOverItsEightSectors) {
    std::int64_t sum = 0;
    for (const GoldRouletteSize size : GoldRoulettePopup::SIZE_ORDER)
        sum += GoldRoulettePopup::GetGoldCoefficient(size);
    EXPECT_EQ(sum, 14);  // 5 + 2 x 2 + 5 x 1
    EXPECT_THROW(GoldRoulettePopup::GetGoldCoefficient(static_cast<GoldRouletteSize>(3)), NotImplementedException);
}

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

TEST_F(StageSceneUIRootTest, ABossEntranceClosesByItselfUnlessAStartedDungeonWaitsForATouch) {
    const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(Shared::HeroType::Zavod);
    StageRoot->AddBossVSSequencePopup(Shared::CharacterType::Primitive_BossMammothChief, Shared::HeroType::Zavod, kit,
                                      false);
    ASSERT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    EXPECT_EQ(GameTime::Scale(), 0);
    StepSeconds(3.4f);
    EXPECT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(StageRoot->OpenBossVSSequence(), nullptr);

    StageRoot->AddBossVSSequencePopup(Shared::CharacterType::Primitive_BossMammothChief, Shared::HeroType::Zavod, kit,
                                      true);
    StepSeconds(6);
    ASSERT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    EXPECT_TRUE(StageRoot->OpenBossVSSequence()->IsWaitingForTouch());
    UIProbe::Tap("_dungeonTouchToStartButton");
    StepSeconds(0.3f);
    EXPECT_NE(StageRoot->OpenBossVSSequence(), nullptr);
    StepSeconds(0.5f);
    EXPECT_EQ(StageRoot->OpenBossVSSequence(), nullptr);
    EXPECT_GT(GameTime::Scale(), 0);
}

}  // namespace
}  // namespace Vexel
