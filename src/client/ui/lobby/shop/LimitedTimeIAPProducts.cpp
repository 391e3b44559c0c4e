/*
 * Decides when a time-limited offer may go on sale, shows running sales as countdown buttons on
 * the lobby's main page, and sells them through a popup for gems or through the platform store. A
 * check run among the lobby's automatic popups picks an offer whose window and terms allow it and
 * asks the server to start its sale; a successful answer rebuilds the buttons and, on the main
 * page, opens the popup. Buttons and sale checks read the same status map in the player's data, so
 * a purchase or an expiry shows up at the next rebuild. Terms are tested again while a sale runs,
 * and an offer that stops meeting them loses its button before its time is up.
 * RegisterLimitedTimeIAPProducts must run before any of this can appear, since it supplies the
 * popup templates, the button column and the check.
 */
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"

#include <algorithm>
#include <cmath>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/services/PriceStrings.h"
#include "client/services/StoreService.h"
#include "client/ui/common/SmallComponents.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/HarvestButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "client/ui/lobby/shop/Subscriptions.h"
#include "engine/platform/Preferences.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::LimitedTimeIAPProductId;
using Shared::LimitedTimeIAPProductStaticData;
using Shared::LimitedTimeIAPProductStatusData;
using Shared::UserGameData;

namespace {

// Gives null for an id without a row in the static data, and callers have to test for it.
const LimitedTimeIAPProductStaticData* FindOffer(LimitedTimeIAPProductId id) {
    return Shared::StaticDataRepository::Instance().Shops().FindLimitedTimeIAPProduct(id);
}

// Prefix for the preference keys, so that accounts sharing a device keep separate retry counts and
// flags. Without a GameService everything is stored under "Guest".
std::string CurrentAccountKey() {
    const GameService* service = ProcessWide<GameService>::TryGet();
    return service ? service->AccountKey() : "Guest";
}

// The comparison is strict: a hero of exactly grade B does not count, the next grade up does.
bool OwnsHeroAboveB(const UserGameData& data, Shared::HeroType hero) {
    for (const auto& [id, owned] : data.Heroes)
        if (owned.HeroType == hero && owned.Grade > Shared::Grade::B)
            return true;
    return false;
}

// With no grade given, a watch of any grade counts; otherwise its grade must be strictly higher.
// Owned equipment whose id has no static row is passed over.
bool OwnsWatch(const UserGameData& data, std::optional<Shared::Grade> above) {
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    for (const auto& [id, owned] : data.Equipments) {
        const Shared::EquipmentStaticData* row = equipments.Find(owned.EquipmentId);
        if (row && row->Slot == Shared::EquipmentSlot::Watch && (!above || owned.Grade > *above))
            return true;
    }
    return false;
}

// Holds once the player has started the chapter after the highest cleared one at least twice, and
// from then on for good. This test also writes: the first success is stored in the preferences.
// With chapter 4 cleared, one start of chapter 5 gives false and a second gives true; after
// chapter 5 is cleared the count for chapter 6 may be 0, yet the stored flag still answers true.
bool MeetsDoNotGiveUpTerms(const UserGameData& data) {
    if (data.ClearedHighestChapter < 0)
        return false;
    Preferences& prefs = Preferences::Current();
    const std::string accountKey = CurrentAccountKey();
    const std::string displayKey = LimitedTimeIAPProductIdExtension::DoNotGiveUpSaleDisplayKey(accountKey);
    // The flag is read before the count because the count belongs to one chapter and starts afresh
    // when the player moves on. Without it a running sale would lose its terms the moment the
    // chapter was cleared.
    if (prefs.GetInt(displayKey, 0) == 1)
        return true;
    const int started =
        prefs.GetInt(AnalyticsClient::CHAPTER_RETRY_COUNT_KEY(accountKey, data.ClearedHighestChapter + 1), 0);
    if (started <= 1)
        return false;
    prefs.SetInt(displayKey, 1);
    return true;
}

// At the exact end time the sale is already over, which agrees with LimitedTimeLeftText giving no
// text when nothing is left. A purchase is not looked at here, so callers that care test
// HasPurchased themselves.
bool IsSaleRunning(const LimitedTimeIAPProductStatusData& status, DateTime utcNow) {
    return utcNow < status.EndOfSaleAt;
}

}  // namespace

// The terms of sale

std::string LimitedTimeIAPProductIdExtension::DoNotGiveUpSaleDisplayKey(const std::string& accountKey) {
    // The key must stay the same between releases, or flags already stored on devices are no
    // longer found. For the account key "Guest" it is "Guest.DoNotGiveUpSaleDisplay".
    return accountKey + ".DoNotGiveUpSaleDisplay";
}

// Tests run from general to particular: the number of running sales, the calendar window, this
// offer's own past sale, then the player's progress. The terms come last because testing them can
// write a preference, which should not happen for an offer that is out of season.
bool LimitedTimeIAPProductIdExtension::CanStartSale(LimitedTimeIAPProductId id, const UserGameData* data,
                                                    DateTime utcNow) {
    if (!data)
        return false;
    // Only sales that are both unexpired and unbought take up a place, so buying an offer makes
    // room for another before its time runs out.
    int running = 0;
    for (const auto& [offer, status] : data->LimitedTimeIAPProductStatusesData)
        if (IsSaleRunning(status, utcNow) && !status.HasPurchased)
            ++running;
    // A new sale may join two running ones, never a third.
    if (running > 2)
        return false;
    const LimitedTimeIAPProductStaticData* product = FindOffer(id);
    if (!product || utcNow < product->OpeningDay)
        return false;
    // Without a repeat period there is a single window, which begins on the opening day.
    DateTime periodStart = product->OpeningDay;
    if (product->SalePeriod > TimeSpan()) {
        // The cast drops the fraction and so finds the latest period already begun. With a 7-day
        // period, 15.5 days after opening gives 2.21, cut to 2, and the period starts on day 14.
        // The earlier test against OpeningDay keeps the quotient from being negative.
        const double periods = (utcNow - product->OpeningDay).TotalSeconds() / product->SalePeriod.TotalSeconds();
        periodStart = product->OpeningDay + TimeSpan(product->SalePeriod.Ticks() * static_cast<std::int32_t>(periods));
    }
    // The window covers only the first part of a period. With a 7-day period and a duration of 2
    // days, the third window runs from day 14 to day 16, both ends included, and day 17 is
    // refused.
    const DateTime windowEnd = periodStart + product->SaleDuration;
    if (utcNow < periodStart || utcNow > windowEnd)
        return false;
    if (const LimitedTimeIAPProductStatusData* status = data->LimitedTimeIAPProductStatusesData.Find(id)) {
        // A sale whose end falls in this window has had its turn in this period.
        if (periodStart <= status->EndOfSaleAt && status->EndOfSaleAt <= windowEnd)
            return false;
        // A purchase closes a one-time offer for every later period, while a repurchasable one may
        // return in the next window.
        if (status->HasPurchased && !product->IsRepurchasable)
            return false;
    }
    return CheckTermsAndConditionsOfSale(id, *data, utcNow);
}

// Tests only the player's side of an offer, not its dates or whether it was bought. It is used
// both to start a sale and to keep its button alive, so a condition that can turn false again
// takes a running offer off the page.
bool LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(LimitedTimeIAPProductId id,
                                                                     const UserGameData& data, DateTime utcNow) {
    using Id = LimitedTimeIAPProductId;
    using Shared::HeroType;
    switch (id) {
        case Id::AlphaPowerUp:
            // Three separate ways in: chapter 2 or beyond cleared, chapter 1 cleared with account
            // level 5 or more, or any chapter challenge cleared. At chapter 1 and level 4 without
            // a challenge the offer stays shut.
            return data.ClearedHighestChapter > 1 || (data.ClearedHighestChapter == 1 && data.AccountLevel > 4) ||
                   !data.ClearedChapterChallenges.empty();
        case Id::DoNotGiveUp: return MeetsDoNotGiveUpTerms(data);
        case Id::SpecialZodovevoAtoA1: return OwnsHeroAboveB(data, HeroType::Zodovevo);
        case Id::SpecialGumAtoA1: return OwnsHeroAboveB(data, HeroType::Gum);
        case Id::SpecialDoduzAtoA1: return OwnsHeroAboveB(data, HeroType::Doduz);
        case Id::SpecialZiduvAtoA1: return OwnsHeroAboveB(data, HeroType::Ziduv);
        case Id::WeekendTimeRulerArmor:
        case Id::WeekendTimeRulerGloves:
        case Id::WeekendTimeRulerShoes:
        case Id::WeekendTimeRulerNecklace:
        case Id::WeekendTimeRulerRing: return data.AccountLevel > 7;
        // The gem offer gives way to the five equipment offers: while one of their sales runs,
        // this one neither starts nor keeps its button. A bought equipment offer still blocks it
        // until its end time, because HasPurchased is not tested.
        case Id::WeekendGem:
            if (data.AccountLevel < 8)
                return false;
            // The range test relies on the five WeekendTimeRuler ids standing together in the
            // enum, from Armor to Ring. An id inserted between them would block the gem offer too.
            for (const auto& [offer, status] : data.LimitedTimeIAPProductStatusesData)
                if (offer >= Id::WeekendTimeRulerArmor && offer <= Id::WeekendTimeRulerRing &&
                    IsSaleRunning(status, utcNow))
                    return false;
            return true;
        case Id::VVIPTrial:
            // Needs an account at least 48 hours old, chapter 3 cleared and no entry for the VVIP
            // subscription. The mere presence of an entry rules the trial out, whatever that entry
            // says.
            return utcNow - data.AccountCreatedAt >= TimeSpan::FromHours(48) && data.ClearedHighestChapter >= 3 &&
                   !data.Subscriptions.Find(Shared::SubscriptionId::Monthly_Gem_VVIP);
        case Id::DungeonStarterPackage: return OwnsWatch(data, std::nullopt);
        case Id::DungeonJumpingPackage: return OwnsWatch(data, Shared::Grade::D);
    }
    // Reached by an id that has no case above. A new offer therefore needs its own case here, or
    // its sale never starts and each test of it logs an error.
    Log::I().Error(Format("{0}에 대한 시작 조건이 구현되지 않았습니다.", id));
    return false;
}

// Hours are not carried over into days: 2 days, 3 hours, 4 minutes and 5 seconds read 51:04:05.
// Once the end is reached the text is empty, and the callers put up zeros themselves.
std::string LimitedTimeLeftText(DateTime endOfSaleAt, DateTime utcNow) {
    const TimeSpan left = endOfSaleAt - utcNow;
    if (left <= TimeSpan())
        return {};
    const auto hours = static_cast<std::int64_t>(left.TotalHours());
    return Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
}

// The badge

void LimitedTimeIAPProductRedDotSensor::Initialize(
    const LimitedTimeIAPProductStatusData& limitedTimeIAPProductStatusData) {
    InitializeBase();
    _limitedTimeIAPProductStatusData = limitedTimeIAPProductStatusData;
}

// The dot depends on time alone, so it stays lit for the whole sale and opening the popup does not
// clear it.
RedDotStatus LimitedTimeIAPProductRedDotSensor::Check() {
    return Check(_limitedTimeIAPProductStatusData, UIServices::Current().UtcNow());
}

RedDotStatus LimitedTimeIAPProductRedDotSensor::Check(const LimitedTimeIAPProductStatusData& status, DateTime utcNow) {
    return IsSaleRunning(status, utcNow) ? RedDotStatus::Updated : RedDotStatus::None;
}

// The main page's button

LimitedTimeIAPProductButton::LimitedTimeIAPProductButton(LobbySceneUIRoot& root) : _root(root) {
    // The button is built empty. Until Initialize runs it has no offer, icon or click handler, and
    // the column keeps it hidden.
    SetSize(Size);
    _button = &Place(SecondaryButton(*this, "_button"), {.Size = Size, .Pin = Anchor::Center});
    _button->SetMinSize({});
    _iconAnimation = &Place(_button->AddChild<RigView>("_iconAnimation"),
                            {.Size = {110, 110}, .Pin = {Anchor::Top, {0, -6}}, .Input = false});
    _leftTimeText = &AddText(*_button, "_leftTimeText", "", CaptionText().OnOneLine().Tinted(Theme::Colors::Gold),
                             {.Size = {Size.X - 10, 40}, .Pin = {Anchor::Bottom, {0, 4}}, .Input = false});
    _redDotSensor = &_button->AddChild<LimitedTimeIAPProductRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

// Looks the offer up in the player's data on each call, so a purchase or a changed end time is
// seen without another Initialize. The copy given to Initialize serves only when the map has no
// entry. The reference may point into that map, so it should not be held across a change to the
// player's data.
const LimitedTimeIAPProductStatusData& LimitedTimeIAPProductButton::Status() const {
    const LimitedTimeIAPProductStatusData* current =
        _root.PlayerData().LimitedTimeIAPProductStatusesData.Find(_status.TargetLimitedTimeIAPProduct);
    return current ? *current : _status;
}

// Called again whenever the column hands this button another offer, so it has to undo everything
// Disable did. An offer without static data throws; Rebuild filters those out beforehand.
void LimitedTimeIAPProductButton::Initialize(const LimitedTimeIAPProductStatusData& status) {
    _status = status;
    const LimitedTimeIAPProductStaticData* product = FindOffer(status.TargetLimitedTimeIAPProduct);
    if (!product)
        throw ArgumentException(Format("No limited-time offer {0}.", status.TargetLimitedTimeIAPProduct));
    // No plate: the offer's icon floats over the page with its time left.
    _button->SetShape(Shape{.Top = {0, 0, 0, 0}});
    _button->SetInteractable(true);
    // Buttons are reused, and without clearing, each rebuild would add one more handler and a
    // single tap would run them all.
    _button->onClick().Clear();
    // The status is fetched at the tap rather than captured, so the popup starts from the current
    // data.
    _button->onClick().Add([this] { AddLimitedTimeIAPProductPopup(_root, Status()); });
    _iconAnimation->Load(product->IconAnimationPath);
    _iconAnimation->Play("animation", true);
    _redDotSensor->Initialize(status);
    UpdateLeftTimeTextAndButton();
}

// Tells whether the button can be pressed. IsActive below answers a different question, whether
// its offer is still alive.
bool LimitedTimeIAPProductButton::IsButtonActive() const {
    return _button->IsActive() && _button->IsEnabled() && _button->Interactable();
}

void LimitedTimeIAPProductButton::Disable() {
    _leftTimeText->SetPlainText("00:00:00");
    _button->SetInteractable(false);
    _button->onClick().Clear();
}

// Handles the end of a sale by time or by purchase. The IsButtonActive test lets Disable run once,
// not on every frame after the end.
void LimitedTimeIAPProductButton::UpdateLeftTimeTextAndButton() {
    const LimitedTimeIAPProductStatusData& status = Status();
    const DateTime now = UIServices::Current().UtcNow();
    if (IsSaleRunning(status, now) && !status.HasPurchased)
        _leftTimeText->SetPlainText(LimitedTimeLeftText(status.EndOfSaleAt, now));
    else if (IsButtonActive())
        Disable();
}

// Catches terms that lapse while time is still left, for example the VVIP trial once the player
// holds that subscription.
void LimitedTimeIAPProductButton::UpdateCanStartSaleState() {
    if (!LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(
            _status.TargetLimitedTimeIAPProduct, _root.PlayerData(), UIServices::Current().UtcNow()) &&
        IsButtonActive())
        Disable();
}

// Hides the node's own IsActive and asks about the offer instead: unbought, still running and with
// its terms met. Code that wants to know whether the widget is shown must call Node::IsActive by
// its full name.
bool LimitedTimeIAPProductButton::IsActive() const {
    const LimitedTimeIAPProductStatusData& status = Status();
    const DateTime now = UIServices::Current().UtcNow();
    return !status.HasPurchased && IsSaleRunning(status, now) &&
           LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(status.TargetLimitedTimeIAPProduct,
                                                                           _root.PlayerData(), now);
}

LimitedTimeIAPProductButtons::LimitedTimeIAPProductButtons(LobbySceneUIRoot& root) : _root(root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Theme::Spacing, .Horizontal = Align::Center});
    // The column creates its full set of buttons once and later only shows, hides and refills
    // them. Offers beyond MaxButtons get no button until a place becomes free.
    for (int i = 0; i < MaxButtons; ++i) {
        auto& button = AddChild<LimitedTimeIAPProductButton>(Format("_limitedTimeIAPProductButton{0}", i), root);
        button.SetActive(false);
        _buttons.push_back(&button);
    }
    Rebuild(root.PlayerData().LimitedTimeIAPProductStatusesData);
}

// Assigns the running offers to the buttons from the top down. The conditions match
// LimitedTimeIAPProductButton::IsActive; if they were looser, Update would find a dead button on
// each frame and rebuild without end.
void LimitedTimeIAPProductButtons::Rebuild(const Shared::LimitedTimeIAPProductStatusMap& statuses) {
    const DateTime now = UIServices::Current().UtcNow();
    // Holds pointers into the given map, so nothing may add or remove statuses before the loop
    // below has used them.
    std::vector<std::pair<int, const LimitedTimeIAPProductStatusData*>> running;
    for (const auto& [id, status] : statuses) {
        const LimitedTimeIAPProductStaticData* product = FindOffer(id);
        // An offer whose terms have lapsed would die again at once; it waits for the terms to hold again.
        if (product && IsSaleRunning(status, now) && !status.HasPurchased &&
            LimitedTimeIAPProductIdExtension::CheckTermsAndConditionsOfSale(id, _root.PlayerData(), now))
            running.emplace_back(product->Priority, &status);
    }
    // The lowest Priority value comes first, and offers of equal priority keep the map's order, so
    // they do not swap places between rebuilds. Priorities 3, 1, 3 put the second offer on top,
    // then the first and the third.
    std::stable_sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        const bool shown = i < running.size();
        _buttons[i]->SetActive(shown);
        if (shown)
            _buttons[i]->Initialize(*running[i].second);
    }
    // An empty column is switched off as a whole, and the parent then lays its children out again
    // because the space needed has changed.
    SetActive(!running.empty());
    if (auto* parent = dynamic_cast<Widget*>(Parent()))
        parent->RebuildLayout();
}

void LimitedTimeIAPProductButtons::Update() {
    Widget::Update();
    bool anyDied = false;
    for (LimitedTimeIAPProductButton* button : _buttons) {
        // The qualified call asks whether the widget is shown. The plain one would ask about the
        // offer, and a button whose offer had just died would be skipped and never cleared away.
        if (!button->Node::IsActive())
            continue;
        button->UpdateLeftTimeTextAndButton();
        button->UpdateCanStartSaleState();
        anyDied = anyDied || !button->IsActive();
    }
    // Waits until the loop is done, since a rebuild gives the same buttons new offers. One pass is
    // enough however many died in this frame.
    if (anyDied)
        Rebuild(_root.PlayerData().LimitedTimeIAPProductStatusesData);
}

// The popup

LimitedTimeIAPProductPopup::LimitedTimeIAPProductPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1040);
    _panel = &frame.Panel;
    _titleTexts.push_back(&frame.Title);
    _closeButton = &frame.CloseButton;
    _contents = &Theme::AddColumn(frame.Panel, "_contents");
    _contents->EditChildLayout()->Horizontal = Align::Center;
    _leftTimeText = &AddText(frame.Panel, "_leftTimeText", "", BodyText().OnOneLine().Tinted(Theme::Colors::Gold),
                             {.Size = {900, 60}});
    _originalPriceText = &Place(frame.Panel.AddChild<StruckThroughLabel>(
                                    "_originalPriceText", "", CaptionText().OnOneLine().Tinted(Theme::Colors::TextDim)),
                                {.Size = {900, 44}});
    _buyButton = &Place(PrimaryButton(frame.Panel, "_buyButton"), {.Size = {560, Theme::ButtonHeight}});
    // The button's own label gives way to a row that holds the gem icon and one text for each way
    // of paying. ShowPrice makes the fitting part visible.
    _buyButton->ButtonText()->SetActive(false);
    Widget& price = Place(Theme::AddRow(*_buyButton, "_price"), {.Pin = Anchor::Center, .Input = false});
    _gemIcon = &AddImage(price, "_gemIcon", {.Size = {64, 64}, .Input = false});
    _gemIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_BackupIcon.png"));
    _gemPriceText = &AddText(price, "_gemPriceText", "", ButtonText().OnOneLine(), {.Size = {260, 70}});
    _storePriceText = &AddText(price, "_storePriceText", "", ButtonText().OnOneLine(), {.Size = {420, 70}});
    _redDotSensor = &_buyButton->AddChild<LimitedTimeIAPProductRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

Label& LimitedTimeIAPProductPopup::AddSticker() {
    Image& sticker = AddImage(*_panel, "_sticker", {.Size = {230, 80}, .Pin = {Anchor::TopLeft, {16, 6}}});
    // The panel arranges its children in a column; ignoring that layout lets the sticker sit on
    // the corner without pushing the title down.
    sticker.SetIgnoresLayout(true);
    sticker.SetShape(Theme::PillShape(Theme::Colors::Negative));
    sticker.SetLocalRotation(12);
    return AddText(sticker, "_stickerText", "", CaptionText().OnOneLine(),
                   {.Size = {210, 64}, .Pin = Anchor::Center, .Input = false});
}

Label& LimitedTimeIAPProductPopup::AddBuyNowText() {
    Label& text = AddText(*_panel, "_buyNowText", "", BodyText().OnOneLine(), {.Size = {900, 56}});
    // Taking over the buy button's index places the text directly before it. Left where it was
    // added, it would come after the button.
    text.SetSiblingIndex(_buyButton->SiblingIndex());
    return text;
}

void LimitedTimeIAPProductPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                            const LimitedTimeIAPProductStatusData& status) {
    // The requester is copied here first because the next line moves it away.
    _close = closeRequester;
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _status = status;
    _staticData = FindOffer(status.TargetLimitedTimeIAPProduct);
    if (_staticData)
        for (Label* title : _titleTexts)
            title->SetText(_staticData->Name);
    CloseOnClick(*_closeButton, true);
    _buyButton->SetInteractable(true);
    _buyButton->onClick().Clear();
    _buyButton->onClick().Add([this] { RequestPurchaseLimitedTimeIAPProduct(); });
    _redDotSensor->Initialize(status);
    // Both conditions for buying start out unmet: the price must be shown and the opening
    // animation finished. ShowPrice and OnPopupOpenAnimationFinished each set one of them.
    _isPriceShown = false;
    _isOpened = false;
    _buyButton->SetInteractable(false);
    _storePriceText->SetActive(true);
    _storePriceText->SetPlainText("-");
    _gemPriceText->SetPlainText("-");
    _gemPriceText->SetActive(false);
    _gemIcon->SetActive(false);
    _originalPriceText->SetPlainText("");
    ShowPrice();
    UpdateLogic();
}

// Runs each frame until the price could be shown; a store that never names it keeps the button dead.
void LimitedTimeIAPProductPopup::ShowPrice() {
    if (_isPriceShown || !_staticData)
        return;
    switch (_staticData->ProductSaleType) {
        case Shared::ProductSaleType::ByGem: {
            _gemPriceText->SetPlainText(std::to_string(_staticData->GemPrice));
            if (_originalPriceText)
                _originalPriceText->SetPlainText(
                    Format("{0}", PriceStrings::CalculateOriginalPrice(static_cast<float>(_staticData->GemPrice),
                                                                       originalPriceMultiplier)));
            _storePriceText->SetActive(false);
            _gemPriceText->SetActive(true);
            _gemIcon->SetActive(true);
            break;
        }
        case Shared::ProductSaleType::ByIAP: {
            const StoreService& store = StoreService::Instance();
            // Leaves _isPriceShown false, so Update tries again next frame and the text stays "-"
            // until the store is ready. Gem prices come from static data and are shown on the
            // first call.
            if (!store.HasInitialized())
                return;
            _storePriceText->SetPlainText(store.GetLocalizedPriceString(_staticData->PlatformProductId));
            _originalPriceText->SetPlainText(
                store.GenerateLocalizedOriginalPriceString(_staticData->PlatformProductId, originalPriceMultiplier));
            _storePriceText->SetActive(true);
            _gemPriceText->SetActive(false);
            _gemIcon->SetActive(false);
            break;
        }
        default: throw NotImplementedException(Format("{0} 구현 안 됨.", _staticData->ProductSaleType));
    }
    _isPriceShown = true;
    // Whichever condition is met last enables the button. A gem price is there before the
    // animation ends, so the animation's end does it; a store that answers later does it here.
    _buyButton->SetInteractable(_isOpened);
}

// The buy button takes taps only once the popup stands open: a popup that opens on its own would otherwise take the
// tap that was meant for the page beneath.
void LimitedTimeIAPProductPopup::OnPopupOpenAnimationFinished() {
    _isOpened = true;
    if (_isPriceShown)
        _buyButton->SetInteractable(true);
}

// False also while a purchase is under way, which UpdateLogic relies on.
bool LimitedTimeIAPProductPopup::IsBuyButtonActive() const {
    return _buyButton->IsActive() && _buyButton->IsEnabled() && _buyButton->Interactable();
}

void LimitedTimeIAPProductPopup::DisableBuyButton() {
    _buyButton->SetInteractable(false);
    _buyButton->onClick().Clear();
}

// Counts down on the status handed to Initialize, not on the player's data. If the sale ends
// during a purchase, the button is already off and keeps its handler; should that purchase fail,
// OnPurchaseFailed turns it on and the next frame shuts it here.
void LimitedTimeIAPProductPopup::UpdateLogic() {
    if (!_staticData)
        return;
    const DateTime now = UIServices::Current().UtcNow();
    if (IsSaleRunning(_status, now)) {
        _leftTimeText->SetPlainText(LimitedTimeLeftText(_status.EndOfSaleAt, now));
    } else if (IsBuyButtonActive()) {
        _leftTimeText->SetPlainText("00:00:00");
        DisableBuyButton();
    }
}

void LimitedTimeIAPProductPopup::Update() {
    BasePopup::Update();
    // A popup on its way out must not have its button enabled again by a price that arrives late.
    if (IsClosing())
        return;
    ShowPrice();
    UpdateLogic();
}

// The log gets the detailed message, while the player sees a general localized one, and only if a
// lobby is present.
void LimitedTimeIAPProductPopup::OnPurchaseFailed(const std::string& message) {
    _buyButton->SetInteractable(true);
    Log::I().Error(message);
    if (auto* root = CurrentLobby())
        root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"), Localize("UI_PURCHASE_FAILURE_MESSAGE"),
                                    Localize("UI_OK"), {});
}

void LimitedTimeIAPProductPopup::RequestPurchaseLimitedTimeIAPProduct() {
    // Together with the switch-off below, this lets one request run at a time: a second tap before
    // the answer finds the button off and returns.
    if (!_staticData || !_buyButton->Interactable())
        return;
    _buyButton->SetInteractable(false);
    const LimitedTimeIAPProductId id = _staticData->Id;
    if (_staticData->ProductSaleType == Shared::ProductSaleType::ByIAP) {
        StoreService::Instance().Purchase(
            _staticData->PlatformProductId,
            [id, handle = Handle<LimitedTimeIAPProductPopup>(this)](Shared::DeliverStorePurchaseResultCode result) {
                // The store may answer after the popup is gone. The handle is empty then, and
                // nothing of the popup may be touched.
                if (!handle)
                    return;
                if (result == Shared::DeliverStorePurchaseResultCode::Success) {
                    // The button stays off and loses its handler, so the same popup cannot buy
                    // twice. This callback neither closes the popup nor shows what was bought.
                    handle->_buyButton->onClick().Clear();
                    return;
                }
                handle->OnPurchaseFailed(
                    Format("Failed to purchase IAP Item. TimeLimitedIAPProductId[{0}]. [{1}]", id, result));
            });
        return;
    }
    auto* root = CurrentLobby();
    // Prefers the cached data and falls back on the lobby's. With neither, both balances count as
    // 0 and any positive price ends in the branch for too few gems.
    const UserGameData* data = GameClient::CachedPlayerData();
    if (!data && root)
        data = &root->PlayerData();
    const std::int64_t gold = data ? data->Gold : 0;
    const std::int64_t gems = data ? data->GetTotalGemAmount() : 0;
    // The popup names the shortfall, not the price: with 320 gems and a price of 500 it asks for
    // 180. No request is sent.
    if (gems < _staticData->GemPrice) {
        if (root)
            root->AddInsufficientItemPopup(InsufficientItemType::Gem, static_cast<int>(_staticData->GemPrice - gems));
        _buyButton->SetInteractable(true);
        Close(true);
        return;
    }
    Shared::PurchaseLimitedTimeIAPProductByGemRequest request;
    request.TargetLimitedTimeIAPProduct = id;
    // The balances from before the purchase travel with the callback, because afterwards the spent
    // amount could no longer be told from the player's data. The members may be used only after
    // the handle test.
    auto onCompleted = [this, gems, gold, handle = Handle<LimitedTimeIAPProductPopup>(this)](
                           Shared::PurchaseLimitedTimeIAPProductByGemResponse& response) {
        if (!handle)
            return;
        if (response.ResultCode != Shared::PurchaseLimitedTimeIAPProductByGemResultCode::Success) {
            OnPurchaseFailed(
                Format("Failed to purchase LimitedTimeIAPProductByGem. TimeLimitedIAPProductId[{0}]. [{1}]",
                       _staticData->Id, EnumName(response.ResultCode)));
            return;
        }
        OnPurchasedByGem(response, gems, gold);
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void LimitedTimeIAPProductPopup::OnPurchasedByGem(Shared::PurchaseLimitedTimeIAPProductByGemResponse& response,
                                                  std::int64_t previousGems, std::int64_t previousGold) {
    _buyButton->onClick().Clear();
    const UserGameData* data = GameClient::CachedPlayerData();
    // Compares the earlier balances with the player's data as it is now. It stands before the
    // lobby test so that the purchase is logged even when there is no lobby left to show it.
    AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::BuyLimitedTimeIAPProduct, MoneyChangeCategory::Content,
                                             _staticData->Name, static_cast<int>(_staticData->GemPrice),
                                             NotedMoney{.Gem = previousGems, .Gold = previousGold}, data);
    LobbySceneUIRoot* root = LobbyRootOf(*this);
    if (!root)
        return;
    // The trial shows two gem rewards in place of the acquired items: the gems of the offer itself
    // and the daily gems of the VVIP subscription. A missing reward counts as 0.
    if (_staticData->Id != LimitedTimeIAPProductId::VVIPTrial) {
        if (response.AcquiredItemWrapper)
            root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
    } else {
        const auto& vvip = Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(
            Shared::SubscriptionId::Monthly_Gem_VVIP);
        root->AddRewardDisplayerPopup({{.RewardItemType = Shared::RewardItemType::Gem,
                                        .Amount = _staticData->Items ? _staticData->Items->GetTotalGemAmount() : 0},
                                       {.RewardItemType = Shared::RewardItemType::Gem,
                                        .Amount = vvip.DailyReward ? vvip.DailyReward->GetTotalGemAmount() : 0}});
        UpdateMonthlySubscriptionProductPopup(*root);
        // The trial raises the harvest's yield, so the server settles it first; the main page's button keeps a copy.
        if (response.HarvestStatus)
            if (Node* button = root->MainPage().FindDescendant("_harvestButton"))
                if (auto* harvest = button->FindComponent<HarvestButton>())
                    harvest->UpdateHarvestStatus(*response.HarvestStatus);
    }
    // The lobby is held in a local variable, so nothing is read from the popup after it has been
    // told to close. The rebuild then takes the bought offer off the main page.
    Close(true);
    UpdateLimitedTimeIAPProductButtons(*root);
}

// Opening and registering

std::string LimitedTimeIAPProductPopup::TemplatePathOf(LimitedTimeIAPProductId id) {
    return Format("Shops/LimitedTime/{0}_Popup", id);
}

namespace {

// Holds a raw pointer into the static row's string, so the kind must not outlive that row. Popups
// are looked up by the path in the static data while templates are registered under
// TemplatePathOf, and the two have to agree.
LobbyPopupKind KindOf(const LimitedTimeIAPProductStaticData& product) {
    return {.TemplatePath = product.PopupPrefabPath.c_str(), .FollowUp = LobbyPopupFollowUp::ForgetThenCheck};
}

}  // namespace

// Tries the kind of each known offer in turn, since every offer has its own template path, and
// returns the first popup found open.
LimitedTimeIAPProductPopup* OpenLimitedTimeIAPProductPopup(const LobbySceneUIRoot& root) {
    for (const LimitedTimeIAPProductId id : EnumValues<LimitedTimeIAPProductId>())
        if (const LimitedTimeIAPProductStaticData* product = FindOffer(id))
            if (auto* open = root.OpenPopupOfKind<LimitedTimeIAPProductPopup>(KindOf(*product)))
                return open;
    return nullptr;
}

// Keeps to one offer popup at a time: if one is open, even for another offer, nothing is added and
// null comes back. An offer without static data gives null as well. Taps outside do not close the
// popup.
LimitedTimeIAPProductPopup* AddLimitedTimeIAPProductPopup(LobbySceneUIRoot& root,
                                                          const LimitedTimeIAPProductStatusData& status) {
    const LimitedTimeIAPProductStaticData* product = FindOffer(status.TargetLimitedTimeIAPProduct);
    if (!product || OpenLimitedTimeIAPProductPopup(root))
        return nullptr;
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<LimitedTimeIAPProductPopup>(KindOf(*product), close);
    if (popup)
        popup->Initialize(close, false, status);
    return popup;
}

// Finds the column by the name it was registered under, so the two strings must stay the same. A
// main page without the column is left alone.
void UpdateLimitedTimeIAPProductButtons(LobbySceneUIRoot& root) {
    if (auto* buttons = dynamic_cast<LimitedTimeIAPProductButtons*>(
            root.MainPage().FindDescendant("_limitedTimeIAPProductButtons")))
        buttons->Rebuild(root.PlayerData().LimitedTimeIAPProductStatusesData);
}

void OnLimitedTimeIAPProductSaleStarted(LobbySceneUIRoot& root, const Shared::LimitedTimeIAPProductStatusData& status) {
    // The buttons come first and on any page, so the new offer can be reached even when its popup
    // is not opened.
    UpdateLimitedTimeIAPProductButtons(root);
    // The player may have gone on to another page while the sale started. Its popup would open there under a pointer
    // on its way to something else, and a tap meant for that would buy the offer; the main page's button shows it.
    if (root.CurrentPage() == LobbyPageType::MainLobbyPage)
        AddLimitedTimeIAPProductPopup(root, status);
}

namespace {

// Starts at most one sale a pass, for the first offer by id whose sale may start.
bool CheckAndOpenLimitedTimeIAPProductPopup(LobbySceneUIRoot& root) {
    // True means an offer popup is open or a start request has just been sent; false means this
    // check had nothing to do.
    if (OpenLimitedTimeIAPProductPopup(root))
        return true;
    if (root.CurrentPage() != LobbyPageType::MainLobbyPage)
        return false;
    const DateTime now = UIServices::Current().UtcNow();
    for (const LimitedTimeIAPProductId id : EnumValues<LimitedTimeIAPProductId>()) {
        // A refused start leaves the player's data as it was, so without the skip the same request would go out
        // again on every pass of the chain.
        const std::string skipKey = Format("StartLimitedTimeIAPProductSale.{0}", id);
        if (root.IsAutoRequestSkipped(skipKey) ||
            !LimitedTimeIAPProductIdExtension::CanStartSale(id, &root.PlayerData(), now))
            continue;
        Shared::StartLimitedTimeIAPProductSaleRequest request;
        request.TargetLimitedTimeIAPProduct = id;
        auto onCompleted = [lobby = Handle<LobbySceneUIRoot>(&root), id,
                            skipKey](Shared::StartLimitedTimeIAPProductSaleResponse& response) {
            // The started sale is already in the player's data; a lobby left meanwhile opens nothing more.
            LobbySceneUIRoot* open = lobby.Get();
            if (response.ResultCode != Shared::StartLimitedTimeIAPProductSaleResultCode::Success ||
                !response.LimitedTimeIAPProductStatusData) {
                if (open) {
                    // The skip has to be noted before the chain runs again, or the same offer
                    // would be chosen and requested once more. The next pass can then go on to
                    // other offers.
                    open->SkipAutoRequestForThisVisit(skipKey);
                    open->CheckAndOpenAutoPopups();
                }
                Log::I().Warn(Format("기간 한정 IAP 상품 [{0}]을 판매 시작하지 못했습니다. 결과 코드: [{1}]", id,
                                     response.ResultCode));
                return;
            }
            if (open)
                OnLimitedTimeIAPProductSaleStarted(*open, *response.LimitedTimeIAPProductStatusData);
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
        // Returns as soon as the request is sent, without waiting for the answer, so no second
        // offer is started in the same pass.
        return true;
    }
    return false;
}

template <class T>
void RegisterOfferTemplate(ResourcePool& pool, LimitedTimeIAPProductId id) {
    pool.RegisterTemplate<T>(LimitedTimeIAPProductPopup::TemplatePathOf(id));
}

void RegisterSpecialCharacterTemplate(ResourcePool& pool, LimitedTimeIAPProductId id, Shared::HeroType hero) {
    // One popup class serves all four heroes. The hero is captured by value because the factory
    // runs later, when this call has long returned.
    pool.RegisterTemplate(LimitedTimeIAPProductPopup::TemplatePathOf(id),
                          [hero]() -> Node& { return Node::Create<SpecialCharacterAtoA1Popup>({}, hero); });
}

}  // namespace

// Each offer id needs a template here, a case in CheckTermsAndConditionsOfSale and a static row;
// adding an offer means touching all three.
void RegisterLimitedTimeIAPProducts(LobbyFeatures& features, ResourcePool& pool) {
    using Id = LimitedTimeIAPProductId;
    RegisterOfferTemplate<AlphaPowerUpPopup>(pool, Id::AlphaPowerUp);
    RegisterOfferTemplate<DoNotGiveUpPopup>(pool, Id::DoNotGiveUp);
    RegisterSpecialCharacterTemplate(pool, Id::SpecialZodovevoAtoA1, Shared::HeroType::Zodovevo);
    RegisterSpecialCharacterTemplate(pool, Id::SpecialGumAtoA1, Shared::HeroType::Gum);
    RegisterSpecialCharacterTemplate(pool, Id::SpecialDoduzAtoA1, Shared::HeroType::Doduz);
    RegisterSpecialCharacterTemplate(pool, Id::SpecialZiduvAtoA1, Shared::HeroType::Ziduv);
    for (const Id id : {Id::WeekendTimeRulerArmor, Id::WeekendTimeRulerGloves, Id::WeekendTimeRulerShoes,
                        Id::WeekendTimeRulerNecklace, Id::WeekendTimeRulerRing})
        RegisterOfferTemplate<SpecialEquipmentWeekendPackagePopup>(pool, id);
    RegisterOfferTemplate<GemWeekendPackagePopup>(pool, Id::WeekendGem);
    RegisterOfferTemplate<VVIPTrialProductPopup>(pool, Id::VVIPTrial);
    RegisterOfferTemplate<DungeonStarterPackagePopup>(pool, Id::DungeonStarterPackage);
    RegisterOfferTemplate<DungeonJumpingPackagePopup>(pool, Id::DungeonJumpingPackage);
    // UpdateLimitedTimeIAPProductButtons searches for exactly this name, and a different one would
    // leave the buttons stale after a sale starts or an offer is bought.
    features.RegisterMainPageButton(MainPageSlot::RightColumn, [](LobbySceneUIRoot& root, Widget& parent) -> Widget& {
        return parent.AddChild<LimitedTimeIAPProductButtons>("_limitedTimeIAPProductButtons", root);
    });
    features.RegisterAutoPopupCheck(21, &CheckAndOpenLimitedTimeIAPProductPopup);
}

}  // namespace Vexel
