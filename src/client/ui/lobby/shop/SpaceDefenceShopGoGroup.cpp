/*
 * Shows the shop page's banner for the space coin exchange shop, with a countdown to the end of
 * the running schedule and a button that leads to that shop on the challenge page. The constructor
 * only builds the widgets with empty texts; Initialize fills them and wires the button, or hides
 * the whole group if the player has not come far enough. After that, Update rewrites the countdown
 * from the clock.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/ChallengePage.h"
#include "client/ui/lobby/battle_entry/SpaceDefenceGroup.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/shops/SpaceCoinExchangeShopStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

SpaceDefenceShopGoGroup::SpaceDefenceShopGoGroup(LobbySceneUIRoot& root) : _root(root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {1000, 90}});
    Image& banner = AddImage(*this, "_banner", {.Size = {1000, 380}});
    banner.SetShape(Theme::CardShape(Theme::Colors::Secondary));
    Image& picture =
        AddImage(banner, "_picture", {.Size = {200, 200}, .Pin = {Anchor::TopLeft, {30, -90}}, .Input = false});
    picture.SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/SpaceCoinExchangeShops/Sprites/Banner"));
    _bannerText = &AddText(banner, "_bannerText", "", HeadingText().OnOneLine().Aligned(TextAlign::Left),
                           {.Size = {700, 70}, .Pin = {Anchor::TopLeft, {30, -16}}, .Input = false});
    _remainingTimeText =
        &AddText(banner, "_remainingTimeText", "", CaptionText().OnOneLine().Tinted(Theme::Colors::Gold),
                 {.Size = {240, 50}, .Pin = {Anchor::TopRight, {-24, -24}}, .Input = false});
    _centerText = &AddText(banner, "_centerText", "", CaptionText().Aligned(TextAlign::Left),
                           {.Size = {330, 180}, .Pin = {Anchor::TopLeft, {250, -96}}, .Input = false});
    _rightText = &AddText(banner, "_rightText", "", CaptionText().Aligned(TextAlign::Left).Tinted(Theme::Colors::Gold),
                          {.Size = {380, 180}, .Pin = {Anchor::TopRight, {-24, -96}}, .Input = false});
    _goSpaceDefenceShopButton = &Place(PrimaryButton(banner, "_goSpaceDefenceShopButton"),
                                       {.Size = {400, 90}, .Pin = {Anchor::Bottom, {0, 16}}});
}

// The comparison includes the threshold: with an OpenConditionValue of 3, a player who has cleared
// chapter 3 sees the banner and one at chapter 2 does not. Without player data or without a lock
// row the answer is no.
bool SpaceDefenceShopGoGroup::CheckSpaceDefenceGoShow() const {
    const auto* row = Shared::StaticDataRepository::Instance().ContentLocks().ContentLockStaticDatas().Find(
        Shared::ContentType::SpaceDefence);
    const Shared::UserGameData* data = LobbyPlayerData(*this);
    return data && row && data->ClearedHighestChapter >= row->OpenConditionValue;
}

void SpaceDefenceShopGoGroup::Initialize() {
    if (!CheckSpaceDefenceGoShow()) {
        SetActive(false);
        return;
    }
    // Cleared first, so that initializing again does not stack a second handler and open the shop
    // twice on one press.
    _goSpaceDefenceShopButton->onClick().Clear();
    _goSpaceDefenceShopButton->onClick().Add([this] {
        // The page is changed by pressing the navigation bar's own button, so the bar's handlers
        // run as for a player's press. Only then is the page scrolled and its shop opened. A
        // missing button or page skips just its own step.
        if (VexelButton* button = _root.NavigationBar().ButtonOf(LobbyPageType::ChallengePage))
            button->onClick().Invoke();
        if (auto* page = dynamic_cast<ChallengePage*>(_root.PageOf(LobbyPageType::ChallengePage))) {
            page->ScrollToSpaceDefenceGroup(false);
            // What the exchange shop's own button does: the shop opens on its purchases.
            page->GetSpaceDefenceGroup().OpenSpaceCoinExchangeShop();
        }
    });
    _titleText->SetText(Localize("UI_SPACE_DEFENCE_SHOP_BANNER_TITLE"));
    _bannerText->SetText(Localize("UI_SPACE_DEFENCE_SHOP_BANNER_NAME"));
    if (Label* caption = _goSpaceDefenceShopButton->ButtonText())
        caption->SetText(Localize("UI_SPACE_DEFENCE_SHOP_BANNER_GO_BUTTON"));
    _centerText->SetText(Localize("UI_SPACE_DEFENCE_SHOP_BANNER_DESCRIPTION_USE"));
    // Three lines in one label; each reward, the last included, ends with a line break.
    std::string rewards;
    for (const char* key :
         {"UI_SPACE_DEFENCE_SHOP_BANNER_DESCRIPTION_REWARD1", "UI_SPACE_DEFENCE_SHOP_BANNER_DESCRIPTION_REWARD2",
          "UI_SPACE_DEFENCE_SHOP_BANNER_DESCRIPTION_REWARD3"})
        rewards += Localize(key) + "\n";
    _rightText->SetText(rewards);
    UpdateRemainingTimeText();
}

// Picks the two largest useful units. 30 hours and 20 minutes left read as 1 day and 6 hours; 5
// hours and 12 minutes read as 5 and 12. With no schedule running, or none of its time left, both
// numbers are zero.
std::string SpaceDefenceShopGoGroup::RemainingTimeText(DateTime utcNow) {
    const auto* schedule =
        Shared::StaticDataRepository::Instance().SpaceCoinExchangeShops().FindSpaceCoinExchangeShopScheduleInProgress(
            utcNow);
    if (!schedule)
        return Localize("UI_TIMESPAN_FORMAT_HOURS_MINUTES", 0, 0);
    const TimeSpan left = schedule->EndAt - utcNow;
    if (left > TimeSpan::FromDays(1))
        return Localize("UI_LEFT_TIME_DAYS_HOURS", left.Days(), left.Hours());
    if (left > TimeSpan{})
        return Localize("UI_LEFT_TIME_HOURS_MINUTES", left.Hours(), left.Minutes());
    return Localize("UI_LEFT_TIME_HOURS_MINUTES", 0, 0);
}

void SpaceDefenceShopGoGroup::UpdateRemainingTimeText() {
    _remainingTimeText->SetText(RemainingTimeText(UIServices::Current().UtcNow()));
}

// The text is worked out anew from the schedule and the clock, with no counter kept, so it follows
// on by itself when another schedule begins.
void SpaceDefenceShopGoGroup::Update() {
    Widget::Update();
    UpdateRemainingTimeText();
}

}  // namespace Vexel
