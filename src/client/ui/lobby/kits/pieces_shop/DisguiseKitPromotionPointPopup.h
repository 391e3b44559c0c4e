// Buys a disguise kit's promotion points for moon candies: how many, the grade they reach, the kit's face now and at
// that grade, and the crown effect that the next slot can roll.
#pragma once

#include <functional>

#include "client/ui/lobby/kits/pieces_shop/PointPurchasePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/user_data/DisguiseKitData.h"

namespace Vexel {

class DisguiseEffectDisplayer;
class DisguiseGradeDisplayer;

class DisguiseKitPromotionPointPopup final : public PointPurchasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/DisguiseKitPromotionPointPopup";
    // A successful purchase below grade A opens the reward displayer while this popup is still up.
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .BackKeyOrder = BackKeyOrder::DisguiseKitPromotionPoint,
                                         .BackKeyWaitsFor = OpensOverIt};
    using UpdateButton = std::function<void(const Shared::DisguiseKitData&, std::int64_t)>;

    DisguiseKitPromotionPointPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::DisguiseKitData& disguiseKitData, std::int64_t leftPromotionPoints,
                    UpdateButton updatePromotionPointButtonStatus);
    void Update() override;
    // Also resets the chosen amount, so it suits a changed kit, not a mere refresh of the balance.
    void UpdateDisguiseKitPromotionPointPopupStatus(const Shared::DisguiseKitData& kit, std::int64_t left);
    void UpdateNextGradePreview(Shared::DisguiseGrade nextGrade);
    void RequestBuyPromotionPoint();

    // The constructor creates these widgets under the preview; the fields are plain pointers to
    // them.
    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    Image* _previousDisguiseKitFaceImage = nullptr;
    DisguiseGradeDisplayer* _previousDisguiseKitGradeDisplayer = nullptr;
    Image* _nextDisguiseKitFaceImage = nullptr;
    DisguiseGradeDisplayer* _nextDisguiseKitGradeDisplayer = nullptr;
    DisguiseEffectDisplayer* _disguiseEffectDisplayer = nullptr;

private:
    // Draws the outcome of an amount over the status last set; of the fields below it changes only
    // _previewGrade.
    void ShowReachedGrade(std::int64_t points) override;

    // A copy of the kit as last known, replaced by the one the server returns after a purchase.
    Shared::DisguiseKitData _disguiseKitData;
    // The grade the badge shows now, which differs from the kit's own while the chosen amount
    // would promote it.
    Shared::DisguiseGrade _previewGrade = Shared::DisguiseGrade::D;
    // Lowered by the amount bought after each success, while _maxPurchase stays as read at
    // opening.
    std::int64_t _leftPromotionPoints = 0;
    std::int64_t _maxPurchase = 0;
    // Gets the new kit and the points left after a purchase; may be empty.
    UpdateButton _updatePromotionPointButtonStatus;
};

void AddDisguiseKitPromotionPointPopup(const Shared::DisguiseKitData& disguiseKitData, std::int64_t leftPromotionPoints,
                                       DisguiseKitPromotionPointPopup::UpdateButton update);

}  // namespace Vexel
