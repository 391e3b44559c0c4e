/*
 * Checks when an advert button can be pressed, what it plays and what it grants, with the advert
 * service replaced by lambdas over the fixture's fields. A test sets Loaded or AdsRemoved, steps
 * where the button has to take the change in, and invokes the click. What came of it is read from
 * Played, Preloads and Granted.
 */
#include "client/ui/common/VexelAdButton.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/support/UITesting.h"
#include "shared/support/SampleData.h"

namespace Vexel {
namespace {

class VexelAdButtonTest : public UITest {
protected:
    VexelAdButtonTest() {
        SampleData();
        Services.Ads.IsAdsRemoved = [this] { return AdsRemoved; };
        Services.Ads.IsAdAvailable = [this](const std::string& unit) { return Loaded == unit; };
        Services.Ads.TryPlayAdUnit = [this](const std::string& unit, auto granter, auto, auto) {
            // Noted before the check, so a refused attempt is listed too. An empty Played
            // therefore means that the service was never asked to play.
            Played.push_back(unit);
            if (Loaded != unit)
                return false;
            granter("reward");
            return true;
        };
        Services.Ads.PreloadAndCacheAdUnit = [this](const std::string& unit) { Preloads.push_back(unit); };
    }

    // Button stands before Ad because members are initialized in the order of their declaration,
    // and Ad is built from it.
    VexelButton& Button = ScreenKit::PrimaryButton(*Root, "Watch", "Watch");
    VexelAdButton& Ad = Button.AddComponent<VexelAdButton>(Button);
    bool AdsRemoved = false;
    std::string Loaded;
    std::vector<std::string> Played, Preloads, Granted;
};

TEST_F(VexelAdButtonTest, WaitsForALoadedAdvertAndPlaysItOutsideTheLobby) {
    Ad.InitializeAdsButton(
        AdContent::Resurrection, [this](const std::string& reward) { Granted.push_back(reward); }, nullptr, nullptr);
    EXPECT_EQ(Ad.AdUnitId(), "AdUnitHigh");
    Step();
    EXPECT_FALSE(Button.Interactable());
    Loaded = "AdUnitHigh";
    Step();
    EXPECT_TRUE(Button.Interactable());
    Button.onClick().Invoke();
    EXPECT_EQ(Played, Lines{"AdUnitHigh"});
    EXPECT_EQ(Granted, Lines{"reward"});
    // No step runs after the click and Loaded still names the unit, so the grey must come from the
    // click itself.
    EXPECT_FALSE(Button.Interactable()) << "grey until the next advert is ready";
}

TEST_F(VexelAdButtonTest, WithAdvertsRemovedItGrantsAtOnceByTheKindsName) {
    AdsRemoved = true;
    Ad.InitializeAdsButton(
        AdContent::DailyRoulette, [this](const std::string& reward) { Granted.push_back(reward); }, nullptr, nullptr);
    Step();
    EXPECT_TRUE(Button.Interactable());
    Button.onClick().Invoke();
    // The fake service would have granted "reward"; the kind's name shows that the grant did not
    // come through it.
    EXPECT_EQ(Granted, Lines{"DailyRoulette"});
    EXPECT_TRUE(Played.empty());
}

TEST_F(VexelAdButtonTest, AnAdvertThatIsNotLoadedAsksForAnotherAndSaysSo) {
    Ad.InitializeAdsButton(AdContent::GoldShopFreeGold, nullptr, nullptr, nullptr);
    Button.onClick().Invoke();
    EXPECT_EQ(Preloads, Lines{"AdUnitLow"});
    EXPECT_EQ(Logger.Lines(LogLevel::Warn), Lines{"Ad hasn't played. AdUnitId[AdUnitLow]. Trying to load it again..."});
    StepSeconds(0.3f);
    EXPECT_EQ(UIProbe::TextOf(UIProbe::Get("_titleText")), "Preparing Ads Now");
}

TEST_F(VexelAdButtonTest, AKindWithoutAUnitIsRefused) {
    EXPECT_THROW(Ad.InitializeAdsButton(AdContent::None, nullptr, nullptr, nullptr), NotImplementedException);
    EXPECT_EQ(Ad.Mode(), AdButtonMode::AdsButton);
    int clicks = 0;
    // After the refusal the same component must still take a new setup, here as a plain button
    // with its own click.
    Ad.InitializeNormalButton([&] { ++clicks; });
    Ad.SetAvailable(false);
    EXPECT_FALSE(Button.Interactable());
    Ad.SetAvailable(true);
    Step();
    Button.onClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Vexel
