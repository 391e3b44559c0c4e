// The store's own purchase sheet, drawn over the game: what is bought, for how much, and Buy or Cancel. No money moves
// before the player taps Buy, and the game hears of the purchase only from the store.
#pragma once

#include <functional>
#include <string>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class StorePurchaseSheet final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/Popups/StorePurchaseSheet";

    // True for Buy; false for Cancel or the back key.
    using OnAnswer = std::function<void(bool bought)>;

    StorePurchaseSheet();

    // `onAnswer` runs once, before the sheet starts to close; not at all when the sheet goes with its scene.
    void Initialize(const std::string& productTitle, const std::string& priceText, OnAnswer onAnswer,
                    CloseRequester closeRequester);
    void Close(bool skipAnimation) override;

    Label* _storeText;
    Label* _titleText;
    Label* _priceText;
    Label* _noteText;
    VexelButton* _buyButton;
    VexelButton* _cancelButton;

private:
    void Answer(bool bought);

    OnAnswer _onAnswer;
};

// Opens the sheet over whatever the current scene shows. With no scene to show it on, the purchase is cancelled.
void ShowStorePurchaseSheet(const std::string& productTitle, const std::string& priceText,
                            StorePurchaseSheet::OnAnswer onAnswer);

}  // namespace Vexel
