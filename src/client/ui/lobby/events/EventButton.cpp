/*
 * Draws an event's lobby button, keeps its label current and answers its click. Initialize looks
 * up the schedule that both the label and the click handler read, so until it has run the label
 * stays empty and a click only logs an error. A click ends in a toast, the event's popup or a
 * conversion request, whose reply arrives later in a callback that turns the button back on and
 * shows what was gained.
 */
#include "client/ui/lobby/events/EventButton.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/collaboration/CollaborationEventPopup.h"
#include "client/ui/lobby/events/dice_board_games/ConvertRemainingDicePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::DiceBoardGameStaticDataRepository& Boards() {
    return Shared::StaticDataRepository::Instance().DiceBoardGames();
}

DateTime Now() {
    return UIServices::Current().UtcNow();
}

// Every event's sculptures, and the Tavick box's key, count as a remainder of any ended event.
constexpr Shared::SculptureId RemainingSculptures[] = {
    Shared::SculptureId::FirstYearA,   Shared::SculptureId::FirstYearB,  Shared::SculptureId::Beauty,
    Shared::SculptureId::Tavick,       Shared::SculptureId::Ostrel2A,    Shared::SculptureId::Ostrel2B,
    Shared::SculptureId::CindergraveA, Shared::SculptureId::CindergraveB};

}  // namespace

EventButton::EventButton(const CollaborationEvent& event) : _event(event) {
    SetSize(BANNER_SIZE);
    _button = &Place(SecondaryButton(*this, "_button"), {.Size = BANNER_SIZE, .Pin = Anchor::Center});
    _button->SetMinSize({});
    // The event's name across the top and the time left along the bottom, each in its own box, so that a long name
    // shrinks within its line instead of running into the countdown.
    _buttonText = _button->ButtonText();
    _buttonText->SetName("_buttonText");
    _buttonText->SetStyle(BodyText().OnOneLine());
    Place(*_buttonText, {.Size = {BANNER_SIZE.X - 40, 46}, .Pin = {Anchor::Bottom, {0, 12}}, .Input = false});
    Label& name = AddText(*_button, "_eventNameText", Localize("UI_EVENT_BUTTON_" + event.Name),
                          TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {BANNER_SIZE.X - 40, 60}, .Pin = {Anchor::Top, {0, -10}}, .Input = false});
    // Both texts are placed by hand above, so the button's own child layout must not move them.
    for (Label* text : {_buttonText, &name})
        text->SetIgnoresLayout(true);
    _redDot = &_button->AddChild<EventButtonRedDotSensor>("_redDot");
    _redDot->PinTo(Anchor::TopRight, {-6, -6});
}

// Missing player data skips the chapter test, so the button can show without a player, whereas a
// missing schedule hides it. Both bounds are inclusive: with an end on 10 June at 12:00, the
// button still shows on 15 June at 12:00 and is hidden just after.
bool EventButton::IsShown(const Shared::UserGameData* data, const Shared::DiceBoardGameScheduleStaticData* schedule,
                          DateTime utcNow) {
    if (data && data->ClearedHighestChapter < 1)
        return false;
    if (!schedule || utcNow < schedule->StartAt)
        return false;
    return utcNow <= schedule->EndAt.AddDays(SHOWN_DAYS_AFTER_END);
}

// Looks the schedule up afresh instead of reading _schedule, so the answer does not depend on
// Initialize having run.
bool EventButton::Show() const {
    return IsShown(EventPlayerData(this), Boards().FindSchedule(_event.MainEventName()), Now());
}

void EventButton::Initialize() {
    if (Shared::UserGameData* data = EventPlayerData(this))
        Shared::DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(data->DiceBoardGameDatas, Now());
    _schedule = Boards().FindSchedule(_event.MainEventName());
    _button->SetInteractable(true);
    // Initialize may run more than once; without the clearing each run would add another handler
    // and one click would call OnClick several times.
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClick(); });
    // No day count is ever -1, so the UpdateButtonText below writes the label even when less than
    // a day is left before the start.
    _leftDays = -1;
    UpdateButtonText();
    _redDot->Initialize({.BoardGameNames = _event.EventNames,
                         .EventChapterLimit = _event.EventChapterLimit,
                         .PeriodicProductIds = _event.EventPeriodicProductIds,
                         .SculptureIds = _event.EventSculptureIds});
}

void EventButton::Update() {
    UpdateButtonText();
}

// Day counts are cut to whole days: 2.9 days before the start gives "D - 2", and the last 24 hours
// give "D - 0".
std::string EventButton::ButtonText(const Shared::DiceBoardGameScheduleStaticData& schedule, DateTime utcNow) {
    if (const double days = (schedule.StartAt - utcNow).TotalHours() / 24; days > 0)
        return "D - " + std::to_string(static_cast<int>(days));
    // The countdown runs to what SeasonEndAt gives for this moment, whereas IsShown and OnClick go
    // by EndAt.
    const TimeSpan left = schedule.SeasonEndAt(utcNow) - utcNow;
    if (left.TotalHours() / 24 > 1)
        return Localize("UI_LEFT_DAYS", left.Days());
    // Hours come from the total and not from the hour part of the span, because exactly 24 hours
    // left also lands here and has to read 24:00:00, not 00:00:00.
    if (left.TotalHours() / 24 > 0)
        return Format("{0:00}:", static_cast<int>(left.TotalHours())) +
               Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
    return Localize("UI_ENDED");
}

void EventButton::UpdateButtonText() {
    if (!_schedule)
        return;
    const DateTime now = Now();
    // Before the start the label changes once a day, so the text is left alone until the whole day
    // count differs from the last one written. From the start on it may show seconds, so it is
    // written on each call.
    if (const double days = (_schedule->StartAt - now).TotalHours() / 24; days > 0) {
        if (static_cast<int>(days) == _leftDays)
            return;
        _leftDays = static_cast<int>(days);
    } else {
        _leftDays = 0;
    }
    _buttonText->SetText(ButtonText(*_schedule, now));
}

// A sculpture or key may have no entry at all or an entry that stands at zero; neither counts as a
// remainder.
bool EventButton::HasRemainder(const Shared::UserGameData& data) const {
    for (const Shared::SculptureId id : RemainingSculptures)
        if (const std::int64_t* held = data.Sculptures.Find(id); held && *held > 0)
            return true;
    const std::int64_t* keys = data.PackageBoxKeys.Find(Shared::PackageBoxKey::TavickDisguiseKitRandomBoxKey);
    return keys && *keys > 0;
}

// The cases are tested in order of time, before the start, after the end, then running, so the
// chapter limit matters only while the event runs. Each case but the opened popup leaves a message
// for the toast at the bottom.
void EventButton::OnClick() {
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    if (!root)
        return;
    if (!_schedule) {
        Log::I().Error(Format("[{0}] 이벤트의 일정이 없습니다.", _event.MainEventName()));
        return;
    }
    const DateTime now = Now();
    const Shared::UserGameData* data = EventPlayerData(this);
    std::string message;
    if (_schedule->StartAt > now) {
        // Days() drops the part day: 36 hours ahead gives 1, and anything under 24 hours gives 0.
        message = Localize(_event.EventNotOpenedCountdownTextKey, std::max(0, (_schedule->StartAt - now).Days()));
    } else if (_schedule->EndAt <= now) {
        // A request carries all the event's board names, so the first board with a die left is
        // enough and the loop stops there. The flag keeps leftover sculptures or keys from sending
        // a second request for the same click.
        bool sent = false;
        for (const std::string& name : _event.EventNames)
            if (const auto* game = data ? data->DiceBoardGameDatas.Find(name) : nullptr;
                game && game->AvailableDices >= 1) {
                RequestConvertRemainingDice();
                sent = true;
                break;
            }
        if (!sent && data && HasRemainder(*data))
            RequestConvertRemainingDice();
        // Shown whether or not a request went out; the reply brings its own popup.
        message = Localize(_event.EventEndedTextKey);
    } else if ((data ? data->ClearedHighestChapter : 0) >= _event.EventChapterLimit) {
        // Missing player data counts as zero cleared chapters. The popup is the whole answer here,
        // so the toast is skipped.
        AddCollaborationEventPopup(*root, _event);
        return;
    } else {
        message = Localize(_event.EventNotOpenedChapterLimitTextKey, _event.EventChapterLimit);
    }
    root->DisplayContentLockedToastMessage(message, TOAST_Y);
}

void EventButton::RequestConvertRemainingDice() {
    // Turned off while the request is under way, so that a second click cannot send the same
    // conversion again.
    _button->SetInteractable(false, false);
    Shared::ConvertRemainingDiceRequest request;
    request.GameNames = _event.EventNames;
    // The button may be destroyed before the reply comes, so it is held by a handle and checked on
    // use. The event is captured apart from it, as a reference to the event object itself, because
    // its texts are needed even when the button is gone; that object must therefore outlive the
    // call.
    auto onCompleted = [self = Handle<EventButton>(this),
                        &event = _event](Shared::ConvertRemainingDiceResponse& response) {
        using Code = Shared::ConvertRemainingDiceResultCode;
        constexpr const char* Name = "ConvertRemainingDiceRequest";
        // Done before the result code is looked at, so that the button works again whichever
        // branch returns.
        if (EventButton* button = self.Get())
            button->_button->SetInteractable(true);
        switch (response.ResultCode) {
            case Code::Success: {
                // The scene may have changed while the request ran, so the lobby is looked up now;
                // with no lobby the result is not shown.
                auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
                if (!root)
                    return;
                // Absent amounts read as zero. The popup is given all three, but only those above
                // zero become rewards: 350 gems, 3000 gold and no candies make two entries.
                const std::int64_t gems = response.ConvertedGems.value_or(0);
                const std::int64_t golds = response.ConvertedGolds.value_or(0);
                const std::int64_t candies = response.ConvertedMoonCandies.value_or(0);
                std::vector<Shared::RewardItemData> rewards;
                if (gems > 0)
                    rewards.push_back(Shared::RewardItemData::Create(RewardItemType::Gem, gems));
                if (golds > 0)
                    rewards.push_back(Shared::RewardItemData::Create(RewardItemType::Gold, golds));
                if (candies > 0)
                    rewards.push_back(Shared::RewardItemData::Create(RewardItemType::MoonCandy, candies));
                auto& popup = root->CreateAndAddPopup<ConvertRemainingDicePopup>(
                    ConvertRemainingDicePopup::TEMPLATE_PATH, false, true, true);
                popup.Initialize(
                    [root, handle = Handle<ConvertRemainingDicePopup>(&popup)](bool skipAnimation) {
                        // The popup may already be gone when this runs, in which case there is
                        // nothing to close.
                        if (ConvertRemainingDicePopup* shown = handle.Get())
                            root->CloseAndDestroyPopup(*shown, {}, skipAnimation);
                    },
                    Localize(event.ConvertRemainingDiceTitleKey), Localize(event.ConvertRemainingDiceDescriptionKey),
                    gems, golds, candies, Localize("UI_OK"),
                    [root, rewards] { root->AddRewardDisplayerPopup(rewards); });
                return;
            }
            case Code::InvalidSessionInfo: ReactToInvalidSession(Name); return;
            case Code::NoTargetGame:
            case Code::NotEndedGame:
            case Code::NoRemainingDices:
                // The player sees nothing more for these results, as OnClick has already shown its
                // toast.
                Log::I().Warn(Format("ConvertRemainingDice Result Code: [{0}]", EnumName(response.ResultCode)));
                return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
