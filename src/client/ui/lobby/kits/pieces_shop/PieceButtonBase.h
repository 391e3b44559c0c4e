// What the two kinds of button of the pieces shop share: the item's name and icon, what is left to buy today of the
// daily maximum, the price, and the overlays that say why nothing can be bought.
#pragma once

#include <cstdint>

#include "client/ui/framework/VexelButton.h"

namespace Vexel {

class RedDotSensorBase;

// Asks a pooled button's badge again at once: taken from the pool, it still shows the last item's dot, and would keep
// it for up to a check period over a button that can no longer be pressed.
void CheckBadgeNow(RedDotSensorBase& badge);

class PieceButtonBase : public Widget {
public:
    static constexpr float Width = 300;
    static constexpr float Height = 400;

    PieceButtonBase();

    VexelButton* _button = nullptr;
    Label* _characterNameText = nullptr;
    Image* _characterPieceIcon = nullptr;
    Image* _priceIcon = nullptr;
    Label* _leftPiecesText = nullptr;
    Label* _priceText = nullptr;
    Widget* _notAvailableForPurchase = nullptr;
    Label* _soldOut = nullptr;
    Label* _notAvailableForPurchaseText = nullptr;

protected:
    struct Status {
        bool IsOwned = false;
        std::int64_t Left = 0;
        std::int64_t DailyMaximum = 0;
        bool IsAtHighestGrade = false;
        const char* NotOwnedKey = "";
    };
    // Sets the left count, the overlays and whether the button takes taps.
    void ShowStatus(const Status& status);
    void SetPriceIcon(const char* iconPath);
};

}  // namespace Vexel
