// The main page's harvest button: a crop that sways while rewards are ready, the time since the last harvest and a
// badge. It keeps the status that the popups pass back to it.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "engine/ui/RigView.h"
#include "shared/user_data/HarvestStatusData.h"

namespace Vexel {

class HarvestButtonRedDotSensor;
class LobbySceneUIRoot;

class HarvestButton final : public Component {
public:
    static constexpr const char* ICON_ANIMATION_PATH = "Lobbys/UIs/Harvests/HarvestButtonIcon";
    static constexpr TimeSpan TEN_MINUTES = TimeSpan::FromMinutes(10);

    explicit HarvestButton(VexelButton& button);
    void Initialize(LobbySceneUIRoot& root, const Shared::HarvestStatusData& harvestStatus, int clearedHighestChapter);
    void Update() override;
    void SetInteractable(bool interactable);
    void UpdateHarvestStatus(const Shared::HarvestStatusData& harvestStatus);

    Image& HarvestButtonImage() const { return _button; }
    VexelButton& Button() const { return _button; }
    RigView& IconAnimation() const { return *_iconAnimation; }
    const Shared::HarvestStatusData& Status() const { return _harvestStatus; }

private:
    void UpdateIconAnimation();

    VexelButton& _button;
    Label* _buttonText = nullptr;
    RigView* _iconAnimation = nullptr;
    Label* _timeText = nullptr;
    HarvestButtonRedDotSensor* _redDotSensor = nullptr;
    LobbySceneUIRoot* _root = nullptr;
    Shared::HarvestStatusData _harvestStatus;
    int _clearedHighestChapter = 0;
    bool _hasHarvestRewards = false;
};

// Builds the button into the main page's column; the page's content lock hides what is locked.
Widget& BuildHarvestButton(LobbySceneUIRoot& root, Widget& parent);

}  // namespace Vexel
