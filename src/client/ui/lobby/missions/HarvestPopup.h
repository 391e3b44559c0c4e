// The harvest popup: what has piled up since the last harvest, the time it has been piling up, the button that
// collects it and the way to the quick harvest. While it is open it asks the server to recount every ten minutes
// until the cap is reached.
#pragma once

#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/lobby/missions/HarvestRewards.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

using HarvestStatusChanged = std::function<void(const Shared::HarvestStatusData&)>;

// A client runs with the player's data, so the harvest may be recounted.
bool CanAskServerForHarvest();

// The guild's reputation level while a client runs, else none.
int HarvestGuildReputationLevel();

// Lit while the lobby stands, the harvest is unlocked, its button can be pressed and the cached status has rewards
// ready: a harvest that is on its way to the server shows no dot.
class HarvestButtonRedDotSensor final : public RedDotSensorBase {
public:
    HarvestButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(VexelButton& button);
    RedDotStatus Check() override;

private:
    Handle<VexelButton> _button;
};

// Lit while a quick harvest would use no stamina that recovery could not give back: at least level 4, full stamina
// and every one of the day's chances still left.
class QuickHarvestButtonRedDotSensor final : public RedDotSensorBase {
public:
    QuickHarvestButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize() { InitializeBase(); }
    RedDotStatus Check() override;
};

bool IsQuickHarvestBadgeLit(const Shared::UserGameData& data, DateTime utcNow);

class HarvestPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Harvests/HarvestPopup";
    // The quick harvest among them: while it waits for what it opened in turn, so does this.
    static const char* const OpensOverIt[3];
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::Harvest,
                                         .BackKeyOrder = BackKeyOrder::Harvest,
                                         .BackKeyWaitsFor = OpensOverIt};
    static constexpr TimeSpan TEN_MINUTES = HARVEST_TEN_MINUTES;
    static constexpr TimeSpan ONE_SECOND = TimeSpan::FromSeconds(1);

    HarvestPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    HarvestStatusChanged onHarvestStatusChanged, Shared::HarvestStatusData& harvestStatus,
                    int clearedHighestChapter);
    // Initialises it again, as it was opened, with a recounted status.
    void Reinitialize(const Shared::HarvestStatusData& status);
    void Update() override;
    void RequestAcquireHarvestReward();
    // Kept for testers, who may collect a number of hours at once; the game's button never calls it.
    void TEST_RequestAcquireHarvestReward(int) {}

    VexelButton* QuickHarvestButton() const { return _quickHarvestButton; }
    VexelButton* HarvestRewardButton() const { return _harvestButton; }
    const HarvestRewardList& Rewards() const { return _rewards; }
    const Shared::HarvestStatusData& Status() const { return *_harvestStatus; }

    Label* _timeText = nullptr;
    Label* _harvestText = nullptr;
    Label* _quickHarvestText = nullptr;
    Label* _harvestNowText = nullptr;
    Label* _noRewardsText = nullptr;
    Label* _rewardsDescriptionText = nullptr;
    VexelButton* _quickHarvestButton = nullptr;
    VexelButton* _harvestButton = nullptr;
    VexelButton* _closeButton = nullptr;
    HarvestButtonRedDotSensor* _harvestRedDotSensor = nullptr;
    QuickHarvestButtonRedDotSensor* _quickHarvestRedDotSensor = nullptr;
    VexelButton* _testHarvestButton = nullptr;
    VexelButton* _testHarvestDayButton = nullptr;

private:
    void UpdateHarvestButton();
    void CheckRecalculation();
    void ChangeStatus(const Shared::HarvestStatusData& status);

    LobbySceneUIRoot* _root = nullptr;
    CloseRequester _close;
    HarvestRewardList _rewards;
    HarvestStatusChanged _onHarvestStatusChanged;
    Shared::HarvestStatusData* _harvestStatus = nullptr;
    int _clearedHighestChapter = 0;
    bool _isCalculating = false;
    bool _isHarvestRequested = false;
};

// Opens the popup and asks the server to recount; null when the harvest is locked or a popup is open already. The
// recount reaches `onHarvestStatusChanged` even after the popup has closed.
HarvestPopup* AddHarvestPopup(LobbySceneUIRoot& root, HarvestStatusChanged onHarvestStatusChanged,
                              Shared::HarvestStatusData& harvestStatus, int clearedHighestChapter);

}  // namespace Vexel
