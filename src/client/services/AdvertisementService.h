// Rewarded adverts: one loaded advert kept ready per ad unit, so that a button can show whether it would play, the
// reward handed over when the player has watched, and the next advert loaded as soon as one closes.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Component.h"

namespace Vexel {

enum class EnvironmentType;

struct AdUnits {
    std::string High, Mid, Low;
};

class AdvertisementService final : public Component {
public:
    static constexpr const char* NodeName = "@AdvertisementService";
    // The network named in the revenue record when the advert does not say which one served it.
    static constexpr const char* UnknownNetwork = "unknown";

    explicit AdvertisementService(AdUnits units) : _units(std::move(units)) {}

    // Replaces any earlier one; it lives in the persistent scene.
    static AdvertisementService& CreateAndStart(AdUnits units);

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    bool IsAdAvailable(const std::string& adUnitId) const;
    // True while the advert is being shown. The two callbacks may be empty.
    bool TryPlayAdUnit(const std::string& adUnitId, std::function<void(const std::string&)> adRewardGranter,
                       std::function<void()> onFullscreenAdOpened, std::function<void()> onFullscreenAdClosed);
    void PreloadAndCacheAdUnit(const std::string& adUnitId);
    void PreloadAndCacheAllAdUnits();

private:
    std::shared_ptr<IRewardedAdvert> Take(const std::string& adUnitId);
    static void ReportRevenue(const AdvertRevenue& revenue);

    AdUnits _units;
    std::atomic<bool> _isInitialized = false;
    mutable std::mutex _lock;
    std::map<std::string, std::shared_ptr<IRewardedAdvert>> _preLoadedAds;
};

}  // namespace Vexel
