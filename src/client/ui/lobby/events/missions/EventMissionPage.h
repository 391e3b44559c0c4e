// The missions tab of an event: every daily mission of its board games, the claimable first, with the time left
// until the daily reset and the claim of all at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/ui/lobby/events/missions/EventMissionDisplayer.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

class EventMissionPage final : public Widget {
public:
    EventMissionPage();
    void Initialize(std::vector<std::string> gameNames, const std::string& titleText,
                    const std::string& descriptionText, Shared::Achievement& achievement,
                    Shared::MissionStatusData& missionStatus, std::function<void()> onGoNowButtonClicked);
    void Update() override;
    // The hours and minutes until the next 00:00 UTC.
    static std::string LeftTimeText(DateTime utcNow);

    const std::vector<EventMissionDisplayer*>& Rows() const { return _rows; }

    Label* _titleText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _leftTimeText = nullptr;
    VexelButton* _acquireAllButton = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;
    ScrollView* _scrollView = nullptr;

private:
    void PutBackRows();
    void RequestCompleteAll();

    std::vector<EventMissionDisplayer*> _rows;
    std::function<void()> _reinitialize;
    std::vector<std::string> _gameNames;
};

}  // namespace Vexel
