// The contents of each limited-time offer's popup; buying, the time left and closing are the base popup's.
#include "base/Random.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shop/LimitedTimeIAPProducts.h"
#include "client/ui/lobby/shop/PreviewPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::Grade;

namespace {

// Gives callers a bundle to read even when the product or its items are null: the lists are then
// empty. The fallback is static, so the returned reference stays valid after the call, which
// BindPreviewButton depends on.
const Shared::ItemWrapperStaticData& ItemsOf(const Shared::LimitedTimeIAPProductStaticData* product) {
    static const Shared::ItemWrapperStaticData none;
    return product && product->Items ? *product->Items : none;
}

// The text starts empty because the popups are built once and filled in later by their Initialize.
Label& AddLine(Widget& parent, const std::string& name, const TextStyle& style, float height = 56) {
    return AddText(parent, name, "", style, {.Size = {900, height}});
}

RewardItemCard& AddCard(Widget& parent, const std::string& name) {
    return Place(parent.AddChild<RewardItemCard>(name), {.Size = {Theme::CardWidth, Theme::CardHeight}});
}

// The cards of a bundle, given back to the pool first, each under the container that `containerOf` names.
void RebuildRewardCards(std::vector<RewardItemCard*>& cards, const Shared::ItemWrapperStaticData& items,
                        const std::function<Widget&(std::size_t index, std::size_t count)>& containerOf) {
    // Each card leaves its container before it returns to the pool, so that the container's next
    // layout does not count it.
    for (RewardItemCard* card : cards) {
        card->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    cards.clear();
    // The new cards are all made before the first one is placed, so `containerOf` receives the
    // final count and can divide the cards between rows. The callers rebuild the layouts of their
    // containers afterwards.
    RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(items, cards);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Widget& container = containerOf(i, cards.size());
        cards[i]->SetParent(&container, Keep::Local);
        // Pooled cards may come with the scale and position of an earlier use.
        cards[i]->SetLocalScale(1);
        cards[i]->SetLocalPosition({});
    }
}

// A second up or down the card's lane.
Tween MoveAnchoredY(Widget& widget, float from, float to) {
    // X is read afresh at each step, so the tween drives only Y and leaves alone a horizontal
    // position set in the meantime.
    return Tweens::Value(widget, from, to, 1, [&widget](float y) {
        widget.SetAnchoredPosition({widget.AnchoredPosition().X, y});
    });
}

// Adds the button without a handler; BindPreviewButton supplies that and decides whether the
// button is visible.
VexelButton& AddPreviewButton(Widget& parent) {
    return Place(SecondaryButton(parent, "_previewButton", "🔍"), {.Size = {140, 100}});
}

// The package's heroes, pieces and kits, each in detail. A bundle with none of them has nothing to preview, and an
// empty preview is refused, so its button stays hidden.
void BindPreviewButton(VexelButton& button, const Shared::ItemWrapperStaticData& items) {
    button.SetActive(!items.HeroesToAcquire.empty() || !items.EquipmentsToAcquire.empty() ||
                     !items.DisguiseKitsToAcquire.empty());
    button.SetInteractable(true);
    // Initialize can run more than once on the same popup, and a leftover handler would open a
    // second preview, possibly of an earlier bundle.
    button.onClick().Clear();
    // Both captures are references, so `items` must outlive the handler. Pass what ItemsOf
    // returns, not a local copy of it. If no lobby root is found above the button, a tap does
    // nothing.
    button.onClick().Add([&button, &items] {
        if (LobbySceneUIRoot* root = LobbyAbove(button))
            AddPreviewPopup(*root, items.HeroesToAcquire, items.EquipmentsToAcquire, items.DisguiseKitsToAcquire);
    });
}

// The struck-through price is the price raised by as much as the sticker claims the offer is worth.
constexpr int TenTimesTheValue = 10;
constexpr int FiveTimesTheValue = 5;
// Twice the selling price is struck through, which matches a sticker that claims 50 percent off:
// an offer sold for 300 shows 600 as its original price.
constexpr float HalfPrice = 2;

// Takes its number from the same constant as the price multiplier, so the sticker's claim and the
// struck-through price change together.
std::string Sticker10() {
    return Localize("UI_CHARACTER_PACKAGE_STICKER_TEXT", TenTimesTheValue);
}

}  // namespace

// A hero's card

CharacterProductCard::CharacterProductCard() {
    // The frame is added before the portrait and the stars and is stretched over the whole card,
    // whatever size the card is given.
    SetSize({180, 220});
    Image& frame = AddImage(*this, "_frame", {.Pin = Anchor::Center, .Input = false});
    frame.StretchOverParent();
    frame.SetShape(Theme::CardShape(Theme::Colors::Gold));
    _characterImage =
        &AddImage(*this, "_characterImage", {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -12}}, .Input = false});
    _characterGradeStarDisplayer = &Place(AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer"),
                                          {.Size = {170, 44}, .Pin = {Anchor::Bottom, {0, 10}}, .Input = false});
}

// Shows the face of the hero's default disguise kit, so the card looks the same whichever disguise
// the player has on.
void CharacterProductCard::Initialize(Shared::HeroType heroType, Grade grade) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    const std::string& face =
        disguises.GetDisguiseKitImagePath(Shared::DisguiseExtension::GetDefaultKitId(heroType)).SD_FaceImagePath;
    _characterImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(face));
    _characterGradeStarDisplayer->Initialize(grade, false);
}

// The weekend time-ruler offers

SpecialEquipmentWeekendPackagePopup::SpecialEquipmentWeekendPackagePopup() {
    // The showcase is a fixed area of its own, so the card can bob and the stars can pulse around
    // its centre without moving the lines of text below.
    Widget& showcase = Place(Contents().AddChild<Widget>("_showcase"), {.Size = {900, 280}});
    _equipmentCard =
        &Place(showcase.AddChild<EquipmentCardButton>("_equipmentCard"), {.Size = {200, 240}, .Pin = Anchor::Center});
    // Offsets from the showcase's centre, two stars on either side. The card reaches 100 from the
    // centre, while the nearest star, at -180 and 80 wide, begins at 140, so the stars stay clear
    // of the card at their normal scale.
    for (const Vec2 at : {Vec2{-230, 80}, Vec2{220, 60}, Vec2{-180, -90}, Vec2{250, -80}}) {
        _twinkleEffects.push_back(&AddText(showcase, "_twinkleEffect", "✨", HeadingText().OnOneLine(),
                                           {.Size = {80, 80}, .Pin = {Anchor::Center, at}, .Input = false}));
    }
    equipmemtNameText = &AddLine(Contents(), "equipmemtNameText", HeadingText().OnOneLine(), 70);
    // One row for each entry of GRADES_WITH_EFFECT, in the same order, because Initialize uses one
    // index for both lists.
    for (std::size_t i = 0; i < Shared::GameConstants::GRADES_WITH_EFFECT.size(); ++i)
        _gradeEffectDescriptions.push_back(
            &Place(Contents().AddChild<GradeEffectDescription>(Format("_gradeEffectDescription{0}", i + 1)),
                   {.Size = {GradeEffectDescription::Width, GradeEffectDescription::Height}}));
    _buyNowText = &AddBuyNowText();
    _stickerText = &AddSticker();
}

// Finds the offer by itself first, since the multiplier depends on how the offer is sold and has
// to be set before the base Initialize runs. `_staticData` is read only after that call.
void SpecialEquipmentWeekendPackagePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                                     const Shared::LimitedTimeIAPProductStatusData& status) {
    const auto* offer =
        Shared::StaticDataRepository::Instance().Shops().FindLimitedTimeIAPProduct(status.TargetLimitedTimeIAPProduct);
    // An offer that isn't found counts as not sold for gems and gets the tenfold multiplier; the
    // check for equipment below then stops the popup.
    const bool byGem = offer && offer->ProductSaleType == Shared::ProductSaleType::ByGem;
    originalPriceMultiplier = byGem ? HalfPrice : static_cast<float>(TenTimesTheValue);
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    const auto& items = ItemsOf(_staticData);
    // Reading the front of an empty list is undefined behaviour, so bad data stops here with a
    // message. ItemsOf turns a null product into an empty bundle, so this also guards the direct
    // use of `_staticData` at the end of the method.
    if (items.EquipmentsToAcquire.empty())
        throw DataErrorException(
            Format("The weekend offer {0} sells no equipment.", status.TargetLimitedTimeIAPProduct));
    // Only the first piece of the bundle is put on show.
    const auto [equipmentId, grade] = items.EquipmentsToAcquire.front();
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    const Shared::EquipmentStaticData& equipment = equipments.Get(equipmentId);
    // The detail icon wants an equipment instance, but the player doesn't own this piece yet. This
    // one exists just for display: it has an invalid instance id, level 1 and the grade on sale.
    const Shared::EquipmentData preview{.InstanceId = Shared::EquipmentInstanceId::Invalid,
                                        .EquipmentId = equipmentId,
                                        .Grade = grade,
                                        .Level = 1,
                                        .CreateAt = UIServices::Current().UtcNow()};
    _equipmentCard->InitializeForDetailIcon(equipment, preview, {});
    equipmemtNameText->SetText(equipment.Name);
    // The result may be null when the equipment has no grade effects, in which case each row takes
    // the logged path below.
    const auto* effects = equipments.GetEquipmentGradeEffects(equipmentId);
    for (std::size_t i = 0; i < Shared::GameConstants::GRADES_WITH_EFFECT.size(); ++i) {
        const Grade effectGrade = Shared::GameConstants::GRADES_WITH_EFFECT[i];
        const auto* effect = effects ? effects->Find(effectGrade) : nullptr;
        // A gap in the data is logged and its row skipped, so the offer can still be opened and
        // bought.
        if (!effect) {
            Log::I().Error(Format("{0}에 {1} 등급 효과가 없음. 데이터 연결해주세요.", equipmentId, effectGrade));
            continue;
        }
        // The flag is true for the effects that the grade on sale already reaches and false for
        // those above it.
        _gradeEffectDescriptions[i]->Initialize(*effect, grade >= effectGrade);
    }
    // The bobbing started by an earlier Initialize would still be looping, and two sequences would
    // then fight over the card's position.
    Tweens::Kill(*_equipmentCard);
    Widget& card = *_equipmentCard;
    // The card pops in from nothing over half a second while the first bob is already under way,
    // because the scaling is started on its own and not appended to the sequence. One cycle runs
    // from -20 to 20 and back in two seconds; it ends where it began, so the loop has no jump.
    Tweens::Sequence(card)
        .OnStart([&card] {
            card.SetLocalScale(0);
            Tweens::Scale(card, 1, 0.5f);
        })
        .Append(MoveAnchoredY(card, -20, 20).SetEase(Ease::InOutSine))
        .Append(MoveAnchoredY(card, 20, -20).SetEase(Ease::InOutSine))
        .SetLoops(-1);
    for (Label* twinkle : _twinkleEffects) {
        // The random source may be absent; the stars then share the scale 0.35 and pulse in step.
        Random* draw = UIServices::Current().Draw;
        // One number sets both size and pace. With r = 0.35 a star grows from 0.35 to 0.7 in 0.7
        // seconds and shrinks back in another 0.7. Different draws give the stars different
        // rhythms, so they drift apart.
        const float r = draw ? draw->Range(0.2f, 0.5f) : 0.35f;
        // The old loop has to end before the scale is set, or it would overwrite the new starting
        // value.
        Tweens::Kill(*twinkle);
        twinkle->SetLocalScale(r);
        Tweens::Sequence(*twinkle)
            .Append(Tweens::Scale(*twinkle, 2 * r, 2 * r).SetEase(Ease::InOutSine))
            .Append(Tweens::Scale(*twinkle, r, 2 * r).SetEase(Ease::InOutSine))
            .SetLoops(-1);
    }
    _buyNowText->SetText(Localize("UI_BUY_PAID_ADVENTURE"));
    // Follows the same sale type as the multiplier chosen at the top, so the sticker agrees with
    // the struck-through price.
    _stickerText->SetText(_staticData->ProductSaleType == Shared::ProductSaleType::ByGem
                              ? Localize("LIMITED_TIME_IAP_PRODUCT_WEEKEND_50_SALES")
                              : Sticker10());
}

// Alpha's power-up

AlphaPowerUpPopup::AlphaPowerUpPopup() {
    // The sizes of this heading and of the amount below are provisional: Initialize fits both to
    // their text.
    _componentItemsText = &AddText(Contents(), "_componentItemsText", "", BodyText().OnOneLine(), {.Size = {300, 70}});
    _componentItemsGroup = &Theme::AddRow(Contents(), "_componentItemsGroup");
    // Alpha's data chips beside their count head the grade effects that they lead to.
    Widget& pieces = Theme::AddRow(Contents(), "_piecesAmount");
    _piecesIconImage = &Place(pieces.AddChild<Image>("_piecesIconImage"), {.Size = {64, 64}, .Input = false});
    _piecesAmountText = &AddText(pieces, "_piecesAmountText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gold),
                                 {.Size = {160, 64}});
    // The two rows are separate members, not a list, because each has a fixed grade assigned to it
    // in Initialize.
    _gradeEffectDescription1 = &Place(Contents().AddChild<GradeEffectDescription>("_gradeEffectDescription1"),
                                      {.Size = {GradeEffectDescription::Width, GradeEffectDescription::Height}});
    _gradeEffectDescription2 = &Place(Contents().AddChild<GradeEffectDescription>("_gradeEffectDescription2"),
                                      {.Size = {GradeEffectDescription::Width, GradeEffectDescription::Height}});
    _stickerText = &AddSticker();
}

// The base Initialize comes first because the bundle is read through `_staticData`. The cards are
// rebuilt on each call, so the popup can be initialized again with another status.
void AlphaPowerUpPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                   const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    const auto& items = ItemsOf(_staticData);
    _componentItemsText->SetText(Localize("UI_COMPONENT_ITEMS"));
    // The width follows the localized text, whose length differs by language, with 120 to spare.
    _componentItemsText->SetSize({_componentItemsText->PreferredWidth() + 120, 70});
    // Index and count are ignored, as the cards all share one row.
    RebuildRewardCards(_rewardItemCards, items,
                       [this](std::size_t, std::size_t) -> Widget& { return *_componentItemsGroup; });
    _componentItemsGroup->RebuildLayout();
    // Checked before the front entry is read; an empty list means that the offer's data is wrong,
    // and there would be no icon or amount to show.
    if (items.HeroesToPromote.empty())
        throw DataErrorException("Alpha's power-up promotes no hero.");
    const auto& [promoted, points] = items.HeroesToPromote.front();
    // The icon belongs to the hero named by the bundle, so it matches the points shown beside it.
    _piecesIconImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        Shared::StaticDataRepository::Instance().CharacterImagePaths().Get(promoted).DatachipIconPath));
    _piecesAmountText->SetPlainText(std::to_string(points));
    // Fitted to the digits, so that the icon and the number stay close together whether the amount
    // has two digits or four.
    _piecesAmountText->SetSize({_piecesAmountText->PreferredWidth() + 10, 64});
    _stickerText->SetText(Localize("UI_LIMITED_TIME_IAP_PRODUCT_POPUP_STICKER_TEXT"));
    const auto& heroes = Shared::StaticDataRepository::Instance().Heroes();
    // The first row is for grade C and the second for grade B. A grade without an effect in the
    // data is passed over quietly, and its row isn't initialized.
    if (const auto* c = heroes.GetHeroGradeEffect(Shared::HeroType::Alpha, Grade::C))
        _gradeEffectDescription1->Initialize(*c, true);
    if (const auto* b = heroes.GetHeroGradeEffect(Shared::HeroType::Alpha, Grade::B))
        _gradeEffectDescription2->Initialize(*b, true);
}

// Don't give up

DoNotGiveUpPopup::DoNotGiveUpPopup() {
    // The two rows stay empty here, since the number of cards is known only once Initialize has
    // the bundle.
    _componentItemsTitleText = &AddLine(Contents(), "_componentItemsTitleText", HeadingText().OnOneLine(), 70);
    _componentItemsDescriptionText = &AddLine(Contents(), "_componentItemsDescriptionText", BodyText(), 110);
    _firstRow = &Theme::AddRow(Contents(), "_firstRow");
    _secondRow = &Theme::AddRow(Contents(), "_secondRow");
    _previewButton = &AddPreviewButton(Contents());
    _stickerText = &AddSticker();
}

// The cards and the preview button draw on the same bundle, so what the preview shows in detail
// belongs to the cards on display.
void DoNotGiveUpPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                  const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    _componentItemsTitleText->SetText(Localize("UI_DO_NOT_GIVE_UP_COMPONENT_ITEMS_TITLE"));
    _componentItemsDescriptionText->SetText(Localize("UI_DO_NOT_GIVE_UP_COMPONENT_ITEMS_DESCRIPTION"));
    _stickerText->SetText(Localize("UI_LIMITED_TIME_IAP_PRODUCT_POPUP_STICKER_TEXT"));
    RebuildRewardCards(_rewardItemCards, ItemsOf(_staticData), [this](std::size_t i, std::size_t n) -> Widget& {
        // Integer division gives the odd card to the second row: five cards split into two and
        // three, and a single card lands in the second row.
        return i < n / 2 ? *_firstRow : *_secondRow;
    });
    // Both rows are laid out only after the last card has been placed, because cards of one
    // rebuild go to either row.
    _firstRow->RebuildLayout();
    _secondRow->RebuildLayout();
    BindPreviewButton(*_previewButton, ItemsOf(_staticData));
}

// The dungeon's two packages

DungeonJumpingPackagePopup::DungeonJumpingPackagePopup() {
    // Set in the constructor because it doesn't depend on the status, and so it is in place before
    // the base Initialize. The value line in Initialize uses the same constant, which keeps the
    // claim and the struck-through price in agreement.
    originalPriceMultiplier = FiveTimesTheValue;
    _oneTimeOnlyText = &AddLine(Contents(), "_oneTimeOnlyText", BodyText().OnOneLine().Tinted(Theme::Colors::Negative));
    _priceValueText = &AddLine(Contents(), "_priceValueText", HeadingText().OnOneLine().Tinted(Theme::Colors::Gold));
    Widget& rewards = Theme::AddRow(Contents(), "_rewards");
    _rewardWatchTicketCard = &AddCard(rewards, "_rewardWatchTicketCard");
    _rewardHologramDiscCard = &AddCard(rewards, "_rewardHologramDiscCard");
    // The card and the text are passed as references to the member pointers, so the helper both
    // builds a line and stores its widgets for Initialize.
    const auto addExplained = [this](const char* name, RewardItemCard*& card, Label*& text) {
        Widget& line = Theme::AddRow(Contents(), name);
        card = &Place(line.AddChild<RewardItemCard>(std::string(name) + "Card"), {.Size = {150, 190}});
        text = &AddText(line, std::string(name) + "DescriptionText", "", CaptionText().Aligned(TextAlign::Left),
                        {.Size = {700, 150}});
    };
    addExplained("_watchTicket", _watchTicketCard, _watchTicketDescriptionText);
    addExplained("_hologramDisc", _hologramDiscCard, _hologramDiscDescriptionText);
}

// Each reward appears twice, once in the row at the top and once beside its explanation. The loops
// fill both cards of a pair from one amount, so the two can't show different numbers.
void DungeonJumpingPackagePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                            const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    const auto& items = ItemsOf(_staticData);
    _oneTimeOnlyText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_POPUP_LIMIT"));
    _priceValueText->SetText(Localize("UI_CHARACTER_PACKAGE_STICKER_TEXT", FiveTimesTheValue));
    for (RewardItemCard* card : {_rewardWatchTicketCard, _watchTicketCard})
        card->InitializeForEquipmentTicket(Shared::EquipmentSlot::Watch, items.WatchTickets);
    // As with the tickets, a bundle that lacks discs passes its own amount on as it is; nothing
    // here hides the cards.
    for (RewardItemCard* card : {_rewardHologramDiscCard, _hologramDiscCard})
        card->Initialize(Shared::RewardItemType::HologramDisc, items.HologramDiscs);
    _watchTicketDescriptionText->SetText(Localize("UI_DUNGEON_JUMPING_PACKAGE_WATCH_TICKET_DESCRIPTION"));
    _hologramDiscDescriptionText->SetText(Localize("UI_DUNGEON_JUMPING_PACKAGE_HOLOGRAM_DISC_DESCRIPTION"));
}

DungeonStarterPackagePopup::DungeonStarterPackagePopup() {
    originalPriceMultiplier = FiveTimesTheValue;
    _oneTimeOnlyText = &AddLine(Contents(), "_oneTimeOnlyText", BodyText().OnOneLine().Tinted(Theme::Colors::Negative));
    _priceValueText = &AddLine(Contents(), "_priceValueText", HeadingText().OnOneLine().Tinted(Theme::Colors::Gold));
    Widget& cards = Theme::AddRow(Contents(), "_rewardItemCards");
    // The number of cards is fixed here, not taken from the bundle, which is why Initialize has to
    // compare the two.
    for (int i = 0; i < Cards; ++i)
        _rewardItemCards.push_back(&AddCard(cards, Format("_rewardItemCard{0}", i + 1)));
    _previewButton = &AddPreviewButton(Contents());
    _gradeEffectDescriptionText = &AddLine(Contents(), "_gradeEffectDescriptionText", BodyText(), 100);
    _energyCoreValueText = &AddLine(Contents(), "_energyCoreValueText", BodyText().Tinted(Theme::Colors::Gem), 90);
    _descriptionText = &AddLine(Contents(), "_descriptionText", CaptionText(), 130);
}

// Needs at least as many pieces as there are cards, in the order in which they should appear.
// Pieces beyond the last card get no card, though the preview still receives the full list.
void DungeonStarterPackagePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                            const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    const auto& equipments = ItemsOf(_staticData).EquipmentsToAcquire;
    // The loop below indexes the pieces by card, so a short list would be read past its end. A
    // null product counts as zero pieces and is refused here too, before the popup's texts are
    // set.
    if (equipments.size() < _rewardItemCards.size())
        throw DataErrorException(Format("The dungeon starter package holds {0} pieces for {1} cards.",
                                        equipments.size(), _rewardItemCards.size()));
    _oneTimeOnlyText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_POPUP_LIMIT"));
    _priceValueText->SetText(Localize("UI_CHARACTER_PACKAGE_STICKER_TEXT", FiveTimesTheValue));
    for (std::size_t i = 0; i < _rewardItemCards.size(); ++i)
        _rewardItemCards[i]->InitializeForEquipment(equipments[i].first, equipments[i].second, 1);
    _gradeEffectDescriptionText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_BANNER_GRADE_EFFECT"));
    _energyCoreValueText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_POPUP_DESCRIPTION_SUMMARY"));
    _descriptionText->SetText(Localize("UI_DUNGEON_STARTERPACKAGE_POPUP_DESCRIPTION_DETAIL"));
    // Binds to the reference from ItemsOf, which stays valid for as long as the button may be
    // tapped.
    BindPreviewButton(*_previewButton, ItemsOf(_staticData));
}

// The weekend's gems

GemWeekendPackagePopup::GemWeekendPackagePopup() {
    // Lays out a sum of the form "600 + 600 = 1200". The plus and equals signs never change, so no
    // member is kept for them.
    Widget& sum = Theme::AddRow(Contents(), "_sum");
    sum.EditChildLayout()->Vertical = Align::Center;
    const TextStyle gems = NumberText().OnOneLine().Tinted(Theme::Colors::Gem);
    _originalAmountText1 = &AddText(sum, "_originalAmountText1", "", gems, {.Size = {200, 80}});
    AddText(sum, "_plus", "+", HeadingText(), {.Size = {60, 80}});
    _originalAmountText2 = &AddText(sum, "_originalAmountText2", "", gems, {.Size = {200, 80}});
    AddText(sum, "_equals", "=", HeadingText(), {.Size = {60, 80}});
    // `gems` is const, so Tinted yields a new style here and the two amounts before it keep their
    // gem colour.
    _resultAmountText = &AddText(sum, "_resultAmountText", "", gems.Tinted(Theme::Colors::Gold), {.Size = {240, 80}});
    _bonusText = &AddLine(Contents(), "_bonusText", BodyText().OnOneLine().Tinted(Theme::Colors::Positive));
    _descriptionText = &AddLine(Contents(), "_descriptionText", BodyText(), 120);
    _buyNowText = &AddBuyNowText();
    _stickerText = &AddSticker();
}

void GemWeekendPackagePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                        const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    // The bundle stores just the total, and the two equal parts are derived from it: 1200 is shown
    // as 600 + 600 = 1200. The halves come from integer division, so the total has to be even for
    // the sum to add up.
    const std::int64_t total = ItemsOf(_staticData).GetTotalGemAmount();
    _originalAmountText1->SetPlainText(std::to_string(total / 2));
    _originalAmountText2->SetPlainText(std::to_string(total / 2));
    _resultAmountText->SetPlainText(std::to_string(total));
    _bonusText->SetText(Localize("LIMITED_TIME_IAP_PRODUCT_WEEKEND_GEM_BONUS"));
    _descriptionText->SetText(Localize("LIMITED_TIME_IAP_PRODUCT_WEEKEND_GEM_DESCRIPTION"));
    _buyNowText->SetText(Localize("UI_BUY_PAID_ADVENTURE"));
    _stickerText->SetText(Localize("LIMITED_TIME_IAP_PRODUCT_WEEKEND_STICKER"));
}

// A special hero from A to A1

SpecialCharacterAtoA1Popup::SpecialCharacterAtoA1Popup(Shared::HeroType target) : targetCharacter(target) {
    // The hero comes in through the constructor, so one class serves the offers of different
    // heroes; the texts and grades are the same for each of them.
    originalPriceMultiplier = TenTimesTheValue;
    Widget& reward = Theme::AddRow(Contents(), "_reward");
    reward.EditChildLayout()->Vertical = Align::Center;
    _instantRewardText = &AddText(reward, "_instantRewardText", "", BodyText(), {.Size = {260, 100}});
    _rewardCharacterCard = &reward.AddChild<CharacterProductCard>("_rewardCharacterCard");
    _rewardGemsAmountText = &AddText(reward, "_rewardGemsAmountText", "",
                                     NumberText().OnOneLine().Tinted(Theme::Colors::Gem), {.Size = {220, 80}});
    Widget& examples = Theme::AddRow(Contents(), "_promotionExamples");
    examples.EditChildLayout()->Vertical = Align::Center;
    // Builds "card + card → card": no sign before the first card, a plus before the second and an
    // arrow before the third. Initialize relies on these being exactly three.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            AddText(examples, "_arrow", i == 1 ? "+" : "→", HeadingText(), {.Size = {60, 80}});
        _promotionExampleCards.push_back(
            &examples.AddChild<CharacterProductCard>(Format("_promotionExampleCard{0}", i + 1)));
    }
    _maxLevelText = &AddLine(Contents(), "_maxLevelText", BodyText().OnOneLine());
    _attackPowerText = &AddLine(Contents(), "_attackPowerText", BodyText().OnOneLine().Tinted(Theme::Colors::Positive));
    _maxHpText = &AddLine(Contents(), "_maxHpText", BodyText().OnOneLine().Tinted(Theme::Colors::Positive));
    _buyNowText = &AddBuyNowText();
    _stickerText = &AddSticker();
}

// Compares the hero at the maximum level of A1 with the same hero at the maximum level of A, so
// the gain includes the higher level cap as well as the grade. The result is a percentage on top
// of the old value: 2500 against 2000 gives 125 - 100 = 25. The rarity is fixed to Special, so the
// figures hold only for heroes of that rarity.
std::pair<float, float> SpecialCharacterAtoA1Popup::AttackAndMaxHpGains() {
    using Shared::AvatarLogic::CalculateHeroBasicAttackPower;
    using Shared::AvatarLogic::CalculateHeroBasicMaxHp;
    using Shared::GameConstants::HeroMaxLevel;
    const Shared::Rarity special = Shared::Rarity::Special;
    // Multiplying by 100.0f first keeps the division in floating point.
    const float attack = 100.0f * CalculateHeroBasicAttackPower(special, Grade::A1, HeroMaxLevel(Grade::A1)) /
                             CalculateHeroBasicAttackPower(special, Grade::A, HeroMaxLevel(Grade::A)) -
                         100.0f;
    const float maxHp = 100.0f * CalculateHeroBasicMaxHp(special, Grade::A1, HeroMaxLevel(Grade::A1)) /
                            CalculateHeroBasicMaxHp(special, Grade::A, HeroMaxLevel(Grade::A)) -
                        100.0f;
    return {attack, maxHp};
}

// The card of the reward and the examples use `targetCharacter`, while the gems come from the
// offer's bundle. The two must describe the same hero, and nothing here compares them.
void SpecialCharacterAtoA1Popup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                            const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    _instantRewardText->SetText(Localize("UI_CHARACTER_PACKAGE_INSTANT_REWARD"));
    _rewardCharacterCard->Initialize(targetCharacter, Grade::A);
    _rewardGemsAmountText->SetPlainText(std::to_string(ItemsOf(_staticData).GetTotalGemAmount()));
    // Shows the promotion that the package leads to: two copies at grade A combine into one at A1.
    _promotionExampleCards[0]->Initialize(targetCharacter, Grade::A);
    _promotionExampleCards[1]->Initialize(targetCharacter, Grade::A);
    _promotionExampleCards[2]->Initialize(targetCharacter, Grade::A1);
    _maxLevelText->SetText(Localize("UI_CHARACTER_PACKAGE_MAX_LEVEL"));
    const auto [attack, maxHp] = AttackAndMaxHpGains();
    // The gains are formatted to one decimal, so 25 reads "25.0" and 12.34 reads "12.3".
    _attackPowerText->SetText(Localize("UI_CHARACTER_PACKAGE_ATTACK_POWER", Format("{0:0.0}", attack)));
    _maxHpText->SetText(Localize("UI_CHARACTER_PACKAGE_MAX_HP", Format("{0:0.0}", maxHp)));
    _buyNowText->SetText(Localize("UI_BUY_PAID_ADVENTURE"));
    // Says ten times the value, in line with the multiplier set in the constructor.
    _stickerText->SetText(Sticker10());
}

// The VVIP trial

VVIPTrialProductPopup::VVIPTrialProductPopup() {
    _titleText = &AddLine(Contents(), "_titleText", HeadingText().OnOneLine().Tinted(Theme::Colors::Gold), 70);
    _descriptionText = &AddLine(Contents(), "_descriptionText", BodyText(), 100);
    _trialTitleText = &AddLine(Contents(), "_trialTitleText", BodyText().OnOneLine().Tinted(Theme::Colors::Positive));
    // Initialize fills these rows by the fixed indexes 0 to 7, so the count here and the texts
    // there must change together.
    for (int i = 0; i < 8; ++i)
        _benefitTexts.push_back(&AddText(Contents(), Format("_benefitText{0}", i + 1), "",
                                         CaptionText().Aligned(TextAlign::Left), {.Size = {880, 46}}));
    // Stores the two labels through the references and returns the row itself, which Initialize
    // needs later to lay it out again.
    const auto addGems = [this](const char* name, Label*& text, Label*& gems) -> Widget& {
        Widget& line = Theme::AddRow(Contents(), std::string(name) + "Layout");
        text = &AddText(line, std::string(name) + "Text", "", BodyText().OnOneLine(), {.Size = {480, 56}});
        gems = &AddText(line, std::string(name) + "GemAmountText", "",
                        NumberText().OnOneLine().Tinted(Theme::Colors::Gem), {.Size = {240, 56}});
        return line;
    };
    _rightNowLayout = &addGems("_rightNow", _rightNowText, _rightNowGemAmountText);
    _dailyLayout = &addGems("_daily", _dailyText, _dailyGemAmountText);
    _noAdsText = &AddLine(Contents(), "_noAdsText", CaptionText().OnOneLine().Tinted(Theme::Colors::Gold), 44);
    _speedUpText = &AddLine(Contents(), "_speedUpText", CaptionText().OnOneLine().Tinted(Theme::Colors::Gold), 44);
    _subscribeButtonText = &AddBuyNowText();
    // Set once here and not in Initialize, as it depends on neither the offer nor the subscription
    // data.
    _trialTitleText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_VVIP_TRIAL_VERSION_NAME"));
}

void VVIPTrialProductPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                       const Shared::LimitedTimeIAPProductStatusData& status) {
    LimitedTimeIAPProductPopup::Initialize(std::move(closeRequester), isCloseOnOutsideClick, status);
    // The benefits and the daily gems are read from the full monthly VVIP subscription, so a
    // change to that data shows up here as well. Only the immediate gems below come from the
    // offer's own bundle.
    const auto& vvip = Shared::StaticDataRepository::Instance().SubscriptionRewards().GetSubscriptionRewardsData(
        Shared::SubscriptionId::Monthly_Gem_VVIP);
    _titleText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_VVIPTRIAL_TITLE"));
    _descriptionText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_VVIPTRIAL_DESCRIPTION"));
    const std::string prefix = "UI_MONTHLY_SUB_PRODUCT_POPUP_VVIP_DESCRIPTION";
    // The text keys count from 1 and the rows from 0, so row 0 uses the key ending in "1". The
    // first four texts take no argument.
    for (int i = 0; i < 4; ++i)
        _benefitTexts[i]->SetText(Localize(prefix + std::to_string(i + 1)));
    // Rows 4 to 7 carry a figure from the subscription data, so the order of these arguments must
    // match the keys ending in "5" to "8".
    _benefitTexts[4]->SetText(Localize(prefix + "5", vvip.MultiplyMainChapterGoldReward));
    _benefitTexts[5]->SetText(Localize(prefix + "6", vvip.MultiplyHarvestGold_Exp_Reward));
    _benefitTexts[6]->SetText(Localize(prefix + "7", vvip.AdditionalQuickHarvestChances));
    _benefitTexts[7]->SetText(Localize(prefix + "8", vvip.AdditionalMaxStamina));
    _rightNowText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_SUBREWARD"));
    _rightNowGemAmountText->SetPlainText(Format("+{0}", ItemsOf(_staticData).GetTotalGemAmount()));
    _dailyText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_DAILYREWARD"));
    // The daily reward may be null, and the line then reads "+0".
    _dailyGemAmountText->SetPlainText(Format("+{0}", vvip.DailyReward ? vvip.DailyReward->GetTotalGemAmount() : 0));
    _noAdsText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_ADS"));
    _speedUpText->SetText(Localize("UI_BOTTOM_BANNER_REMOVE_SPEED_UP"));
    _subscribeButtonText->SetText(Localize("UI_MONTHLY_SUB_PRODUCT_POPUP_VVIPTRIAL_SUBSCRIBE"));
    // Laid out last, once the labels in both rows have their final texts.
    _rightNowLayout->RebuildLayout();
    _dailyLayout->RebuildLayout();
}

}  // namespace Vexel
