/*
 * Shows gem-priced packages as cards, sells them singly or in tens, and leads from some of them
 * into a laboratory stage with a lent hero. A group creates its cards and calls Initialize with
 * the player's failure counts; from then on Update keeps prices, buttons and remaining time
 * current. A purchase goes through RequestBuy to the server, and a successful answer runs
 * Initialize again with the new counts before the opened packages are shown. The groups also own a
 * lock image that covers their cards and takes the pointer input.
 */
#include "client/foundation/EngineGlobal.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/SoundManager.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/battle_entry/StageEntry.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shop/BulkProductGroups.h"
#include "client/ui/lobby/shop/ConfirmEnterLaboratoryPopup.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/protocols/ShopOperations.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ContentRepositories.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/PackageBoxStaticDataRepository.h"
#include "shared/static_data/modes/LaboratoryStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::PackageShopProductId;

namespace {

const Shared::StaticDataRepository& Data() {
    return Shared::StaticDataRepository::Instance();
}

// Lets the special equipment countdown name the whole set instead of one piece. A new piece of the
// set has to be added here, or a product that lists it first makes ShowFailureLimiters throw.
bool IsTimeRulerPiece(Shared::EquipmentId id) {
    using enum Shared::EquipmentId;
    return id == TimeRulerArmor || id == TimeRulerGloves || id == TimeRulerShoes || id == TimeRulerNecklace ||
           id == TimeRulerRing;
}

// The disguise-kit rate-ups lend their hero to a laboratory and show the kit's crown effects.
bool IsDisguiseKitRateUpTemplate(std::string_view templatePath) {
    // An exact match on the path decides whether a card gets its laboratory row. A path added here
    // also needs its kit in the switch of OnEnterLaboratoryButtonClickEvent, which throws for kits
    // it does not know.
    return templatePath == "Shops/RateUps/GalacticSpyRateUp" || templatePath == "Shops/RateUps/DancerZiduvRateUp";
}

void OpenWebPage(const std::string& url) {
    // Without services or an OpenURL function the click does nothing.
    if (UIServices* services = UIServices::TryCurrent(); services && services->OpenURL)
        services->OpenURL(url);
}

Label& AddLimiter(Widget& column, const char* name) {
    return AddText(column, name, "", CaptionText().OnOneLine().Aligned(TextAlign::Left), {.Size = {620, 44}});
}

}  // namespace

// Returns a pointer into the given vector, valid only as long as that vector lives unchanged. Null
// means there is no record for the product, which callers treat as default counts.
const Shared::PackageFailureStatus* FindFailureStatus(const std::vector<Shared::PackageFailureStatus>& statuses,
                                                      PackageShopProductId productId) {
    for (const Shared::PackageFailureStatus& status : statuses)
        if (status.ProductId == productId)
            return &status;
    return nullptr;
}

std::int64_t PackageShopBulkProductButton::RemainingUntilGuaranteed(int limit, std::int64_t failures) {
    // With a limit of 10, 3 failures leave 7. At 10 or more failures the difference is zero or
    // negative, and the floor turns it into 1, the very next box.
    return std::max<std::int64_t>(limit - failures, 1);
}

std::string PackageShopBulkProductButton::RemainingTimeText(DateTime endAt, DateTime utcNow) {
    // A sale that has ended shows no time left rather than a negative one.
    const TimeSpan left = std::max(endAt - utcNow, TimeSpan{});
    // For example, 53 hours left read as 2 days and 5 hours, while 5 hours and 30 minutes take the
    // second form.
    if (left > ONE_DAY)
        return Localize("UI_LEFT_TIME_DAYS_HOURS", left.Days(), left.Hours());
    return Localize("UI_LEFT_TIME_HOURS_MINUTES", left.Hours(), left.Minutes());
}

// Fields not named here keep the defaults of LaboratoryData: no equipment, no completed
// collections, guild reputation level 0 and the largest possible guild rank. The laboratory number
// must exist in the static data, since EnterLaboratoryChapter throws when it finds none.
PackageShopBulkProductButton::LaboratoryData PackageShopBulkProductButton::GetGumSpyLaboratoryData() {
    using enum Shared::DisguiseEffectType;
    using Shared::DisguiseEffectTier;
    return {.Name = Localize("DISGUISE_KIT_NAME_GUM_SPY"),
            .HeroType = Shared::HeroType::Gum,
            .Grade = Grade::S,
            .DisguiseKitId = Shared::DisguiseKitId::Gum_Spy,
            .DisguiseEffects = {{MultiplyAttackPowerAndMaxHp, DisguiseEffectTier::Low},
                                {ActivateGumSpecialMine, DisguiseEffectTier::Medium},
                                {ActivateGumSupportFire, DisguiseEffectTier::High}},
            .Level = 120,
            .SkillDeck = {Shared::SkillId::DeathTouch, Shared::SkillId::DurationUp},
            .LaboratoryNumber = 1};
}

// Differs from the other laboratory in hero, kit, the two upper effects, skills and laboratory
// number; the level, grade and first effect are the same.
PackageShopBulkProductButton::LaboratoryData PackageShopBulkProductButton::GetDancerZiduvLaboratoryData() {
    using enum Shared::DisguiseEffectType;
    using Shared::DisguiseEffectTier;
    return {.Name = Localize("DISGUISE_KIT_NAME_ZIDUV_DANCER"),
            .HeroType = Shared::HeroType::Ziduv,
            .Grade = Grade::S,
            .DisguiseKitId = Shared::DisguiseKitId::Ziduv_Dancer,
            .DisguiseEffects = {{MultiplyAttackPowerAndMaxHp, DisguiseEffectTier::Low},
                                {CreateProjectileRemovalArea, DisguiseEffectTier::Medium},
                                {CreateEnemyAttractingTotem, DisguiseEffectTier::High}},
            .Level = 120,
            .SkillDeck = {Shared::SkillId::AmbushMonster, Shared::SkillId::AttackSpeedUp},
            .LaboratoryNumber = 2};
}

// The banner path shapes the card: it picks the border and the box picture, adds the remaining
// time and, for the disguise kits, the laboratory row. Widgets a card does not get stay null, so
// code that uses them has to check first. Texts stay blank until Initialize.
PackageShopBulkProductButton::PackageShopBulkProductButton(LobbySceneUIRoot& root, std::string bannerPath)
    : _root(root) {
    SetSize({1000, 660});
    Image& panel = AddImage(*this, "_panel", {.Pin = Anchor::Center, .Input = false});
    panel.StretchOverParent();
    panel.SetShape(Theme::CardShape(bannerPath.empty() ? Theme::Colors::Gold : Theme::Colors::PanelBorder));
    Widget& info = Place(Theme::AddColumn(*this, "_info"), {.Size = {640, 0}, .Pin = {Anchor::TopLeft, {20, -20}}});
    info.EditChildLayout()->Horizontal = Align::Start;
    _packageShopProeuctTitleText = &AddText(info, "_packageShopProeuctTitleText", "",
                                            HeadingText().OnOneLine().Aligned(TextAlign::Left), {.Size = {620, 80}});
    _packageShopProductDescriptionText =
        &AddText(info, "_packageShopProductDescriptionText", "",
                 CaptionText().Aligned(TextAlign::Left).Tinted(Theme::Colors::TextDim), {.Size = {620, 90}});
    // Without a banner this label stays null, and Update takes that as the sign to show no
    // countdown.
    if (!bannerPath.empty())
        _remainingTimeText = &AddText(info, "_remainingTimeText", "",
                                      CaptionText().OnOneLine().Aligned(TextAlign::Left), {.Size = {620, 44}});
    _epicEquipmentFailureLimiterDescriptionText = &AddLimiter(info, "_epicEquipmentFailureLimiterDescriptionText");
    _specialEquipmentFailureLimiterDescriptionText =
        &AddLimiter(info, "_specialEquipmentFailureLimiterDescriptionText");
    _specialCharacterFailureLimiterDescriptionText =
        &AddLimiter(info, "_specialCharacterFailureLimiterDescriptionText");
    _disguiseKitFailureLimiterDescriptionText = &AddLimiter(info, "_disguiseKitFailureLimiterDescriptionText");
    Image& box =
        AddImage(*this, "_boxImage", {.Size = {260, 260}, .Pin = {Anchor::TopRight, {-40, -110}}, .Input = false});
    box.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        bannerPath.empty() ? std::string(PackageShopProductButton::RARE_SUPPLYBOX_ICON_PATH) : bannerPath));
    _probabilityInformationButton = &Place(SecondaryButton(*this, "_probabilityInformationButton", "?"),
                                           {.Size = {90, 90}, .Pin = {Anchor::TopRight, {-14, -14}}});
    // Sits left of the probability button: 14 of margin, 90 of width and a gap of 10 make the
    // offset of 114.
    _previewButton =
        &Place(SecondaryButton(*this, "_previewButton"), {.Size = {200, 90}, .Pin = {Anchor::TopRight, {-114, -14}}});
    // The card grows by 120 to make room for a row between the texts and the buy buttons. The buy
    // buttons start at 24 and are 150 high, so they end at 174, and this row begins just above
    // them at 190.
    if (IsDisguiseKitRateUpTemplate(bannerPath)) {
        SetSize({1000, 780});
        Widget& extra = Place(Theme::AddRow(*this, "_laboratoryRow"), {.Pin = {Anchor::Bottom, {0, 190}}});
        _crownEffectPreviewButton = &Place(SecondaryButton(extra, "_crownEffectPreviewButton"), {.Size = {440, 96}});
        _enterLaboratoryButton = &Place(PrimaryButton(extra, "_enterLaboratoryButton"), {.Size = {440, 96}});
    }

    Widget& buy = Place(Theme::AddRow(*this, "_buyRow"), {.Pin = {Anchor::Bottom, {0, 24}}});
    // Builds one buy button and stores its parts through references to the member pointers, so
    // both sides are laid out alike. The widget names derive from the button's name.
    const auto addSide = [&buy](const char* name, VexelButton*& button, Label*& caption, Label*& price,
                                PackageShopProductRedDotSensor*& badge) {
        button = &Place(PrimaryButton(buy, name), {.Size = {440, 150}});
        // The button's own text is hidden because the caption, gem icon and price placed over it
        // take its role. Those take no input, so a press on them still counts for the button.
        button->ButtonText()->SetActive(false);
        caption = &AddText(*button, std::string(name) + "Text", "", CaptionText().OnOneLine(),
                           {.Size = {400, 50}, .Pin = {Anchor::Top, {0, -14}}, .Input = false});
        Image& gem =
            AddImage(*button, "_gemIcon", {.Size = {56, 56}, .Pin = {Anchor::Bottom, {-70, 22}}, .Input = false});
        gem.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_BackupIcon.png"));
        price = &AddText(*button, std::string(name) + "PriceText", "", NumberText().OnOneLine(),
                         {.Size = {160, 60}, .Pin = {Anchor::Bottom, {40, 20}}, .Input = false});
        badge = &button->AddChild<PackageShopProductRedDotSensor>(std::string(name) + "RedDotSensor");
        badge->PinTo(Anchor::TopRight, {-6, -6});
    };
    // Both sides exist on every card, which is why Initialize and Update use their members without
    // a null check.
    addSide("_buyButton", _buyButton, _buyText, _buyButtonPriceText, _buyButtonRedDotSensor);
    addSide("_buy10Button", _buy10Button, _buy10Text, _buy10ButtonPriceText, _buy10ButtonRedDotSensor);
}

// Fills the four countdown lines from the product's limits and the player's counts. It reads
// _productStaticData, so Initialize must set that first.
void PackageShopBulkProductButton::ShowFailureLimiters(const Shared::PackageFailureStatus* failureStatus) {
    const Shared::PackageShopProductStaticData& product = *_productStaticData;
    // Stands in for a player without a record, so the lines below need no separate case for null.
    const Shared::PackageFailureStatus none{};
    const Shared::PackageFailureStatus& counts = failureStatus ? *failureStatus : none;
    const auto show = [](Label* label, int limit, std::int64_t failures, auto text) {
        if (!label)
            return;
        // A limit of zero or less means the product has no such guarantee, and its line is hidden.
        // The text function runs only for a positive limit, so its lookups and its exception
        // cannot occur for a hidden line.
        label->SetActive(limit > 0);
        label->SetText(limit > 0 ? text(RemainingUntilGuaranteed(limit, failures)) : std::string());
    };
    show(_epicEquipmentFailureLimiterDescriptionText, product.EpicEquipmentFailureLimit,
         counts.EpicEquipmentFailureCount,
         [](std::int64_t left) { return Localize("UI_SHOP_EPIC_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", left); });
    show(_specialEquipmentFailureLimiterDescriptionText, product.SpecialEquipmentFailureLimit,
         counts.SpecialEquipmentFailureCount, [&product](std::int64_t left) {
             if (!product.HasTargetEquipments())
                 return Localize("UI_SHOP_SPECIAL_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", left);
             // Only the first target is examined; it stands for the whole list, and the text then
             // names the set. A target outside the known set throws, because there is no name to
             // show for it.
             const Shared::EquipmentId first = product.TargetEquipments.front();
             if (!IsTimeRulerPiece(first))
                 throw NotImplementedException(Format("{0}에 대한 처리가 구현되지 않았습니다.", EnumName(first)));
             return Localize("UI_SHOP_TARGET_EQUIPMENT_FAILURE_LIMITER_DESCRIPTION", left,
                             Localize("EQUIPMENT_SET_TYPE_TimeRuler"));
         });
    show(_specialCharacterFailureLimiterDescriptionText, product.SpecialCharacterFailureLimit,
         counts.SpecialCharacterFailureCount, [&product](std::int64_t left) {
             if (!product.HasTargetCharacter())
                 return Localize("UI_SHOP_SPECIAL_CHARACTER_FAILURE_LIMITER_DESCRIPTION", left);
             return Localize("UI_SHOP_TARGET_CHARACTER_FAILURE_LIMITER_DESCRIPTION", left,
                             Data().Heroes().Get(product.TargetCharacter).HeroName);
         });
    show(_disguiseKitFailureLimiterDescriptionText, product.DisguiseKitFailureLimit, counts.DisguiseKitFailureCount,
         [&product](std::int64_t left) {
             if (!product.HasTargetDisguiseKit())
                 return Localize("UI_SHOP_SPECIAL_DISGUISE_FAILURE_LIMITER_DESCRIPTION", left);
             // A kit missing from the static data leaves its name blank in the text, unlike the
             // equipment case above, which throws.
             const auto* kit = Data().Disguises().FindDisguiseKit(product.TargetDisguiseKit);
             return Localize("UI_SHOP_TARGET_DISGUISE_FAILURE_LIMITER_DESCRIPTION", left, kit ? kit->Name : "");
         });
}

// May run again on the same card, as it does after each successful purchase. Therefore every click
// list is cleared before a handler is added; otherwise one press would act several times.
void PackageShopBulkProductButton::Initialize(PackageShopProductId productId,
                                              const Shared::PackageFailureStatus* failureStatus) {
    // Keeps a pointer to the repository's row, not a copy. Update, the buy handlers and the
    // laboratory handler all read through it, so the row has to outlive the card. Setting it also
    // ends Update's early return.
    _productStaticData = &Data().Shops().GetPackageShopProduct(productId);
    _packageShopProeuctTitleText->SetText(_productStaticData->ProductName);
    if (_packageShopProductDescriptionText)
        _packageShopProductDescriptionText->SetText(_productStaticData->ProductDescription);
    ShowFailureLimiters(failureStatus);
    // The preview handler below keeps this reference and reads the box's lists only at the click,
    // so the box must stay in place as well.
    const Shared::PackageBoxStaticData& box = *_productStaticData->PackageBox;
    if (_previewButton) {
        _previewButton->ButtonText()->SetText(Localize("UI_SHOP_PREVIEW_BUTTON"));
        _previewButton->onClick().Clear();
        _previewButton->onClick().Add([this, &box] {
            AddPreviewPopup(_root, box.HeroesToDisplayPreview, box.EquipmentsToDisplayPreview,
                            box.DisguiseKitsToDisplayPreview);
        });
    }
    if (_enterLaboratoryButton) {
        // Undoes the disabling done by a click on the laboratory button, so a card that is
        // initialized again can be entered again.
        _enterLaboratoryButton->SetEnabled(true);
        _enterLaboratoryButton->ButtonText()->SetText(Localize("UI_SHOP_ENTER_LABORATORY_BUTTON"));
        _enterLaboratoryButton->onClick().Clear();
        _enterLaboratoryButton->onClick().Add(
            [this, product = _productStaticData] { OnEnterLaboratoryButtonClickEvent(*product); });
    }
    if (_crownEffectPreviewButton) {
        _crownEffectPreviewButton->ButtonText()->SetText(Localize("UI_SHOP_VIEW_DISGUISE_EFFECT_CROWN"));
        _crownEffectPreviewButton->onClick().Clear();
        // Takes the box id by value, so this handler does not depend on the box reference.
        _crownEffectPreviewButton->onClick().Add([id = box.Id] { OpenWebPage(PackageCrownEffectPageUrl(id)); });
    }
    _probabilityInformationButton->onClick().Clear();
    _probabilityInformationButton->onClick().Add([id = box.Id] { OpenWebPage(PackageProbabilityPageUrl(id)); });
    InitializeBuySide(*_buyButton, *_buyText, *_buyButtonPriceText, *_buyButtonRedDotSensor, false);
    InitializeBuySide(*_buy10Button, *_buy10Text, *_buy10ButtonPriceText, *_buy10ButtonRedDotSensor, true);
}

// One routine serves both sides; isTenPack chooses the caption, the price, the badge and what the
// click buys. The price on the label and the one RequestBuy checks come from the same two fields
// and must stay in step.
void PackageShopBulkProductButton::InitializeBuySide(VexelButton& button, Label& caption, Label& price,
                                                     PackageShopProductRedDotSensor& badge, bool isTenPack) {
    caption.SetText(Localize(isTenPack ? "UI_SHOP_COST_FOR_10CHANCE" : "UI_SHOP_COST_FOR_1CHANCE"));
    price.SetPlainText(
        std::to_string(isTenPack ? _productStaticData->RequiredGemFor10Bulk : _productStaticData->RequiredGem));
    price.SetColor(Color::White);
    button.SetEnabled(true);
    // Only a starting state: the next Update sets the interactable flag and the price colour again
    // from the player's gems.
    button.SetInteractable(true);
    badge.Initialize(_productStaticData->Id, isTenPack);
    button.onClick().Clear();
    button.onClick().Add([this, &button, isTenPack] { RequestBuy(button, isTenPack); });
}

void PackageShopBulkProductButton::Update() {
    Widget::Update();
    // A card can be updated before Initialize has given it a product.
    if (!_productStaticData)
        return;
    // Read anew on each update, so gems gained or spent elsewhere show on both buttons without a
    // notification.
    const std::int64_t gems = _root.PlayerData().GetTotalGemAmount();
    const auto showAffordable = [gems](VexelButton& button, Label& price, std::int64_t cost) {
        // Having exactly the price is enough: with 300 gems a cost of 300 stays buyable and a cost
        // of 301 does not.
        button.SetInteractable(gems >= cost);
        price.SetColor(gems >= cost ? Color::White : UnaffordablePriceColor);
    };
    showAffordable(*_buyButton, *_buyButtonPriceText, _productStaticData->RequiredGem);
    showAffordable(*_buy10Button, *_buy10ButtonPriceText, _productStaticData->RequiredGemFor10Bulk);
    if (_remainingTimeText) {
        // The same moment is used to find the end of the sale window and to measure the time left,
        // so the two cannot disagree.
        const DateTime now = UIServices::Current().UtcNow();
        _remainingTimeText->SetText(RemainingTimeText(_productStaticData->WindowEndAt(now), now));
    }
}

void PackageShopBulkProductButton::ShowShortOfGems() {
    _root.AddCommonMessagePopup(Localize("UI_FAILED"), Localize("UI_SHORT_ON_GEM"), Localize("UI_OK"), {});
}

// Sends one purchase and handles its answer. The gem total is checked again here because the
// button's state dates from the last Update; a player who is short gets the message and no request
// is sent.
void PackageShopBulkProductButton::RequestBuy(VexelButton& button, bool isTenPack) {
    const std::int64_t price = isTenPack ? _productStaticData->RequiredGemFor10Bulk : _productStaticData->RequiredGem;
    if (_root.PlayerData().GetTotalGemAmount() < price) {
        ShowShortOfGems();
        return;
    }
    // Taken before the request goes out, so it holds the money from before the purchase. The
    // answer handler carries it by value to ShowOpenedPackages.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    // The lock belongs to the pressed button and hands over an unlock function, which the answer
    // handler must call to release it.
    RequestButtonLock::TrySend(button, [&](std::function<void()> unlock) {
        Shared::BuyPackageShopProductRequest request;
        request.PackageShopProductId = _productStaticData->Id;
        request.BuyingType =
            isTenPack ? Shared::PackageShopProductBuyingType::Bulk : Shared::PackageShopProductBuyingType::Once;
        // This card asks for payment in gems only, matching the gem check above.
        request.PayByKeyItems = false;
        // Holds copies of the unlock function and the noted money, since the locals of this method
        // are gone when the answer arrives. The handle tells whether the card still exists by
        // then; the captured this may be used only after that check.
        auto onCompleted = [this, unlock, noted, handle = Handle<PackageShopBulkProductButton>(this)](
                               Shared::BuyPackageShopProductResponse& response) {
            using Code = Shared::BuyPackageShopProductResultCode;
            // Comes before every return below, so no result code can leave the button locked.
            unlock();
            // Without the button only what it would show is lost: a stale session or a restart still happens.
            if (!handle && (response.ResultCode == Code::Success || response.ResultCode == Code::InsufficientGem))
                return;
            // The first and third cases touch the card and run only while it lives. The other two
            // use no member, so they are allowed to run after it is gone.
            switch (response.ResultCode) {
                case Code::Success: {
                    const PackageShopProductId id = _productStaticData->Id;
                    // An answer without statuses becomes an empty list; the lookup then gives null
                    // and the countdowns start from default counts.
                    const auto statuses =
                        response.FailureStatuses.value_or(std::vector<Shared::PackageFailureStatus>{});
                    // Refreshes the countdowns first, so the card behind the opened packages
                    // already shows the new counts. With a limit of 10, going from 3 failures to 4
                    // changes the line from 7 to 6.
                    Initialize(id, FindFailureStatus(statuses, id));
                    ShowOpenedPackages(_root, *_productStaticData, false, noted, OpenedBy(response));
                    return;
                }
                case Code::InvalidSessionInfo: ReactToInvalidSession("BuyPackageShopProductRequest"); return;
                case Code::InsufficientGem: ShowShortOfGems(); return;
                default: ReactToSystemError("BuyPackageShopProductRequest", EnumName(response.ResultCode)); return;
            }
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

void PackageShopBulkProductButton::OnEnterLaboratoryButtonClickEvent(
    const Shared::PackageShopProductStaticData& product) {
    // Ignores a further click while the confirmation of an earlier one is still open.
    if (!_enterLaboratoryButton->IsEnabled())
        return;
    _enterLaboratoryButton->SetEnabled(false);
    EngineGlobal::Sounds().PlayBySoundTemplate("Sounds/SoundEffects/UIs/GameStart_SFX", {});
    LaboratoryData laboratory;
    // The kit, not the template path, chooses the laboratory, so a product with a laboratory
    // button must target one of the kits listed here.
    switch (product.TargetDisguiseKit) {
        case Shared::DisguiseKitId::Gum_Spy: laboratory = GetGumSpyLaboratoryData(); break;
        case Shared::DisguiseKitId::Ziduv_Dancer: laboratory = GetDancerZiduvLaboratoryData(); break;
        default: throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(product.TargetDisguiseKit)));
    }
    // The close action turns the button back on. It goes through a handle because the popup may
    // close after the card has been destroyed, for instance when the rate-up group rebuilds its
    // list.
    OfferLaboratoryEntry(_root, laboratory, [handle = Handle<PackageShopBulkProductButton>(this)] {
        if (handle)
            handle->_enterLaboratoryButton->SetEnabled(true);
    });
}

// Static and free of any card, so the confirmation can be offered without one. Exactly one of the
// two lists gets an entry, and that is what the popup previews.
void PackageShopBulkProductButton::OfferLaboratoryEntry(LobbySceneUIRoot& root, const LaboratoryData& laboratoryData,
                                                        std::function<void()> closeAction) {
    std::vector<Shared::HeroType> heroes;
    std::vector<Shared::DisguiseKitId> kits;
    if (laboratoryData.DisguiseKitId)
        kits.push_back(*laboratoryData.DisguiseKitId);
    else
        heroes.push_back(laboratoryData.HeroType);
    AddConfirmEnterLaboratoryPopup(
        root, heroes, kits, [&root, laboratoryData] { EnterLaboratoryChapter(root, laboratoryData); },
        std::move(closeAction));
}

// Turns the lent data into a temporary hero and a stage entry, books the entry and starts the
// stage. The missing-laboratory check comes first, so wrong data throws before an entry is spent.
void PackageShopBulkProductButton::EnterLaboratoryChapter(LobbySceneUIRoot& root,
                                                          const LaboratoryData& laboratoryData) {
    const auto* laboratory = Data().Laboratories().FindLaboratory(laboratoryData.LaboratoryNumber);
    if (!laboratory)
        throw InvalidStaticDataException(Format("No laboratory {0}.", laboratoryData.LaboratoryNumber));
    // Serves both as the hero's creation time and as the recorded time of entry.
    const DateTime now = UIServices::Current().UtcNow();
    // The hero gets a new instance id and is passed on only inside the stage entry; nothing here
    // adds it to the player's own heroes.
    const Shared::HeroData hero{.InstanceId = Shared::HeroInstanceId::CreateNew(),
                                .HeroType = laboratoryData.HeroType,
                                .Grade = laboratoryData.Grade,
                                .PromotionPoint = 0,
                                .Level = laboratoryData.Level,
                                .CreatedAt = now};
    // Laboratory data without a kit falls back to the hero's default one, so the stage entry
    // always names a kit.
    const Shared::DisguiseKitId kit =
        laboratoryData.DisguiseKitId.value_or(Shared::DisguiseExtension::GetDefaultKitId(laboratoryData.HeroType));
    StageEntry entry = CreateForLaboratory({.LaboratoryNumber = laboratory->LaboratoryNumber,
                                            .Lent = {.UserSkillDeck = laboratoryData.SkillDeck,
                                                     .StaticData = &Data().Heroes().Get(hero.HeroType),
                                                     .HeroData = hero,
                                                     .DisguiseKitId = kit,
                                                     .DisguiseEffects = laboratoryData.DisguiseEffects,
                                                     .EquippedEquipments = laboratoryData.EquippedEquipments,
                                                     .EvolutionData = laboratoryData.EvolutionData},
                                            .CompletedCollections = laboratoryData.CompletedCollections,
                                            .GuildReputationLevel = laboratoryData.GuildReputationLevel,
                                            .GuildRank = laboratoryData.GuildRank});
    // The chance is taken off and the time recorded before the stage starts: 3 chances become 2
    // once the player has confirmed. Closing the confirmation without entering does not reach this
    // line.
    GameClient::WriteLaboratoryLeftEnterChances(GameClient::ReadLaboratoryLeftEnterChances() - 1);
    GameClient::WriteLaboratoryEnteredAt(now);
    root.PlayStage(entry, "실험실 스테이지 시작");
}

// The groups

namespace {

// Below the group's title, over the first package's heading.
constexpr float RateUpLockTextDepth = 200;

// `textAt` places the condition on the scrim: a tall group keeps it near its top, where a player scrolling down
// meets the group first.
void AddLock(Widget& group, Image*& image, Label*& text, PinPoint textAt) {
    // Stretched over the whole group and blocking the pointer, so the cards beneath can be seen
    // but not pressed. It starts hidden; the Lock and Unlock methods switch it.
    image = &AddImage(group, "_lockedImage", {.Input = true});
    image->StretchOverParent();
    image->SetShape(Theme::ScrimShape());
    image->BlocksPointer = true;
    text = &AddText(*image, "_lockedText", "", HeadingText(), {.Size = {900, 200}, .Pin = textAt});
    image->SetActive(false);
}

// Returns a reference, so the fallback for a content type without a row is a static string that
// stays valid after the call.
const std::string& LockedDescriptionOf(Shared::ContentType type) {
    static const std::string none;
    const auto* row = Data().ContentLocks().ContentLockStaticDatas().Find(type);
    return row ? row->ContentLockedDescription : none;
}

}  // namespace

PackageShopBulkProductGroup::PackageShopBulkProductGroup(LobbySceneUIRoot& root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    SetWidth(1080);
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {1000, 90}});
    _legendarySupplyBox = &AddChild<PackageShopBulkProductButton>("_legendarySupplyBox", root, "");
    // Added after the title and the card, so that the lock lies over both.
    AddLock(*this, _lockedImage, _lockedText, Anchor::Center);
}

// Does not touch the lock; whether the group is locked is decided separately by the two methods
// below.
void PackageShopBulkProductGroup::Initialize(const std::vector<Shared::PackageFailureStatus>& failureStatuses) {
    _titleText->SetText(Localize("UI_SHOP_LEGENDARY_PACKAGE_SHOP_PRODUCT_GROUP_TITLE"));
    _legendarySupplyBox->Initialize(PackageShopProductId::LegendarySupplyBox,
                                    FindFailureStatus(failureStatuses, PackageShopProductId::LegendarySupplyBox));
}

// The description is looked up at each lock and not in Initialize, so locking works whether or not
// Initialize has run. The group itself stays visible under the lock.
void PackageShopBulkProductGroup::LockLegendaryPackages() {
    _lockedImage->SetActive(true);
    _lockedText->SetText(LockedDescriptionOf(Shared::ContentType::ShopLegendaryPackage));
}

void PackageShopBulkProductGroup::UnlockLegendaryPackages() {
    _lockedImage->SetActive(false);
}

RateUpPackageShopBulkProductGroup::RateUpPackageShopBulkProductGroup(LobbySceneUIRoot& root) : _root(root) {
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 16, .Horizontal = Align::Center, .Vertical = Align::Start});
    SetWidth(1080);
    _titleText = &AddText(*this, "_titleText", "", HeadingText().OnOneLine(), {.Size = {1000, 90}});
    _productList = &Theme::AddColumn(*this, "_products");
    // The list can grow long, so the text is pinned 200 below the group's top instead of at its
    // centre, where it might lie off the screen.
    AddLock(*this, _lockedImage, _lockedText, {Anchor::Top, {0, -RateUpLockTextDepth}});
}

// Rebuilds the cards from the packages on sale at this moment. Call it before LockRateUpPackages
// or UnlockRateUpPackages, since both decide the group's visibility from the cards made here.
void RateUpPackageShopBulkProductGroup::Initialize(const std::vector<Shared::PackageFailureStatus>& failureStatuses,
                                                   int clearedHighestChapterNumber) {
    // The old cards are hidden and destroyed, and the list is emptied, so that no later call
    // follows a pointer to one of them.
    for (PackageShopBulkProductButton* product : _products) {
        product->SetActive(false);
        product->Destroy();
    }
    _products.clear();
    const auto& shops = Data().Shops();
    const std::vector<PackageShopProductId> packages =
        shops.GetRateUpPackagesInProgress(UIServices::Current().UtcNow());
    for (const PackageShopProductId id : packages) {
        const auto& product = shops.GetPackageShopProduct(id);
        // Reaching the condition is enough: with a condition of chapter 5, a player who cleared 4
        // does not see the package and one who cleared 5 does.
        if (clearedHighestChapterNumber < product.OpenConditionChapter)
            continue;
        const Shared::PackageFailureStatus* status = FindFailureStatus(failureStatuses, id);
        // This one package appears only for players who already have a failure record for it; for
        // others it is left out even while its sale runs.
        if (id == PackageShopProductId::ZiduvRateUp_11 && !status)
            continue;
        // The product's prefab path is handed over as the banner path, so it decides the picture
        // and whether the card has a laboratory row.
        auto& button = _productList->AddChild<PackageShopBulkProductButton>("_" + EnumName(id), _root,
                                                                            product.RateUpPackagePrefabPath);
        button.Initialize(id, status);
        _products.push_back(&button);
    }
    // Keeps the lock as the last child, above the title and the cards: with three children its
    // index is 2.
    _lockedImage->SetSiblingIndex(static_cast<int>(Children().size()) - 1);
    _titleText->SetText(Localize("UI_SHOP_RATE_UP_PACKAGE_SHOP_PRODUCT_GROUP_TITLE"));
    // Looks at the packages on sale, before the chapter and record conditions. The lock and unlock
    // methods apply the narrower test and hide the group when no card was made.
    SetActive(!packages.empty());
}

// Counts a card only if it is both active and not destroyed; an empty list gives false.
bool RateUpPackageShopBulkProductGroup::HasActiveProduct() const {
    return std::ranges::any_of(_products, [](const PackageShopBulkProductButton* product) {
        return product->IsActive() && !product->IsDestroyed();
    });
}

// Not lasting: a later Initialize, lock or unlock sets the visibility again, so this has to be
// called after them.
void RateUpPackageShopBulkProductGroup::HideRateUpPackages() {
    SetActive(false);
}

void RateUpPackageShopBulkProductGroup::LockRateUpPackages() {
    // A lock over an empty group would only show a condition for nothing, so the group disappears
    // when it has no card.
    SetActive(HasActiveProduct());
    _lockedImage->SetActive(true);
    _lockedText->SetText(LockedDescriptionOf(Shared::ContentType::ShopRateUpPackage));
}

void RateUpPackageShopBulkProductGroup::UnlockRateUpPackages() {
    // Unlocking needs the same check, so a group without cards stays hidden instead of showing a
    // bare title.
    SetActive(HasActiveProduct());
    _lockedImage->SetActive(false);
}

}  // namespace Vexel
