/*
 * Checks the dialog scripts as data and the popup that plays them. Open wires the popup to two
 * counters: Ended for the end of the talk and CloseRequests for the wish to close, which also
 * destroys the popup. Keeping them apart lets the tests tell a talk that ends and closes from one
 * that ends and stays.
 */
#include "client/ui/common/story/DialogPopup.h"
#include "client/ui/common/story/DialogScripts.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

TEST(DialogScripts, HoldEightyStepsOfOneTypedLineEach) {
    SampleData();
    int steps = 0, records = 0;
    for (int script = 1; script <= DialogScriptCount; ++script) {
        const auto events = DialogScript(script);
        records += static_cast<int>(events.size());
        // Counts typed lines by sorting index, since events with the same index belong to one
        // step. The size of the map is then the number of steps with a typed line, which is what
        // adds up to 80.
        std::map<int, int> linesPerStep;
        for (const DialogEventData& event : events) {
            if (event.DialogEvent() != DialogEventType::TypingText)
                continue;
            ++linesPerStep[event.SortingIndex()];
            EXPECT_EQ(event.Duration(), 1);
            EXPECT_FALSE(event.SpeechText().empty()) << event.SpeechTextKey();
            EXPECT_FALSE(event.NickName().empty()) << event.NickNameKey();
        }
        for (const auto& [step, lines] : linesPerStep)
            EXPECT_EQ(lines, 1) << "script " << script << " step " << step;
        steps += static_cast<int>(linesPerStep.size());
    }
    EXPECT_EQ(steps, 80);
    EXPECT_EQ(records, 325);
    EXPECT_TRUE(DialogScript(19).empty());
}

class DialogPopupTest : public UITest {
protected:
    DialogPopupTest() { SampleData(); }

    // With closesAtEnd false the popup reports its end but asks for no closing, as the lobby test
    // shows.
    DialogPopup& Open(int script, bool closesAtEnd) {
        auto& popup = Root->CreateAndAddPopup<DialogPopup>(DialogPopup::TEMPLATE_PATH, false);
        popup.Initialize(
            script, DialogPopup::StageBottomMargin, closesAtEnd, [this] { ++Ended; },
            [this, &popup](bool skip) {
                ++CloseRequests;
                Root->CloseAndDestroyPopup(
                    popup, [] {}, skip);
            });
        return popup;
    }

    std::string Speech() { return UIProbe::TextOf(UIProbe::Get("_speechText")); }
    // The cast is unchecked, so the widget of this name has to be an Image.
    Image& Right() { return static_cast<Image&>(UIProbe::Get("_rightImage")); }

    int Ended = 0;
    int CloseRequests = 0;
};

TEST_F(DialogPopupTest, ATapFinishesTheTypingLineAndTheNextOneGoesOn) {
    DialogPopup& popup = Open(1, true);
    Step();
    UIProbe::TapAt(UIProbe::Get("_skipButton").CanvasRect().Center());
    UIProbe::TapAt({0, 0});
    EXPECT_EQ(Ended, 0) << "nothing reacts during the open animation";
    StepSeconds(0.3f);
    EXPECT_FALSE(Speech().empty());
    EXPECT_NE(Speech(), "So hungry… Where did my last burger go?") << "still typing";
    // A click during typing completes the line and does nothing more; it takes a second click to
    // go on. The 1.2 seconds after that cover the one second a line takes to type.
    popup.OnClickNextButton();
    EXPECT_EQ(Speech(), "So hungry… Where did my last burger go?");
    StepSeconds(0.1f);
    EXPECT_EQ(Speech(), "So hungry… Where did my last burger go?") << "no step of its own";
    popup.OnClickNextButton();
    StepSeconds(1.2f);
    EXPECT_EQ(Speech(), "Har har! Your food is ours now!");
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "DialogPopup.png");
}

TEST_F(DialogPopupTest, APortraitCanFadeInAndOutWithinOneStep) {
    Open(2, true);
    // No click comes between the two checks, so the fade in and the fade out both belong to the
    // first step.
    StepSeconds(0.1f + 0.6f);
    EXPECT_NEAR(Right().Alpha(), 1, 0.05f);
    StepSeconds(1.0f);
    EXPECT_NEAR(Right().Alpha(), 0, 0.01f);
}

TEST_F(DialogPopupTest, TheLastTapEndsTheTalkBeforeClosingIt) {
    DialogPopup& popup = Open(5, true);
    // Long enough for the one-second line to finish, so a single click reaches the end of the talk
    // and not just the end of the typing.
    StepSeconds(1.5f);
    popup.OnClickNextButton();
    EXPECT_TRUE(popup.IsDialogEnd());
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(CloseRequests, 1);
    StepSeconds(0.3f);
    EXPECT_FALSE(Root->HasAnyPopup());
}

TEST_F(DialogPopupTest, ALobbyTalkStaysAfterItsEndAndIgnoresNext) {
    DialogPopup& popup = Open(5, false);
    StepSeconds(1.5f);
    popup.OnClickNextButton();
    // The talk has already ended, so this click must leave Ended at 1.
    popup.OnClickNextButton();
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(CloseRequests, 0);
    popup.OnClickSkipButton();
    EXPECT_EQ(Ended, 2) << "skip always tells the owner";
}

TEST_F(DialogPopupTest, SkippingTwiceWhileItClosesEndsTheTalkOnce) {
    Open(1, true);
    StepSeconds(0.5f);
    // The point is taken before the first tap, so the second needs no lookup in a popup that is
    // closing.
    const Vec2 skip = UIProbe::Get("_skipButton").CanvasRect().Center();
    UIProbe::TapAt(skip);
    Step();
    UIProbe::TapAt(skip);
    StepSeconds(0.3f);
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(CloseRequests, 1);
    EXPECT_FALSE(Root->HasAnyPopup());
}

}  // namespace
}  // namespace Vexel
