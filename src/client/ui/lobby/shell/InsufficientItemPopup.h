// What the player is short of for an action, with shortcuts to where it can be had. A shortcut whose destination no
// feature of the lobby offers is left out.
#pragma once

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class LobbySceneUIRoot;

VEXEL_ENUM(InsufficientItemType, Gold = 0, Gem = 1, Stamina = 2, SpecialDNA = 3, RocketFuel = 4, HologramDisc = 5);
VEXEL_ENUM(GoToContentType, GoldShop = 0, GemShop = 1, StaminaShop = 2, Raid = 3, Challenge = 4, Avatar = 5,
           RocketFuelShop = 6, HologramDiscShop = 7, DungeonShop = 8);

// One shortcut: the destination's picture and name, and a button that closes the popup first and then goes there.
class GoToContentDisplayer final : public Widget {
public:
    GoToContentDisplayer();
    // False, with the row hidden, when the lobby has no such destination.
    bool Initialize(GoToContentType type, LobbySceneUIRoot& lobbySceneUIRoot,
                    std::function<void(bool skipAnimation)> closeInsufficientItemPopup);

    Image* _contentIcon = nullptr;
    Label* _contentName = nullptr;
    VexelButton* _goToContentButton = nullptr;
};

class InsufficientItemPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/InsufficientItemPopup/InsufficientItemPopup";

    InsufficientItemPopup();
    void Initialize(InsufficientItemType type, int insufficientAmount, LobbySceneUIRoot& lobbySceneUIRoot,
                    CloseRequester closeRequester, bool isCloseOnOutsideClick);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    RewardItemCard* _insufficientItemCard = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _hotToGetText = nullptr;
    GoToContentDisplayer* _goToContentDisplayer1 = nullptr;
    GoToContentDisplayer* _goToContentDisplayer2 = nullptr;
};

}  // namespace Vexel
