/*
 * Plays a cartoon popup in stepped time, once left to run to its end and once driven by skips.
 * OpenCartoon puts the popup under Root with a callback that first counts the request in
 * CloseRequests and then destroys the popup, so a finished cartoon leaves a count of one and no
 * popup.
 */
#include "client/ui/common/story/CartoonPopup.h"
#include "client/ui/support/UITesting.h"
#include "engine/scene/GameTime.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class CartoonTest : public UITest {
protected:
    CartoonTest() { SampleData(); }

    CartoonPopup& OpenCartoon() {
        auto& popup = Root->CreateAndAddPopup<CartoonPopup>(CartoonPopup::TEMPLATE_PATH, false);
        popup.Initialize(CartoonPopup::CHAPTER_CARTOON_1, nullptr, [this, &popup](bool skip) {
            ++CloseRequests;
            Root->CloseAndDestroyPopup(
                popup, [] {}, skip);
        });
        return popup;
    }

    int CloseRequests = 0;
};

TEST_F(CartoonTest, PlaysToItsEndWhileTheGameStandsStill) {
    // The pause comes before the popup opens, so the whole run of 2 + 10 seconds has to play while
    // the scene's time scale is paused.
    EngineGlobal::Scenes().GetCurrentScene()->TimeScale().PauseTimeScale();
    CartoonPopup& popup = OpenCartoon();
    StepSeconds(2);
    // A picture is written only when VEXEL_PICTURES names a folder; getenv gives null when it is
    // unset.
    if (const char* folder = std::getenv("VEXEL_PICTURES"))
        SavePicture(std::filesystem::path(folder) / "CartoonPopup.png");
    EXPECT_TRUE(UIProbe::Find("Page1/Cut3/Picture")) << "the scale-up shows the picture of the fading cut";
    EXPECT_FALSE(popup.Group()->IsIntroEnd());
    StepSeconds(10);
    EXPECT_EQ(CloseRequests, 1);
    EXPECT_FALSE(Root->HasAnyPopup());
}

TEST_F(CartoonTest, SkippingAPageClosingHidesThePageAndStartsTheNextOnTheFollowingFrame) {
    CartoonPopup& popup = OpenCartoon();
    CartoonGroup& group = *popup.Group();
    Step();
    group.SkipSequence();  // the opening of page 1, which has run
    group.SkipSequence();  // cut 1
    group.SkipSequence();  // cut 2
    group.SkipSequence();  // cut 3
    Step();
    EXPECT_TRUE(UIProbe::Find("Page1"));
    group.SkipSequence();  // the page's closing fade, which has just started
    EXPECT_FALSE(UIProbe::Find("Page1"));
    EXPECT_FALSE(UIProbe::Find("_fadeScreenImage"));
    Step(2);
    EXPECT_TRUE(UIProbe::Find("Page2"));
    // The loop doesn't assume how many sequences are left. The skip after it meets an intro that
    // has already ended and must not raise a second request.
    while (!group.IsIntroEnd())
        group.SkipSequence();
    group.SkipSequence();
    StepSeconds(0.5f);
    EXPECT_EQ(CloseRequests, 1) << "the end comes once";
}

}  // namespace
}  // namespace Vexel
