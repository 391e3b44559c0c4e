/*
 * Builds the list of missions for a set of games, keeps the countdown to the daily reset and
 * claims all finished missions at once. The constructor creates the fixed widgets; Initialize
 * fills them, takes the rows from the resource pool and may run again on the same page. It also
 * stores a callback that repeats itself with the same arguments, and both a row's claim and the
 * claim of all use it to rebuild the list once they are answered.
 */
#include "client/ui/lobby/events/missions/EventMissionPage.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPageHeader.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

EventMissionPage::EventMissionPage() {
    const EventPageHeader header = AddEventPageHeader(*this);
    _titleText = &header.Title;
    _descriptionText = &header.Description;
    _leftTimeText =
        &AddText(*this, "_leftTimeText", "", CaptionText().OnOneLine(), {.Size = {900, 50}, .Input = false});
    _scrollView = &AddChild<ScrollView>("_scrollView", Axis::Y);
    _scrollView->SetShape(InsetShape());
    _scrollView->SetSize({920, 900});
    _scrollView->Content().SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center});
    _acquireAllButton = &Place(PrimaryButton(*this, "_acquireAllButton"), {.Size = {460, SmallButtonHeight}});
    _redDotSensor = &AddBadge(*_acquireAllButton, {});
}

// Takes the midnight that ends the current UTC day and subtracts the present time: at 21:15 UTC it
// leaves 2 hours and 45 minutes.
std::string EventMissionPage::LeftTimeText(DateTime utcNow) {
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    return Localize("UI_LEFT_TIME_HOURS_MINUTES", left.Hours(), left.Minutes());
}

void EventMissionPage::Update() {
    _leftTimeText->SetText(LeftTimeText(UIServices::Current().UtcNow()));
}

// Rows go back under the same template path they were taken with. The list is cleared so that the
// page keeps no pointer to a row the pool may hand out elsewhere.
void EventMissionPage::PutBackRows() {
    for (EventMissionDisplayer* row : _rows)
        ResourcePool::Instance().PutBackInstance(EventMissionDisplayer::TEMPLATE_PATH, *row);
    _rows.clear();
}

void EventMissionPage::Initialize(std::vector<std::string> gameNames, const std::string& titleText,
                                  const std::string& descriptionText, Shared::Achievement& achievement,
                                  Shared::MissionStatusData& missionStatus,
                                  std::function<void()> onGoNowButtonClicked) {
    _titleText->SetText(titleText);
    _descriptionText->SetText(descriptionText);
    Update();
    PutBackRows();
    _gameNames = gameNames;
    // The handle makes a late answer harmless to a page that is gone. The achievement and mission
    // status are captured by reference, so they must outlive every possible rebuild, while names
    // and texts are copied.
    _reinitialize = [self = Handle<EventMissionPage>(this), gameNames, titleText, descriptionText, &achievement,
                     &missionStatus, onGoNowButtonClicked] {
        if (EventMissionPage* page = self.Get())
            page->Initialize(gameNames, titleText, descriptionText, achievement, missionStatus, onGoNowButtonClicked);
    };
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    Widget& content = _scrollView->Content();
    for (const std::string& name : gameNames)
        for (const Shared::EventMissionId id : missions.GetAllEventMissions(name)) {
            auto& row = ResourcePool::Instance().InstantiateFromResource<EventMissionDisplayer>(
                EventMissionDisplayer::TEMPLATE_PATH);
            // The name uses the count before this row is added, so rows are numbered 0, 1, 2
            // across all games in the order of creation, not in the sorted order.
            row.SetName(Format("EventMissionDisplayer{0}", _rows.size()));
            row.SetParent(&content, Keep::Local);
            // A pooled row can still carry the position and scale of its last use.
            row.SetLocalPosition({});
            row.SetLocalScale(1);
            // The rebuild puts this row back, so it runs once the answer has been handled.
            row.Initialize(id, gameNames, achievement, missionStatus, onGoNowButtonClicked,
                           [reinitialize = _reinitialize] { reinitialize(); });
            _rows.push_back(&row);
        }
    SortByPriority(_rows);
    content.RebuildLayout();
    const bool any = std::ranges::any_of(_rows, [](const EventMissionDisplayer* row) { return row->CanComplete(); });
    _acquireAllButton->SetInteractable(any);
    // Initialize runs again after each rebuild, and without the clear one tap would send as many
    // requests as there had been rebuilds.
    _acquireAllButton->onClick().Clear();
    _acquireAllButton->onClick().Add([this] { RequestCompleteAll(); });
    _acquireAllButton->ButtonText()->SetText(Localize("UI_ACQUIRE_ALL"));
    // The sensor looks at _rows each time it is asked, so it follows later rebuilds.
    _redDotSensor->Initialize([this] {
        return std::ranges::any_of(_rows, [](const EventMissionDisplayer* row) { return row->CanComplete(); });
    });
}

void EventMissionPage::RequestCompleteAll() {
    _acquireAllButton->SetInteractable(false);
    std::vector<Shared::EventMissionId> ids;
    for (const EventMissionDisplayer* row : _rows)
        if (row->CanComplete())
            ids.push_back(row->EventMissionId());
    if (ids.empty())
        return;
    // A copy of the callback is passed, because the rebuild assigns _reinitialize anew while the
    // callback is still running and reading its captured texts.
    RequestCompleteEventMissions(_gameNames, std::move(ids), [reinitialize = _reinitialize] { reinitialize(); });
}

}  // namespace Vexel
