/*
 * Tests small parts of the screens: the toast, the profile icon's stars, the stage wallet, a
 * custom button, the white wipe, the debug lines, a mission's button and the struck-through price.
 * Moving parts are driven frame by frame and read by position or alpha. The last two tests draw
 * the whole canvas into a bitmap of half its size and look at single pixels, because what matters
 * there is the colour that results and not a property of the widget.
 */
#include "client/ui/common/CommonWidgets.h"
#include "client/ui/common/DebugInfoScreen.h"
#include "client/ui/common/SmallComponents.h"
#include "client/ui/common/cards/MissionRow.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/support/UITesting.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Theme.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class SmallWidgetsTest : public UITest {
protected:
    SmallWidgetsTest() { SampleData(); }

    // The toast calls back when it has gone, which adds to Gone; a value of 1 therefore shows that
    // it left, and that it said so only once.
    ToastMessageDisplayer& Toast(float duration) {
        auto& toast = Resources.InstantiateFromResource<ToastMessageDisplayer>(ToastMessageDisplayer::TEMPLATE_PATH);
        toast.Initialize(*Root, HeroType::Zavod, Grade::S, "Zavod reached grade S!", duration, [this] { ++Gone; });
        return toast;
    }

    // The lobby ticks its toasts every frame.
    void Tick(ToastMessageDisplayer& toast, float seconds) {
        // The logic runs before the step, once per frame. A call with TargetDelta as its time
        // gives exactly one frame.
        for (float t = 0; t < seconds; t += FrameClock::TargetDelta) {
            toast.UpdateLogic();
            Step();
        }
    }

    int Gone = 0;
};

TEST_F(SmallWidgetsTest, AShortToastStillSlidesAllTheWayInBeforeItLeaves) {
    // A duration of 0.1 s is over before the slide in is, which is the case under test.
    ToastMessageDisplayer& toast = Toast(0.1f);
    float lowest = toast.LocalPosition().Y;
    for (int frame = 0; frame < 40; ++frame) {
        Tick(toast, FrameClock::TargetDelta);
        // The toast comes in from above, and Y grows upwards, so the smallest Y is the furthest it
        // got. It must reach its resting place at 900 and not pass it.
        lowest = std::min(lowest, toast.LocalPosition().Y);
        if (frame == 14 && std::getenv("VEXEL_PICTURES"))
            SavePicture(std::filesystem::path(std::getenv("VEXEL_PICTURES")) / "Toast.png");
    }
    EXPECT_EQ(lowest, 900);
    EXPECT_EQ(Gone, 1);
}

// The portrait shows the grade's lit stars in the grade's colour, and none of the stars still to come.
TEST_F(SmallWidgetsTest, AToastPortraitShowsOnlyTheLitStarsOfItsGrade) {
    const struct {
        Shared::Grade Of;
        int Lit;
    } cases[] = {{Grade::B, 3}, {Grade::A1, 2}, {Grade::S, 1}, {Grade::S3, 4}, {Grade::SS, 1}};
    for (const auto& c : cases) {
        auto& icon = Root->AddChild<PlayerProfileIcon>("_playerProfileIcon");
        icon.Initialize(HeroType::Zavod, c.Of);
        EXPECT_EQ(icon.GradeStars().EnabledStars(), c.Lit) << EnumName(c.Of);
        int shown = 0;
        // Counts the star slots that are really active, since the number the widget reports would
        // not show an unlit star left on screen.
        for (const auto& slot : icon.GradeStars().Children())
            shown += slot->IsActive() ? 1 : 0;
        EXPECT_EQ(shown, c.Lit) << EnumName(c.Of);
        // The icon is removed and a frame run before the next grade, so only one is on screen at a
        // time.
        icon.Destroy();
        Step();
    }
}

TEST_F(SmallWidgetsTest, AHeldToastStaysAndGoesAsSoonAsItIsLetGo) {
    ToastMessageDisplayer& toast = Toast(0.5f);
    toast.OnPointerDown({});  // while it slides in: ignored
    // By now the slide in is over, but the toast's half second is not, so it can be held.
    Tick(toast, 0.35f);
    EXPECT_TRUE(toast.IsInteractable());
    toast.OnPointerDown({});
    // Two seconds are well past its duration; only the finger keeps it in place. Once let go, 0.4
    // s must be enough for it to leave.
    Tick(toast, 2);
    EXPECT_EQ(toast.LocalPosition().Y, 900) << "held past its time";
    toast.OnPointerUp({});
    Tick(toast, 0.4f);
    EXPECT_EQ(Gone, 1);
}

TEST_F(SmallWidgetsTest, TheStageWalletShowsPlainFigures) {
    auto& wallet = Root->AddChild<StageSceneWalletBarGroup>("Wallet");
    wallet.UpdateGoldAmount(1234567);
    wallet.UpdateGemAmount(40);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_goldAmount")), "1234567");
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_gemAmount")), "40");
}

TEST_F(SmallWidgetsTest, ACustomButtonReportsEveryPressEvenOneThatEndsOutside) {
    auto& button = Root->AddChild<CustomActionButton>("Start");
    button.SetSize({300, 120});
    int downs = 0, ups = 0, clicks = 0;
    button.SetPointerDownAction([&](const PointerEvent&) { ++downs; });
    button.SetPointerUpAction([&](const PointerEvent&) { ++ups; });
    button.SetOnClick([&] { ++clicks; });
    Step();
    // Pressed on the button and let go 700 above it: that counts as a press and a release but not
    // as a click. The tap that follows adds one of each, hence 2, 2 and 1.
    UIProbe::Drag({0, 0}, {0, 700}, 3);
    UIProbe::Tap(button);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallWidgetsTest, AWipeCalledAgainStartsOverInsteadOfFighting) {
    auto& wipe = Root->AddChild<WhiteWipeEffect>("Wipe");
    wipe.Play();
    StepSeconds(0.3f);
    wipe.Play();
    // Read before any frame has run, so it must be Play() itself that puts the bar back to its
    // start.
    EXPECT_EQ(wipe.WhiteBar().LocalPosition().Y, WhiteWipeEffect::BarStartY);
    // Times are counted from the second call: the flash falls at about 0.5 s, and 1.5 s is enough
    // to reach the end. A first run still going on would disturb both.
    StepSeconds(0.5f);
    EXPECT_NEAR(wipe.WhiteScreen().Alpha(), 1, 0.2f) << "the flash";
    StepSeconds(1);
    EXPECT_EQ(wipe.WhiteBar().LocalPosition().Y, WhiteWipeEffect::BarEndY);
    EXPECT_NEAR(wipe.WhiteScreen().Alpha(), 0, 1e-3f);
}

TEST_F(SmallWidgetsTest, TheDebugScreenLendsItsLinesFromThePool) {
    DebugInfoScreen& screen = Root->GetOrCreateDebugInfoScreen();
    EXPECT_EQ(&Root->GetOrCreateDebugInfoScreen(), &screen);
    screen.AddDebugInfoTextLine().UpdateText("fps 50");
    DebugInfoText& last = screen.AddDebugInfoTextLine();
    last.UpdateText("monsters 12");
    EXPECT_EQ(screen.GetDebugInfoText(1)->Text->Text(), "monsters 12");
    // Two lines exist, with the indices 0 and 1. An index past the end gives null, while a
    // negative one throws.
    EXPECT_EQ(screen.GetDebugInfoText(2), nullptr);
    EXPECT_THROW(screen.GetDebugInfoText(-1), std::out_of_range);
    Step();
    if (std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(std::getenv("VEXEL_PICTURES")) / "DebugInfoScreen.png");

    // Leaving the scene pools the lines: the next screen's first line is the one put back last.
    Root->ClearBeforeChangingScene(Root->GetScene());
    EXPECT_TRUE(screen.DebugInfoTexts.empty());
    DebugInfoScreen& next = Root->GetOrCreateDebugInfoScreen();
    EXPECT_NE(&next, &screen);
    EXPECT_EQ(&next.AddDebugInfoTextLine(), &last);

    // A screen taken from the pool again keeps its lines until it is initialised, which destroys them.
    DebugInfoText* kept = next.GetDebugInfoText(0);
    Root->RemoveDebugInfoScreen();
    EXPECT_FALSE(next.IsActive());
    EXPECT_FALSE(kept->IsDestroyed());
    // The same screen comes back, and getting it this way also initialises it, which is why its
    // old line is gone in the checks below.
    EXPECT_EQ(&Root->GetOrCreateDebugInfoScreen(), &next);
    EXPECT_TRUE(next.DebugInfoTexts.empty());
    EXPECT_TRUE(kept->IsDestroyed());
}

// A cleared mission's button reads as switched off, grey like any other, and not near black under the row's veil.
TEST_F(SmallWidgetsTest, AClearedMissionsButtonIsAsGreyAsAnyButtonSwitchedOff) {
    MissionRow& row = ScreenKit::Place(Root->AddChild<MissionRow>("row", false), {.Pin = Anchor::Center});
    // Reads the colour of the button's face, a tenth of its width from the left and at half its
    // height, where no caption covers it.
    const auto faceBesideTheCaption = [&] {
        Input.UpdateLayout();
        DrawList list({540, 960});
        Input.Draw(list);
        const Rect canvas = Root->CanvasRect(), button = row._button->CanvasRect();
        const float x = button.X + button.Width * 0.1f, y = button.Y + button.Height / 2;
        // Turns canvas units into pixels. On a canvas from -540 to 540, x = 0 becomes column 270.
        // Rows count downwards while Y grows upwards, so the height is measured from the top edge.
        return Rasterize(list).At(static_cast<int>((x - canvas.X) * 540 / canvas.Width),
                                  static_cast<int>((canvas.YMax() - y) * 960 / canvas.Height));
    };
    row.ShowProgress({.AchievedAmount = 3, .TargetAmount = 3}, {}, [] {});
    const Pixel claimable = faceBesideTheCaption();
    EXPECT_GT(claimable.R, claimable.B + 80) << "the warm face of a claimable mission";

    // The same progress, now marked as completed. Only this flag differs, so any change of colour
    // comes from it.
    row.ShowProgress({.AchievedAmount = 3, .TargetAmount = 3, .HasCompleted = true}, {}, [] {});
    const Pixel cleared = faceBesideTheCaption();
    EXPECT_FALSE(row._button->Interactable());
    // Grey means that red and blue are nearly equal, whatever the brightness.
    EXPECT_LE(std::abs(cleared.R - cleared.B), 8) << "grey";
    EXPECT_GT(cleared.R, 38) << "and still a button on its darkened row";
}

// A former price has a line through its text: drawn over the gap between two figures, where a plain label leaves the
// background, and no wider than the text with its small overhang.
TEST_F(SmallWidgetsTest, AFormerPriceIsStruckThroughAcrossItsTextOnly) {
    // Draws one label alone in the middle of the canvas and tells, for each column of pixels,
    // whether something bright is there.
    const auto litColumns = [this](Label& label) {
        ScreenKit::Place(label, {.Size = {900, 100}, .Pin = Anchor::Center});
        Input.UpdateLayout();
        DrawList list({540, 960});
        Input.Draw(list);
        const Bitmap picture = Rasterize(list);
        // Removed once it is drawn, so that the first label does not show in the picture of the
        // second.
        label.Destroy();
        // The middle row of the label, on the canvas's middle, at half the canvas's size.
        std::vector<bool> lit(picture.Width());
        // Looks at 13 rows around the middle, 474 to 486 of 960. One bright pixel is enough to
        // make the column lit.
        for (int x = 0; x < picture.Width(); ++x)
            for (int y = picture.Height() / 2 - 6; y <= picture.Height() / 2 + 6; ++y)
                if (picture.At(x, y).G > 60)
                    lit[x] = true;
        return lit;
    };
    const TextStyle style = TextStyle{}.OnOneLine().Sized(40);
    // Both labels have the same text and style, with a wide gap in its middle, so a lit column
    // there can only be the line.
    const std::vector<bool> plain = litColumns(Root->AddChild<Label>("plain", "1          1", style));
    const std::vector<bool> struck = litColumns(Root->AddChild<StruckThroughLabel>("struck", "1          1", style));
    const int middle = static_cast<int>(plain.size()) / 2;
    EXPECT_FALSE(plain[middle]) << "the gap between the figures";
    EXPECT_TRUE(struck[middle]);
    const auto first = std::ranges::find(struck, true) - struck.begin();
    // Searches from the back and turns the result into an index from the front: with five columns
    // and the last lit one at 3, rend() is 4 away, less 1 gives 3.
    const auto last = struck.rend() - std::ranges::find(struck.rbegin(), struck.rend(), true) - 1;
    const auto plainFirst = std::ranges::find(plain, true) - plain.begin();
    EXPECT_NEAR(first, plainFirst, 4) << "the line starts where the text does";
    // The text is centred, so the line has to reach equally far to both sides: one that starts at
    // column 200 must end near 340 when the middle is 270.
    EXPECT_NEAR(middle - first, last - middle, 4) << "and ends as far on the other side";
}

}  // namespace
}  // namespace Vexel
