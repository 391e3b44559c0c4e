/*
 * Builds the shop's pages of level-up packages: a view for one package and a group that lays such
 * views side by side and slides between them. The group filters the static data down to the
 * packages on offer, takes one pooled view for each and passes the same delivery callback to all
 * of them. Each view opens with its button locked and unlocks it once the store service can supply
 * prices. A tap sends the purchase to the store, and the answer either unlocks the button again
 * after a failure or runs the callback. Views return to the pool on the next Initialize, so
 * Initialize has to reset whatever an earlier use left behind.
 */
#include "client/ui/lobby/shop/LevelUpPackages.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/StoreService.h"
#include "client/ui/common/SmallComponents.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tweens.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

LevelUpPackageIAPProduct::LevelUpPackageIAPProduct() {
    SetSize({Width, 640});
    Image& panel = AddImage(*this, "_panel", {.Input = false});
    panel.StretchOverParent();
    panel.SetShape(Theme::CardShape(Theme::Colors::Gold));
    _picture =
        &AddImage(*this, "_picture", {.Size = {240, 240}, .Pin = {Anchor::TopRight, {-30, -30}}, .Input = false});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine().Aligned(TextAlign::Left),
                          {.Size = {560, 80}, .Pin = {Anchor::TopLeft, {30, -50}}, .Input = false});
    _onlyOnceText = &AddText(*this, "_onlyOnceText", "",
                             CaptionText().OnOneLine().Aligned(TextAlign::Left).Tinted(Theme::Colors::Gold),
                             {.Size = {560, 44}, .Pin = {Anchor::TopLeft, {30, -140}}, .Input = false});
    Image& sticker =
        AddImage(*this, "_sticker", {.Size = {200, 80}, .Pin = {Anchor::TopRight, {10, 30}}, .Input = false});
    sticker.SetShape(Theme::PillShape(Theme::Colors::Negative));
    _stickerText = &AddText(sticker, "_stickerText", "", ButtonText().OnOneLine(), {.Size = {190, 70}});
    _rewardItemCardsBackground =
        &Place(Theme::AddRow(*this, "_rewardItemCardsBackground"), {.Pin = {Anchor::Center, {0, -50}}, .Input = false});
    _rewardItemCardsBackground->EditChildLayout()->Spacing = 12;
    _button = &Place(PrimaryButton(*this, "_button"), {.Size = {460, 150}, .Pin = {Anchor::Bottom, {0, 30}}});
    // The button's own label is hidden because the struck-through price and the selling price,
    // both children of the button, take its place.
    _button->ButtonText()->SetActive(false);
    _originalPriceText =
        &Place(_button->AddChild<StruckThroughLabel>("_originalPriceText", "-",
                                                     CaptionText().OnOneLine().Tinted(Theme::Colors::TextDim)),
               {.Size = {420, 50}, .Pin = {Anchor::Top, {0, -12}}, .Input = false});
    _sellingPriceText = &AddText(*_button, "_sellingPriceText", "-", ButtonText().OnOneLine(),
                                 {.Size = {420, 70}, .Pin = {Anchor::Bottom, {0, 18}}, .Input = false});
}

// Only a pointer to `product` is kept, for the later price lookup and purchase, so the static data
// must outlive this view.
void LevelUpPackageIAPProduct::Initialize(const Shared::SpecialOfferIAPProductStaticData& product,
                                          std::function<void()> onDelivered) {
    _product = &product;
    _onDelivered = std::move(onDelivered);
    // Must be cleared before ShowPrices below, or a reused view would return early there and keep
    // its dashes and its locked button.
    _isPriceInitialized = false;
    ResourcePool& pool = ResourcePool::Instance();
    _picture->SetSprite(pool.LoadResource<Sprite>(product.ProductImagePath));
    // Handlers add up, so without the clear a view used three times would start three purchases
    // from one tap.
    _button->onClick().Clear();
    _button->onClick().Add([this] { BuyLevelUpPackage(); });
    // Locked until ShowPrices has real prices to put on it, so nobody can buy while the labels
    // still read "-".
    _button->SetInteractable(false, false);
    _originalPriceText->SetPlainText("-");
    _sellingPriceText->SetPlainText("-");
    _titleText->SetPlainText(product.Name);
    _onlyOnceText->SetText(Localize("LEVEL_UP_PACKAGE_ONE_TIME_ONLY"));
    // The multiplier is shown as a whole percentage: 5 becomes "500".
    _stickerText->SetText(
        Localize("UI_CHAPTER_PACKAGE_STICKER_TEXT", Format("{0:F0}", product.OriginalPriceMultiplier * 100)));
    // The old cards go back before the vector is cleared, since it holds the pointers needed to
    // return them.
    for (RewardItemCard* card : _rewardItemCards)
        pool.PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewardItemCards.clear();
    if (product.Items)
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*product.Items, _rewardItemCards);
    for (RewardItemCard* card : _rewardItemCards) {
        // A pooled card may carry the position and scale of its last use, so both are reset once
        // it has its new parent.
        card->SetParent(_rewardItemCardsBackground, Keep::Local);
        card->SetLocalPosition({});
        card->SetLocalScale(1);
    }
    _rewardItemCardsBackground->RebuildLayout();
    // Fills the prices at once if the store is ready; otherwise Update tries again until it is.
    ShowPrices();
}

void LevelUpPackageIAPProduct::Update() {
    Widget::Update();
    ShowPrices();
}

// Does its work once per Initialize. The flag matters beyond saving time: Update keeps calling
// this, and without it the button locked by BuyLevelUpPackage would be unlocked again while the
// purchase is still pending.
void LevelUpPackageIAPProduct::ShowPrices() {
    const StoreService& store = StoreService::Instance();
    if (_isPriceInitialized || !_product || !store.HasInitialized())
        return;
    _button->SetInteractable(true);
    _originalPriceText->SetPlainText(
        store.GenerateLocalizedOriginalPriceString(_product->PlatformProductId, _product->OriginalPriceMultiplier));
    _sellingPriceText->SetPlainText(store.GetLocalizedPriceString(_product->PlatformProductId));
    _isPriceInitialized = true;
}

void LevelUpPackageIAPProduct::BuyLevelUpPackage() {
    if (!_button->IsActive() || !_product)
        return;
    // Locked from the tap: a second tap before the store answers would buy the package twice.
    _button->SetInteractable(false, false);
    // The answer may come after this view is gone, so the callback tests the handle before it
    // touches any member. After a success the button stays locked until the next Initialize.
    StoreService::Instance().Purchase(
        _product->PlatformProductId,
        [this, handle = Handle<LevelUpPackageIAPProduct>(this)](Shared::DeliverStorePurchaseResultCode result) {
            if (!handle)
                return;
            if (result != Shared::DeliverStorePurchaseResultCode::Success) {
                Log::I().Error(
                    Format("Failed to purchase IAP Item. ProductId[{0}]. [{1}]", _product->PlatformProductId, result));
                BaseSceneUIRoot* root = CurrentSceneUIRoot();
                // Without a scene root there is no popup whose closing could unlock the button, so
                // it is unlocked here.
                if (!root) {
                    _button->SetInteractable(true);
                    return;
                }
                // The button stays locked until the popup's callback runs. The view may have gone
                // by then, so the handle is tested a second time.
                root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                            Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), [handle] {
                                                if (handle)
                                                    handle->_button->SetInteractable(true);
                                            });
                return;
            }
            // The group rebuilds from the pool and may hand this very view a new callback.
            if (const std::function<void()> onDelivered = _onDelivered)
                onDelivered();
        });
}

LevelUpPackageIAPProductGroup::LevelUpPackageIAPProductGroup() {
    SetSize({1080, 860});
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(),
                          {.Size = {1000, 90}, .Pin = {Anchor::Top, {0, 0}}, .Input = false});
    Widget& pages = Place(AddChild<Widget>("_pages"), {.Size = {1080, 720}, .Pin = {Anchor::Bottom, {0, 20}}});
    pages.ClipsChildren = true;
    _productsBackground = &pages.AddChild<Widget>("_productsBackground");
    // Anchored and pivoted on the left edge, so an X of 0 shows the first page and a negative X
    // brings in later ones. The row hugs its content and may grow far wider than the clipped
    // window around it.
    _productsBackground->SetAnchors({0, 0}, {0, 1});
    _productsBackground->SetPivot({0, 0.5f});
    _productsBackground->SetChildLayout({.Kind = LayoutKind::Row, .Vertical = Align::Center});
    _productsBackground->SetWidthMode(Sizing::Hug);
    _previousButton =
        &Place(SecondaryButton(*this, "_previousButton", "<"), {.Size = {90, 140}, .Pin = {Anchor::Left, {10, -40}}});
    _nextButton =
        &Place(SecondaryButton(*this, "_nextButton", ">"), {.Size = {90, 140}, .Pin = {Anchor::Right, {-10, -40}}});
}

// Stops at the first package out of reach, which relies on the repository listing them by rising
// RequiredChapter. With packages for chapters 1, 3, 5 and 7, chapter 4 cleared, chapter 3
// purchased and a final chapter of 10, the result is 1 and 5: 5 is within 4 + 1, and 7 ends the
// loop.
std::vector<const Shared::SpecialOfferIAPProductStaticData*> LevelUpPackageIAPProductGroup::AvailablePackages(
    const std::set<int>& purchased, int clearedHighestChapter, int serviceFinalChapterNumber) {
    std::vector<const Shared::SpecialOfferIAPProductStaticData*> packages;
    for (const auto* package : Shared::StaticDataRepository::Instance().Shops().GetAllLevelUpPackages()) {
        if (package->RequiredChapter > serviceFinalChapterNumber ||
            package->RequiredChapter > clearedHighestChapter + 1)
            break;
        if (!purchased.contains(package->RequiredChapter))
            packages.push_back(package);
    }
    return packages;
}

void LevelUpPackageIAPProductGroup::Initialize(const std::set<int>& purchasedLevelUpPackageChapterNumbers,
                                               int clearedHighestChapter, std::function<void()> onDelivered) {
    _titleText->SetText(Localize("UI_SHOP_LEVELUP_PACKAGE_PRODUCT_GROUP_TITLE"));
    ResourcePool& pool = ResourcePool::Instance();
    for (LevelUpPackageIAPProduct* product : _products) {
        // Detached first, so that the row's next layout no longer counts a view that is back in
        // the pool.
        product->SetParent(nullptr, Keep::Local);
        pool.PutBackInstance(LevelUpPackageIAPProduct::TEMPLATE_PATH, *product);
    }
    _products.clear();
    for (const auto* package :
         AvailablePackages(purchasedLevelUpPackageChapterNumbers, clearedHighestChapter, FinalChapterNumber())) {
        auto& product = pool.InstantiateFromResource<LevelUpPackageIAPProduct>(LevelUpPackageIAPProduct::TEMPLATE_PATH);
        product.SetParent(_productsBackground, Keep::Local);
        product.SetLocalPosition({});
        product.SetLocalScale(1);
        product.Initialize(*package, onDelivered);
        _products.push_back(&product);
    }
    _productsBackground->RebuildLayout();
    // With no packages this hides the group, and the return below leaves the paging setup
    // untouched.
    Show(true);
    if (_products.empty())
        return;
    _groupWidth = Size().X;
    // The gap makes one page step equal to the group's width: 1080 - 900 = 180, with 90 of padding
    // at either end. Page i then starts at 90 + i * 1080, which centres it in the window once the
    // row has moved by i * 1080.
    const float spacing = _groupWidth - _products.front()->Size().X;
    const int padding = static_cast<int>(spacing) / 2;
    _productsBackground->EditChildLayout()->Spacing = spacing;
    _productsBackground->EditChildLayout()->Padding =
        Insets(static_cast<float>(padding), 0, static_cast<float>(padding), 0);
    _productsBackground->RebuildLayout();
    _previousButton->onClick().Clear();
    // The index is read at the tap and not captured here, so one handler serves all pages.
    _previousButton->onClick().Add([this] { DisplayProduct(_currentProductIndex - 1); });
    _nextButton->onClick().Clear();
    _nextButton->onClick().Add([this] { DisplayProduct(_currentProductIndex + 1); });
    DisplayProduct(static_cast<int>(_products.size()) - 1);
}

void LevelUpPackageIAPProductGroup::Show(bool show) {
    SetActive(show && !_products.empty());
}

// Page 2 of a 1080-wide group puts the row at X = -2160. The index changes before the slide ends,
// so a tap during the slide counts from the page being moved to. The arrows disappear at the ends,
// where a further step would be refused.
void LevelUpPackageIAPProductGroup::DisplayProduct(int productIndex) {
    const int count = static_cast<int>(_products.size());
    if (productIndex < 0 || productIndex >= count)
        return;
    _currentProductIndex = productIndex;
    _previousButton->SetActive(productIndex > 0);
    _nextButton->SetActive(productIndex < count - 1);
    const Vec2 at = _productsBackground->AnchoredPosition();
    Tweens::AnchorMove(*_productsBackground, {-_groupWidth * static_cast<float>(productIndex), at.Y}, PageSeconds);
}

// Ties the path to the class, which lets the group's Initialize get views from the pool by that
// path.
void RegisterLevelUpPackages(ResourcePool& pool) {
    pool.RegisterTemplate<LevelUpPackageIAPProduct>(LevelUpPackageIAPProduct::TEMPLATE_PATH);
}

}  // namespace Vexel
