/*
 * Shows the lobby's event banners one at a time in a clipped view and slides from one to the next.
 * The constructor creates every banner once; Initialize then picks those to show, parks them out
 * of sight and brings the first into view. Update steps forward when the deadline passes and the
 * button steps back, both through ChangeBanner. `_currentBannerIndex` counts within
 * `_eventBannersToShow`, not within all the banners, and is -1 when that list is empty.
 */
#include "client/ui/lobby/events/banners/EventBannerGroup.h"

#include <limits>

#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventButton.h"
#include "client/ui/lobby/events/banners/DancerZiduvRateUpEventBanner.h"
#include "client/ui/lobby/events/banners/SpaceDefenceBanner.h"
#include "client/ui/lobby/events/roulette/EventRouletteBanner.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

EventBannerGroup::EventBannerGroup() {
    SetSize({960, EventBanner::BANNER_SIZE.Y});
    // The banners waiting to the left stay out of sight; the previous button stands beside the view.
    _viewport = &Place(AddImage(*this, "_viewport"),
                       {.Size = {EventBanner::BANNER_SIZE.X + 40, EventBanner::BANNER_SIZE.Y}, .Pin = Anchor::Center});
    _viewport->ClipsChildren = true;
    // The order of these calls is the order in which the banners take turns.
    AddBanner<EventRouletteBanner>("EventRouletteBanner", Shared::EventRouletteId::LunarNewYear2026);
    AddBanner<DancerZiduvRateUpEventBanner>("DancerZiduvRateUpEventBanner");
    AddBanner<SpaceDefenceBanner>("SpaceDefenceBanner");
    for (const CollaborationEvent& event : CollaborationEvents())
        AddBanner<EventButton>(event.Name + "EventButton", event);
    // The view is 600 wide and centred, so its left edge lies at -300. The button's background
    // spans -428 to -332 and stays clear of it.
    _previousButtonBackground =
        &Place(AddImage(*this, "_previousButtonBackground"), {.Size = {96, 130}, .Pin = {Anchor::Center, {-380, 0}}});
    _previousButtonBackground->SetShape(Shape{.Top = Colors::PanelLow, .Radius = 24});
    _previousButton = &Place(SecondaryButton(*_previousButtonBackground, "_previousButton", "<"),
                             {.Size = {88, 118}, .Pin = Anchor::Center});
    _previousButton->SetMinSize({});
}

template <class Banner, class... Args>
void EventBannerGroup::AddBanner(std::string name, Args&&... args) {
    Banner& banner = _viewport->AddChild<Banner>(std::move(name), std::forward<Args>(args)...);
    banner.SetIgnoresLayout(true);
    banner.PinTo(Anchor::Center);
    _eventBanners.push_back(&banner);
}

void EventBannerGroup::MoveX(EventBanner& banner, float x) {
    banner.SetAnchoredPosition({x, banner.AnchoredPosition().Y});
}

bool EventBannerGroup::Initialize() {
    _previousButtonBackground->SetAsLastSibling();
    _eventBannersToShow.clear();
    for (EventBanner* banner : _eventBanners) {
        // Initialize must come before Show, because a banner may decide from what it has just
        // read; the Dancer Ziduv one compares the time with the sale window set there.
        banner->Initialize();
        const bool shown = banner->Show();
        banner->SetActive(shown);
        if (!shown)
            continue;
        MoveX(*banner, HIDDEN_POSITION_X);
        _eventBannersToShow.push_back(banner);
    }
    // A slide still running would go on moving banners after the list was rebuilt, and its
    // callback could switch off one that should now show.
    _changeSequence.Kill();
    const auto count = _eventBannersToShow.size();
    _currentBannerIndex = count == 0 ? -1 : 0;
    _previousButton->onClick().Clear();
    // With fewer than two banners there is nothing to turn to: the deadline is put out of reach
    // and the button is hidden.
    if (count < 2) {
        _changeAt = std::numeric_limits<float>::max();
        _previousButtonBackground->SetActive(false);
    } else {
        _changeAt = GameTime::Now() + CHANGE_INTERVAL;
        _previousButtonBackground->SetActive(true);
        _previousButton->onClick().Add([this] { ShowPreviousBanner(); });
    }
    // The banners waiting off to the left take no taps until their turn comes.
    for (std::size_t i = 1; i < count; ++i)
        _eventBannersToShow[i]->SetActive(false);
    // Comes after the loop above that parked every shown banner, the first included, at the hidden
    // position.
    if (count > 0)
        MoveX(*_eventBannersToShow.front(), SHOWN_POSITION_X);
    return count > 0;
}

void EventBannerGroup::Update() {
    if (!_eventBannersToShow.empty() && GameTime::Now() >= _changeAt)
        ShowNextBanner();
}

void EventBannerGroup::ShowNextBanner() {
    const auto count = static_cast<int>(_eventBannersToShow.size());
    // The remainder wraps the last banner round to the first: with 3 banners, index 2 goes to (2 +
    // 1) % 3 = 0.
    if (count > 0)
        ChangeBanner((_currentBannerIndex + 1) % count);
}

void EventBannerGroup::ShowPreviousBanner() {
    const auto count = static_cast<int>(_eventBannersToShow.size());
    // The count is added before subtracting, since in C++ the remainder of -1 would be negative.
    // With 3 banners, index 0 goes to (0 + 3 - 1) % 3 = 2.
    if (count > 0)
        ChangeBanner((_currentBannerIndex + count - 1) % count);
}

// Expects an index within the list; `at` throws for one outside it.
void EventBannerGroup::ChangeBanner(int bannerIndex) {
    if (_eventBannersToShow.empty())
        return;
    // Read before the index is overwritten, because the outgoing banner is looked up with it
    // below.
    const int oldIndex = _currentBannerIndex;
    _currentBannerIndex = bannerIndex;
    // The deadline starts afresh on each change, so a banner reached by the button also gets a
    // full interval.
    _changeAt = GameTime::Now() + CHANGE_INTERVAL;
    // The killed slide can no longer run the callback that switches its old banner off, which is
    // why the loop below puts the leftovers away itself.
    _changeSequence.Kill();
    EventBanner& shown = *_eventBannersToShow.at(static_cast<std::size_t>(bannerIndex));
    EventBanner& old = *_eventBannersToShow.at(static_cast<std::size_t>(oldIndex));
    // Quick steps cut slides short: the banners they left half way go back to wait out of sight.
    for (EventBanner* banner : _eventBannersToShow)
        if (banner != &shown && banner != &old) {
            banner->SetActive(false);
            MoveX(*banner, HIDDEN_POSITION_X);
        }
    shown.SetActive(true);
    // Each target keeps its banner's own height, so the slides run only sideways.
    const Vec2 hiddenAt{HIDDEN_POSITION_X, old.AnchoredPosition().Y};
    const Vec2 shownAt{SHOWN_POSITION_X, shown.AnchoredPosition().Y};
    // The old banner leaves completely before the new one enters. If both are the same banner, it
    // slides out and back in, and the check in the callback keeps it active for the return.
    _changeSequence = Tweens::Sequence(*this)
                          .Append(Tweens::AnchorMove(old, hiddenAt, HIDE_DURATION).SetEase(Ease::InCubic))
                          .AppendCallback([&old, &shown] {
                              if (&old != &shown)
                                  old.SetActive(false);
                          })
                          .Append(Tweens::AnchorMove(shown, shownAt, SHOW_DURATION).SetEase(Ease::OutExpo));
}

}  // namespace Vexel
