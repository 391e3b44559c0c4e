/*
 * Offers a large button that takes the player from the main page to space defence on the challenge
 * page. Show decides from the player's data, the static data and the clock whether the banner is
 * on offer, while Initialize fills its texts, wires the tap and starts the caption's pulse. The
 * rules for showing it and for the fuel text are static functions given the data and the time, so
 * they need no widget.
 */
#include "client/ui/lobby/events/banners/SpaceDefenceBanner.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

SpaceDefenceBanner::SpaceDefenceBanner() {
    SetSize(BANNER_SIZE);
    _button = &Place(SecondaryButton(*this, "_button"), {.Size = BANNER_SIZE, .Pin = Anchor::Center});
    _button->SetMinSize({});
    _button->ButtonText()->SetActive(false);
    _captionText = &AddText(*_button, "_captionText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                            {.Size = {BANNER_SIZE.X - 40, 64}, .Pin = {Anchor::Top, {0, -10}}, .Input = false});
    _rocketFuelText = &AddText(*_button, "_rocketFuelText", "", BodyText().OnOneLine(),
                               {.Size = {BANNER_SIZE.X - 40, 46}, .Pin = {Anchor::Bottom, {0, 12}}, .Input = false});
    // Both labels leave the button's own layout, so that their pins hold them at its top and
    // bottom edges.
    _captionText->SetIgnoresLayout(true);
    _rocketFuelText->SetIgnoresLayout(true);
    _redDot = &AddBadge(*_button, [] { return true; });
}

bool SpaceDefenceBanner::IsShown(const Shared::UserGameData* data, DateTime utcNow) {
    if (!data)
        return false;
    const auto& repository = Shared::StaticDataRepository::Instance();
    const auto* lock = repository.ContentLocks().Get(Shared::ContentType::SpaceDefence);
    const auto* schedule = repository.DiceBoardGames().FindSchedule(EVENT_NAME);
    // Missing static data throws instead of quietly hiding the banner, whereas a missing player
    // simply means it is not shown.
    if (!lock || !schedule)
        throw LogicErrorException(
            Format("The space defence banner needs the content lock SpaceDefence and the schedule {0}.", EVENT_NAME));
    // The end instant itself counts as ended: with an EndAt of 12:00:00, the banner is on offer
    // from 12:00:00 on.
    return data->ClearedHighestChapter >= lock->OpenConditionValue && data->RocketFuelData.RocketFuels > 0 &&
           utcNow >= schedule->EndAt;
}

bool SpaceDefenceBanner::Show() const {
    return IsShown(EventPlayerData(this), UIServices::Current().UtcNow());
}

// The maximum depends on the time and the player's subscriptions, so it is worked out at each
// call. With 3 fuels and a maximum of 5 the text is "3 / 5".
std::string SpaceDefenceBanner::RocketFuelText(const Shared::UserGameData* data, DateTime utcNow) {
    if (!data)
        return Format("{0} / {1}", 0, Shared::RocketFuelData::DEFAULT_MAX_ROCKET_FUELS);
    return Format("{0} / {1}", data->RocketFuelData.RocketFuels,
                  Shared::RocketFuelData::GetMaxRocketFuels(utcNow, data->Subscriptions));
}

void SpaceDefenceBanner::Initialize() {
    _button->SetInteractable(true);
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClick(); });
    _captionText->SetText(Localize("UI_EVENT_BANNER_SPACE_DEFENCE_SHORTCUT"));
    _rocketFuelText->SetText(RocketFuelText(EventPlayerData(this), UIServices::Current().UtcNow()));
    StartCaptionPulse(*_captionText, _pulse);
}

void SpaceDefenceBanner::OnClick() {
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    if (!root)
        return;
    // Runs the navigation button's own handler, so the page changes just as if the player had
    // tapped it. The scroll comes second, once that page has been chosen.
    if (VexelButton* challenge = root->NavigationBar().ButtonOf(LobbyPageType::ChallengePage))
        challenge->onClick().Invoke();
    if (auto* page = dynamic_cast<ChallengePage*>(root->PageOf(LobbyPageType::ChallengePage)))
        page->ScrollToSpaceDefenceGroup(false);
}

}  // namespace Vexel
