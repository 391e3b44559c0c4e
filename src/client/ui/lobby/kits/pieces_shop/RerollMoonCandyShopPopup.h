// Asks before the moon-candy catalogue is drawn again for gems: the chances left today and the price.
#pragma once

#include <functional>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// Construct first, then Initialize: the constructor leaves title, description, amount, chances and
// price blank. What a purchase does is up to the purchaseAction handed in.
class RerollMoonCandyShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/RerollMoonCandyShopPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .BackKeyOrder = BackKeyOrder::RerollMoonCandyShop};

    // Creates the widgets that the pointers below refer to, so they are non-null from here on.
    RerollMoonCandyShopPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const std::string& titleText,
                    const std::string& descriptionText, int leftChance, std::int64_t price,
                    std::function<void()> purchaseAction);

    // These pointers do not own their widgets, which are children in this popup's tree and must
    // not be deleted through them.
    Label* _gemAmountText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _leftChanceText = nullptr;
    VexelButton* _purchaseButton = nullptr;
    Label* _gemPriceText = nullptr;
};

}  // namespace Vexel
