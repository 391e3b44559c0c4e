// A collaboration event's button in the lobby. From the schedule of the event's main board game it shows from the
// start until five days after the end, counts down to the start or the end, and on a click tells when the event
// opens, opens the event's popup, or after the end has the player's leftover dice and sculptures converted.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/EventBadges.h"
#include "client/ui/lobby/events/banners/EventBanner.h"
#include "client/ui/lobby/events/collaboration/CollaborationEvent.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"

namespace Vexel {

class EventButton final : public EventBanner {
public:
    static constexpr int SHOWN_DAYS_AFTER_END = 5;
    static constexpr float TOAST_Y = 120;

    explicit EventButton(const CollaborationEvent& event);
    bool Show() const override;
    void Initialize() override;
    void Update() override;
    void UpdateButtonText();
    void RequestConvertRemainingDice();

    // The label for the time before, during or after the event.
    static std::string ButtonText(const Shared::DiceBoardGameScheduleStaticData& schedule, DateTime utcNow);
    static bool IsShown(const Shared::UserGameData* data, const Shared::DiceBoardGameScheduleStaticData* schedule,
                        DateTime utcNow);
    const CollaborationEvent& Event() const { return _event; }

    VexelButton* _button = nullptr;
    Label* _buttonText = nullptr;
    EventButtonRedDotSensor* _redDot = nullptr;

private:
    void OnClick();
    // Whether an ended event leaves the player anything to convert.
    bool HasRemainder(const Shared::UserGameData& data) const;

    const CollaborationEvent& _event;
    const Shared::DiceBoardGameScheduleStaticData* _schedule = nullptr;
    int _leftDays = -1;
};

}  // namespace Vexel
