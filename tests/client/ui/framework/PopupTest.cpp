#include "client/foundation/EngineGlobal.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/framework/UIBlocker.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/support/UITesting.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIProbe.h"

namespace Vexel {
namespace {

// A popup that notes when it stands open, and that closes by a tap beside it when asked to.
class NotingPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Test/NotingPopup";

    NotingPopup() {
        auto& panel = AddChild<Image>("Panel");
        panel.SetSize({400, 300});
        panel.BlocksPointer = true;
    }
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick) {
        InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    }
    using BasePopup::CloseOnClick;
    void OnPopupOpenAnimationFinished() override {
        ++OpenedCount;
        ++OpenedAnywhere;
    }

    int OpenedCount = 0;
    // Counted outside the popups, so that a test can still read it once they are destroyed.
    static inline int OpenedAnywhere = 0;
};

// A popup of one opaque face over the page: over the whole canvas, as a reveal lays its backdrop, or a large panel.
class FacePopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Test/FacePopup";

    FacePopup() { Face = &AddChild<Image>("Face", Theme::BackdropShape()); }
    void Initialize(CloseRequester closeRequester) { InitializeBase(std::move(closeRequester)); }

    Image* Face = nullptr;
};

class PopupTest : public UITest {
protected:
    PopupTest() {
        Resources.RegisterTemplate<NotingPopup>(NotingPopup::TEMPLATE_PATH);
        Resources.RegisterTemplate<FacePopup>(FacePopup::TEMPLATE_PATH);
    }

    NotingPopup& Open(bool useBlocker = true, bool closesOnOutsideClick = false, bool skipAnimation = false) {
        auto& popup =
            Root->CreateAndAddPopup<NotingPopup>(NotingPopup::TEMPLATE_PATH, skipAnimation, false, useBlocker);
        popup.Initialize(
            [this, &popup](bool skip) {
                ++CloseRequests;
                LastCloseSkipped = skip;
                Root->CloseAndDestroyPopup(
                    popup, [this] { ++Completions; }, skip);
            },
            closesOnOutsideClick);
        return popup;
    }

    // The popups and the blocker, bottom to top.
    std::vector<const Node*> Stack() const {
        std::vector<const Node*> stack;
        for (const auto& child : Root->Children())
            if (child->IsActive() && !child->IsDestroyed())
                stack.push_back(child.get());
        return stack;
    }

    int Completions = 0;
    int CloseRequests = 0;
    bool LastCloseSkipped = false;
};

TEST_F(PopupTest, OpensFromASmallScaleAndSaysSoOnlyAfterItsOwnerFilledIt) {
    NotingPopup& popup = Open();
    EXPECT_EQ(popup.LocalScale(), (Vec2{0.3f, 0.3f}));
    EXPECT_EQ(popup.OpenedCount, 0);
    EXPECT_EQ(popup.Size(), Root->Size());
    Step();
    EXPECT_GT(popup.LocalScale().X, 0.3f);
    EXPECT_LT(popup.LocalScale().X, 1.05f);
    StepSeconds(0.2f);
    EXPECT_EQ(popup.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(popup.OpenedCount, 1);

    NotingPopup& skipped = Open(true, false, true);
    EXPECT_EQ(skipped.LocalScale(), (Vec2{1, 1}));
    EXPECT_EQ(skipped.OpenedCount, 0) << "not within the create call";
    Step();
    EXPECT_EQ(skipped.OpenedCount, 1);
}

// Its texts take glyphs of sizes already made only in the frames in which it scales in or out.
TEST_F(PopupTest, MarksItsScaleAsPassingOnlyWhileItScalesInAndOut) {
    const auto isPassing = [](const Node& node) { return World::Current().ScalePassingInHierarchy(node) != nullptr; };
    NotingPopup& popup = Open();
    EXPECT_TRUE(isPassing(popup));
    Step();
    EXPECT_TRUE(isPassing(popup.Child(0)));
    StepSeconds(0.2f);
    EXPECT_FALSE(isPassing(popup));
    popup.Close(false);
    Step();
    EXPECT_TRUE(isPassing(popup));
    EXPECT_FALSE(isPassing(Open(true, false, true)));
}

TEST_F(PopupTest, TheBlockerRestacksUnderTheTopmostBlockingPopup) {
    NotingPopup& first = Open(true);
    NotingPopup& second = Open(true);
    NotingPopup& loose = Open(false);
    UIBlocker* blocker = Root->Blocker();
    ASSERT_TRUE(blocker);
    EXPECT_EQ(Stack(), (std::vector<const Node*>{&first, blocker, &second, &loose}));
    EXPECT_EQ(blocker->TargetPopup(), &second);

    second.Close(true);
    EXPECT_EQ(Stack(), (std::vector<const Node*>{blocker, &first, &loose}));
    EXPECT_EQ(blocker->TargetPopup(), &first);
    EXPECT_TRUE(Root->HasAnyPopup());

    first.Close(true);
    EXPECT_EQ(Root->Blocker(), nullptr);
    EXPECT_FALSE(blocker->IsActive()) << "back in the pool";
    EXPECT_EQ(Stack(), (std::vector<const Node*>{&loose}));

    const Handle<Node> pooled(*blocker);
    Open(true);
    EXPECT_EQ(Root->Blocker(), pooled.Get()) << "the next blocking popup takes it from the pool again";
    EXPECT_EQ(Completions, 2);
}

// A template that cannot be made adds no popup, and leaves no blocker over the page to swallow its taps.
TEST_F(PopupTest, AMissingTemplateLeavesThePageBeneathTappable) {
    auto& button = Root->AddChild<VexelButton>("PageButton");
    button.SetSize({200, 100});
    int clicks = 0;
    button.onClick().Add([&] { ++clicks; });
    Step();

    EXPECT_THROW(Root->CreateAndAddPopup<NotingPopup>("No/Such/Template", true), LogicErrorException);
    EXPECT_FALSE(Root->HasAnyPopup());
    EXPECT_EQ(Root->Blocker(), nullptr);
    UIProbe::TapAt({0, 0});
    EXPECT_EQ(clicks, 1);

    // With a blocking popup already open, the blocker stays under that one.
    NotingPopup& open = Open();
    EXPECT_THROW(Root->CreateAndAddPopup<NotingPopup>("No/Such/Template", true), LogicErrorException);
    EXPECT_EQ(Root->Popups(), (std::vector<BasePopup*>{&open}));
    EXPECT_EQ(Stack().back(), &open);
    EXPECT_EQ(Stack().at(Stack().size() - 2), static_cast<const Node*>(Root->Blocker()));
}

TEST_F(PopupTest, ATapBesideThePopupClosesItOnlyWhenItAllowsThat) {
    NotingPopup& stubborn = Open(true, false);
    StepSeconds(0.2f);
    UIProbe::TapAt({0, 800});
    StepSeconds(0.2f);
    EXPECT_EQ(Root->Popups(), (std::vector<BasePopup*>{&stubborn}));

    const Handle<NotingPopup> yielding(Open(true, true));
    // A popup without the blocker lies on top, and the blocker still serves the one under it.
    NotingPopup& loose = Open(false);
    StepSeconds(0.2f);
    UIProbe::TapAt({0, 800});
    StepSeconds(0.2f);
    EXPECT_EQ(Root->Popups(), (std::vector<BasePopup*>{&stubborn, &loose}));
    EXPECT_FALSE(yielding) << "closed and gone";
}

// Popups wire their close buttons again every time they are filled; a tap must still close once, the way asked last.
TEST_F(PopupTest, ACloseButtonWiredAgainClosesOnceAndRunsNothingElse) {
    for (const bool skipAnimation : {false, true}) {
        NotingPopup& popup = Open();
        StepSeconds(0.2f);
        auto& closeButton = popup.AddChild<VexelButton>("_closeButton");
        closeButton.SetSize({80, 80});
        int earlierClicks = 0;
        closeButton.onClick().Add([&] { ++earlierClicks; });
        popup.CloseOnClick(closeButton, !skipAnimation);
        popup.CloseOnClick(closeButton, skipAnimation);
        Step();
        const int requestsBefore = CloseRequests;

        UIProbe::TapAt(closeButton.CanvasRect().Center());
        EXPECT_EQ(CloseRequests, requestsBefore + 1);
        EXPECT_EQ(LastCloseSkipped, skipAnimation);
        EXPECT_EQ(earlierClicks, 0) << "the earlier listener is gone";
        EXPECT_EQ(Root->HasAnyPopup(), !skipAnimation) << "an animated close is still under way";
        StepSeconds(0.2f);
        EXPECT_FALSE(Root->HasAnyPopup());
    }
}

TEST_F(PopupTest, ASecondCloseIsLoggedAndCompletesNothing) {
    NotingPopup& popup = Open();
    StepSeconds(0.2f);
    popup.Close(false);
    EXPECT_TRUE(Root->HasAnyPopup()) << "during the close animation";
    StepSeconds(0.2f);
    EXPECT_FALSE(Root->HasAnyPopup());
    EXPECT_EQ(Completions, 1);

    NotingPopup& again = Open();
    const std::string name = again.Name();
    again.Close(true);
    Logger.Clear();
    Root->CloseAndDestroyPopup(
        again, [this] { ++Completions; }, true);
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(Logger.Lines(), Lines{"팝업 제거 실패. " + name});
}

TEST_F(PopupTest, ClosingDuringTheOpenAnimationRemovesAtOnceAndNeverSaysOpen) {
    NotingPopup& popup = Open();
    Step();
    const Handle<NotingPopup> handle(popup);
    popup.Close(true);
    EXPECT_FALSE(Root->HasAnyPopup());
    StepSeconds(0.2f);
    EXPECT_FALSE(handle);
}

TEST_F(PopupTest, AClosingDialogTakesNoSecondTap) {
    int presses = 0;
    Root->AddCommonMessagePopup("Title", "Message", "OK", [&] { ++presses; });
    StepSeconds(0.2f);
    const Vec2 button = UIProbe::Get("_centerButton").CanvasRect().Center();
    UIProbe::TapAt(button);
    Step();
    UIProbe::TapAt(button);
    StepSeconds(0.2f);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Root->HasAnyPopup());
}

TEST_F(PopupTest, TapsBesideAClosingPopupCloseItOnlyOnce) {
    Open(true, true);
    StepSeconds(0.2f);
    Logger.Clear();
    UIProbe::TapAt({0, 800});
    Step();
    UIProbe::TapAt({0, 800});
    StepSeconds(0.2f);
    EXPECT_EQ(CloseRequests, 1) << "the owner hears of it once";
    EXPECT_EQ(Completions, 1);
}

TEST_F(PopupTest, LeavingTheSceneWithPopupsOpenWarns) {
    Open();
    Open(false);
    Logger.Clear();
    Root->ClearBeforeChangingScene(Root->GetScene());
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              Lines{"SceneUIRoot가 정리되는데 팝업이 정상적으로 정리되지 않은 것 같습니다. _popups.Count:[2]"});
    EXPECT_FALSE(Root->HasAnyPopup());
}

// Quitting the game, or a restart of the whole client, takes the popups that stand open along with the scene.
TEST_F(PopupTest, TheProgramsEndTakesTheOpenPopupsWithoutAWarning) {
    Open();
    Open(false);
    Logger.Clear();
    EngineGlobal::Scenes().Shutdown();
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{});
    EXPECT_FALSE(EngineGlobal::Scenes().GetCurrentScene());
}

// The stage's result popup starts its close animation and leaves the scene in the same step: the scene's unload
// destroys the popup mid-animation, and nothing of it may run afterwards. Only the popup that nobody closed counts
// as left behind.
TEST_F(PopupTest, APopupLeftMidAnimationRunsNothingOnceTheSceneIsGone) {
    NotingPopup& opening = Open();
    NotingPopup& closing = Open(true, false, true);
    Step();
    closing.Close(false);
    Logger.Clear();
    Root->ClearBeforeChangingScene(Root->GetScene());
    EXPECT_EQ(Logger.Lines(LogLevel::Warn),
              Lines{"SceneUIRoot가 정리되는데 팝업이 정상적으로 정리되지 않은 것 같습니다. _popups.Count:[1]"});
    EXPECT_FALSE(Root->HasAnyPopup());
    const int openedBefore = NotingPopup::OpenedAnywhere;
    opening.Destroy();
    closing.Destroy();
    Logger.Clear();
    StepSeconds(0.5f);
    EXPECT_EQ(Logger.Lines(LogLevel::Info), Lines{}) << "no removal ran for a popup the scene already dropped";
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(NotingPopup::OpenedAnywhere, openedBefore) << "the open animation died with its popup";
}

// A window's list leaves out what the frame before's popup hid as it comes, and makes the frame again where the popup
// hid otherwise: a popup that starts to scale out says so before the page is drawn, and the frame is made once.
TEST_F(PopupTest, APopupScalingOutHasEachOfTheWindowsFramesMadeOnce) {
    const struct {
        const char* What;
        Vec2 FaceSize;
    } cases[] = {{"a backdrop over the whole canvas", {1080, 1920}}, {"a panel over most of the page", {960, 1400}}};
    for (const auto& c : cases) {
        Widget& page = Root->AddChild<Widget>("Page");
        page.SetSize({1080, 1920});
        for (int card = 0; card < 60; ++card) {
            Image& image = page.AddChild<Image>("Card", Theme::CardShape(Color::FromHex(0x3f8fd8)));
            image.SetSize({150, 200});
            image.SetAnchoredPosition(
                {-450.0f + 180 * static_cast<float>(card % 6), -800.0f + 160 * static_cast<float>(card / 6)});
        }
        auto& popup = Root->CreateAndAddPopup<FacePopup>(FacePopup::TEMPLATE_PATH, true, false, true);
        popup.Initialize([this, &popup](bool skip) { Root->CloseAndDestroyPopup(popup, {}, skip); });
        popup.Face->SetSize(c.FaceSize);

        DrawList window(Viewport{540, 960});
        window.ForeseesHiding = true;
        int leftOutAsForeseen = 0;
        for (int frame = 0; frame < 16 && Root->HasAnyPopup(); ++frame) {
            if (frame == 6)
                popup.Close(false);
            Step();
            Input.UpdateLayout();
            window.Reset(Viewport{540, 960});
            Input.Draw(window);
            EXPECT_FALSE(window.NeedsRedrawing()) << c.What << ", frame " << frame;
            if (window.NeedsRedrawing()) {
                window.StartOver();
                Input.Draw(window);
            }
            leftOutAsForeseen += window.Omissions() > 0 ? 1 : 0;
            DrawList fresh(Viewport{540, 960});
            Input.Draw(fresh);
            ASSERT_TRUE(std::ranges::equal(Rasterize(window).Pixels(), Rasterize(fresh).Pixels()))
                << c.What << ", frame " << frame;
        }
        EXPECT_FALSE(Root->HasAnyPopup()) << c.What;
        EXPECT_GT(leftOutAsForeseen, 0) << c.What << ": the standing popup's frames counted on it";
        page.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Vexel
