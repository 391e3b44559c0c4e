// The popup in which the player looks at one hero's disguise kits: the kit it wears, each kit's grade and effects,
// its affinity and the daily talks with it. It holds no data of its own: every redraw reads the player's live
// collections, which the API client has already updated when an answer arrives.
#pragma once

#include "base/Enum.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/kits/IdentityContent.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"

namespace Vexel {

class AffinityTab;
class AffinityTabButtonRedDotSensor;
class DisguiseKitButtonGroup;
class DisguiseTab;
class TalkScreen;
class TalkTab;
class TalkTabButtonRedDotSensor;

VEXEL_ENUM(IdentityTabType, Disguise = 0, Affinity = 1, Talk = 2);

class IdentityPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Identities/IdentityPopup";
    static constexpr const char* ACTIVE_TAB_BUTTON_PATH = "Lobbys/UIs/Identities/Sprites/PageBottomTabOpened";
    static constexpr const char* INACTIVE_TAB_BUTTON_PATH = "Lobbys/UIs/Identities/Sprites/PageBottomTabClosed";
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .SkipOpenAnimation = true, .Gate = Shared::ContentType::Disguise};

    IdentityPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, IdentityContent content);
    // On the tab shown now.
    void InitializeContent(IdentityContent content) { InitializeContent(_activeTabType, std::move(content)); }
    void InitializeContent(IdentityTabType displayTabType, IdentityContent content);

    RigView* _disguiseKitAnimation = nullptr;
    Widget* _disguiseKitIcon = nullptr;
    Label* _disguiseKitNameText = nullptr;
    Widget* _alienNotOwned = nullptr;
    Widget* _disguiseKitNotOwned = nullptr;
    DisguiseKitButtonGroup* _disguiseKitButtonGroup = nullptr;
    VexelButton* _previousButton = nullptr;
    VexelButton* _nextButton = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _disguiseTabButton = nullptr;
    VexelButton* _affinityTabButton = nullptr;
    AffinityTabButtonRedDotSensor* _affinityTabButtonRedDotSensor = nullptr;
    VexelButton* _talkTabButton = nullptr;
    TalkTabButtonRedDotSensor* _talkTabButtonRedDotSensor = nullptr;
    Image* _bottomScreen = nullptr;
    DisguiseTab* _disguiseTab = nullptr;
    AffinityTab* _affinityTab = nullptr;
    TalkTab* _talkTab = nullptr;
    TalkScreen* _talkScreen = nullptr;
    const Sprite* _activeTabButtonSprite = nullptr;
    const Sprite* _inactiveTabButtonSprite = nullptr;

private:
    struct TabState {
        Shared::DisguiseKitId Focused{};
        Shared::DisguiseKitId Displayed{};
        bool IsDisguiseKitOwned = false;
    };
    void InitializeTabButtons(const IdentityContent& content, const TabState& state);
    void InitializeHeroNavigationButtons(const IdentityContent& content);
    void SwitchTab(IdentityTabType tabType, const IdentityContent& content, const TabState& state);
    ReinitializePopup MakeReinitializer(const IdentityContent& content, bool onDisguiseTab);

    IdentityTabType _activeTabType = IdentityTabType::Disguise;
    Label* _alienNotOwnedText = nullptr;
    Label* _disguiseKitNotOwnedText = nullptr;
};

// Opens the popup on the hero as the avatar page shows it.
void AddIdentityPopup(LobbySceneUIRoot& root, IdentityContent content);

}  // namespace Vexel
