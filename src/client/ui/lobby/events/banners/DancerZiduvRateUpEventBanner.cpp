/*
 * Runs the banner of a timed shop offer. Initialize reads the product's sale window and chapter
 * condition into fields; Show and Update compare them with the current time, so Initialize has to
 * come first. The countdown is rewritten on each Update until the sale ends. A tap goes through
 * the lobby: it opens the shop page, scrolls to the offer and then offers the laboratory try.
 */
#include "client/ui/lobby/events/banners/DancerZiduvRateUpEventBanner.h"

#include <tuple>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/LocalizedText.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbyBars.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/BulkProductGroups.h"
#include "client/ui/lobby/shop/ShopPage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

DancerZiduvRateUpEventBanner::DancerZiduvRateUpEventBanner() {
    SetSize(BANNER_SIZE);
    _button = &Place(SecondaryButton(*this, "_button"), {.Size = BANNER_SIZE, .Pin = Anchor::Center});
    _button->SetMinSize({});
    _button->ButtonText()->SetActive(false);
    _bannerTextImage = &Place(AddImage(*_button, "_bannerTextImage"),
                              {.Size = {BANNER_SIZE.X - 40, 76}, .Pin = {Anchor::Top, {0, -8}}, .Input = false});
    _bannerTextImage->SetIgnoresLayout(true);
    _bannerText = &AddText(*_bannerTextImage, "_bannerText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                           {.Size = {BANNER_SIZE.X - 150, 64}, .Pin = {Anchor::Center, {40, 0}}, .Input = false});
    _leftTimeText = &AddText(*_button, "_leftTimeText", "", BodyText().OnOneLine(),
                             {.Size = {BANNER_SIZE.X - 40, 40}, .Pin = {Anchor::Bottom, {0, 8}}, .Input = false});
    _leftTimeText->SetIgnoresLayout(true);
    _redDotSensor = &AddBadge(*_button, {});
}

// Without player data the banner is hidden. The chapter bound is inclusive: with a condition of 5,
// a player who has cleared chapter 5 sees the banner and one at 4 does not.
bool DancerZiduvRateUpEventBanner::IsShown(const Shared::UserGameData* data, int openConditionChapter, DateTime beginAt,
                                           DateTime endAt, DateTime utcNow) {
    return data && data->ClearedHighestChapter >= openConditionChapter && beginAt < utcNow && utcNow < endAt;
}

bool DancerZiduvRateUpEventBanner::Show() const {
    return IsShown(EventPlayerData(this), _openConditionChapter, _beginAt, _endAt, UIServices::Current().UtcNow());
}

std::pair<DateTime, DateTime> DancerZiduvRateUpEventBanner::SaleOf(const Shared::PackageShopProductStaticData& product,
                                                                   DateTime utcNow) {
    // The product gives only the window's end, so the start is found by taking off the length of
    // its original sale. A product that ran from day 1 to day 8, with a window ending on day 38,
    // is on sale from day 31 to day 38.
    const DateTime endAt = product.WindowEndAt(utcNow);
    return {endAt - (product.EndAt - product.BeginAt), endAt};
}

std::optional<std::string> DancerZiduvRateUpEventBanner::LeftTimeText(TimeSpan left) {
    // Exactly one day is not past a day and falls through to the clock, while 2 days and 5 hours
    // gives the text for 2 days.
    if (left > TimeSpan::FromDays(1))
        return Localize("UI_LEFT_DAYS", left.Days());
    // The total hours are used because exactly one day must read "24:00:00"; the hour part alone
    // would be 0. The cast drops the fraction, so 5 hours, 3 minutes and 9 seconds read
    // "05:03:09".
    if (left > TimeSpan())
        return Format("{0:00}:", static_cast<int>(left.TotalHours())) +
               Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
    return std::nullopt;
}

void DancerZiduvRateUpEventBanner::Initialize() {
    const Shared::PackageShopProductStaticData& product =
        Shared::StaticDataRepository::Instance().Shops().GetPackageShopProduct(PRODUCT_ID);
    // The window is worked out once here, and Update does not move it. An offer that comes back
    // later needs another Initialize.
    std::tie(_beginAt, _endAt) = SaleOf(product, UIServices::Current().UtcNow());
    _openConditionChapter = product.OpenConditionChapter;
    // The player data is tested first, so the entry count is not read without it.
    _redDotSensor->Initialize(
        [this] { return EventPlayerData(this) && GameClient::ReadLaboratoryLeftEnterChances() > 0; });
    _button->SetInteractable(true);
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClick(); });
    StartCaptionPulse(*_bannerTextImage, _pulse);
    // Every language other than Korean gets the English picture.
    const bool korean = LocalizedText::GetCurrentLanguageSetting() == LanguageType::Korean;
    _bannerTextImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(korean ? KOREAN_BANNER_TEXT_IMAGE_PATH
                                                                                     : ENGLISH_BANNER_TEXT_IMAGE_PATH));
    _bannerText->SetText(Localize("UI_EVENT_BANNER_DANCER_ZIDUV_RATE_UP"));
    // Fills in the countdown at once, so that the banner does not wait for its next update with an
    // old or empty text.
    Update();
}

void DancerZiduvRateUpEventBanner::Update() {
    if (std::optional<std::string> text = LeftTimeText(_endAt - UIServices::Current().UtcNow()))
        _leftTimeText->SetText(std::move(*text));
}

void DancerZiduvRateUpEventBanner::OnClick() {
    LobbySceneUIRoot* root = EventLobby(this);
    if (!root)
        return;
    // Invoking the navigation button's own click takes the same path as a tap on it. It comes
    // before the scroll so that the shop is asked to open first.
    if (VexelButton* shop = root->NavigationBar().ButtonOf(LobbyPageType::ShopPage))
        shop->onClick().Invoke();
    // If the page is missing or of another type, the cast gives null and only the scroll is
    // skipped.
    if (auto* page = dynamic_cast<ShopPage*>(root->PageOf(LobbyPageType::ShopPage)))
        page->ScrollTo(ShopPageGroup::RateUpPackage);
    // The try is offered whether or not the shop lists the offer today.
    PackageShopBulkProductButton::OfferLaboratoryEntry(
        *root, PackageShopBulkProductButton::GetDancerZiduvLaboratoryData(), {});
}

}  // namespace Vexel
