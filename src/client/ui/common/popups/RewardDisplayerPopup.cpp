/*
 * Turns a list of rewards into pooled cards in a grid and puts their reveals on one tween
 * sequence. Initialize first returns the cards of the previous showing, then takes a card and a
 * sparkle from the pool for each valid item, fills the card by reward type and adds its reveal.
 * Close returns the sparkles and stops the sequence, but the cards stay in place until the next
 * Initialize. The two methods share the lists and the sequence, so a popup is to be closed before
 * it is initialised again.
 */
#include "client/ui/common/popups/RewardDisplayerPopup.h"

#include <algorithm>

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

namespace {

// A reveal takes 0.12 + 0.08 = 0.2 seconds, longer than the 0.15 between two cards, so
// neighbouring reveals overlap.
constexpr float PopSeconds = 0.12f;
constexpr float SettleSeconds = 0.08f;
constexpr float WaitingScale = 1.3f;
constexpr float SparkleScale = 1.5f;
constexpr float CardSpacing = 24;
constexpr int MaxColumns = 4;

}  // namespace

RewardDisplayerPopup::RewardDisplayerPopup() {
    using namespace Theme;
    _blackBackgroundTouchScreen = &AddChild<Button>("_blackBackgroundTouchScreen");
    _blackBackgroundTouchScreen->SetShape(ScrimShape());
    _blackBackgroundTouchScreen->StretchOverParent();

    Widget& column = AddChild<Widget>("Content");
    column.SetWidth(CanvasWidth - 2 * ScreenMargin);
    column.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = Spacing * 1.5f, .Horizontal = Align::Stretch});
    _titleTextEffect = &column.AddChild<RigView>("_titleTextEffect", ITEM_PARTICLE_PATH);
    _titleTextEffect->SetHeight(160);
    _titleText = &AddTitle(column, "_titleText", "");
    _titleText->SetStyle(TitleText().Tinted(Colors::Gold).Sized(80));
    _displayerContents = &column.AddChild<Widget>("_displayerContents");
    _displayerContents->SetChildLayout(
        {.Kind = LayoutKind::Grid,
         .Spacing = CardSpacing,
         .Columns = MaxColumns,
         .CellSize = {RewardItemCard::GlowReferenceWidth, RewardItemCard::GlowReferenceWidth}});
    _messageText = &AddText(column, "_messageText", "", CaptionText());
}

void RewardDisplayerPopup::Initialize(const std::vector<RewardItemData>& acquiredItems, CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _titleText->SetText(Localize("UI_REWARD_DISPLAYER_TITLE"));
    _messageText->SetText(Localize("UI_REWARD_DISPLAYER_MESSAGE"));
    _titleTextEffect->Play("Gem_fx", false);
    CloseOnClick(*_blackBackgroundTouchScreen, false);

    for (RewardItemCard* card : _displayedItems) {
        card->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    }
    _displayedItems.clear();
    _displaySequence.Kill();
    _displaySequence = Tweens::Sequence(*this).SetUnscaled();

    // Counts cards, not list entries, so a skipped item leaves no gap in the grid or in the
    // timing.
    int shown = 0;
    for (const RewardItemData& item : acquiredItems) {
        if (item.Amount <= 0) {
            Log::I().Warn(
                Format("RewardItemList 에 RewardItem.Amount[{0}] 값이 잘못됨. 양수여야 함. 무시합니다.", item.Amount));
            continue;
        }
        // Items past the limit are left out without a log entry: of 30 valid ones, the first 24
        // appear.
        if (shown >= MAX_DISPLAY_REWARD_COUNT)
            break;
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        auto& sparkle = ResourcePool::Instance().InstantiateFromResource<RigView>(ITEM_PARTICLE_PATH);
        card.SetParent(_displayerContents, Keep::Local);
        // A pooled card may still be at the waiting scale if its reveal was cut short.
        card.SetLocalScale(1);
        // Recorded before InitializeCard, which can throw, so that the next Initialize still
        // returns this card to the pool.
        _displayedItems.push_back(&card);
        sparkle.SetParent(&card, Keep::Local);
        sparkle.SetLocalPosition({});
        sparkle.SetLocalScale(SparkleScale);
        sparkle.SetSize(card.Size());
        sparkle.SetActive(false);
        _itemParticles.push_back(&sparkle);
        InitializeCard(card, item);
        ++shown;
        // The count is already raised here, so the first card starts at 0.15 seconds, the second
        // at 0.3 and the 24th at 3.6.
        AddReveal(card, sparkle, shown * RevealInterval);
    }
    // A short list takes only the columns it fills, so that one or two cards stand in the middle.
    _displayerContents->EditChildLayout()->Columns = std::clamp(shown, 1, MaxColumns);
    EngineGlobal::Sounds().PlayBySoundTemplate(ItemIconSound);
}

// Each reward type reads only the optional fields it needs, and value() throws if one of them is
// empty.
void RewardDisplayerPopup::InitializeCard(RewardItemCard& card, const RewardItemData& item) {
    switch (item.RewardItemType) {
        case RewardItemType::None: return;
        case RewardItemType::PackageBoxKey:
            return card.InitializeForPackageBoxKey(item.PackageBoxKey.value(), item.Amount);
        case RewardItemType::Character:
            return card.InitializeForCharacter(item.CharacterType.value(), item.Grade.value(), item.Amount);
        case RewardItemType::CharacterPromotionPoint:
            return card.InitializeForCharacterPromotionPoints(item.CharacterType.value(), item.Amount);
        case RewardItemType::Equipment:
            return card.InitializeForEquipment(item.EquipmentId.value(), item.Grade.value(), item.Amount);
        case RewardItemType::EquipmentTicket:
            return card.InitializeForEquipmentTicket(item.SlotType.value(), item.Amount);
        case RewardItemType::EquipmentMaterial:
            return card.InitializeForEquipmentMaterial(item.SlotType.value(), item.Grade.value(), item.Amount);
        case RewardItemType::DisguiseKit: return card.InitializeForDisguiseKit(item.DisguiseKitId.value(), item.Amount);
        case RewardItemType::DisguiseKitPromotionPoint:
            return card.InitializeForDisguiseKitPromotionPoint(item.DisguiseKitId.value(), item.Amount);
        case RewardItemType::Sculpture: return card.InitializeForSculpture(item.SculptureId.value(), item.Amount);
        default: break;
    }
    // The enum's order matters here: a type without a case above gets the generic card up to and
    // including this value, and throws beyond it. A type added later in the enum needs its own
    // case or a higher bound.
    if (ToNumber(item.RewardItemType) > ToNumber(RewardItemType::CindergraveBoardGameDiceB))
        throw NotImplementedException(Format("{0}타입 RewardPopup 구현 안 됨", EnumName(item.RewardItemType)));
    card.Initialize(item.RewardItemType, item.Amount);
}

// For the first card, at 0.15: the sparkle starts and fades from 0.6 to 1 while the card shrinks
// from 1.3 to 1, both until 0.27; the last scale step ends at 0.35.
void RewardDisplayerPopup::AddReveal(RewardItemCard& card, RigView& sparkle, float at) {
    // Every card waits large until its turn comes.
    _displaySequence
        .InsertCallback(at,
                        [&sparkle] {
                            sparkle.SetActive(true);
                            sparkle.Play("Gem_fx2", true);
                            sparkle.GetRig().AddAnimation(0, "Gem_fx", false, PopSeconds);
                        })
        .Insert(at, Tweens::Scale(card, 1, PopSeconds).From(WaitingScale))
        .Insert(at, Tweens::Fade(sparkle, 1, PopSeconds).From(0.6f))
        .Insert(at + PopSeconds, Tweens::Scale(card, 1, SettleSeconds))
        .Insert(at + PopSeconds, Tweens::Fade(sparkle, 1, 0));
}

void RewardDisplayerPopup::Close(bool skipAnimation) {
    for (RigView* sparkle : _itemParticles) {
        sparkle->SetParent(nullptr, Keep::Local);
        ResourcePool::Instance().PutBackInstance(ITEM_PARTICLE_PATH, *sparkle);
    }
    // With the list empty, a second Close cannot return the same sparkles twice.
    _itemParticles.clear();
    // Reveals still to come would otherwise wake sparkles that are back in the pool.
    _displaySequence.Kill();
    _displaySequence = {};
    BasePopup::Close(skipAnimation);
}

}  // namespace Vexel
