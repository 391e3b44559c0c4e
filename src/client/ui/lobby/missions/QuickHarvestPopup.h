// The quick harvest: a fixed bundle by the cleared chapter, bought with stamina or an advert within the day's chances.
#pragma once

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"

namespace Vexel {

// None stands for a button not yet wired: it is the starting value and the one set to force a
// rewiring, and WantedStaminaButtonState never returns it.
VEXEL_ENUM(StaminaButtonState, None = 0, NotInteractable = 1, QuickHarvest = 2, GoToStaminaShop = 3);

// What the stamina button offers: nothing without chances, the stamina shop when short of the cost, else the harvest.
StaminaButtonState WantedStaminaButtonState(int leftChances, int currentStamina);

// Open it through AddQuickHarvestPopup, which also calls Initialize. The widget pointers are set
// by the constructor and stay the same afterwards, while the data pointers are null until
// Initialize.
class QuickHarvestPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Harvests/QuickHarvestPopup";
    // The popups that can come up from this one: the advert, the notice of missing stamina and the
    // gained rewards. The list goes into Kind as the popups the back key waits for, so a further
    // popup opened from here belongs in it.
    static constexpr const char* OpensOverIt[] = {WatchAdPopup::TEMPLATE_PATH, InsufficientItemPopup::TEMPLATE_PATH,
                                                  RewardDisplayerPopup::TEMPLATE_PATH};
    // The gate is the harvest content itself, so the quick harvest has no lock of its own and
    // opens together with the harvest.
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::Harvest,
                                         .BackKeyOrder = BackKeyOrder::QuickHarvest,
                                         .BackKeyWaitsFor = OpensOverIt};
    // In the unit of GameTime::Now, against which Update measures it.
    static constexpr float STAMINA_BUTTON_UPDATE_INTERVAL = 0.5f;
    static constexpr const char* EQUIPMENT_TICKET_ICON_PATH = "Commons/Icon/Equipment_TicketIcon_Random.png";
    static constexpr const char* EQUIPMENT_BOX_ICON_PATH = "Lobbys/UIs/ShopPages/Sprites/SpecialEquipmentBoxIcon.png";

    QuickHarvestPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    HarvestStatusChanged onHarvestStatusChanged, Shared::HarvestStatusData& harvestStatus,
                    int clearedHighestChapter);
    void Update() override;
    // Public although the popup's own buttons call it; a call during a running request returns at
    // once.
    void RequestAcquireQuickHarvestReward(bool byWatchingAd);

    VexelButton* StaminaButton() const { return _staminaButton; }
    StaminaButtonState State() const { return _staminaButtonState; }
    const HarvestRewardList& Rewards() const { return _rewards; }

    Label* _quickHarvestText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _requiredStaminaText = nullptr;
    VexelButton* _closeButton = nullptr;
    VexelButton* _adButtonWidget = nullptr;
    VexelAdButton* _adButton = nullptr;
    VexelButton* _vvipAdButtonWidget = nullptr;
    VexelAdButton* _vvipAdButton = nullptr;
    Label* _vvipText = nullptr;
    Label* _skipText = nullptr;
    VexelButton* _staminaButton = nullptr;
    Label* _leftChancesText = nullptr;
    QuickHarvestButtonRedDotSensor* _redDotSensor = nullptr;

private:
    void DisplayRewards();
    void UpdateQuickHarvestPopup();
    void UpdateStaminaButton();
    int CurrentStamina() const;

    LobbySceneUIRoot* _root = nullptr;
    HarvestRewardList _rewards;
    // May be empty. It is called with the updated status after a successful claim.
    HarvestStatusChanged _onHarvestStatusChanged;
    // Borrowed from the opener and not owned. A successful claim writes through it, and Update
    // takes null to mean not yet initialized.
    Shared::HarvestStatusData* _harvestStatus = nullptr;
    int _clearedHighestChapter = 0;
    // The state the button was last wired for, which is what the next wanted state is compared
    // with.
    StaminaButtonState _staminaButtonState = StaminaButtonState::None;
    float _staminaButtonUpdatedAt = 0;
    // True from sending a request until its response arrives, and reset by Initialize.
    bool _isRequestProcessing = false;
};

// Null when the harvest is locked or a quick harvest is open already.
QuickHarvestPopup* AddQuickHarvestPopup(LobbySceneUIRoot& root, HarvestStatusChanged onHarvestStatusChanged,
                                        Shared::HarvestStatusData& harvestStatus, int clearedHighestChapter);

}  // namespace Vexel
