/*
 * Runs the talk tab: it shows the remaining talks, starts a daily talk through the server and
 * offers a free look at the kit. Initialize binds the tab to one kit and one talk player and
 * decides which controls show. BeginTalk hides the controls, sends the request and on success lets
 * PlayTalk play the answer; BeginWatch and PlayWatch do the same with a fixed line and no request.
 * Both playbacks hold handles to the tab and to the player's widget and check them after the wait,
 * since either may be gone by then. When the lines end, the controls come back and the player is
 * cleared.
 */
#include "client/ui/lobby/kits/talk/TalkTab.h"

#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/affinity/AffinityPointUpDisplayer.h"
#include "client/ui/lobby/kits/talk/TalkScreen.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {

using namespace ScreenKit;
namespace Constants = Shared::GameConstants;

namespace {

DateTime Now() {
    return UIServices::Current().UtcNow();
}

// Both limits must have room: a kit with one talk left still gives false when the account has
// none.
bool HasTalksLeft(const Shared::DisguiseAffinityMissionStatusData& status, Shared::DisguiseKitId kit) {
    return status.GetLeftDailyConversationCount(kit) > 0 && status.GetLeftDailyConversationCountPerAccount() > 0;
}

}  // namespace

// Builds the widgets only; kit, handlers and counts arrive with Initialize, which must run before
// the buttons are of use.
TalkTab::TalkTab() {
    SetSize({1080, 820});
    _dailyConversationChancePerAccountDisplayer =
        &Place(Theme::AddRow(*this, "_dailyConversationChancePerAccountDisplayer"), {.Pin = {Anchor::Top, {0, -40}}});
    Widget& chances = *_dailyConversationChancePerAccountDisplayer;
    chances.EditChildLayout()->Vertical = Align::Center;
    AddText(chances, "_chancesIcon", "💬", HeadingText().OnOneLine(), {.Size = {70, 70}, .Input = false});
    Image& gauge = AddImage(chances, "_chanceGauge", {.Size = {360, 40}, .Input = false});
    gauge.SetShape(Theme::PillShape(Theme::Colors::Inset));
    _leftConversationChancePerAccountFill = &AddImage(gauge, "_leftConversationChancePerAccountFill", {.Input = false});
    _leftConversationChancePerAccountFill->StretchOverParent({4, 4, 4, 4});
    _leftConversationChancePerAccountFill->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/Identities/Sprites/TalkChanceFill"));
    _leftConversationChancePerAccountText = &AddText(chances, "_leftConversationChancePerAccountText", "",
                                                     NumberText().Sized(32).OnOneLine(), {.Size = {110, 60}});
    _refillTimeText = &AddText(chances, "_refillTimeText", "", CaptionText().Tinted(Theme::Colors::TextDim).OnOneLine(),
                               {.Size = {240, 60}, .Input = false});
    Widget& buttons = Place(Theme::AddRow(*this, "_talkButtons"), {.Pin = {Anchor::Top, {0, -260}}});
    _watchButton = &Place(SecondaryButton(buttons, "_watchButton"), {.Size = {420, 130}});
    _talkButton = &Place(PrimaryButton(buttons, "_talkButton"), {.Size = {420, 130}});
    _watchButton->SetMinSize({});
    _talkButton->SetMinSize({});
    _talkButtonRedDotSensor = &Place(_talkButton->AddChild<TalkButtonRedDotSensor>("_talkButtonRedDotSensor"),
                                     {.Pin = {Anchor::TopRight, {-10, -10}}});
    _affinityPointUpDisplayer =
        &Place(AddChild<AffinityPointUpDisplayer>("_affinityPointUpDisplayer"), {.Pin = {Anchor::Top, {210, -300}}});
}

std::string TalkTab::RefillTimeText(DateTime utcNow) {
    // Time to the start of the next day: at 21:15:30 there are 2 h 44 min 30 s left, shown as
    // "02h44m30s".
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    // A whole day left, at midnight itself, reads as the hours of a day do: 00h00m00s.
    return Format("{0:D2}h{1:D2}m{2:D2}s", left.Hours(), left.Minutes(), left.Seconds());
}

// Can be called again for another kit: handlers are replaced and a running talk is stopped. The
// click handlers keep a reference to talkPlayer, so it must live as long as the buttons can be
// pressed.
void TalkTab::Initialize(Shared::DisguiseKitId focusedDisguiseKitId, const Shared::DisguiseKitMap& disguiseKits,
                         Shared::DisguiseAffinityMissionStatusData& missionStatus, ITalkPlayable& talkPlayer,
                         ReinitializePopup reinitializePopup) {
    const auto& data = Shared::StaticDataRepository::Instance();
    _targetDisguiseKitId = focusedDisguiseKitId;
    const Shared::DisguiseKitData* owned = disguiseKits.Find(focusedDisguiseKitId);
    // A kit missing from the map is not owned and counts as level 0.
    _targetDisguiseKitAffinityLevel = owned ? owned->AffinityLevel : 0;
    _watchButton->onClick().Clear();
    _watchButton->onClick().Add([this, &talkPlayer] { BeginWatch(talkPlayer); });
    _watchButton->SetInteractable(true);
    _watchButton->ButtonText()->SetText(Localize("UI_AFFINITY_WATCH_BUTTON_TEXT"));
    _talkButton->onClick().Clear();
    _talkButton->onClick().Add([this, reinitializePopup, &talkPlayer] { BeginTalk(reinitializePopup, talkPlayer); });
    _talkButtonRedDotSensor->Initialize(focusedDisguiseKitId);
    // Must be set before SwitchUIs below, which reads it to decide on the talk button.
    _isReleased = data.Affinities().IsReleased(focusedDisguiseKitId);
    // Rolls the counts over to the current day first; otherwise yesterday's used-up talks would
    // keep the button disabled.
    missionStatus.CheckAndResetDaily(Now());
    _talkButton->SetInteractable(HasTalksLeft(missionStatus, focusedDisguiseKitId));
    talkPlayer.StopAndClear();
    const Shared::DisguiseKitStaticData& kit = data.Disguises().GetDisguiseKit(focusedDisguiseKitId);
    const Shared::UserGameData& player = KitRequests::PlayerData(*this);
    // An entry of the right type whose instance id is Invalid does not count as owning the hero.
    const bool ownsHero = std::ranges::any_of(player.Heroes, [&](const auto& entry) {
        return entry.second.HeroType == kit.TargetHero && entry.second.InstanceId != Shared::HeroInstanceId::Invalid;
    });
    // The hero is required in any case. Its default kit needs no entry of its own, while another
    // kit must be in the map: hero owned and a non-default kit not owned hides the controls.
    SwitchUIs(ownsHero && (kit.IsDefault || owned));
    UpdateTalkCounts(missionStatus);
    _affinityPointUpDisplayer->Initialize();
}

// An unreleased kit never shows the talk button, though it can still be watched. This changes
// visibility alone; whether a button can be pressed is set separately.
void TalkTab::SwitchUIs(bool turnOn) {
    _talkButton->SetActive(turnOn && _isReleased);
    _watchButton->SetActive(turnOn);
    _dailyConversationChancePerAccountDisplayer->SetActive(turnOn);
}

// The button shows the talks left with this kit, the gauge those left for the account. With 2 of 3
// left, the caption ends in " (2/3)".
void TalkTab::UpdateTalkCounts(Shared::DisguiseAffinityMissionStatusData& missionStatus) {
    missionStatus.CheckAndResetDaily(Now());
    _talkButton->ButtonText()->SetText(Localize("UI_AFFINITY_TALK_BUTTON_TEXT") +
                                       Format(" ({0}/{1})",
                                              missionStatus.GetLeftDailyConversationCount(_targetDisguiseKitId),
                                              Constants::MAX_DAILY_CONVERSATION_COUNT));
    const int left = missionStatus.GetLeftDailyConversationCountPerAccount();
    _leftConversationChancePerAccountText->SetText(
        Format("{0}/{1}", left, Constants::MAX_CONVERSATION_COUNT_PER_ACCOUNT));
    // Divides as floats: 3 of 10 fills 0.3 of the gauge, where integer division would give 0.
    _leftConversationChancePerAccountFill->SetFillAmount(
        static_cast<float>(left) / static_cast<float>(Constants::MAX_CONVERSATION_COUNT_PER_ACCOUNT));
}

void TalkTab::Update() {
    Widget::Update();
    _refillTimeText->SetText(RefillTimeText(Now()));
}

// Checks everything again at the press, because the tab may have stood open since Initialize while
// the day changed or talks were used up. If a check fails, the button is disabled and nothing is
// sent.
void TalkTab::BeginTalk(ReinitializePopup reinitializePopup, ITalkPlayable& talkPlayer) {
    const bool released = Shared::StaticDataRepository::Instance().Affinities().IsReleased(_targetDisguiseKitId);
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data) {
        _talkButton->SetInteractable(false);
        return;
    }
    Shared::DisguiseAffinityMissionStatusData& status = data->DisguiseAffinityMissionStatusData;
    status.CheckAndResetDaily(Now());
    if (!released || !HasTalksLeft(status, _targetDisguiseKitId)) {
        _talkButton->SetInteractable(false);
        return;
    }
    // Hidden and disabled before the request goes out, so a second press cannot spend another talk
    // while the answer is pending.
    SwitchUIs(false);
    _talkButton->SetInteractable(false);
    Shared::DailyConversationRequest request;
    request.TargetDisguiseKit = _targetDisguiseKitId;
    request.Language = Localizer::Instance().CurrentLanguage();
    // ITalkPlayable offers no way to tell whether it still exists, so the widget behind the same
    // object is looked up and watched through a handle. The raw player pointer may be used only
    // while that handle still yields a widget.
    auto* owner = dynamic_cast<Widget*>(&talkPlayer);
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<TalkTab>(this), player = &talkPlayer, playerOwner = Handle<Widget>(owner),
         reinitializePopup](Shared::DailyConversationResponse& response) {
            using Code = Shared::DailyConversationResultCode;
            // Success starts the playback without waiting for it. With no chances left, the popup
            // is set up anew for the tab's kit, provided the tab is still there.
            switch (response.ResultCode) {
                case Code::Success: PlayTalk(handle, player, playerOwner, response.MessageKey, response.Message); break;
                case Code::InvalidSession: ReactToInvalidSession("DailyConversationRequest"); break;
                case Code::NoRemainingChances:
                    if (handle.Get())
                        reinitializePopup(handle.Get()->_targetDisguiseKitId);
                    break;
                default: ReactToSystemError("DailyConversationRequest", EnumName(response.ResultCode)); break;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Runs on its own, so the dispatcher goes on with other work while the lines play; it ends at the next line once the
// popup is gone.
Task<> TalkTab::PlayTalk(Handle<TalkTab> tab, ITalkPlayable* talkPlayer, Handle<Widget> playerOwner,
                         std::string messageKey, std::string message) {
    // The remaining talks are refreshed before the lines play, not after them.
    Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (tab.Get() && data)
        tab.Get()->UpdateTalkCounts(data->DisguiseAffinityMissionStatusData);
    // The player is what the playback depends on; without the tab the lines would still play.
    if (!playerOwner.Get())
        co_return;
    Task<> playback = talkPlayer->PlayMessages(std::move(messageKey), std::move(message));
    co_await playback;
    // Tab, player and cached data may all have changed during the lines, so each is fetched again
    // and none is carried over the wait.
    TalkTab* live = tab.Get();
    if (!live || !playerOwner.Get())
        co_return;
    data = GameClient::CachedPlayerData();
    // Decided before the button is shown again: after the last talk of the day it returns
    // disabled.
    live->_talkButton->SetInteractable(
        data && HasTalksLeft(data->DisguiseAffinityMissionStatusData, live->_targetDisguiseKitId));
    live->SwitchUIs(true);
    talkPlayer->StopAndClear();
    // Comes after StopAndClear, so the gained points appear once the talk screen has been put
    // away.
    live->_affinityPointUpDisplayer->DisplayPointUp(Constants::AFFINITY_POINTS_ON_DAILY_CONVERSATION);
}

// The job may run later than the press, hence handles for the tab and the player's widget, which
// PlayWatch checks at its start.
void TalkTab::BeginWatch(ITalkPlayable& talkPlayer) {
    SwitchUIs(false);
    auto* owner = dynamic_cast<Widget*>(&talkPlayer);
    GameClient::Instance().AsyncDispatcher().RunOrReserveJob(
        [tab = Handle<TalkTab>(this), player = &talkPlayer, playerOwner = Handle<Widget>(owner)] {
            PlayWatch(tab, player, playerOwner);
        });
}

// Uses no daily talk and gives no points: no request is sent.
Task<> TalkTab::PlayWatch(Handle<TalkTab> tab, ITalkPlayable* talkPlayer, Handle<Widget> playerOwner) {
    if (!tab.Get() || !playerOwner.Get())
        co_return;
    tab.Get()->_watchButton->SetInteractable(false);
    // A single line, so the look lasts at least 1.99 s and ends at a touch or about 10 s after
    // that.
    Task<> playback = talkPlayer->PlayMessages("", ". . .");
    co_await playback;
    TalkTab* live = tab.Get();
    if (!live || !playerOwner.Get())
        co_return;
    // The screen is cleared before the buttons come back, in the state they had before the look.
    talkPlayer->StopAndClear();
    live->_watchButton->SetInteractable(true);
    live->SwitchUIs(true);
}

}  // namespace Vexel
