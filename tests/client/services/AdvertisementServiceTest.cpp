/*
 * Checks how the advertisement service loads, keeps, shows and replaces rewarded adverts, one per
 * ad unit. ScriptedAdverts stands in as the platform and queues each load until the test calls
 * Answer, which hands a ScriptedAdvert to the service. The test then plays the part of the advert
 * by calling the handlers it was shown with.
 */
#include "client/foundation/support/FoundationTest.h"
#include "client/services/AdvertisementService.h"
#include "client/services/support/PlatformWith.h"

namespace Vexel {
namespace {

struct ScriptedAdvert final : IRewardedAdvert {
    bool CanShow() const override { return !IsExpired; }
    void Show(AdvertHandlers handlers) override { Handlers = std::move(handlers); }

    bool IsExpired = false;
    AdvertHandlers Handlers;
};

// Loads answer when the test says so.
struct ScriptedAdverts final : PlatformWith, IAdverts {
    using PlatformWith::PlatformWith;

    IAdverts& Adverts() override { return *this; }

    void Initialize(std::function<void(const std::optional<AdapterStates>&)> onDone) override {
        onDone(AdapterStates{{"local", true}});
    }
    void Load(const std::string& adUnitId, std::function<void(std::shared_ptr<IRewardedAdvert>)> onDone) override {
        Loads.push_back(adUnitId);
        Pending.push_back(std::move(onDone));
    }
    // Answers the oldest waiting load; Pending must not be empty. The entry is removed before its
    // callback runs, so a load that the callback starts simply joins the end of the queue.
    std::shared_ptr<ScriptedAdvert> Answer() {
        auto advert = std::make_shared<ScriptedAdvert>();
        auto onDone = std::move(Pending.front());
        Pending.erase(Pending.begin());
        onDone(advert);
        return advert;
    }

    std::vector<std::string> Loads;
    std::vector<std::function<void(std::shared_ptr<IRewardedAdvert>)>> Pending;
};

class AdvertisementServiceTest : public FoundationTest {
protected:
    // Declared before Ads because members are built in this order: the platform has to be in place
    // when the service starts.
    ScriptedAdverts Platform2{*Platform};
    AdvertisementService& Ads = AdvertisementService::CreateAndStart({"high", "mid", "low"});
};

TEST_F(AdvertisementServiceTest, KeepsOneAdvertPerUnitAndLoadsTheNextWhenOneCloses) {
    Ads.PreloadAndCacheAdUnit("high");
    EXPECT_FALSE(Ads.IsAdAvailable("high"));
    const auto first = Platform2.Answer();
    Ads.PreloadAndCacheAdUnit("high");  // the loaded one can still be shown
    EXPECT_EQ(Platform2.Loads, Lines{"high"});
    EXPECT_TRUE(Ads.IsAdAvailable("high"));

    std::vector<std::string> calls;
    EXPECT_TRUE(Ads.TryPlayAdUnit(
        "high", [&](const std::string& reward) { calls.push_back("reward " + reward); }, nullptr,
        [&] { calls.push_back("closed"); }));
    EXPECT_FALSE(Ads.IsAdAvailable("high"));
    first->Handlers.OnRewarded("gems");
    first->Handlers.OnClosed();
    EXPECT_EQ(calls, (Lines{"reward gems", "closed"}));
    EXPECT_EQ(Platform2.Loads, (Lines{"high", "high"}));
}

TEST_F(AdvertisementServiceTest, AnExpiredAdvertIsDroppedAndReloadedInsteadOfShown) {
    Ads.PreloadAndCacheAdUnit("mid");
    // Expires after it was handed over, so the service must check again when playing, not just
    // when loading.
    Platform2.Answer()->IsExpired = true;
    EXPECT_FALSE(Ads.TryPlayAdUnit("mid", nullptr, nullptr, nullptr));
    EXPECT_EQ(Platform2.Loads, (Lines{"mid", "mid"}));
}

TEST_F(AdvertisementServiceTest, TwoLoadsOfOneUnitLeaveOneAdvert) {
    Ads.PreloadAndCacheAdUnit("low");
    Ads.PreloadAndCacheAdUnit("low");  // the first is still loading
    Platform2.Answer();
    const auto second = Platform2.Answer();
    EXPECT_TRUE(Ads.TryPlayAdUnit("low", nullptr, nullptr, nullptr));
    // Handlers are set by Show, so this proves that the later advert replaced the earlier one.
    // With nothing available afterwards, the first was not kept as a spare.
    EXPECT_TRUE(second->Handlers.OnClosed != nullptr);
    EXPECT_FALSE(Ads.IsAdAvailable("low"));
}

}  // namespace
}  // namespace Vexel
