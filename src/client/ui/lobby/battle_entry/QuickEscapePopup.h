// Loot retrieval: a share of the highest cleared defence's rewards at once, without playing, a few times a day for a
// rocket fuel each or once through an advert.
#pragma once

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

// Lit while the button can be used, a defence is cleared, there is fuel and no fuel chance has been used today.
bool CheckQuickEscapeButtonRedDot(const VexelButton& quickEscapeButton);

class QuickEscapePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/QuickEscapes/QuickEscapePopup";
    static constexpr const char* OpensOverIt[] = {InsufficientItemPopup::TEMPLATE_PATH,
                                                  RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::QuickEscape, .BackKeyWaitsFor = OpensOverIt};

    QuickEscapePopup();
    void Initialize(LobbySceneUIRoot& root, CloseRequester closeRequester, bool isCloseOnOutsideClick,
                    int clearedHighestDefenceNumber);
    void SetRewards(const Shared::DefenceStaticData& defence, const Shared::SubscriptionMap& subscriptions,
                    DateTime utcNow);
    void SetAdButton(const Shared::QuickEscapeStatusData& status);
    void SetRocketFuelButton(const Shared::QuickEscapeStatusData& status, const Shared::RocketFuelData& fuel);
    void RequestQuickEnterAndFinishDefence(bool byWatchingAd);

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _rewardsDescriptionText = nullptr;
    VexelButton* _closeButton = nullptr;
    Widget* _rewardsBackground = nullptr;
    VexelButton* _adButton = nullptr;
    VexelButton* _vvipButton = nullptr;
    Label* _vvipText = nullptr;
    Label* _skipText = nullptr;
    VexelButton* _rocketFuelButton = nullptr;
    Label* _remainingChancesText = nullptr;
    Label* _requiredRocketFuelText = nullptr;
    Widget* _buttonLock = nullptr;
    Label* _buttonLockDescriptionText = nullptr;

private:
    LobbySceneUIRoot* _root = nullptr;
    bool _isLocked = false;
    std::vector<RewardItemCard*> _rewards;
};

}  // namespace Vexel
