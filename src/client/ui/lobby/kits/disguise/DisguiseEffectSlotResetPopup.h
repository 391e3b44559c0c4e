// The popup of one effect slot of one kit: what the slot can roll, with the chances of the three tiers, and its
// current effect and candidate with the reroll, lock and apply actions. The player's balances follow each frame.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/kits/IdentityContent.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

class DisguiseEffectPoolGroup;
class DisguiseEffectSlotResetGroup;

class DisguiseEffectSlotResetPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Identities/Disguises/DisguiseEffectSlotResetPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::DisguiseEffectSlotReset};

    DisguiseEffectSlotResetPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, Shared::DisguiseKitId disguiseKitId,
                    const Shared::DisguiseKitMap& disguiseKits, Shared::DisguiseGrade slotGrade,
                    ReinitializePopup initializeDisguisePopup);
    void Update() override;
    // The text of the three tiers' chances.
    static std::string ProbabilityMessage();

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _probabilityByTierButton = nullptr;
    DisguiseEffectPoolGroup* _disguiseEffectPoolGroup = nullptr;
    DisguiseEffectSlotResetGroup* _disguiseEffectSlotResetGroup = nullptr;
    Label* _remainingGoldAmountText = nullptr;
    Label* _remainingGemAmountText = nullptr;
    Label* _remainingStarCandyAmountText = nullptr;
};

void AddDisguiseEffectSlotResetPopup(Shared::DisguiseKitId disguiseKitId, const Shared::DisguiseKitMap& disguiseKits,
                                     Shared::DisguiseGrade slotGrade, ReinitializePopup initializeDisguisePopup);

}  // namespace Vexel
