/*
 * Collects what features register for the lobby and hands it back by key. Registrations go into
 * vectors that the finders search from the front, returning null for an unknown key. Pages and
 * navigation badges throw on a second registration, while content looks, icons and go-to actions
 * accept duplicates silently. Returned pointers refer to elements inside those vectors, so a later
 * registration of the same kind can leave them dangling.
 */
#include "client/ui/lobby/shell/LobbyFeatures.h"

#include <algorithm>

#include "base/Errors.h"

namespace Vexel {

namespace {

// The entry registered for a key, or null.
template <class Key, class Value>
const Value* FindEntry(const std::vector<std::pair<Key, Value>>& entries, Key key) {
    // The first match wins, so a duplicate entry stays stored but is not found here.
    for (const auto& [type, value] : entries)
        if (type == key)
            return &value;
    return nullptr;
}

}  // namespace

void LobbyFeatures::RegisterPage(LobbyPageType page, PageBuilder build) {
    // Checked before the append, so a refused page leaves the list unchanged.
    if (FindPage(page))
        throw LogicErrorException("The lobby page " + EnumName(page) + " is registered twice.");
    _pages.emplace_back(page, std::move(build));
}

void LobbyFeatures::RegisterMainPageButton(MainPageSlot slot, MainPageButtonBuilder build,
                                           MainPageButtonRefresher refresh) {
    _mainPageButtons.push_back({slot, std::move(build), std::move(refresh)});
}

void LobbyFeatures::RegisterOverlay(OverlayBuilder build) {
    _overlays.push_back(std::move(build));
}

void LobbyFeatures::RegisterAutoPopupCheck(int number, AutoPopupCheck check) {
    // Stops at the first larger number, keeping the list ascending and equal numbers in
    // registration order: into 10, 20, 30, another 20 goes just before 30.
    auto at = std::find_if(_autoPopupChecks.begin(), _autoPopupChecks.end(),
                           [number](const auto& entry) { return entry.first > number; });
    _autoPopupChecks.emplace(at, number, std::move(check));
}

void LobbyFeatures::RegisterContentLook(Shared::ContentType type, ContentLook look, ContentIcon icon) {
    _contentLooks.emplace_back(type, std::move(look));
    // An icon with neither target nor picture is dropped, so a type can have a look while its icon
    // lookup gives null.
    if (icon.Target || !icon.Picture.empty())
        _contentIcons.emplace_back(type, std::move(icon));
}

const ContentIcon* LobbyFeatures::FindContentIcon(Shared::ContentType type) const {
    return FindEntry(_contentIcons, type);
}

const ContentLook* LobbyFeatures::FindContentLook(Shared::ContentType type) const {
    return FindEntry(_contentLooks, type);
}

void LobbyFeatures::RegisterGoToContent(GoToContentType type, GoToContent go) {
    _goToContents.emplace_back(type, std::move(go));
}

const LobbyFeatures::GoToContent* LobbyFeatures::FindGoToContent(GoToContentType type) const {
    return FindEntry(_goToContents, type);
}

void LobbyFeatures::RegisterNavigationBadge(LobbyPageType page, NavigationBadgeCheck check) {
    if (FindNavigationBadge(page))
        throw LogicErrorException("The navigation badge of " + EnumName(page) + " is registered twice.");
    _navigationBadges.emplace_back(page, std::move(check));
}

const LobbyFeatures::NavigationBadgeCheck* LobbyFeatures::FindNavigationBadge(LobbyPageType page) const {
    return FindEntry(_navigationBadges, page);
}

const LobbyFeatures::PageBuilder* LobbyFeatures::FindPage(LobbyPageType page) const {
    return FindEntry(_pages, page);
}

}  // namespace Vexel
