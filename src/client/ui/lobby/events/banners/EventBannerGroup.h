// The main page's banner slot: it shows one of the banners on offer at a time, slides the next one in every five
// seconds, and steps back on its previous button. Which banners are on offer is decided when it is initialised.
#pragma once

#include <vector>

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/banners/EventBanner.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Vexel {

class EventBannerGroup final : public Widget {
public:
    static constexpr float CHANGE_INTERVAL = 5;
    static constexpr float HIDE_DURATION = 0.2f;
    static constexpr float SHOW_DURATION = 1;

    EventBannerGroup();
    // True when at least one banner is on offer.
    bool Initialize();
    void ShowNextBanner();
    void ShowPreviousBanner();
    void ChangeBanner(int bannerIndex);
    void Update() override;

    const std::vector<EventBanner*>& Banners() const { return _eventBanners; }
    const std::vector<EventBanner*>& BannersToShow() const { return _eventBannersToShow; }
    // -1 while no banner is on offer.
    int CurrentBannerIndex() const { return _currentBannerIndex; }

    // Anchored x of the banner in view and of those waiting off to the left.
    float SHOWN_POSITION_X = 0;
    float HIDDEN_POSITION_X = -600;

    Image* _viewport = nullptr;
    Image* _previousButtonBackground = nullptr;
    VexelButton* _previousButton = nullptr;

private:
    template <class Banner, class... Args>
    void AddBanner(std::string name, Args&&... args);
    void MoveX(EventBanner& banner, float x);

    std::vector<EventBanner*> _eventBanners;
    std::vector<EventBanner*> _eventBannersToShow;
    int _currentBannerIndex = -1;
    float _changeAt = 0;
    Tween _changeSequence;
};

}  // namespace Vexel
