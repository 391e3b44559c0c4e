// One daily mission of an event, paying dice of its board game: what it asks, how far the player has come today and
// the claim.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/common/cards/MissionRow.h"
#include "shared/types/ContentTypes.h"
#include "shared/types/MissionTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/MissionStatusData.h"

namespace Vexel {

class EventMissionDisplayer final : public MissionRow {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/EventMissionDisplayer";
    static constexpr const char* ACQUIRE_BUTTON_PATH = "Lobbys/UIs/Events/Cindergrave/Sprites/OchreButton.png";

    void Initialize(Shared::EventMissionId eventMissionId, std::vector<std::string> targetEventNames,
                    const Shared::Achievement& achievement, const Shared::MissionStatusData& missionStatus,
                    std::function<void()> onGoNowButtonClicked, std::function<void()> onMissionCompleted);
    Shared::EventMissionId EventMissionId() const { return _eventMissionId; }

private:
    void GoNow();
    void RequestComplete();

    Shared::EventMissionId _eventMissionId{};
    Shared::MetaGameContent _content{};
    std::vector<std::string> _targetEventNames;
    std::function<void()> _onGoNowButtonClicked;
    std::function<void()> _onMissionCompleted;
};

// Sends the claim of these missions for the event's games; `onCompleted` runs after the reward popup has opened.
// The caller has already made its button take no taps.
void RequestCompleteEventMissions(std::vector<std::string> targetEvents, std::vector<Shared::EventMissionId> ids,
                                  std::function<void()> onCompleted);

}  // namespace Vexel
