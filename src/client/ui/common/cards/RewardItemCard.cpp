/*
 * Draws one reward as a card and turns a bundle of rewards into a row of such cards. Each
 * initialiser sets frame, slot mark, picture, amount, glow, rarity mark and tap action anew,
 * because a pooled card still carries the state of its last use. Plain kinds take frame and
 * picture from a table indexed by the kind; heroes, equipment, kits and the like look theirs up in
 * the static data. ForEachEntry fixes the order of a bundle's cards and serves both the full list
 * and the single-card case. The glow consists of two pooled rigs, fetched when a grade calls for
 * them and handed back when it does not.
 */
#include "client/ui/common/cards/RewardItemCard.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/game_logic/ShopLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {

namespace {

using namespace ItemTypeExtension;
using enum RewardItemType;

// Several kinds share these frames, so changing one address changes more than the kind it is named
// after: GoldFrame also serves TemporarySpaceCoin, and StaminaFrame serves RocketFuel and
// HologramDisc.
constexpr const char* GoldFrame = "Commons/CardIcons/Gold_Back";
constexpr const char* GemFrame = "Commons/CardIcons/Gem_Back";
constexpr const char* StaminaFrame = "Commons/CardIcons/Stamina_Back";
constexpr const char* BattlePassFrame = RewardItemCard::BATTLE_PASS_EXP_FRAME;
constexpr const char* StarCandyFrame = "Commons/CardIcons/StarCandyBackground";
constexpr const char* Normal = RewardItemCard::NORMAL_BACKGROUND_SPRITE;
constexpr const char* Unique = RewardItemCard::UNIQUE_BACKGROUND_SPRITE;

// One row of the table below. Rows are found by position alone, so their order has to follow the
// numeric values of RewardItemType: row 0 is None, row 1 Gold, row 2 Gem. A kind inserted in the
// middle of the enum needs its row at the same place, or the kinds after it take on their
// neighbours' looks.
struct KindLook {
    const char* Frame;  // null: no frame at all
    const char* Icon;   // null: no picture, or one that the kind's own initialiser gives
};

// By the value of the kind.
constexpr KindLook KindLooks[] = {
    {Normal, nullptr},                                                                       // None
    {GoldFrame, "Commons/Icon/Gold_Icon"},                                                   // Gold
    {GemFrame, "Commons/Icon/Gem_Icon"},                                                     // Gem
    {Normal, "Commons/Reward/Reward_ExpIcon"},                                               // Exp
    {StaminaFrame, "Commons/Icon/Stamina_Icon"},                                             // Stamina
    {Normal, nullptr},                                                                       // PackageBoxKey
    {nullptr, "Commons/ProductIcons/AttendancePointIcon"},                                   // AttendancePoint
    {Unique, "Commons/Icon/SpecialDNAIcon"},                                                 // SpecialDNA
    {BattlePassFrame, RewardItemCard::BATTLE_PASS_EXP_ICON},                                 // BattlePassExp
    {StarCandyFrame, "Commons/Icon/StarCandyIcon"},                                          // StarCandy
    {"Commons/CardIcons/ResurrectionCoinBackground", "Commons/Icon/ResurrectionCoin_Icon"},  // ResurrectionCoin
    {StaminaFrame, "Commons/Icon/RocketFuelIcon"},                                           // RocketFuel
    {GoldFrame, "Commons/Icon/TemporarySpaceCoinIcon"},                                      // TemporarySpaceCoin
    {GemFrame, "Commons/Icon/PermanentSpaceCoinIcon"},                                       // PermanentSpaceCoin
    {StaminaFrame, "Commons/Icon/HologramDiscIcon"},                                         // HologramDisc
    {Unique, "Commons/Icon/EnergyCoreIcon"},                                                 // EnergyCore
    {Normal, nullptr},                                                                       // Character
    {RewardItemCard::PROMOTION_POINTS_BACKGROUND_SPRITE, nullptr},                           // CharacterPromotionPoint
    {Normal, "Commons/Icon/CharacterTicketIcon"},                                            // MainCharacterTicket
    {Normal, "Commons/Icon/SubCharacterTicketIcon"},                                         // SubCharacterTicket
    {Normal, nullptr},                                                                       // Equipment
    {Normal, "Commons/Icon/Equipment_TicketIcon_Random"},                                    // EquipmentTicket
    {Normal, nullptr},                                                                       // EquipmentMaterial
    {Normal, nullptr},                                                                       // DisguiseKit
    {RewardItemCard::DISGUISE_KIT_PROMOTION_POINT_BACKGROUND_SPRITE, nullptr},  // DisguiseKitPromotionPoint
    {BattlePassFrame, "Commons/Icon/Dice"},                                     // BoardGameDice
    {Normal, nullptr},                                                          // Sculpture
    {BattlePassFrame, "Commons/Icon/DiceA"},                                    // BoardGameDiceA
    {BattlePassFrame, "Commons/Icon/DiceB"},                                    // BoardGameDiceB
    {Unique, "Commons/Icon/EventRouletteTicket"},                               // EventRouletteTicket
    {Unique, "Commons/Icon/EventRoulettePoint"},                                // EventRoulettePoint
    {BattlePassFrame, "Commons/Icon/CardA"},                                    // BoardGameCardA
    {BattlePassFrame, "Commons/Icon/CardB"},                                    // BoardGameCardB
    {StarCandyFrame, "Commons/Icon/MoonCandyIcon"},                             // MoonCandy
    {BattlePassFrame, "Commons/Icon/CindergraveCardA"},                         // CindergraveBoardGameDiceA
    {BattlePassFrame, "Commons/Icon/CindergraveCardB"},                         // CindergraveBoardGameDiceB
};

const KindLook& LookOf(RewardItemType kind) {
    // As an unsigned index, a negative number would become a huge one, so the single comparison
    // below catches both ends of the range.
    const auto index = static_cast<std::size_t>(ToNumber(kind));
    if (index >= std::size(KindLooks))
        throw NotImplementedException(Format("{0}타입 RewardItemCard 구현 안 됨", EnumName(kind)));
    return KindLooks[index];
}

// Names the animation both glow rigs play, or null for a grade without a glow. The steps within a
// grade share a clip, so S and S3 both give "Legendary". Grade::D gives null, which is why
// initialisers pass it to SetEffect to say "no glow".
const char* GlowClipOf(Grade grade) {
    switch (grade) {
        case Grade::A:
        case Grade::A1:
        case Grade::A2: return "Epic";
        case Grade::S:
        case Grade::S1:
        case Grade::S2:
        case Grade::S3: return "Legendary";
        case Grade::SS:
        case Grade::SS1:
        case Grade::SS2:
        case Grade::SS3: return "Unique";
        default: break;
    }
    // Grades without a case fall in two groups: those up to SS3 simply have no glow, while a grade
    // added above SS3 throws, so that it cannot go without one unnoticed.
    if (ToNumber(grade) > ToNumber(Grade::SS3))
        throw NotImplementedException(Format("등급 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(grade)));
    return nullptr;
}

// An empty address means "no picture" and never reaches the pool.
const Sprite* Picture(std::string_view address) {
    return address.empty() ? nullptr : ResourcePool::Instance().LoadResource<Sprite>(address);
}

const StaticDataRepository& Data() {
    return StaticDataRepository::Instance();
}

// Serves both the kit cards and the hero cards; a hero is shown by the face of its default kit.
const std::string& FaceOfKit(DisguiseKitId kit) {
    return Data().Disguises().GetDisguiseKitImagePath(kit).SD_FaceImagePath;
}

// Of the player's cached data; before it has come, as a new player.
int ClearedHighestChapter() {
    const UserGameData* data = GameClient::CachedPlayerData();
    return data ? data->ClearedHighestChapter : -1;
}

// Spans the part of the parent between two corners given as on a card of the reference width, so that it keeps its
// share of the card at any size.
void StretchOverShare(Widget& widget, Vec2 lowerLeft, Vec2 upperRight) {
    widget.StretchOverParent();
    widget.SetAnchors(lowerLeft * (1 / RewardItemCard::GlowReferenceWidth),
                      upperRight * (1 / RewardItemCard::GlowReferenceWidth));
}

}  // namespace

// Everything hangs below the button, so the whole card is one tap area. The children are added
// from back to front: frame, rear glow, picture, front glow, then the marks and the amount. This
// puts the picture between the two glow layers and keeps the amount on top.
RewardItemCard::RewardItemCard() {
    SetSize({GlowReferenceWidth, GlowReferenceWidth});
    _vexelButton = &AddChild<VexelButton>("_vexelButton");
    _vexelButton->StretchOverParent();
    // The button is there for its tap area only; what can be seen comes from its children.
    _vexelButton->SetColor(Color::Clear);
    Widget& face = *_vexelButton;
    _background = &face.AddChild<Image>("_background");
    _background->StretchOverParent();
    // The frame fills the card even when the card is not in the proportions of the picture.
    _background->PreservesAspect = false;
    _backEffectRectTransform = &face.AddChild<Widget>("_backEffectRectTransform");
    _backEffectRectTransform->StretchOverParent();
    _icon = &face.AddChild<Image>("_icon");
    _frontEffectRectTransform = &face.AddChild<Widget>("_frontEffectRectTransform");
    _frontEffectRectTransform->StretchOverParent();
    // The marks and the amount keep their share of the card at any size, as they stand on a card of the reference
    // width: a small card is the large one drawn smaller, not the large one's margins round a shrunken picture.
    _slotBackground = &face.AddChild<Image>("_slotBackground");
    // A square of 60 units in the upper left corner, 6 units from both edges; heights are counted
    // from the bottom, hence the subtraction from the reference width.
    StretchOverShare(*_slotBackground, {6, GlowReferenceWidth - 66}, {66, GlowReferenceWidth - 6});
    _slotIcon = &_slotBackground->AddChild<Image>("_slotIcon");
    _slotIcon->StretchOverParent();
    // Fractions of the slot mark, not of the card: the icon takes the middle 44 of its 60 units
    // and leaves a rim of 8.
    _slotIcon->SetAnchors({8.0f / 60, 8.0f / 60}, {52.0f / 60, 52.0f / 60});
    _rarityIcon = &face.AddChild<Image>("_rarityIcon");
    StretchOverShare(*_rarityIcon, {GlowReferenceWidth - 60, GlowReferenceWidth - 60},
                     {GlowReferenceWidth - 6, GlowReferenceWidth - 6});
    TextStyle amountStyle = Theme::NumberText().Aligned(TextAlign::Right);
    // Full size on a card of the reference width; a long figure on a small card may shrink further to stay inside.
    amountStyle.MinScale = 0.25f;
    _text = &face.AddChild<Label>("_text", "", amountStyle);
    // The amount runs along the lower edge in a band of a share of the card plus a fixed height: a third of a card of
    // the reference width, half of a card of 70, so that the figure on a small card still reads as large as a caption.
    _text->StretchOverParent(Insets(0, -AmountBandBase, 0, 0));
    // These anchors give the band its proportional part, starting 2 units above the lower edge
    // with 6 units free at either side. The negative inset above adds the fixed height.
    _text->SetAnchors({6 / GlowReferenceWidth, 2 / GlowReferenceWidth},
                      {1 - 6 / GlowReferenceWidth, 2 / GlowReferenceWidth + AmountBandShare});
    _slotBackground->SetActive(false);
    _rarityIcon->SetActive(false);
    FitIcon();
}

// A card without a frame gives its lower right corner to the amount, so that the figure never stands on the picture.
void RewardItemCard::FitIcon() {
    constexpr float Width = GlowReferenceWidth;
    // With a frame the picture sits in the middle, from 14 % to 86 % of the card, 72 % of its
    // width. Without one it shrinks to 62 % and moves to the upper left, from 2 % to 64 % across
    // and from 36 % to 98 % up. The choice hangs on whether the frame is active, so this has to
    // run after that state is set.
    if (_background->IsActive())
        StretchOverShare(*_icon, {0.14f * Width, 0.14f * Width}, {0.86f * Width, 0.86f * Width});
    else
        StretchOverShare(*_icon, {0.02f * Width, 0.36f * Width}, {0.64f * Width, 0.98f * Width});
}

// SetAmountText hides the label without emptying it, so the text of an earlier amount may still be
// in there. Only an active label is reported.
std::string RewardItemCard::AmountText() const {
    return _text->IsActive() ? _text->Text() : std::string();
}

void RewardItemCard::SetPicture(Image& image, const std::string& address) {
    image.SetSprite(Picture(address));
}

// Takes the frame from the table. A kind without a frame, such as AttendancePoint, hides the
// background, and FitIcon then moves the picture aside; it has to come after SetActive. The slot
// mark is hidden here as well, so SetSlot must run after this method, not before.
void RewardItemCard::SetBackground(RewardItemType kind) {
    const KindLook& look = LookOf(kind);
    _background->SetSprite(look.Frame ? Picture(look.Frame) : nullptr);
    _background->SetActive(_background->GetSprite() != nullptr);
    _slotBackground->SetActive(false);
    FitIcon();
}

void RewardItemCard::SetIcon(RewardItemType kind) {
    const KindLook& look = LookOf(kind);
    // A null icon clears the picture of the card's last use. Kinds with such a row, like Character
    // or Sculpture, get their picture from their own initialiser.
    _icon->SetSprite(look.Icon ? Picture(look.Icon) : nullptr);
}

void RewardItemCard::SetSlot(RewardItemType kind) {
    // Only these two kinds belong to an equipment slot. For all others the call hides a mark left
    // over from earlier use.
    const bool shows = kind == Equipment || kind == EquipmentMaterial;
    _slotBackground->SetActive(shows);
    _slotIcon->SetActive(shows);
}

// The counterpart of SetBackground for frames that depend on a grade rather than on the kind.
void RewardItemCard::SetGradeFrame(const std::string& frame) {
    SetPicture(*_background, frame);
    // An earlier SetBackground may have hidden the frame for a kind that has none, so it is
    // switched on again before FitIcon looks at it.
    _background->SetActive(true);
    FitIcon();
}

// Sets the pictures only: the grade picks the mark's background, the slot its icon. Whether the
// mark shows is up to SetSlot.
void RewardItemCard::SetSlotFrame(EquipmentSlot slot, Grade grade) {
    SetPicture(*_slotBackground, GradeExtension::SlotBackgroundPath(grade));
    SetPicture(*_slotIcon, IconPathExtensions::IconPath(slot));
}

// Null hides the mark and also drops its sprite, so a reused card keeps nothing of the old one.
void RewardItemCard::SetRarityIcon(const char* address) {
    _rarityIcon->SetActive(address != nullptr);
    _rarityIcon->SetSprite(address ? Picture(address) : nullptr);
}

void RewardItemCard::SetAmountText(std::int64_t amount, bool isGem) {
    // A single item needs no figure: an amount of 1 shows just the picture, and the figure starts
    // at 2. Zero and negative amounts are hidden the same way.
    if (amount <= 1) {
        _text->SetActive(false);
        return;
    }
    // Gems pass their own threshold for shortening; every other kind passes 0.
    _text->SetText(NumericText::ToShortNumericText(amount, isGem ? GameConstants::GEM_THRESHOLD_TO_SHORTEN : 0));
    _text->SetActive(true);
}

// Hands the glow rigs back to the pool. Clearing the pointers makes a second call do nothing and
// lets the next SetEffect fetch rigs again.
void RewardItemCard::ReleaseEffects() {
    // Walks over the addresses of the members, so that setting `*effect` to null changes the
    // member itself and the comparison below can tell the two apart.
    for (RigView** effect : {&_backEffect, &_frontEffect}) {
        if (!*effect)
            continue;
        (*effect)->SetParent(nullptr, Keep::Local);
        // Each rig has to return under the address it was taken from, or a later card would
        // receive the wrong layer. It is detached from this card first.
        ResourcePool::Instance().PutBackInstance(effect == &_backEffect ? EFFECT_BACK : EFFECT_FRONT, **effect);
        *effect = nullptr;
    }
}

// Gives the card the glow of `grade`, or takes it away when the grade has none. Rigs already held
// are kept and just play the new clip, so a card going from S to SS fetches nothing from the pool.
void RewardItemCard::SetEffect(Grade grade) {
    const char* clip = GlowClipOf(grade);
    if (!clip) {
        ReleaseEffects();
        return;
    }
    // The tuples carry pointers to the two members, so a rig fetched in the loop is stored in the
    // card.
    for (auto [effect, address, anchor] : {std::tuple{&_backEffect, EFFECT_BACK, _backEffectRectTransform},
                                           std::tuple{&_frontEffect, EFFECT_FRONT, _frontEffectRectTransform}}) {
        // Each rig is created at the reference size and centred on its anchor; fitting it to the
        // actual card is left to the scale.
        if (!*effect) {
            *effect = &ResourcePool::Instance().InstantiateFromResource<RigView>(address);
            (*effect)->SetParent(anchor, Keep::Local);
            (*effect)->SetSize({GlowReferenceWidth, GlowReferenceWidth});
            (*effect)->SetLocalPosition({});
        }
        (*effect)->Play(clip, true);
    }
    // Has to follow Play: it moves the time of the running track, which Play has just started.
    SetEffectScaleAndTrackTime();
}

void RewardItemCard::SetEffectScaleAndTrackTime() {
    if (!HasGlow())
        return;
    // Remembered so that LateUpdate can tell when the card has been resized since.
    _glowWidth = Size().X;
    // Proportional to the width: a card 190 wide gets a scale of about 1, one 95 wide about 0.5.
    const float scale = _glowWidth * 0.005263158f;
    for (RigView* effect : {_backEffect, _frontEffect}) {
        effect->SetLocalScale(scale);
        // Every card on screen pulses in the same phase.
        if (TrackEntry* running = effect->GetRig().GetCurrent(0))
            running->TrackTime = GameTime::Now();
    }
}

// A card may get its final size after it was set up. Comparing with the width last used rescales
// the glow just in those frames in which the width has changed.
void RewardItemCard::LateUpdate() {
    if (HasGlow() && Size().X != _glowWidth)
        SetEffectScaleAndTrackTime();
}

// The last step of every initialiser. It restores the standard tap action and makes the button
// respond again, so a caller that wants another action has to call ChangeIconTouchAction after
// initialising, not before.
void RewardItemCard::InitializeItemTypeAndBriefPopup(ItemType itemType) {
    _itemType = itemType;
    _vexelButton->SetInteractable(true);
    _vexelButton->onClick().Clear();
    // Reads `_itemType` at the moment of the tap, so the popup matches the item the card holds
    // then.
    _vexelButton->onClick().Add([this] { BriefPopup::AddBriefPopupToUIRoot(_itemType, *this); });
}

// Replaces the popup with the caller's action. An empty function leaves the card without any tap
// action and its button not interactable. The next initialiser undoes either.
void RewardItemCard::ChangeIconTouchAction(std::function<void()> action) {
    _vexelButton->onClick().Clear();
    _vexelButton->SetInteractable(action != nullptr, false);
    if (action)
        _vexelButton->onClick().Add(std::move(action));
}

// For kinds that the table describes completely. SetBackground hides the slot mark and SetSlot
// decides on it afterwards, so these two keep their order. Kinds whose table row has no icon would
// show an empty picture here and have initialisers of their own.
void RewardItemCard::Initialize(RewardItemType kind, std::int64_t amount) {
    SetBackground(kind);
    SetSlot(kind);
    SetIcon(kind);
    SetAmountText(amount, kind == Gem);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(kind));
}

// The grade colours the frame but brings no glow, whatever its height; of the initialisers here,
// only those for equipment and its material pass a real grade to SetEffect.
void RewardItemCard::InitializeForCharacter(HeroType heroType, Grade grade, std::int64_t amount) {
    SetGradeFrame(GradeExtension::IconBackgroundPath(grade, false));
    SetSlot(Character);
    SetPicture(*_icon, FaceOfKit(Data().Disguises().GetDefaultKitId(heroType)));
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(heroType));
}

// The frame is the same for all heroes and comes from the table; picture and popup are those of
// the given hero.
void RewardItemCard::InitializeForCharacterPromotionPoints(HeroType heroType, std::int64_t amount) {
    SetBackground(CharacterPromotionPoint);
    SetSlot(CharacterPromotionPoint);
    SetPicture(*_icon, Data().CharacterImagePaths().Get(heroType).DatachipIconPath);
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToCharacterPromotionPointItemType(heroType));
}

void RewardItemCard::InitializeForEquipment(EquipmentId equipmentId, Grade grade, std::int64_t amount) {
    const EquipmentStaticData& equipment = Data().Equipments().Get(equipmentId);
    const bool isWatch = equipment.Slot == EquipmentSlot::Watch;
    const bool isSpecial = equipment.Rarity == Rarity::Special;
    // The slot decides on the frame before the rarity does, so a special watch still gets the
    // watch frame.
    SetGradeFrame(isWatch ? GradeExtension::WatchBackgroundPath(grade)
                          : GradeExtension::IconBackgroundPath(grade, isSpecial));
    SetSlot(Equipment);
    SetSlotFrame(equipment.Slot, grade);
    SetPicture(*_icon, equipment.IconPath);
    SetAmountText(amount, false);
    SetEffect(grade);
    // Here the order is reversed: a watch that is also special carries the special mark, not the
    // watch mark.
    SetRarityIcon(isSpecial ? SPECIAL_RARITY_ICON : isWatch ? WATCH_RARITY_ICON : nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(equipmentId));
}

void RewardItemCard::InitializeForEquipmentTicket(EquipmentSlot slot, std::int64_t amount) {
    SetBackground(EquipmentTicket);
    SetSlot(EquipmentTicket);
    // Takes the place of SetIcon: the table's picture stands for a ticket of no particular slot,
    // while this one shows the slot it is for.
    SetPicture(*_icon, IconPathExtensions::TicketIconPath(slot));
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToElementItemType(slot));
}

// Looks like a piece of equipment of the same slot and grade, with slot mark and glow. Without an
// equipment id there is no rarity to go by, so only a watch gets a mark in the corner.
void RewardItemCard::InitializeForEquipmentMaterial(EquipmentSlot slot, Grade grade, std::int64_t amount) {
    const bool isWatch = slot == EquipmentSlot::Watch;
    SetGradeFrame(isWatch ? GradeExtension::WatchBackgroundPath(grade)
                          : GradeExtension::IconBackgroundPath(grade, false));
    SetSlot(EquipmentMaterial);
    SetSlotFrame(slot, grade);
    SetPicture(*_icon, IconPathExtensions::MaterialIconPath(slot, grade));
    SetAmountText(amount, false);
    SetEffect(grade);
    SetRarityIcon(isWatch ? WATCH_RARITY_ICON : nullptr);
    InitializeItemTypeAndBriefPopup(ToMaterialItemType(slot));
}

void RewardItemCard::InitializeForDisguiseKit(DisguiseKitId kit, std::int64_t amount) {
    // Kits carry no grade of their own in this call; all of them share the SS frame.
    SetGradeFrame(GradeExtension::IconBackgroundPath(Grade::SS, false));
    SetSlot(DisguiseKit);
    SetPicture(*_icon, FaceOfKit(kit));
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(kit));
}

// Unlike the card of the kit itself, this one takes its frame from the table and shows the icon of
// the kit's points instead of its face.
void RewardItemCard::InitializeForDisguiseKitPromotionPoint(DisguiseKitId kit, std::int64_t amount) {
    SetBackground(DisguiseKitPromotionPoint);
    SetSlot(DisguiseKitPromotionPoint);
    SetPicture(*_icon, Data().Disguises().GetDisguiseKitImagePath(kit).PromotionPointIconPath);
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToDisguiseKitPromotionPointItemType(kit));
}

void RewardItemCard::InitializeForSculpture(SculptureId sculpture, std::int64_t amount) {
    // All sculptures share the frame of grade S, again without its glow.
    SetGradeFrame(GradeExtension::IconBackgroundPath(Grade::S, false));
    SetSlot(Sculpture);
    SetPicture(*_icon, IconPathExtensions::IconPath(sculpture));
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(sculpture));
}

void RewardItemCard::InitializeForPackageBoxKey(Shared::PackageBoxKey key, std::int64_t amount) {
    // The grade in this info picks the frame and nothing else; the key gets no glow for it.
    const IconPathExtensions::ItemCardInfo info = IconPathExtensions::GetItemCardInfo(key);
    SetGradeFrame(GradeExtension::IconBackgroundPath(info.CardGrade, false));
    // Spelled out because the key's own type has the same name as this kind.
    SetSlot(RewardItemType::PackageBoxKey);
    SetPicture(*_icon, info.IconPath);
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(key));
}

void RewardItemCard::InitializeForPackageBox(PackageBoxId box, int amount) {
    const IconPathExtensions::ItemCardInfo info = IconPathExtensions::GetItemCardInfo(box);
    const bool isSpecial = info.CardRarity == Rarity::Special;
    SetGradeFrame(GradeExtension::IconBackgroundPath(info.CardGrade, isSpecial));
    // Any kind other than Equipment and EquipmentMaterial hides the slot mark; None does so for a
    // box, which is set up from its id instead of a kind.
    SetSlot(None);
    SetPicture(*_icon, info.IconPath);
    SetAmountText(amount, false);
    SetEffect(Grade::D);
    SetRarityIcon(isSpecial ? SPECIAL_RARITY_ICON : nullptr);
    InitializeItemTypeAndBriefPopup(ToItemType(box));
}

// For rewards whose look the caller brings along. The text is shown exactly as given, so a figure
// of "1" stays visible here, whereas SetAmountText would hide it.
void RewardItemCard::InitializeForCustomItem(const Sprite* background, const Sprite* icon,
                                             const std::string& amountText, ItemType itemType) {
    _background->SetSprite(background);
    FitIcon();
    SetSlot(None);
    _icon->SetSprite(icon);
    _text->SetText(amountText);
    _text->SetActive(true);
    SetEffect(Grade::D);
    SetRarityIcon(nullptr);
    InitializeItemTypeAndBriefPopup(itemType);
}

namespace {

// Walks a bundle in the order its cards are shown; `add` answers whether to go on.
template <class Add>
void ForEachEntry(const ItemWrapperStaticData& bundle, Add add) {
    using Card = RewardItemCard;
    // Handles the entries that consist of a kind and an amount. An amount of zero or less makes no
    // card but still answers true, so the walk goes on; false comes only from `add` and ends it.
    // The set-up function copies its values and can outlive the loop that made it.
    const auto kind = [&](RewardItemType type, std::int64_t amount) {
        return amount <= 0 || add([=](Card& card) { card.Initialize(type, amount); });
    };
    if (!kind(Gold, bundle.Golds))
        return;
    // Gold given as hours of harvest is converted by the highest chapter the player has cleared,
    // so the same bundle may show different figures to different players. It gets a card of its
    // own beside the fixed gold.
    if (bundle.HarvestGoldsHours > 0 &&
        !kind(Gold, ShopLogic::GetHarvestHoursGolds(bundle.HarvestGoldsHours, ClearedHighestChapter())))
        return;
    if (!kind(Gem, bundle.GetTotalGemAmount()))
        return;
    // The first pair fixes the type for the whole list, which is why the amounts of the last three
    // are widened to 64 bits explicitly. The order here is the order on screen.
    for (const auto& [type, amount] : {std::pair{ResurrectionCoin, bundle.ResurrectionCoins},
                                       {StarCandy, bundle.StarCandies},
                                       {MoonCandy, bundle.MoonCandies},
                                       {EnergyCore, bundle.EnergyCores},
                                       {Stamina, std::int64_t{bundle.Stamina}},
                                       {RocketFuel, std::int64_t{bundle.RocketFuels}},
                                       {HologramDisc, std::int64_t{bundle.HologramDiscs}}})
        if (!kind(type, amount))
            return;
    for (const auto& box : bundle.PackageBoxes)
        if (!add([box](Card& card) { card.InitializeForPackageBox(box.Id, box.Amount); }))
            return;
    if (!kind(MainCharacterTicket, bundle.MainCharacterTickets) ||
        !kind(SubCharacterTicket, bundle.SubCharacterTickets))
        return;
    // Filters the amounts itself, because these cards need the slot and so cannot go through
    // `kind`.
    for (const auto& [slot, amount] : {std::pair{EquipmentSlot::Armor, bundle.ArmorTickets},
                                       {EquipmentSlot::Gloves, bundle.GlovesTickets},
                                       {EquipmentSlot::Shoes, bundle.ShoesTickets},
                                       {EquipmentSlot::Necklace, bundle.NecklaceTickets},
                                       {EquipmentSlot::Ring, bundle.RingTickets},
                                       {EquipmentSlot::Watch, bundle.WatchTickets}})
        if (amount > 0 && !add([slot, amount](Card& card) { card.InitializeForEquipmentTicket(slot, amount); }))
            return;
    if (!kind(TemporarySpaceCoin, bundle.TemporarySpaceCoins) || !kind(PermanentSpaceCoin, bundle.PermanentSpaceCoins))
        return;
    // A hero listed several times becomes one card with a count, and the cards keep the order of
    // first appearance: A, B, A gives A with 2 and B with 1. A linear search in a vector keeps
    // that order, which a map sorted by key would not.
    std::vector<std::pair<HeroType, std::int64_t>> heroes;
    for (const HeroType hero : bundle.HeroesToAcquire) {
        const auto seen = std::ranges::find(heroes, hero, &std::pair<HeroType, std::int64_t>::first);
        if (seen == heroes.end())
            heroes.emplace_back(hero, 1);
        else
            ++seen->second;
    }
    for (const auto& [hero, count] : heroes) {
        // The bundle names only the hero, so the frame shows the grade at which a hero of that
        // rarity starts.
        const Grade grade = GameConstants::InitialGrade(Data().Heroes().Get(hero).Rarity);
        if (!add([hero, grade, count](Card& card) { card.InitializeForCharacter(hero, grade, count); }))
            return;
    }
    for (const auto& [hero, points] : bundle.HeroesToPromote)
        if (!add([hero, points](Card& card) { card.InitializeForCharacterPromotionPoints(hero, points); }))
            return;
    // Kits are merged in the same way as the heroes above.
    std::vector<std::pair<DisguiseKitId, std::int64_t>> kits;
    for (const DisguiseKitId kit : bundle.DisguiseKitsToAcquire) {
        const auto seen = std::ranges::find(kits, kit, &std::pair<DisguiseKitId, std::int64_t>::first);
        if (seen == kits.end())
            kits.emplace_back(kit, 1);
        else
            ++seen->second;
    }
    for (const auto& [kit, count] : kits)
        if (!add([kit, count](Card& card) { card.InitializeForDisguiseKit(kit, count); }))
            return;
    // Pieces are not merged: each entry makes its own card with an amount of 1, which shows no
    // figure.
    for (const auto& [equipment, grade] : bundle.EquipmentsToAcquire)
        if (!add([equipment, grade](Card& card) { card.InitializeForEquipment(equipment, grade, 1); }))
            return;
    // The event decides which of the dice or card kinds is shown, and with it the row of the
    // table.
    for (const auto& [eventName, amount] : bundle.Dices)
        if (!kind(GameConstants::GetBoardGameDiceRewardItemType(eventName), amount))
            return;
    for (const auto& [sculpture, amount] : bundle.Sculptures)
        if (!add([sculpture, amount](Card& card) { card.InitializeForSculpture(sculpture, amount); }))
            return;
    for (const auto& [key, amount] : bundle.PackageBoxKeys)
        if (!add([key, amount](Card& card) { card.InitializeForPackageBoxKey(key, amount); }))
            return;
    // Tickets of all roulettes look alike; the roulette's key plays no part in the card.
    for (const auto& [roulette, amount] : bundle.EventRoulettesTickets)
        if (!kind(EventRouletteTicket, amount))
            return;
}

}  // namespace

void RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(const ItemWrapperStaticData& bundle,
                                                                        std::vector<RewardItemCard*>& cards) {
    // Cards are appended to `cards`, and those already in it stay. Always answering true walks the
    // whole bundle, while an empty bundle adds nothing.
    ForEachEntry(bundle, [&](const std::function<void(RewardItemCard&)>& setUp) {
        auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(TEMPLATE_PATH);
        setUp(card);
        cards.push_back(&card);
        return true;
    });
}

// Shows just the first entry in the order of the walk: a bundle of 500 gold and 20 gems gives a
// gold card. The false answer stops the walk after one set-up. With an empty bundle no set-up
// runs, and the card keeps what it showed before.
void RewardItemCard::InitializeForSingleItemInItemWrapperStaticData(const ItemWrapperStaticData& bundle) {
    ForEachEntry(bundle, [&](const std::function<void(RewardItemCard&)>& setUp) {
        setUp(*this);
        return false;
    });
}

// Shows one reward even if the chapter names several, in the order equipment, hero, normal supply
// boxes, rare supply boxes. When there is none it returns false and leaves the card untouched, so
// the caller must check the result before showing the card.
bool InitializeForFirstClearSpecialReward(RewardItemCard& card, const Shared::ChapterStaticData& chapter) {
    const auto& data = Shared::StaticDataRepository::Instance();
    using Shared::GameConstants::InitialGrade;
    if (chapter.FirstClearRewardEquipmentId != EquipmentId::Invalid) {
        const auto& equipment = data.Equipments().Get(chapter.FirstClearRewardEquipmentId);
        // The chapter gives only the id, so the grade is the one at which equipment of this rarity
        // starts.
        card.InitializeForEquipment(equipment.Id, InitialGrade(equipment.Rarity), 1);
    } else if (chapter.FirstClearRewardHeroType != HeroType::Invalid) {
        const auto& hero = data.Heroes().Get(chapter.FirstClearRewardHeroType);
        card.InitializeForCharacter(hero.HeroType, InitialGrade(hero.Rarity), 1);
    } else if (chapter.FirstClearRewardNormalSupplyBoxAmount >= 1) {
        card.InitializeForPackageBoxKey(PackageBoxKey::NormalSupplyBox, chapter.FirstClearRewardNormalSupplyBoxAmount);
    } else if (chapter.FirstClearRewardRareSupplyBoxAmount >= 1) {
        card.InitializeForPackageBoxKey(PackageBoxKey::RareSupplyBox, chapter.FirstClearRewardRareSupplyBoxAmount);
    } else {
        return false;
    }
    return true;
}

// Has to run before cards or glows are taken from the pool. The glow rigs need a factory, as one
// type serves two addresses and each rig is created from its own; ReleaseEffects hands them back
// under these same addresses.
void RegisterRewardItemCardTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    for (const char* address : {RewardItemCard::EFFECT_BACK, RewardItemCard::EFFECT_FRONT})
        pool.RegisterTemplate(address, [address]() -> Node& { return Node::Create<RigView>({}, address); });
}

}  // namespace Vexel
