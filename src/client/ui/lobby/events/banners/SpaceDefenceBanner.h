// The shortcut to space defence on the main page's banner slot, on offer once space defence is open, the player has
// fuel for a run, and the Ostrel2 event that took its place has ended.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/banners/EventBanner.h"
#include "engine/ui/Label.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class CustomFuncRedDotSensor;

class SpaceDefenceBanner final : public EventBanner {
public:
    static constexpr const char* EVENT_NAME = "Ostrel2A";

    SpaceDefenceBanner();
    bool Show() const override;
    void Initialize() override;

    static bool IsShown(const Shared::UserGameData* data, DateTime utcNow);
    // "fuels / most", or the default most without a player.
    static std::string RocketFuelText(const Shared::UserGameData* data, DateTime utcNow);

    VexelButton* _button = nullptr;
    Label* _captionText = nullptr;
    Label* _rocketFuelText = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;

private:
    void OnClick();

    Tween _pulse;
};

}  // namespace Vexel
