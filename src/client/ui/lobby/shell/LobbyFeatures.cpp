#include "client/ui/lobby/shell/LobbyFeatures.h"

#include <algorithm>

#include "base/Errors.h"

namespace Vexel {

void LobbyFeatures::RegisterPage(LobbyPageType page, PageBuilder build) {
    if (FindPage(page))
        throw LogicErrorException("The lobby page " + EnumName(page) + " is registered twice.");
    _pages.emplace_back(page, std::move(build));
}

void LobbyFeatures::RegisterMainPageButton(MainPageButtonBuilder build) {
    _mainPageButtons.push_back(std::move(build));
}

void LobbyFeatures::RegisterAutoPopupCheck(int number, AutoPopupCheck check) {
    auto at = std::find_if(_autoPopupChecks.begin(), _autoPopupChecks.end(),
                           [number](const auto& entry) { return entry.first > number; });
    _autoPopupChecks.emplace(at, number, std::move(check));
}

void LobbyFeatures::RegisterContentLook(Shared::ContentType type, ContentLook look, ContentIcon icon) {
    _contentLooks.emplace_back(type, std::move(look));
    if (icon.Target || !icon.Picture.empty())
        _contentIcons.emplace_back(type, std::move(icon));
}

const ContentIcon* LobbyFeatures::FindContentIcon(Shared::ContentType type) const {
    for (const auto& [content, icon] : _contentIcons)
        if (content == type)
            return &icon;
    return nullptr;
}

const ContentLook* LobbyFeatures::FindContentLook(Shared::ContentType type) const {
    for (const auto& [content, look] : _contentLooks)
        if (content == type)
            return &look;
    return nullptr;
}

void LobbyFeatures::RegisterGoToContent(GoToContentType type, GoToContent go) {
    _goToContents.emplace_back(type, std::move(go));
}

const LobbyFeatures::GoToContent* LobbyFeatures::FindGoToContent(GoToContentType type) const {
    for (const auto& [content, go] : _goToContents)
        if (content == type)
            return &go;
    return nullptr;
}

void LobbyFeatures::RegisterNavigationBadge(LobbyPageType page, NavigationBadgeCheck check) {
    if (FindNavigationBadge(page))
        throw LogicErrorException("The navigation badge of " + EnumName(page) + " is registered twice.");
    _navigationBadges.emplace_back(page, std::move(check));
}

const LobbyFeatures::NavigationBadgeCheck* LobbyFeatures::FindNavigationBadge(LobbyPageType page) const {
    for (const auto& [type, check] : _navigationBadges)
        if (type == page)
            return &check;
    return nullptr;
}

const LobbyFeatures::PageBuilder* LobbyFeatures::FindPage(LobbyPageType page) const {
    for (const auto& [type, build] : _pages)
        if (type == page)
            return &build;
    return nullptr;
}

}  // namespace Vexel
