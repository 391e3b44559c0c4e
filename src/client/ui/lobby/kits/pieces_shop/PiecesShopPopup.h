// The pieces shop: today's heroes' pieces and the equipment boxes for star candies with the star-candy subscription,
// and, for players with a kit beyond the default ones, the moon-candy catalogue of kit promotion points, drawn again
// each UTC day or for gems. Both tabs count down to the next UTC midnight.
#pragma once

#include <vector>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/ui/RigView.h"
#include "engine/ui/ScrollView.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

class CharacterPieceButton;
class DisguiseKitPromotionPointButton;
class EquipmentBoxButton;

class PiecesShopPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/PiecesShops/PiecesShopPopup";
    // Among them the character pieces, which wait in turn for the promoted hero; filled beside the popup's code.
    static const char* const OpensOverIt[4];
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::PiecesShop,
                                         .BackKeyOrder = BackKeyOrder::PiecesShop,
                                         .BackKeyWaitsFor = OpensOverIt};

    PiecesShopPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick);
    void Update() override;
    // "hh:mm" up to the next UTC midnight.
    static std::string LeftTimeText(DateTime utcNow);
    static bool ShowStarCandySubscriptionProduct(const Shared::UserGameData* data);

    Widget* _toggleButtons = nullptr;
    VexelButton* _characterPieceShopButton = nullptr;
    VexelButton* _moonCandyShopButton = nullptr;
    Widget* _piecesShop = nullptr;
    Label* _starCandiesText = nullptr;
    VexelButton* _starCandiesButton = nullptr;
    Label* _piecesShopText = nullptr;
    Label* _piecesShopUpdateText = nullptr;
    Label* _leftTimeText = nullptr;
    ScrollView* _characterPieceButtonsScrollView = nullptr;
    Widget* _starCandySubscription = nullptr;
    Label* _starCandySubscriptionText = nullptr;
    Label* _rightNowStarCandiesText = nullptr;
    Label* _rightNowStarCandiesAmountText = nullptr;
    Label* _dailyStarCandiesText = nullptr;
    Label* _dailyStarCandiesAmountText = nullptr;
    Label* _subscribeText = nullptr;
    VexelButton* _subscribeStarCandyButton = nullptr;
    Label* _priceText = nullptr;
    Widget* _subscribing = nullptr;
    Label* _subscribingText = nullptr;
    Label* _leftDaysText = nullptr;
    Widget* _moonCandyShop = nullptr;
    RigView* _moonCandyShopBannerSkeletonGraphic = nullptr;
    Label* _moonCandiesText = nullptr;
    Label* _moonCandyShopText = nullptr;
    Label* _moonCandyShopUpdateText = nullptr;
    Label* _moonCandyShopUpdateLeftTimeText = nullptr;
    VexelButton* _moonCandyShopRerollButton = nullptr;
    ScrollView* _disguiseKitPromotionPointButtonsScrollView = nullptr;
    VexelButton* _closeButton = nullptr;

private:
    void CheckAndActivateToggleButtons();
    void ActivateCharacterPieceShop();
    void InitializePiecesShop();
    void InitializeStarCandySubscriptionProduct();
    void RequestSubscribeStarCandy();
    void CheckAndActivateMoonCandyShop();
    void ActivateMoonCandyShop();
    void InitializeMoonCandyShop(const Shared::MoonCandyShopStatusData& status);
    void SetBannerAnimation();
    void RequestRerollMoonCandyShopCatalogue(Shared::MoonCandyShopRerollReason reason,
                                             std::function<void()> onComplete);
    void RerollByGem();
    void ShowTab(bool characterPieces);
    void UpdateLeftTimeText(DateTime utcNow);

    std::vector<EquipmentBoxButton*> _equipmentBoxButtons;
    std::vector<CharacterPieceButton*> _characterPieceButtons;
    std::vector<DisguiseKitPromotionPointButton*> _disguiseKitPromotionPointButtons;
    bool _isPriceTextUpdated = true;
};

void AddPiecesShopPopup(LobbySceneUIRoot& root);

// The main page's pieces-shop button lights while one of the day's heroes that the player owns, below the highest
// grade, may still take a piece today and the star candies pay for it.
bool CheckPiecesShopButtonRedDotStatus(const ContentLocker& locker, const Shared::UserGameData& data,
                                       const Shared::UserInventory& heroInventory, DateTime now);

}  // namespace Vexel
