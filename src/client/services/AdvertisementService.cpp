/*
 * Keeps at most one loaded advert per ad unit in a map and moves it through a cycle of load, show
 * and load again. Nothing loads or plays until the platform has reported a successful start, which
 * sets _isInitialized. Playing takes the advert out of the map, and closing it asks for the next
 * one. The mutex guards the map alone and is not held while the platform is called. Platform
 * callbacks hold a handle to the service, so an answer that arrives after its destruction is
 * dropped.
 */
#include "client/services/AdvertisementService.h"

#include "client/foundation/Log.h"
#include "engine/scene/World.h"

namespace Vexel {

AdvertisementService& AdvertisementService::CreateAndStart(AdUnits units) {
    Scene& persistent = World::Current().PersistentScene();
    if (Node* old = persistent.FindRoot(NodeName))
        old->Destroy();
    auto& service = persistent.CreateNode(NodeName).AddComponent<AdvertisementService>(std::move(units));
    service.Initialize();
    return service;
}

// The answer comes through a callback, so the service may still be unready when this returns.
// After a failure the flag stays false, and both playing and preloading turn requests away.
void AdvertisementService::Initialize() {
    if (_isInitialized)
        return;
    Log::I().Info("Rewarded adverts: starting the advertising service.");
    const Handle<AdvertisementService> self(*this);
    IPlatform::Current().Adverts().Initialize([self](const std::optional<IAdverts::AdapterStates>& adapters) {
        if (!self)
            return;
        if (!adapters) {
            Log::I().Error("Rewarded adverts: the advertising service failed to start.");
            return;
        }
        self->_isInitialized = true;
        Log::I().Info("Rewarded adverts: the advertising service is ready; its network adapters follow.");
        // Only logged: an adapter that is not ready does not hold the service back.
        for (const auto& [name, isReady] : *adapters)
            Log::I().Info(isReady ? "Adapter: " + name + " is initialized." : "Adapter: " + name + " is not ready.");
    });
}

bool AdvertisementService::IsAdAvailable(const std::string& adUnitId) const {
    if (!_isInitialized)
        return false;
    const std::lock_guard lock(_lock);
    const auto found = _preLoadedAds.find(adUnitId);
    return found != _preLoadedAds.end() && found->second->CanShow();
}

// Finding and removing happen under one lock, so two callers can never get the same advert.
std::shared_ptr<IRewardedAdvert> AdvertisementService::Take(const std::string& adUnitId) {
    const std::lock_guard lock(_lock);
    const auto found = _preLoadedAds.find(adUnitId);
    if (found == _preLoadedAds.end())
        return nullptr;
    std::shared_ptr<IRewardedAdvert> advert = std::move(found->second);
    _preLoadedAds.erase(found);
    return advert;
}

bool AdvertisementService::TryPlayAdUnit(const std::string& adUnitId,
                                         std::function<void(const std::string&)> adRewardGranter,
                                         std::function<void()> onFullscreenAdOpened,
                                         std::function<void()> onFullscreenAdClosed) {
    if (!_isInitialized)
        return false;
    // An advert that can no longer be shown has already left the map here. It is dropped, and the
    // code below loads a replacement while the caller gets false.
    if (std::shared_ptr<IRewardedAdvert> advert = Take(adUnitId); advert && advert->CanShow()) {
        const Handle<AdvertisementService> self(*this);
        advert->Show({.OnOpened =
                          [onFullscreenAdOpened] {
                              if (onFullscreenAdOpened)
                                  onFullscreenAdOpened();
                          },
                      .OnPaid = &AdvertisementService::ReportRevenue,
                      .OnRewarded =
                          [adRewardGranter](const std::string& rewardType) {
                              if (adRewardGranter)
                                  adRewardGranter(rewardType);
                          },
                      .OnClosed =
                          [self, adUnitId, onFullscreenAdClosed] {
                              // The caller hears of the closing even if the service is gone; only
                              // the next load depends on the service.
                              if (onFullscreenAdClosed)
                                  onFullscreenAdClosed();
                              if (self)
                                  self->PreloadAndCacheAdUnit(adUnitId);
                          }});
        return true;
    }
    PreloadAndCacheAdUnit(adUnitId);
    return false;
}

void AdvertisementService::PreloadAndCacheAdUnit(const std::string& adUnitId) {
    if (!_isInitialized) {
        Log::I().Error("Failed to Preload Ad. AdvertisementService has not initialized yet. AdUnitId[" + adUnitId +
                       "] ");
        return;
    }
    {
        // The lock ends with this block, before Load. The load callback takes the same mutex,
        // which is not recursive, so an answer given during the call would otherwise lock up.
        const std::lock_guard lock(_lock);
        if (const auto found = _preLoadedAds.find(adUnitId); found != _preLoadedAds.end()) {
            if (found->second->CanShow())
                return;
            _preLoadedAds.erase(found);
        }
    }
    const Handle<AdvertisementService> self(*this);
    IPlatform::Current().Adverts().Load(adUnitId, [self, adUnitId](std::shared_ptr<IRewardedAdvert> advert) {
        // No retry happens here. The unit stays empty until the next preload or play attempt asks
        // again.
        if (!advert) {
            Log::I().Error("Failed to Load Ad. AdUnitId[" + adUnitId + "]");
            return;
        }
        if (!self)
            return;
        const std::lock_guard lock(self->_lock);
        // If two loads for one unit overlap, the later answer replaces the earlier advert.
        self->_preLoadedAds[adUnitId] = std::move(advert);
    });
}

void AdvertisementService::PreloadAndCacheAllAdUnits() {
    for (const std::string* unit : {&_units.High, &_units.Mid, &_units.Low})
        PreloadAndCacheAdUnit(*unit);
}

// Converts millionths to whole currency units, so 2500000 becomes 2.5. The cast comes before the
// division to keep the fraction.
void AdvertisementService::ReportRevenue(const AdvertRevenue& revenue) {
    IPlatform::Current().Analytics().Record(
        AnalyticsSink::Attribution, "ad_revenue",
        {{"source", "rewarded_adverts"},
         {"revenue", static_cast<double>(revenue.Micros) / 1'000'000},
         {"currency", revenue.Currency},
         {"network", revenue.Network.empty() ? std::string(UnknownNetwork) : revenue.Network}});
}

}  // namespace Vexel
