// How close a slot is to its guaranteed crown: per tier, the crowns counted so far against the number after which
// the next one comes a tier higher.
#pragma once

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/user_data/DisguiseKitData.h"

namespace Vexel {

class DisguiseEffectDisplayer;

class DisguiseEffectRerollLimitPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Identities/Disguises/DisguiseEffectRerollLimitPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    DisguiseEffectRerollLimitPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    const Shared::DisguiseKitData& disguiseKitData, Shared::DisguiseGrade slotGrade);
    // Throws for a tier out of range.
    static std::string GetTierLabel(Shared::DisguiseEffectTier tier);
    static std::string GetTierColor(Shared::DisguiseEffectTier tier);
    // The crowns of the tier counted so far, no more than its limit.
    static std::int64_t ShownCount(const Shared::DisguiseKitData& kit, Shared::DisguiseGrade slotGrade,
                                   Shared::DisguiseEffectTier tier);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _tier2TitleText = nullptr;
    Label* _tier2CurrentStatusText = nullptr;
    Label* _tier2GoalText = nullptr;
    DisguiseEffectDisplayer* _tier2EffectDisplayier = nullptr;
    Label* _tier1TitleText = nullptr;
    Label* _tier1CurrentStatusText = nullptr;
    Label* _tier1GoalText = nullptr;
    DisguiseEffectDisplayer* _tier1EffectDisplayier = nullptr;

private:
    struct TierRow {
        Label& Title;
        Label& CurrentStatus;
        Label& Goal;
        DisguiseEffectDisplayer& Effect;
    };
    void SetTierRow(const TierRow& row, const Shared::DisguiseKitData& kit, Shared::DisguiseGrade slotGrade,
                    Shared::DisguiseEffectTier tier, Shared::DisguiseEffectType crownEffectType);
};

void AddRerollLimitPopup(LobbySceneUIRoot& root, Shared::DisguiseGrade slotGrade,
                         const Shared::DisguiseKitData& disguiseKitData);

}  // namespace Vexel
