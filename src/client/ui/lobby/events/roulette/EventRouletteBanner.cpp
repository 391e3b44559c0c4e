/*
 * Shows the event roulette's entry in the lobby, with a countdown, a red dot and a tap that opens
 * the popup. The static data and the player's data are looked up afresh at each use instead of
 * being kept, so the countdown, the dot and the decision to show follow changes in them. Either
 * lookup may give null, and the code then hides the banner, leaves the dot off or ignores the tap.
 */
#include "client/ui/lobby/events/roulette/EventRouletteBanner.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/roulette/EventRoulettePopup.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

EventRouletteBanner::EventRouletteBanner(Shared::EventRouletteId eventRouletteId) : _eventRouletteId(eventRouletteId) {
    SetSize(BANNER_SIZE);
    _button = &Place(PrimaryButton(*this, "_button"), {.Size = BANNER_SIZE, .Pin = Anchor::Center});
    _button->SetMinSize({});
    _button->ButtonText()->SetActive(false);
    // The shadow has the title's size but sits 4 units further right and 4 lower, and is added
    // before the title.
    const Placement title{.Size = {BANNER_SIZE.X - 40, 60}, .Pin = {Anchor::Top, {0, -10}}, .Input = false};
    _shadowText = &AddText(*_button, "_shadowText", "", TitleText().Tinted(Colors::PanelLow).OnOneLine(),
                           {.Size = title.Size, .Pin = {Anchor::Top, {4, -14}}, .Input = false});
    _titleText = &AddText(*_button, "_titleText", "", TitleText().Tinted(Colors::Gold).OnOneLine(), title);
    _remainingTimeText = &AddText(*_button, "_remainingTimeText", "", BodyText().OnOneLine(),
                                  {.Size = {BANNER_SIZE.X - 40, 46}, .Pin = {Anchor::Bottom, {0, 12}}, .Input = false});
    // The texts are pinned by hand, so the button's own layout must not move them.
    for (Label* text : {_shadowText, _titleText, _remainingTimeText})
        text->SetIgnoresLayout(true);
    _redDot = &AddBadge(*_button, [this] {
        const Shared::UserGameData* data = EventPlayerData(this);
        const auto* roulette = Roulette();
        return data && roulette && HasSomethingToDo(*roulette, data->EventRouletteStatusDatas.Find(_eventRouletteId));
    });
}

const Shared::EventRouletteStaticData* EventRouletteBanner::Roulette() const {
    return Shared::StaticDataRepository::Instance().EventRoulettes().FindEventRoulette(_eventRouletteId);
}

// A reward waits when its points lie above the last rewarded mark and within the total. With
// rewards at 100, 200 and 300, a mark of 100 and a total of 250, the 200 one counts; once the mark
// is 200, none does. Tickets alone are enough, and a player without a status has nothing to do.
bool EventRouletteBanner::HasSomethingToDo(const Shared::EventRouletteStaticData& roulette,
                                           const Shared::EventRouletteStatusData* status) {
    if (!status)
        return false;
    if (status->Tickets > 0)
        return true;
    const auto* rows =
        Shared::StaticDataRepository::Instance().EventRoulettes().FindEventRouletteRewardsGroup(roulette.Id);
    if (!rows)
        return false;
    for (const auto& row : *rows)
        if (status->LastRewardedPoints < row.Points && row.Points <= status->TotalPoints)
            return true;
    return false;
}

// Besides a running season, the player must have cleared at least one chapter.
bool EventRouletteBanner::Show() const {
    const Shared::UserGameData* data = EventPlayerData(this);
    const auto* roulette = Roulette();
    return data && data->ClearedHighestChapter > 0 && roulette &&
           roulette->IsInProgress(UIServices::Current().UtcNow());
}

void EventRouletteBanner::Initialize() {
    const std::string& title = Localize("UI_EVENT_ROULETTE_BUTTON_LUNAR_NEW_YEAR_2026");
    _titleText->SetText(title);
    _shadowText->SetText(title);
    StartCaptionPulse(*_shadowText, _pulse);
    _button->SetInteractable(true);
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClick(); });
    Update();
}

std::string EventRouletteBanner::RemainingTimeText(const Shared::EventRouletteStaticData* roulette, DateTime utcNow) {
    if (!roulette)
        return "00:00:00";
    const TimeSpan left = roulette->SeasonEndAt(utcNow) - utcNow;
    // The days come first because Hours() leaves out whole days: 49 hours 30 minutes gives 49.5 /
    // 24 = 2.06, shown as 2 days 1 hour, where the clock form would read 01:30:00. Five hours, 3
    // minutes and 9 seconds reads 05:03:09.
    if (left.TotalHours() / 24 > 1)
        return Localize("UI_TIMESPAN_FORMAT_DAYS_HOURS", left.Days(), left.Hours());
    if (left > TimeSpan{})
        return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
    return "00:00:00";
}

void EventRouletteBanner::Update() {
    _remainingTimeText->SetText(RemainingTimeText(Roulette(), UIServices::Current().UtcNow()));
}

void EventRouletteBanner::OnClick() {
    if (!EventPlayerData(this))
        return;
    if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
        AddEventRoulettePopup(*root, _eventRouletteId);
}

}  // namespace Vexel
