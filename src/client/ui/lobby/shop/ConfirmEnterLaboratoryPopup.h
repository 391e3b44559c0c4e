// Before a laboratory stage: what the player will try there (a ready-made hero or a disguise kit, switched with the
// small cards), today's entries left and the time until they refill. Confirming runs the caller's entry, which spends
// one; the popup counts nothing itself.
#pragma once

#include <functional>
#include <vector>

#include "client/ui/lobby/shop/PreviewPopup.h"

namespace Vexel {

class ConfirmEnterLaboratoryPopup final : public BasePopup, public ItemPreviewDetail {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ShopPages/ConfirmEnterLaboratoryPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .BackKeyOrder = BackKeyOrder::ConfirmEnterLaboratory};
    static constexpr Color DisabledTextColor{0.5f, 0.5f, 0.5f, 1};

    ConfirmEnterLaboratoryPopup();
    // Throws an argument error when both lists are empty.
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const std::vector<Shared::HeroType>& heroesToDisplayPreview,
                    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview,
                    std::function<void()> enterAction, std::function<void()> closeAction);
    void Update() override { UpdateLeftTime(); }
    void UpdateLeftTime() { SetLeftTimeText(); }
    void SetLeftTimeText();
    void DisplayCharacterPreview(Shared::HeroType character) { ShowCharacter(character); }
    void DisplayDisguiseKitPreview(Shared::DisguiseKitId disguiseKitId);

    // "hh:mm:ss" until the next UTC midnight.
    static std::string LeftTimeText(DateTime utcNow);

    Label* _enterLaboratoryDescriptionText = nullptr;
    Label* _enterLaboratoryText = nullptr;
    Label* _leftTimeText = nullptr;
    Label* _leftEnterChancesText = nullptr;
    VexelButton* _enterLaboratoryButton = nullptr;
    VexelButton* _closeButton = nullptr;
    // The small cards, in their own row; they go back to the pool when the popup is set up again.
    Widget* _previewItemCardsBackground = nullptr;
    std::vector<PreviewItemCard*> _previewItemCards;
};

// Ignored while one is open; a tap outside does not close it.
ConfirmEnterLaboratoryPopup* AddConfirmEnterLaboratoryPopup(
    LobbySceneUIRoot& root, const std::vector<Shared::HeroType>& heroesToDisplayPreview,
    const std::vector<Shared::DisguiseKitId>& disguiseKitsToDisplayPreview, std::function<void()> enterAction,
    std::function<void()> closeAction);

}  // namespace Vexel
