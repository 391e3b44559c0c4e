// The mission centre: the daily and weekly missions with the countdown to their next reset, the claim of one or of
// every finished mission, and the way from an unfinished one to where its progress is made.
#pragma once

#include <vector>

#include "client/ui/common/cards/MissionRow.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/MissionStatusData.h"

namespace Engine {
class ScrollView;
}

namespace Vexel {

class LobbyFeatures;
class ResourcePool;

// The time until the list of `type` resets: the next 00:00 UTC for the daily missions, the next Wednesday's for the
// weekly ones, always counted from tomorrow. The text shows days and hours above one day, else hours and minutes,
// each truncated; nothing for the lifetime missions.
struct MissionResetLeftTime {
    TimeSpan Span;
    bool ShowsDays = false;
};
std::optional<MissionResetLeftTime> GetMissionResetLeftTime(Shared::NormalMissionType type, DateTime utcNow);
std::string MissionResetLeftTimeText(Shared::NormalMissionType type, DateTime utcNow);

class NormalMissionDisplayer final : public MissionRow {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MissionCenters/NormalMissionDisplayer";

    void Initialize(LobbySceneUIRoot& root, const Shared::NormalMissionStaticData& missionStaticData,
                    Shared::Achievement& achievement, Shared::MissionStatusData& missionStatus,
                    std::function<void()> onMissionCompleted, std::function<void()> onClaimOutdated = {});
    Shared::NormalMissionId NormalMissionId() const { return _missionStaticData->Id; }
    const Shared::NormalMissionStaticData& MissionStaticData() const { return *_missionStaticData; }

    void UpdateMissionProgressStatus();
    // The next mission of the chain, with its reward; the chain's last stays and shows as cleared.
    void DisplayNextNormalMission();
    void RequestCompleteNormalMission();
    void GoNowForMission();

private:
    void ShowMission(const Shared::NormalMissionStaticData& mission);

    LobbySceneUIRoot* _root = nullptr;
    const Shared::NormalMissionStaticData* _missionStaticData = nullptr;
    const Shared::AchievementStaticData* _achievementStaticData = nullptr;
    Shared::Achievement* _achievement = nullptr;
    Shared::MissionStatusData* _missionStatus = nullptr;
    std::function<void()> _onMissionCompleted;
    std::function<void()> _onClaimOutdated;
};

// The two tabs of a mission list: the shown one takes no taps and wears the dark face, the other the bright one; the
// background behind them is the shown side's.
struct MissionTabFaces {
    const char* ShownButton;
    const char* OtherButton;
    Color ShownColor;
    Color OtherColor;
};
void ShowMissionTab(VexelButton& shown, VexelButton& other, Image& background, const char* backgroundPath,
                    const MissionTabFaces& faces);

class MissionCenterPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/MissionCenters/MissionCenterPopup";
    static constexpr const char* OpensOverIt[] = {RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::MissionCenter,
                                         .BackKeyOrder = BackKeyOrder::MissionCenter,
                                         .BackKeyWaitsFor = OpensOverIt};
    static constexpr const char* DAILY_MISSION_BANNER_PATH =
        "Lobbys/UIs/MissionCenters/MissionCenterPopupDailyMissionBanner.png";
    static constexpr const char* WEEKLY_MISSION_BANNER_PATH =
        "Lobbys/UIs/MissionCenters/MissionCenterPopupWeeklyMissionBanner.png";
    // Behind the tabs and the list, the daily tab shown on the left one, the weekly tab on the right one.
    static constexpr const char* BACKGROUND_LEFT_PATH = "Lobbys/UIs/MissionCenters/MissionCenterBackgroundLeft.png";
    static constexpr const char* BACKGROUND_RIGHT_PATH = "Lobbys/UIs/MissionCenters/MissionCenterBackgroundRight.png";
    static constexpr const char* INTERACTABLE_BUTTON_PATH =
        "Lobbys/UIs/MissionCenters/MissionCenterInteractableButton.png";
    static constexpr const char* NOT_INTERACTABLE_BUTTON_PATH =
        "Lobbys/UIs/MissionCenters/MissionCenterNotInteractableButton.png";
    static constexpr Color INTERACTABLE_BUTTON_COLOR{1, 1, 1, 1};
    static constexpr Color NOT_INTERACTABLE_BUTTON_COLOR{4 / 255.0f, 24 / 255.0f, 35 / 255.0f, 1};

    MissionCenterPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    Shared::Achievement& achievement, Shared::MissionStatusData& missionStatus,
                    int clearedHighestChapter);
    void UpdateLogic();
    void Update() override;

    void DisplayDailyMissions(int clearedHighestChapter);
    void DisplayWeeklyMissions(int clearedHighestChapter);
    void SetLeftTime(Shared::NormalMissionType type);
    void AddMissionDisplayers(Shared::NormalMissionType type, int clearedHighestChapter);
    void OrderMissionDisplayersAndSetAcquireAllButton();
    void RequestCompleteAllNormalMissionRewards();
    // The shown list built again, after a claim that the server found already paid or begun again: the day or the
    // week may have turned while the list stood open.
    void DisplayShownMissionsAgain();

    const std::vector<NormalMissionDisplayer*>& MissionDisplayers() const { return _missionDisplayers; }

    Image* _missionCenterPopupBanner = nullptr;
    // Holds the tabs, the countdown and the list.
    Image* _missionCenterBackground = nullptr;
    Label* _missionCenterText = nullptr;
    Engine::ScrollView* _missionDisplayersScrollView = nullptr;
    VexelButton* _dailyMissionsButton = nullptr;
    Label* _dailyMissionsText = nullptr;
    VexelButton* _weeklyMissionsButton = nullptr;
    Label* _weeklyMissionsText = nullptr;
    VexelButton* _acquireAllButton = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _acquireAllText = nullptr;
    Label* _leftTimeText = nullptr;
    RedDotSensorBase* _dailyMissionsRedDotSensor = nullptr;
    RedDotSensorBase* _weeklyMissionsRedDotSensor = nullptr;
    CustomFuncRedDotSensor* _missionCenterAcquireAllButtonRedDotSensor = nullptr;

private:
    void ShowTab(Shared::NormalMissionType type, int clearedHighestChapter);
    void PutBackRows();

    LobbySceneUIRoot* _root = nullptr;
    std::vector<NormalMissionDisplayer*> _missionDisplayers;
    Shared::Achievement* _achievement = nullptr;
    Shared::MissionStatusData* _missionStatus = nullptr;
    Shared::NormalMissionType _currentDisplayingMissionType = Shared::NormalMissionType::Daily;
    int _clearedHighestChapter = 0;
};

// Opens the centre with the cached player's records; nothing while the content is locked or one is open.
MissionCenterPopup* AddMissionCenterPopup(LobbySceneUIRoot& root);

void RegisterMissionsFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
