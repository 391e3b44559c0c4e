// A fallen hero rises by an advert, a revival coin or gems, in a run of a player well into the game.
#include "app/StageModesFixture.h"

namespace Vexel {
namespace {

TEST_F(StageModesTest, AFallenHeroRisesByAnAdvertOnlyOnceItsRewardIsGrantedAndByGemsInTheNextRun) {
    const Mode chapter = Modes().front();
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    // The first advert closes without its reward. The adverts are loaded as the game's start-up would.
    Adverts& ads = UIServices::Current().Ads;
    ads.PreloadAndCacheAdUnit(ads.ADUNIT_HIGH);
    const auto realAdverts = ads.TryPlayAdUnit;
    std::function<void()> closeAdvert;
    ads.TryPlayAdUnit = [&](const std::string&, std::function<void(const std::string&)>, std::function<void()> opened,
                            std::function<void()> closed) {
        opened();
        closeAdvert = closed;
        return true;
    };
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    const auto adReady = [] {
        const auto* button = dynamic_cast<const VexelButton*>(UIProbe::Find("_vvipAdButton"));
        return button && button->Interactable();
    };
    ASSERT_TRUE(RunUntil(adReady, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_vvipAdButton");
    ASSERT_TRUE(closeAdvert);
    // The countdown waits while the advert plays.
    RunUntil([] { return false; }, ResurrectionPopup::RealCountdownSeconds + 2);
    ASSERT_NE(root.OpenResurrection(), nullptr);
    // Its close ends the offer; without a reward the run has failed.
    closeAdvert();
    closeAdvert = nullptr;
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() != nullptr; }, 10)) << UIProbe::DumpTree();
    EXPECT_EQ(root.OpenResurrection(), nullptr);
    EXPECT_TRUE(Hero()->IsDead());
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_confirmButton") != nullptr; }, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_confirmButton");
    ASSERT_TRUE(RunUntil(IsInTheLobby));

    ads.TryPlayAdUnit = realAdverts;
    Healing = true;
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    StageSceneUIRoot& second = Scene()->UIRootOfStage();
    ASSERT_TRUE(RunUntil(adReady, 60)) << UIProbe::DumpTree();
    UIProbe::Tap("_vvipAdButton");
    ASSERT_TRUE(RunUntil([&] { return second.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    // The advert's close takes the offer away; the hero rises when the server's answer is in, which a busy machine
    // delays by any number of frames.
    ASSERT_TRUE(RunUntil([] { return !Hero()->IsDead(); }, 60)) << UIProbe::DumpTree();
    EXPECT_EQ(second.OpenResult(), nullptr);
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    EXPECT_FALSE(Shared::ChapterLogic::IsAbleToResurrectByWatchingAd(data.ResurrectedByWatchingAdAt,
                                                                     GameClient::Instance().CS().UtcNow(), {}));

    // The next run offers no advert today, and pays with a revival coin or, without one, with gems. The run goes on
    // meanwhile, and a level-up's cards cover the pause button until one is taken.
    TakingCards = true;
    ASSERT_TRUE(RunUntil([&] { return !second.HasAnyPopup(); }, 10)) << UIProbe::DumpTree();
    UIProbe::Tap("_pauseButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("_homeButton") != nullptr; }, 2));
    UIProbe::Tap("_homeButton");
    ASSERT_TRUE(RunUntil([] { return UIProbe::Find("CommonPopup/_leftButton") != nullptr; }, 2));
    UIProbe::Tap("CommonPopup/_leftButton");
    ASSERT_TRUE(RunUntil(IsInTheLobby));
    Healing = true;
    StartRun(chapter);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall());
    EXPECT_EQ(UIProbe::Find("_vvipAdButton"), nullptr);
    const std::int64_t coins = data.ResurrectionCoin;
    const std::int64_t gems = data.GetTotalGemAmount();
    RecordingAnalytics analytics{IPlatform::Current()};
    UIProbe::Tap("_payButton");
    StageSceneUIRoot& again = Scene()->UIRootOfStage();
    ASSERT_TRUE(RunUntil([&] { return again.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    if (coins > 0) {
        EXPECT_EQ(data.ResurrectionCoin, coins - 1);
        EXPECT_EQ(data.GetTotalGemAmount(), gems);
        EXPECT_FALSE(SentOnline(analytics, AnalyticsEvent::ConsumeMoney));
    } else {
        EXPECT_EQ(data.GetTotalGemAmount(), gems - Shared::GameConstants::RESURRECTION_GEM_COST);
        EXPECT_TRUE(SentOnline(analytics, AnalyticsEvent::ConsumeMoney,
                               Format("\"moneyType\":\"Gem\",\"amount\":{0},\"resultAmount\":{1},\"source\":"
                                      "\"Resurrect\",\"sourceCategory\":\"Content\"",
                                      Shared::GameConstants::RESURRECTION_GEM_COST, data.GetTotalGemAmount())))
            << Join(analytics.Sent, "\n");
    }
}

TEST_F(StageModesTest, AFallenHeroRisesForARevivalCoinBeforeItsGemsAndTheCountdownRunsOnWhileThePaymentIsOnItsWay) {
    EditPlayerAndRestart([](Shared::UserGameData& data) {
        data.ResurrectionCoin = 1;
        data.PaidGem = 0;
        data.FreeGem = Shared::GameConstants::RESURRECTION_GEM_COST;
    });
    ASSERT_FALSE(HasFatalFailure());
    StartRun(Modes().front());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    const Shared::UserGameData& data = *GameClient::Instance().CS().UserGameData();
    const std::int64_t gems = data.GetTotalGemAmount();
    EXPECT_EQ(UIProbe::Find("_payButtonPriceText")->FindComponent<Label>()->Text(), "1/1");
    StageSceneUIRoot& root = Scene()->UIRootOfStage();
    RunUntil([] { return false; }, 1);
    const float fill = root.OpenResurrection()->CountdownFill();
    UIProbe::Tap("_payButton");
    // While the payment is on its way the countdown runs on, and a tap on "No" waits for the answer.
    ASSERT_TRUE(root.OpenResurrection() && root.OpenResurrection()->IsPaying());
    UIProbe::Tap("_exitButton");
    EXPECT_FALSE(root.OpenResurrection()->IsClosing());
    float shown = fill;
    RunUntil(
        [&] {
            const ResurrectionPopup* popup = root.OpenResurrection();
            if (popup)
                shown = popup->CountdownFill();
            return !popup || !popup->IsPaying();
        },
        60);
    EXPECT_LT(shown, fill);
    ASSERT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_FALSE(Scene()->CurrentStage()->HasStagePlayResult());
    EXPECT_EQ(data.ResurrectionCoin, 0);
    EXPECT_EQ(data.GetTotalGemAmount(), gems);

    // Felled again in the same run, the hero is offered a second revival, and the server grants it for gems.
    Healing = true;
    RunUntil([] { return false; }, 2);
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    EXPECT_EQ(UIProbe::Find("_payButtonPriceText")->FindComponent<Label>()->Text(), "75");
    RunUntil([] { return false; }, 0.5f);
    if (const char* pictures = std::getenv("VEXEL_PICTURES"))
        HeadlessHost::Capture(*Client).SavePng(std::filesystem::path(pictures) / "RevivalAgain.png");
    UIProbe::Tap("_payButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenResurrection() == nullptr; }, 60)) << UIProbe::DumpTree();
    RunUntil([] { return false; }, 1);
    EXPECT_FALSE(Hero()->IsDead());
    EXPECT_FALSE(Scene()->CurrentStage()->HasStagePlayResult());
    EXPECT_EQ(data.GetTotalGemAmount(), 0);
    EXPECT_EQ(data.StageResurrectCount, 2);

    // With nothing left to pay, a third fall offers a greyed revival, and "No" ends the run.
    Healing = true;
    RunUntil([] { return false; }, 2);
    ASSERT_TRUE(Fall()) << UIProbe::DumpTree();
    EXPECT_FALSE(dynamic_cast<const VexelButton*>(UIProbe::Find("_payButton"))->Interactable());
    UIProbe::Tap("_exitButton");
    ASSERT_TRUE(RunUntil([&] { return root.OpenResult() != nullptr; }, 10)) << UIProbe::DumpTree();
    EXPECT_TRUE(Hero()->IsDead());
}

}  // namespace
}  // namespace Vexel
