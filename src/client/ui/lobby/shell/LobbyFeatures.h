// What the lobby's features register before a lobby is built: their pages, their buttons on the main page, their
// checks of the automatic popups, the looks of their contents and the shortcuts to them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/ProcessWide.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/lobby/shell/ContentLocker.h"
#include "client/ui/lobby/shell/InsufficientItemPopup.h"
#include "shared/types/StageTypes.h"

namespace Vexel {

class LobbySceneUIRoot;

// A page that a feature adds to the lobby. The root shows and hides its node.
class LobbyPage : public Widget {
public:
    // Each time the root switches to the page, with the chapter the lobby shows as selected.
    virtual void OnPageOpened(LobbySceneUIRoot& /*root*/, int /*selectedChapter*/) {}
    // Right after opening, when the player asked for the chapter beside the selected one.
    virtual void SetSelectedChapterAndTransition(int /*selectedChapter*/) {}
    // When the page's button on the navigation bar is tapped while the page is shown; only a page whose button
    // stays tappable then hears it.
    virtual void OnPageTappedAgain() {}
    // Right after the lobby has opened on the page on its way back from a stage of this type.
    virtual void OnReturnedFromStage(Shared::StageType /*stageType*/) {}
    virtual void UpdateLogic() {}
};

VEXEL_ENUM(LobbyPageType, ShopPage = 0, AvatarPage = 1, MainLobbyPage = 2, ChallengePage = 3, EvolutionPage = 4,
           BattlePage = 5);

// A panel that stands over every page, such as the mission guide. The root builds it once its bars stand, advances it
// in every frame after the pages, and tells it of each change of page and of each pass of the automatic popups that
// found nothing to open.
class LobbyOverlay : public Widget {
public:
    virtual void UpdateLogic() {}
    virtual void OnPageChanged(LobbyPageType /*page*/) {}
    virtual void OnAutoPopupsCompleted() {}
};

// Where a feature's widget stands on the main page. The page lays out each place, so that buttons of features that
// know nothing of each other never cover one another: the side columns hold equal buttons at the screen's edges.
VEXEL_ENUM(MainPageSlot, UnderChapter = 0, LeftColumn = 1, RightColumn = 2, Banners = 3, Menu = 4);

// What the features register before a lobby is built.
class LobbyFeatures {
public:
    using PageBuilder = std::function<LobbyPage&(LobbySceneUIRoot& root, Widget& parent)>;
    // Builds a button of the main page, such as the battle start, for the chapter shown there, into the parent that
    // the page gives its place.
    using MainPageButtonBuilder = std::function<Widget&(LobbySceneUIRoot& root, Widget& parent)>;
    // Brings a built widget up to the player's current data on each return to the main page, for a button that comes
    // and goes with the clock or the account's level while the player stays in the lobby.
    using MainPageButtonRefresher = std::function<void(LobbySceneUIRoot& root, Widget& built)>;
    struct MainPageButton {
        MainPageSlot Slot;
        MainPageButtonBuilder Build;
        MainPageButtonRefresher Refresh;
    };

    static LobbyFeatures& Current() { return ProcessWide<LobbyFeatures>::Get("LobbyFeatures"); }

    void RegisterPage(LobbyPageType page, PageBuilder build);
    void RegisterMainPageButton(MainPageSlot slot, MainPageButtonBuilder build, MainPageButtonRefresher refresh = {});
    using OverlayBuilder = std::function<LobbyOverlay&(LobbySceneUIRoot& root)>;
    void RegisterOverlay(OverlayBuilder build);
    const std::vector<OverlayBuilder>& Overlays() const { return _overlays; }
    // A check of the chain that runs on entering the main page: true when it opened something or sent a request,
    // which ends the pass. Checks run by their number, the lobby's own among them.
    using AutoPopupCheck = std::function<bool(LobbySceneUIRoot& root)>;
    void RegisterAutoPopupCheck(int number, AutoPopupCheck check);
    const std::vector<std::pair<int, AutoPopupCheck>>& AutoPopupChecks() const { return _autoPopupChecks; }
    const PageBuilder* FindPage(LobbyPageType page) const;
    // The look of a content that the feature shows, locked or unlocked; a content without one is announced nowhere.
    void RegisterContentLook(Shared::ContentType type, ContentLook look, ContentIcon icon = {});
    const ContentLook* FindContentLook(Shared::ContentType type) const;
    const ContentIcon* FindContentIcon(Shared::ContentType type) const;
    // Where a shortcut of the insufficient-item popup takes the player; a destination without one is not offered.
    using GoToContent = std::function<void(LobbySceneUIRoot& root)>;
    void RegisterGoToContent(GoToContentType type, GoToContent go);
    const GoToContent* FindGoToContent(GoToContentType type) const;
    // Opens the offer of the subscription that does away with adverts, to which the advert's question links; without
    // one the question has no link.
    void RegisterSubscriptionOffer(GoToContent open) { _subscriptionOffer = std::move(open); }
    const GoToContent* FindSubscriptionOffer() const { return _subscriptionOffer ? &_subscriptionOffer : nullptr; }
    const std::vector<MainPageButton>& MainPageButtons() const { return _mainPageButtons; }
    // The badge of a page's button on the navigation bar; the chapter start's badge also asks some of them. A page
    // without one has a plain button.
    using NavigationBadgeCheck = std::function<RedDotStatus(LobbySceneUIRoot& root)>;
    void RegisterNavigationBadge(LobbyPageType page, NavigationBadgeCheck check);
    const NavigationBadgeCheck* FindNavigationBadge(LobbyPageType page) const;

private:
    std::vector<std::pair<LobbyPageType, PageBuilder>> _pages;
    std::vector<MainPageButton> _mainPageButtons;
    std::vector<OverlayBuilder> _overlays;
    std::vector<std::pair<int, AutoPopupCheck>> _autoPopupChecks;
    std::vector<std::pair<Shared::ContentType, ContentLook>> _contentLooks;
    std::vector<std::pair<Shared::ContentType, ContentIcon>> _contentIcons;
    std::vector<std::pair<GoToContentType, GoToContent>> _goToContents;
    GoToContent _subscriptionOffer;
    std::vector<std::pair<LobbyPageType, NavigationBadgeCheck>> _navigationBadges;
    ProcessWide<LobbyFeatures> _current{*this};
};

}  // namespace Vexel
