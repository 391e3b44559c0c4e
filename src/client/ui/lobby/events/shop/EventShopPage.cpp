/*
 * Builds an event's shop page once in the constructor, then fills it from static shop data and the
 * player's data. Callers enter through Initialize, with two sculpture sections, or
 * InitializeProducts, with those sections hidden; both end in ShowProducts. That fills the product
 * list first and the compensation products second, an order that matters because the compensation
 * section then moves itself behind the new cards. A purchase calls back into the same two update
 * steps, so both parts are refreshed together.
 */
#include "client/ui/lobby/events/shop/EventShopPage.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/events/sculptures/SculptureExchangePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::PeriodicProductId;

namespace {

constexpr int ExchangeSlots = 3;
// Beside the 300 of the sculpture's column and the row's spacing, what is left of the page's width.
constexpr float ExchangeSlotsWidth = 736;

const Shared::ShopStaticDataRepository& Shops() {
    return Shared::StaticDataRepository::Instance().Shops();
}

// The price is not looked at, so the free daily product, sold by gems at a price of 0, passes this
// test too.
bool IsDailyGemProduct(const Shared::PeriodicProductStaticData& product) {
    return product.ProductSaleType == Shared::ProductSaleType::ByGem &&
           product.ResetPeriod == Shared::PeriodicContentType::Daily;
}

}  // namespace

// Works in two passes: the first finds the day's free product, the second filters ids and keeps
// their order. Take F as a free daily gem product, G as a daily one at 50 gems and W as a weekly
// one. Before F is claimed today the result is F, W; afterwards it is G, W.
std::vector<PeriodicProductId> ShownPeriodicProducts(std::span<const PeriodicProductId> ids,
                                                     const Shared::PeriodicProductStatusData& status, DateTime utcNow) {
    std::optional<PeriodicProductId> free;
    // There is no break, so with several zero-priced daily products in ids the last one becomes
    // the free one.
    for (const PeriodicProductId id : ids)
        if (const auto* product = Shops().FindPeriodicProduct(id);
            product && IsDailyGemProduct(*product) && product->GemPrice == 0)
            free = id;
    const DateTime* claimedAt = free ? status.PurchaseTimes.Find(*free) : nullptr;
    // Compares calendar dates, not elapsed hours. A claim at 23:50 yesterday no longer counts at
    // 00:10 today, though 20 minutes have passed.
    const bool claimedToday = claimedAt && claimedAt->Date() >= utcNow.Date();
    std::vector<PeriodicProductId> shown;
    for (const PeriodicProductId id : ids) {
        const auto* product = Shops().FindPeriodicProduct(id);
        if (!product)
            continue;
        const bool isFree = free && id == *free;
        // While the free product waits, isFree has to be tested first, because that product is
        // itself a daily gem one and would be filtered out with the others.
        if (claimedToday ? !isFree : isFree || !IsDailyGemProduct(*product))
            shown.push_back(id);
    }
    return shown;
}

EventShopPage::EventShopPage() {
    StretchOverParent();
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Padding = 16, .Horizontal = Align::Center});
    _titleText = &AddText(*this, "_titleText", "", TitleText().Tinted(Colors::Gold).OnOneLine(),
                          {.Size = {900, 90}, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", CaptionText().Tinted(Colors::TextDim),
                                {.Size = {900, 80}, .Input = false});
    _alpha = BuildSection(*this, "_alpha");
    _beta = BuildSection(*this, "_beta");
    _productScrollView = &AddChild<ScrollView>("_productScrollView", Axis::Y);
    _productScrollView->SetShape(InsetShape());
    _productScrollView->SetSize({940, 560});
    Widget& content = _productScrollView->Content();
    content.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Padding = 12, .Horizontal = Align::Center});
    _remainingSculptureRandomBoxBanner =
        &content.AddChild<RemainingSculptureRandomBoxBanner>("_remainingSculptureRandomBoxBanner");
    _remainingSculptureRandomBoxBanner->SetActive(false);
    _errorRewardSection = &AddColumn(content, "_errorRewardSection");
    _errorRewardDescriptionText = &AddText(*_errorRewardSection, "_errorRewardDescriptionText", "", CaptionText(),
                                           {.Size = {880, 90}, .Input = false});
    _errorRewardTitle1 = &AddText(*_errorRewardSection, "_errorRewardTitle1", "", BodyText().OnOneLine(),
                                  {.Size = {880, 60}, .Input = false});
    _errorRewardProduct1 = &_errorRewardSection->AddChild<EventPeriodicProductDisplayer>("_errorRewardProduct1");
    _errorRewardTitle2 = &AddText(*_errorRewardSection, "_errorRewardTitle2", "", BodyText().OnOneLine(),
                                  {.Size = {880, 60}, .Input = false});
    _errorRewardProduct2 = &_errorRewardSection->AddChild<EventPeriodicProductDisplayer>("_errorRewardProduct2");
}

// Creates the widgets for one sculpture and returns pointers to them. The buttons have no kit yet;
// InitializeSection gives them one or hides them.
SculptureExchangeSection EventShopPage::BuildSection(Widget& parent, const std::string& prefix) {
    SculptureExchangeSection section;
    Widget& row = AddRow(parent, prefix + "Exchange");
    section.Row = &row;
    row.EditChildLayout()->Spacing = 12;
    row.EditChildLayout()->Vertical = Align::Center;
    Widget& about = AddColumn(row, prefix + "About");
    section.Title =
        &AddText(about, prefix + "ExchangeTitleText", "", HeadingText(), {.Size = {300, 90}, .Input = false});
    section.Description = &AddText(about, prefix + "ExchangeDescriptionText", "", CaptionText().Tinted(Colors::TextDim),
                                   {.Size = {300, 130}, .Input = false});
    Widget& held = AddRow(about, prefix + "Held");
    section.Icon = &Place(AddImage(held, prefix + "SculptureIcon"), {.Size = {80, 80}, .Input = false});
    section.HeldCount = &AddText(held, prefix + "SculptureAmountText", "", HeadingText().OnOneLine(),
                                 {.Size = {140, 80}, .Input = false});
    // Three kits fit beside the sculpture; an event with more, or with slots for kits still to come, scrolls them.
    section.Slots = &row.AddChild<ScrollView>(prefix + "Slots", Axis::X);
    section.Slots->SetSize({ExchangeSlotsWidth, SculptureExchangeButton::SlotSize.Y + 10});
    section.Slots->Content().SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 12, .Vertical = Align::Center});
    for (int i = 0; i < ExchangeSlots; ++i)
        section.Buttons.push_back(&section.Slots->Content().AddChild<SculptureExchangeButton>(
            Format("{0}SculptureExchangeButton{1}", prefix, i)));
    return section;
}

// Appends to the second section's scrolled row, so the slot comes after the buttons BuildSection
// made there. The name takes the count before the push, which makes the first one end in 0.
EmptySculptureExchangeButton& EventShopPage::AddEmptyExchangeButton() {
    auto& slot = _beta.Slots->Content().AddChild<EmptySculptureExchangeButton>(
        Format("_emptySculptureExchangeButton{0}", _emptySculptureExchangeButtons.size()));
    _emptySculptureExchangeButtons.push_back(&slot);
    return slot;
}

// Shares the content widget with the product cards but is kept in its own list, so
// UpdatePeriodicProducts does not put it back into the pool with them.
RemainingSculptureExchangeButton& EventShopPage::AddRemainingSculptureExchangeButton() {
    auto& button = _productScrollView->Content().AddChild<RemainingSculptureExchangeButton>(
        Format("_remainingSculptureExchangeButton{0}", _remainingSculptureExchangeButtons.size()));
    _remainingSculptureExchangeButtons.push_back(&button);
    return button;
}

TavickDisguiseKitRandomBox& EventShopPage::AddDisguiseKitRandomBox() {
    auto& box = _productScrollView->Content().AddChild<TavickDisguiseKitRandomBox>("_tavickDisguiseKitRandomBox");
    box.SetAsFirstSibling();
    return box;
}

// Shows one sculpture and pairs its kits with the prepared buttons by index. With two kits,
// buttons 0 and 1 are initialized and button 2 is hidden.
void EventShopPage::InitializeSection(SculptureExchangeSection& section, const std::string& title,
                                      const std::string& description, Shared::SculptureId sculptureId) {
    section.Title->SetText(title);
    section.Description->SetText(description);
    section.Icon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(sculptureId)));
    const Shared::SculptureStaticData* sculpture =
        Shared::StaticDataRepository::Instance().Disguises().FindSculpture(sculptureId);
    // An unknown sculpture counts as having no kits. The first loop then does not run, which keeps
    // the null pointer from being dereferenced, and the second hides every button.
    const std::size_t kits = sculpture ? sculpture->TargetDisguiseKits.size() : 0;
    for (std::size_t i = 0; i < std::min(kits, section.Buttons.size()); ++i)
        section.Buttons[i]->Initialize(
            sculptureId, sculpture->TargetDisguiseKits[i],
            [this](Shared::SculptureId id, Shared::DisguiseKitId kit) { OpenSculptureExchangePopup(id, kit); });
    // Slots past the sculpture's kits stay for a later part of the event to fill.
    for (std::size_t i = kits; i < section.Buttons.size(); ++i)
        section.Buttons[i]->SetActive(false);
}

void EventShopPage::Initialize(const std::string& titleText, const std::string& descriptionText,
                               const std::string& alphaExchangeTitle, const std::string& alphaExchangeDescription,
                               Shared::SculptureId alphaSculptureId, const std::string& betaExchangeTitle,
                               const std::string& betaExchangeDescription, Shared::SculptureId betaSculptureId,
                               std::vector<PeriodicProductId> eventPeriodicProductIds) {
    _titleText->SetText(titleText);
    _descriptionText->SetText(descriptionText);
    // Kept for UpdateSculptureAmount, which looks up the held amounts by these ids, so they must
    // be set before it is called below.
    _alphaSculptureId = alphaSculptureId;
    _betaSculptureId = betaSculptureId;
    InitializeSection(_alpha, alphaExchangeTitle, alphaExchangeDescription, alphaSculptureId);
    InitializeSection(_beta, betaExchangeTitle, betaExchangeDescription, betaSculptureId);
    for (SculptureExchangeSection* section : {&_alpha, &_beta})
        section->Row->SetActive(true);
    UpdateSculptureAmount();
    ShowProducts(eventPeriodicProductIds);
}

void EventShopPage::InitializeProducts(const std::string& titleText,
                                       std::vector<PeriodicProductId> eventPeriodicProductIds) {
    _titleText->SetText(titleText);
    _descriptionText->SetText("");
    for (SculptureExchangeSection* section : {&_alpha, &_beta})
        section->Row->SetActive(false);
    ShowProducts(eventPeriodicProductIds);
}

void EventShopPage::ShowProducts(const std::vector<PeriodicProductId>& ids) {
    // Each fresh fill hides the banner again, so a caller that wants it must activate it after
    // Initialize or InitializeProducts. Refreshes after a purchase skip this method and leave the
    // banner as it is.
    _remainingSculptureRandomBoxBanner->SetActive(false);
    UpdatePeriodicProducts(ids);
    _errorRewardDescriptionText->SetText(Localize("UI_CINDERGRAVE_ERROR_REWARD_PRODUCT_DESCRIPTION"));
    _errorRewardTitle1->SetText(Localize("UI_CINDERGRAVE_ERROR_REWARD_PRODUCT_TITLE1"));
    _errorRewardTitle2->SetText(Localize("UI_CINDERGRAVE_ERROR_REWARD_PRODUCT_TITLE2"));
    UpdateErrorRewardProducts(ids);
}

void EventShopPage::UpdateSculptureAmount() {
    const Shared::UserGameData* data = EventPlayerData(this);
    if (!data) {
        Log::I().Warn("UserGameData 초기화 되기 전에 조각상갯수 디스플레이하려함. 무시합니다.");
        return;
    }
    for (auto [section, id] : {std::pair{&_alpha, _alphaSculptureId}, std::pair{&_beta, _betaSculptureId}}) {
        const std::int64_t* held = data->Sculptures.Find(id);
        section->HeldCount->SetText(Format("{0}", held ? *held : 0));
    }
}

// Rebuilds the whole card list instead of changing cards in place, because a purchase can change
// which products are shown: claiming the free one removes it and brings in the paid daily ones.
void EventShopPage::UpdatePeriodicProducts(const std::vector<PeriodicProductId>& ids) {
    Shared::UserGameData* data = EventPlayerData(this);
    // Returns before any card is put back, so without player data the list from the last fill
    // stays as it was.
    if (!data) {
        Log::I().Warn("UserGameData 초기화 되기 전에 주기상품 초기화하려 함. 무시합니다.");
        return;
    }
    // The cards go back under the same path they are taken from below. The list is then cleared so
    // that it keeps no pointer to a card the pool may hand out elsewhere.
    for (EventPeriodicProductDisplayer* card : _productDisplayers)
        ResourcePool::Instance().PutBackInstance(EventPeriodicProductDisplayer::TEMPLATE_PATH, *card);
    _productDisplayers.clear();
    const DateTime now = UIServices::Current().UtcNow();
    // Has to come before the purchase times and counts are read, so that the filter and the cards
    // work on the status after any reset. Both calls get the same now, so they cannot fall on
    // different days.
    data->PeriodicProductStatusData.CheckAndReset(now);
    Widget& content = _productScrollView->Content();
    const Handle<EventShopPage> self(this);
    for (const PeriodicProductId id : ShownPeriodicProducts(ids, data->PeriodicProductStatusData, now)) {
        auto& card = ResourcePool::Instance().InstantiateFromResource<EventPeriodicProductDisplayer>(
            EventPeriodicProductDisplayer::TEMPLATE_PATH);
        card.SetName(Format("EventPeriodicProductDisplayer_{0}", EnumName(id)));
        card.SetParent(&content, Keep::Local);
        // A card from the pool may still carry the position and scale of its last use, so both are
        // set again under the new parent.
        card.SetLocalPosition({});
        card.SetLocalScale(1);
        // The product cannot be null here, since ShownPeriodicProducts drops ids without static
        // data. The callback runs later, so it copies ids, which is a reference parameter, and
        // reaches the page through a handle that it checks first.
        card.Initialize(*Shops().FindPeriodicProduct(id), data->PeriodicProductStatusData, [self, ids] {
            if (EventShopPage* page = self.Get()) {
                page->UpdatePeriodicProducts(ids);
                page->UpdateErrorRewardProducts(ids);
            }
        });
        _productDisplayers.push_back(&card);
    }
    content.RebuildLayout();
}

void EventShopPage::UpdateErrorRewardProducts(const std::vector<PeriodicProductId>& ids) {
    Shared::UserGameData* data = EventPlayerData(this);
    if (!data)
        return;
    data->PeriodicProductStatusData.CheckAndReset(UIServices::Current().UtcNow());
    const Handle<EventShopPage> self(this);
    bool anyLeft = false;
    for (auto [card, title, id] : {std::tuple{_errorRewardProduct1, _errorRewardTitle1, ERROR_REWARD_PRODUCTS[0]},
                                   std::tuple{_errorRewardProduct2, _errorRewardTitle2, ERROR_REWARD_PRODUCTS[1]}}) {
        const Shared::PeriodicProductStaticData* product = Shops().FindPeriodicProduct(id);
        if (!product) {
            card->SetActive(false);
            title->SetActive(false);
            continue;
        }
        card->Initialize(*product, data->PeriodicProductStatusData, [self, ids] {
            if (EventShopPage* page = self.Get()) {
                page->UpdatePeriodicProducts(ids);
                page->UpdateErrorRewardProducts(ids);
            }
        });
        // No entry means none bought yet. With one purchase chance, 0 < 1 shows the card and its
        // title, and after the purchase 1 < 1 hides both.
        const int* bought = data->PeriodicProductStatusData.PurchaseCounts.Find(id);
        const bool left = (bought ? *bought : 0) < product->PurchaseChances;
        card->SetActive(left);
        title->SetActive(left);
        anyLeft = anyLeft || left;
    }
    // Two separate conditions apply: the description needs a product left to buy, the section a
    // highest cleared chapter of at least 80. At chapter 79 the whole section is hidden, whatever
    // its cards were set to.
    _errorRewardDescriptionText->SetActive(anyLeft);
    _errorRewardSection->SetActive(data->ClearedHighestChapter >= ERROR_REWARD_MIN_CHAPTER);
    // The section always follows the product list.
    _errorRewardSection->SetAsLastSibling();
    _productScrollView->Content().RebuildLayout();
}

// The exchange callback goes through a handle, so it does nothing if the page has gone by then. It
// refreshes the held amounts and leaves the products alone.
void EventShopPage::OpenSculptureExchangePopup(Shared::SculptureId sculptureId, Shared::DisguiseKitId kit) {
    OpenSculptureExchange(sculptureId, kit, [self = Handle<EventShopPage>(this)] {
        if (EventShopPage* page = self.Get())
            page->UpdateSculptureAmount();
    });
}

}  // namespace Vexel
