#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "drive/Driver.h"
#include "drive/LobbyModes.h"
#include "drive/TestHomes.h"
#include "network/api/CSClient.h"

namespace Vexel {
namespace {

int CountInLog(const std::filesystem::path& home, const std::string& text) {
    std::ifstream log(home / "Logs" / "vexel.log");
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Half the requests meet a fault.
VexelClient::NetworkFaults BadNetwork(std::uint64_t seed) {
    return {.Seed = seed, .LostRequest = 0.15f, .LostAnswer = 0.15f, .LateAnswer = 0.1f, .GarbledAnswer = 0.1f};
}

// Over a network that loses, delays and garbles answers, a new player still starts, loses the tutorial, plays the
// first chapter to its result and comes back to the lobby; each popup that a failure brings, a retry or a restart, is
// answered and goes.
TEST(FaultyNetwork, StartUpAndAChapterRoundTripGetThroughLostAndGarbledAnswers) {
    int retriesSeen = 0;
    for (const std::uint64_t seed : {3, 4, 5}) {
        const std::filesystem::path home = FreshHome("faulty-network-" + std::to_string(seed));
        std::ostringstream out;
        Driver driver({.App = {.Home = home, .NetworkFaults = BadNetwork(seed)}, .ErrorsFail = false}, out);
        std::istringstream steps(R"(
until _pauseButton _skipButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until _mainLobbyPage _skillCard0 _continueButton DialogPopup/_nextButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until DimmedScreen/_guideMessageText ReviewPopup/_closeButton DialogPopup/_skipButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until _shopPage MissionGuide/_panelButton _goToShopPageButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until MissionGuide/_acquireButton _normalSupplyBox/_buyButton PackageResultPopup/_skipAllButton PackageResultPopup/_nextButton DisplayCharacterPopup/_confirmButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until _mainLobbyPage _goToMainLobbyPageButton PackageResultPopup/_skipAllButton PackageResultPopup/_nextButton DisplayCharacterPopup/_confirmButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until _pauseButton _battleStartButton GrowthGuidePopup/_ignoreButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until StageResultPopup _skillCard0 SkillBoxPopup/_continueButton GoldRoulettePopup/_skipButton ResurrectionPopup/_exitButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until _mainLobbyPage StageResultPopup/_confirmButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
expect _chapterNumberText Chapter 1
keep _goldAmountText
restart
until _mainLobbyPage CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
expect _chapterNumberText Chapter 1
same _goldAmountText
)");
        EXPECT_EQ(driver.RunSteps(steps, "faulty network " + std::to_string(seed)), 0) << out.str();
        retriesSeen += CountInLog(home, "might be retried");
    }
    EXPECT_GT(retriesSeen, 0) << "no answer met a fault";
}

// The answer to the tutorial's finish is lost once: the client sends the finish again and is answered as the first
// time, so the new player reaches the lobby paid once, with no restart for a run the server had already closed.
TEST(FaultyNetwork, AFinishWhoseAnswerIsLostIsSentAgainAndPaidOnce) {
    const std::filesystem::path home = FreshHome("faulty-network-finish");
    std::ostringstream out;
    Driver driver({.App = {.Home = home,
                           .NetworkFaults = VexelClient::NetworkFaults{.Seed = 1,
                                                                       .LostRequest = 0,
                                                                       .LostAnswer = 1,
                                                                       .LateAnswer = 0,
                                                                       .GarbledAnswer = 0,
                                                                       .OnlyOn = "FinishChapter",
                                                                       .MostFaults = 1}},
                   .ErrorsFail = false},
                  out);
    std::istringstream steps(R"(
until _pauseButton _skipButton
until _mainLobbyPage _skillCard0 _continueButton DialogPopup/_nextButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
expect _chapterNumberText Chapter 1
expect _goldAmountText 1.2K
)");
    EXPECT_EQ(driver.RunSteps(steps, "lost finish"), 0) << out.str();
    EXPECT_EQ(CountInLog(home, "The answer was lost"), 1);
    EXPECT_EQ(CountInLog(home, "FinishChapterRequest] 어뷰징"), 0);
}

// Each launch meets faults of its own. The first 46 requests drawn from seed 11 meet only late answers, which log
// nothing, so launches that each drew from that seed afresh never lost or garbled an answer.
TEST(FaultyNetwork, EachLaunchMeetsFaultsOfItsOwn) {
    const std::filesystem::path home = FreshHome("faulty-network-launches");
    std::ostringstream out;
    Driver driver({.App = {.Home = home, .NetworkFaults = VexelClient::NetworkFaults{.Seed = 11}}, .ErrorsFail = false},
                  out);
    std::string steps;
    for (int launch = 0; launch < 6; ++launch)
        steps += "until _pauseButton _skipButton CommonPopup/_centerButton ErrorMessagePopup/_centerButton\nrestart\n";
    std::istringstream script(steps);
    EXPECT_EQ(driver.RunSteps(script, "launches"), 0) << out.str();
    EXPECT_GT(CountInLog(home, "might be retried"), 0) << "no launch met a fault that it logs";
}

// Random input over the same network: no hang and no screen left with nothing to tap.
TEST(FaultyNetwork, RandomInputNeverGetsStuck) {
    std::ostringstream out;
    Driver driver(
        {.App = {.Home = FreshHome("faulty-network-tapper"), .NetworkFaults = BadNetwork(9)}, .ErrorsFail = false},
        out);
    EXPECT_EQ(driver.Tap(2, 120), 0) << out.str();
}

// A gem purchase from the store whose delivery never came back, given up after its retries or dropped with the client
// that sent it, leaves the gems on sale: the next purchase of them is delivered. Giving up waits out every retry's
// growing pause, some two minutes of play, which under the sanitizers takes half a minute.
class StorePurchaseOverFaults : public LobbyModes {};

TEST_F(StorePurchaseOverFaults, GemsWhoseDeliveryNeverCameBackCanBeBoughtAgain) {
    EditPlayer([](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.PaidGem = 0;
    });
    const std::string buyGems = std::string(PastTheUnlocks) + R"(
tap _goToShopPageButton
wait _shopPage/_dailyShopProducts
tap _gemShopButton
run 1
ready _gem_500/_button
tap _gem_500/_button
ready StorePurchaseSheet/_buyButton
tap StorePurchaseSheet/_buyButton
run 1
)";
    const struct {
        const char* Case;
        int Faults;
        // From the first purchase's lost request to the lobby of a client that can buy again.
        std::string Steps;
    } cases[] = {
        // Each try is lost, the player asks for every retry, and after the last one the game says so and restarts.
        {"given up", VexelClient::CSClient::DefaultRetryCount, R"(
until ErrorMessagePopup/_centerButton CommonPopup/_centerButton
tap ErrorMessagePopup/_centerButton
until _mainLobbyPage CommonPopup/_centerButton
)"},
        // The game ends as the purchase waits for its retry; the next launch's first try is lost as well.
        {"dropped", 1, R"(
wait CommonPopup/_centerButton
restart
wait _startGameButton
tap _startGameButton
)"},
    };
    std::int64_t paid = 0;
    for (const auto& each : cases) {
        std::ostringstream out;
        Driver driver({.App = {.Home = Home,
                               .Development = true,
                               .NetworkFaults = VexelClient::NetworkFaults{.Seed = 1,
                                                                           .LostRequest = 1,
                                                                           .LostAnswer = 0,
                                                                           .LateAnswer = 0,
                                                                           .GarbledAnswer = 0,
                                                                           .OnlyOn = "DeliverStorePurchase",
                                                                           .MostFaults = each.Faults}},
                       .ErrorsFail = false},
                      out);
        std::istringstream steps("wait _startGameButton\ntap _startGameButton\n" + buyGems + each.Steps + buyGems +
                                 "until !CommonPopup CommonPopup/_centerButton\nrun 2\n");
        ASSERT_EQ(driver.RunSteps(steps, each.Case), 0) << out.str();
        paid += 500;
        EXPECT_EQ(StoredPlayer().PaidGem, paid) << each.Case;
    }
    EXPECT_EQ(CountInLog(Home, "is still on its way"), 0);
}

// The free normal box asked for while the network loses the request, and the rare box opened with its key while the
// first waits out the pause before its retry: the rare box's answer comes first, and the normal box's result follows
// once it has gone.
class PackageResultsOverFaults : public LobbyModes {};

TEST_F(PackageResultsOverFaults, TwoBoxesOpenedWhileTheFirstAnswerIsOnItsWayAreBothShown) {
    const DateTime vvipEnd = Now().AddDays(20);
    EditPlayer([vvipEnd](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 3;
        data.PackageBoxKeys.Set(Shared::PackageBoxKey::RareSupplyBox, 1);
        data.Subscriptions.Set(
            Shared::SubscriptionId::Monthly_Gem_VVIP,
            Shared::SubscriptionStatusData{.Id = Shared::SubscriptionId::Monthly_Gem_VVIP, .EndAt = vvipEnd});
    });
    const DateTime freeBoxBefore = StoredPlayer().ShopFreeSupplyBoxReceivedAt;
    std::ostringstream out;
    Driver driver({.App = {.Home = Home,
                           .Development = true,
                           .NetworkFaults = VexelClient::NetworkFaults{.Seed = 1,
                                                                       .LostRequest = 1,
                                                                       .LostAnswer = 0,
                                                                       .LateAnswer = 0,
                                                                       .GarbledAnswer = 0,
                                                                       .OnlyOn = "GetPackageShopProductByWatchingAd",
                                                                       .MostFaults = 1}},
                   .ErrorsFail = false},
                  out);
    std::istringstream steps("wait _startGameButton\ntap _startGameButton" + std::string(PastTheUnlocks) + R"(
wait SubscriptionDailyRewardPopup/_claimButton
tap SubscriptionDailyRewardPopup/_claimButton
wait RewardDisplayerPopup
run 2
tap RewardDisplayerPopup/_blackBackgroundTouchScreen
until !RewardDisplayerPopup
tap _goToShopPageButton
wait _shopPage/_dailyShopProducts
ready _normalSupplyBox/_vvipAdButton
tap _normalSupplyBox/_vvipAdButton
wait CommonPopup/_centerButton
tap CommonPopup/_centerButton
until !CommonPopup
tap _rareSupplyBox/_buyButton
wait PackageResultPopup/_skipAllButton
expect PackageResultPopup/_titleText Rare
run 2
tap PackageResultPopup/_skipAllButton
ready PackageResultPopup/_nextButton
keep PackageResultPopup/_titleText
tap PackageResultPopup/_nextButton
wait PackageResultPopup/_skipAllButton
changed PackageResultPopup/_titleText
expect PackageResultPopup/_titleText Supply Box
tap PackageResultPopup/_skipAllButton
ready PackageResultPopup/_nextButton
tap PackageResultPopup/_nextButton
until !PackageResultPopup
)");
    ASSERT_EQ(driver.RunSteps(steps, "two boxes"), 0) << out.str();
    EXPECT_GT(StoredPlayer().ShopFreeSupplyBoxReceivedAt, freeBoxBefore);
    EXPECT_EQ(CountInLog(Home, "패키지 결과창이 이미 있는데 또 열려고 했음"), 1);
}

}  // namespace
}  // namespace Vexel
