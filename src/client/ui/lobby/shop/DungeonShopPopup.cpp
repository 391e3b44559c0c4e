/*
 * Builds the dungeon shop popup, a scrolling list of watch, membership and special offer groups
 * over a drifting logo pattern. Player data in the lobby decides what shows: an offer banner looks
 * up its sale status there whenever it needs it, and hides itself once the offer is bought or
 * over. AddDungeonShopPopup creates the popup and must be followed by its Initialize, which fills
 * the texts and gives the three shop groups a callback into this popup. Those callbacks rebuild a
 * group after a change, while Update keeps the logos moving and the energy core amount current.
 */
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shop/DungeonShop.h"
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/ScrollView.h"

namespace Vexel {

using namespace ScreenKit;

// Normalizing first makes 30 the speed along the slanted path and not a factor on each axis: {4,
// 7} has a length of about 8.06, so the logos move by roughly {14.9, 26.1} a second.
const Vec2 DungeonShopPopup::LOGO_MOVE_VELOCITY = Vec2{4, 7}.Normalized() * 30;

namespace {

// Gives null in four cases: no player data, no entry for the offer, an offer already bought, or a
// sale whose end has been reached. The result points into the player data and is not owned, so
// callers look it up afresh and do not store it.
const Shared::LimitedTimeIAPProductStatusData* RunningOfferOf(const Node& from, Shared::LimitedTimeIAPProductId offer) {
    const Shared::UserGameData* data = LobbyPlayerData(from);
    if (!data)
        return nullptr;
    const auto* status = data->LimitedTimeIAPProductStatusesData.Find(offer);
    return status && !status->HasPurchased && UIServices::Current().UtcNow() < status->EndOfSaleAt ? status : nullptr;
}

}  // namespace

// The offers

DungeonOfferBanner::DungeonOfferBanner(Shared::LimitedTimeIAPProductId offer, Texts texts)
    : _offer(offer), _texts(texts) {
    SetSize({940, 240});
    Image& panel = AddImage(*this, "_panel", {.Input = false});
    panel.StretchOverParent();
    panel.SetShape(Theme::CardShape(Theme::Colors::Gold));
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine().Aligned(TextAlign::Left),
                          {.Size = {560, 70}, .Pin = {Anchor::TopLeft, {30, -20}}, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", CaptionText().Aligned(TextAlign::Left),
                                {.Size = {560, 90}, .Pin = {Anchor::TopLeft, {30, -90}}, .Input = false});
    _remainingTimeText = &AddText(*this, "_remainingTimeText", "",
                                  CaptionText().OnOneLine().Aligned(TextAlign::Left).Tinted(Theme::Colors::Gold),
                                  {.Size = {560, 44}, .Pin = {Anchor::BottomLeft, {30, 14}}, .Input = false});
    Image& badge =
        AddImage(*this, "_valueBadge", {.Size = {200, 60}, .Pin = {Anchor::TopRight, {-30, -20}}, .Input = false});
    badge.SetShape(Theme::PillShape(Theme::Colors::Negative));
    _valueText = &AddText(badge, "_valueText", "", CaptionText().OnOneLine(), {.Size = {190, 56}});
    _showProductButton = &Place(PrimaryButton(*this, "_showProductButton"),
                                {.Size = {300, 120}, .Pin = {Anchor::BottomRight, {-30, 20}}});
    _showButtonText = _showProductButton->ButtonText();
    _limitText = &AddText(*this, "_limitText", "", CaptionText().OnOneLine().Tinted(Theme::Colors::TextDim),
                          {.Size = {300, 40}, .Pin = {Anchor::TopRight, {-30, -86}}, .Input = false});
}

bool DungeonOfferBanner::IsActivated() const {
    return RunningOfferOf(*this, _offer) != nullptr;
}

// May run again on a banner that is already set up, so it both hides and shows, and starts from
// the offer's present state.
void DungeonOfferBanner::Initialize() {
    if (!IsActivated()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    _titleText->SetText(Localize(_texts.Title));
    _descriptionText->SetText(Localize(_texts.Description));
    _valueText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_BANNER_VALUE"));
    _showButtonText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_BANNER_BUTTON"));
    _limitText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_BANNER_LIMIT"));
    // The time stays blank here; UpdateLeftTimeText fills it on the next Update.
    _remainingTimeText->SetPlainText("");
    _showProductButton->SetInteractable(true);
    // Without this a second Initialize would leave two handlers on the button, and one click would
    // open the product popup twice.
    _showProductButton->onClick().Clear();
    _showProductButton->onClick().Add([this] { ShowLimitedTimeIAPProductPopup(*this, _offer); });
}

void DungeonOfferBanner::Update() {
    Widget::Update();
    UpdateLeftTimeText();
}

// Looks the offer up again on each call, so a purchase or the end of the sale takes the banner
// away without anyone calling Initialize.
void DungeonOfferBanner::UpdateLeftTimeText() {
    const Shared::LimitedTimeIAPProductStatusData* status = RunningOfferOf(*this, _offer);
    if (!status) {
        SetActive(false);
        return;
    }
    // The clock is read a second time after RunningOfferOf has compared it with the end of the
    // sale, so the end may pass in between; the floor of zero keeps a negative time off the
    // banner.
    const TimeSpan left = std::max(status->EndOfSaleAt - UIServices::Current().UtcNow(), TimeSpan{});
    // Days are folded into the hours because the text has no place for days: 2 days and 5 hours
    // left show as 53 hours.
    _remainingTimeText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_BANNER_REMAINING_TIME",
                                         left.Days() * 24 + left.Hours(), left.Minutes(), left.Seconds()));
}

// Works from any node that leads to a lobby root, and does nothing without a root or without a
// status entry for the offer.
void DungeonOfferBanner::ShowLimitedTimeIAPProductPopup(const Node& from, Shared::LimitedTimeIAPProductId offer) {
    LobbySceneUIRoot* root = LobbyRootOf(from);
    const Shared::UserGameData* data = root ? &root->PlayerData() : nullptr;
    const auto* status = data ? data->LimitedTimeIAPProductStatusesData.Find(offer) : nullptr;
    if (root && status)
        AddLimitedTimeIAPProductPopup(*root, *status);
}

// The two banners differ just in offer, title and description; the value, button, limit and time
// labels come from the same keys for both. The starter's title key ends in NAME because the one
// ending in TITLE heads the whole group.
DungeonStarterPackageBanner::DungeonStarterPackageBanner()
    : DungeonOfferBanner(Shared::LimitedTimeIAPProductId::DungeonStarterPackage,
                         {"UI_DUNGEON_STARTERPACKAGE_BANNER_NAME", "UI_DUNGEON_STARTERPACKAGE_BANNER_DESCRIPTION"}) {}

DungeonJumpingPackageBanner::DungeonJumpingPackageBanner()
    : DungeonOfferBanner(Shared::LimitedTimeIAPProductId::DungeonJumpingPackage,
                         {"UI_DUNGEON_BOSSTPACKAGE_BANNER_TITLE", "UI_DUNGEON_BOSSTPACKAGE_BANNER_DESCRIPTION"}) {}

DungeonShopSpecialOfferGroup::DungeonShopSpecialOfferGroup() {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {940, 80}});
    _starterBanner = &AddChild<DungeonStarterPackageBanner>("_starterBanner");
    _jumpingBanner = &AddChild<DungeonJumpingPackageBanner>("_jumpingBanner");
}

// One running offer is enough to keep the group and its heading; the banner without one hides
// itself in its own Initialize.
bool DungeonShopSpecialOfferGroup::IsActivated() const {
    return (_starterBanner && _starterBanner->IsActivated()) || (_jumpingBanner && _jumpingBanner->IsActivated());
}

void DungeonShopSpecialOfferGroup::Initialize() {
    if (!IsActivated()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    _titleText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_BANNER_TITLE"));
    if (_starterBanner)
        _starterBanner->Initialize();
    if (_jumpingBanner)
        _jumpingBanner->Initialize();
}

void DungeonShopSpecialOfferGroup::Update() {
    Widget::Update();
    if (!IsActivated())
        SetActive(false);
}

// The popup

DungeonShopPopup::DungeonShopPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1040);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    // The logo tiles are 1100 wide in a panel 1040 wide and they move, so without clipping they
    // would stick out over its edges.
    panel.ClipsChildren = true;
    Widget& logos = panel.AddChild<Widget>("_logos");
    logos.ReceivesInput = false;
    // Keeps the logo layer out of the panel's layout, so that it takes no room between the title
    // and the wallet row; the first sibling place then puts it before the other contents.
    logos.SetIgnoresLayout(true);
    logos.PinTo(Anchor::Center, {0, 0});
    logos.SetSiblingIndex(0);
    const Sprite* logo = ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/DungeonShops/Sprites/Logo");
    for (std::size_t i = 0; i < _logos.size(); ++i) {
        _logos[i] = &AddImage(logos, "_logo" + std::to_string(i), {.Size = {1100, 1700}, .Input = false});
        _logos[i]->SetSprite(logo);
        _logos[i]->SetAlpha(0.3f);
        // The pivot sits in a corner, so a tile's position means that corner and not its middle.
        _logos[i]->SetPivot({0, 0});
    }
    Widget& wallet = Theme::AddRow(panel, "_wallet");
    Image& core = AddImage(wallet, "_energyCoreIcon", {.Size = {64, 64}, .Input = false});
    core.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/EnergyCoreIcon.png"));
    _energyCoreAmountText =
        &AddText(wallet, "_energyCoreAmountText", "0", NumberText().OnOneLine(), {.Size = {220, 64}});
    _remainingTimeText = &AddText(wallet, "_remainingTimeText", "",
                                  CaptionText().OnOneLine().Tinted(Theme::Colors::Gold), {.Size = {520, 64}});
    _scroll = &panel.AddChild<ScrollView>("_scroll");
    _scroll->SetSize({960, 1240});
    Widget& content = _scroll->Content();
    content.SetChildLayout({.Kind = LayoutKind::Column,
                            .Spacing = 30,
                            .Padding = Insets(0, 20),
                            .Horizontal = Align::Center,
                            .Vertical = Align::Start});
    content.SetWidth(960);
    _watchCreatorGroup = &content.AddChild<WatchCreatorGroup>("_watchCreatorGroup");
    _dungeonSubscriptionGroup = &content.AddChild<DungeonSubscriptionGroup>("_dungeonSubscriptionGroup");
    _specialOfferGroup = &content.AddChild<DungeonShopSpecialOfferGroup>("_specialOfferGroup");
    _watchDailyShopGroup = &content.AddChild<WatchDailyShopGroup>("_watchDailyShopGroup");
}

std::string DungeonShopPopup::RemainingTimeText(DateTime utcNow) {
    // Counts to the next midnight in UTC, whatever the player's own time zone: at 21:45 UTC the
    // text ends in 02h 15m.
    const TimeSpan left = utcNow.Date().AddDays(1) - utcNow;
    return Format("{0} {1:D2}h {2:D2}m", Localize("UI_SHOP_DAILYSHOP_REFRESH_MESSAGE"), left.Hours(), left.Minutes());
}

void DungeonShopPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                  const Shared::DailyShopStatusData&) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _remainingTimeText->SetPlainText(RemainingTimeText(UIServices::Current().UtcNow()));
    CloseOnClick(*_closeButton, true);
    _watchCreatorGroup->Initialize([this] { RefreshWatchCreatorGroup(); });
    _dungeonSubscriptionGroup->Initialize([this] { RefreshDungeonSubscriptionGroup(); });
    _specialOfferGroup->Initialize();
    _watchDailyShopGroup->Initialize([this] { RefreshWatchDailyShopGroup(); });
    _titleText->SetText(Localize("UI_DUNGEON_SHOP_NAME"));
    PlaceLogoTiles(_logos);
    // Fills in the energy core amount at once, so that the popup does not first appear with the 0
    // from the constructor.
    Update();
}

void DungeonShopPopup::Update() {
    BasePopup::Update();
    DriftLogoTiles(_logos, LOGO_MOVE_VELOCITY, GameTime::Delta());
    if (const Shared::UserGameData* data = LobbyPlayerData(*this))
        _energyCoreAmountText->SetPlainText(std::to_string(data->EnergyCore));
}

// The membership group shows once the first watch is owned, above the watch shop: the list scrolls by as much, so
// that the product just bought stays under the player's finger instead of jumping down.
void DungeonShopPopup::Refresh() {
    // Must be read before the groups are rebuilt, since the rebuild is what moves the watch shop.
    const float before = _watchDailyShopGroup->LocalPosition().Y;
    _watchCreatorGroup->Initialize([this] { RefreshWatchCreatorGroup(); });
    _dungeonSubscriptionGroup->Initialize([this] { RefreshDungeonSubscriptionGroup(); });
    _watchDailyShopGroup->Initialize([this] { RefreshWatchDailyShopGroup(); });
    const float offset = _scroll->Offset();
    _scroll->SetOffset(offset);
    // Positions fall as the list goes down, so a shop pushed from -900 to -1300 adds 400: an
    // offset of 200 becomes 200 - 900 + 1300 = 600. If nothing moved, the offset stays as it was.
    _scroll->SetOffset(offset + before - _watchDailyShopGroup->LocalPosition().Y);
}

DungeonShopPopup* AddDungeonShopPopup(LobbySceneUIRoot& root, const Shared::DailyShopStatusData& dailyShopStatus) {
    BasePopup::CloseRequester close;
    // The root hands back the close requester through the second argument, and Initialize then
    // needs it for the close button and outside clicks. The popup may be null, and callers get
    // that null too.
    auto* popup = root.AddPopupOfKind<DungeonShopPopup>(DungeonShopPopup::Kind, close);
    if (popup)
        popup->Initialize(close, true, dailyShopStatus);
    return popup;
}

}  // namespace Vexel
