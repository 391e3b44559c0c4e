// Two things done to one piece, chosen with a pair of toggles: its level reset for the gold and tickets spent on it,
// or its disassembly, for gems, into a piece of a lower grade and materials of that grade with the same refund.
#pragma once

#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "shared/game_logic/EquipmentCardLogic.h"

namespace Vexel {

class RewardItemCard;

class ResetEquipmentPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/ResetEquipmentPopups/ResetEquipmentPopup";
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::ResetEquipment, .BackKeyWaitsFor = OpensOverIt};

    ResetEquipmentPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, AvatarPage& page,
                    const Shared::EquipmentData& equipment, RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);
    void InitializeForResetLevel();
    void InitializeForDisassembleEquipment();
    void ResetEquipmentLevel();
    void DisassembleEquipment();
    void Update() override;

    VexelButton* _closeButton = nullptr;
    Image* _titleBackground = nullptr;
    Label* _titleText = nullptr;
    EquipmentCardButton* _targetEquipment = nullptr;
    EquipmentCardButton* _resultEquipment = nullptr;
    EquipmentCardButton* _resultEquipmentMaterial = nullptr;
    RewardItemCard* _resultGold = nullptr;
    RewardItemCard* _resultEquipmentElement = nullptr;
    Label* _unableText = nullptr;
    Label* _decriptionText = nullptr;
    VexelButton* _button = nullptr;
    Image* _requiredGemsBackground = nullptr;
    Label* _requiredGemsText = nullptr;
    ScreenKit::ThemedToggle* _resetLevelToggle = nullptr;
    ScreenKit::ThemedToggle* _disassembleEquipmentToggle = nullptr;
    Label* _gemText = nullptr;
    Label* _goldText = nullptr;
    Label* _elementText = nullptr;
    Image* _elementIcon = nullptr;

private:
    void ShowRefund(const Shared::GoldsAndElements& refund);
    // The piece as it will be: no instance, level 1.
    void ShowResultPreview(Shared::Grade grade);
    void TakeAnswer(const Shared::EquipmentData& changed);

    AvatarPage* _page = nullptr;
    Shared::EquipmentData _equipmentData;
    RefreshEquipmentCardDetail _refreshEquipmentCardDetailPopup;
};

void AddResetEquipmentPopup(LobbySceneUIRoot& root, AvatarPage& page, const Shared::EquipmentData& equipment,
                            RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);

}  // namespace Vexel
