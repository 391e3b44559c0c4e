// The event roulette's banner: on offer while the roulette runs, it counts down to the roulette's end, lights while
// the player holds tickets or a reward waits, and opens the roulette.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/banners/EventBanner.h"
#include "engine/ui/Label.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

class CustomFuncRedDotSensor;

class EventRouletteBanner final : public EventBanner {
public:
    explicit EventRouletteBanner(Shared::EventRouletteId eventRouletteId);
    bool Show() const override;
    void Initialize() override;
    void Update() override;

    // "00:00:00" without a roulette or once it has ended.
    static std::string RemainingTimeText(const Shared::EventRouletteStaticData* roulette, DateTime utcNow);
    static bool HasSomethingToDo(const Shared::EventRouletteStaticData& roulette,
                                 const Shared::EventRouletteStatusData* status);

    Label* _shadowText = nullptr;
    Label* _titleText = nullptr;
    VexelButton* _button = nullptr;
    Label* _remainingTimeText = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;

private:
    void OnClick();
    const Shared::EventRouletteStaticData* Roulette() const;

    Shared::EventRouletteId _eventRouletteId;
    Tween _pulse;
};

}  // namespace Vexel
