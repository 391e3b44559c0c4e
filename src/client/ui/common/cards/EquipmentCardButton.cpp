/*
 * Builds one equipment card out of child widgets and dresses it for each use, together with the
 * sensor that decides its badge. The constructor creates the parts once; the Initialize family
 * then sets pictures, visibility, tap action and badge mode, because a reused card still carries
 * the state of its last use. The worn piece, inventory and slot variants go through Initialize and
 * adjust its result afterwards, while empty slots, materials and missing combination sources set
 * everything themselves. The sensor works either for one piece or for a slot, reading the cached
 * player data at each check.
 */
#include "client/ui/common/cards/EquipmentCardButton.h"

#include "base/Errors.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/common/badges/SeenItems.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

void SetPicture(Image& image, const std::string& address) {
    image.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(address));
}

// A slot counts as empty in two ways: it has no entry at all, or its entry holds the Invalid id.
// Once this returns false, the pointer from the same Find can be dereferenced.
bool IsEmptySlot(const Shared::UserGameData& data, Shared::EquipmentSlot slot) {
    const Shared::EquipmentInstanceId* worn = data.EquipmentSlots.Find(slot);
    return !worn || *worn == Shared::EquipmentInstanceId::Invalid;
}

}  // namespace

// Tries each piece of the slot, worn or not, as the target of a combination and stops at the first
// that finds its sources in the group. One hit is enough for the badge, so the rest is not
// searched.
RedDotStatus EquipmentCardRedDotSensor::CheckCombine(Shared::EquipmentSlot slot, const Shared::EquipmentsGroup& group) {
    for (const auto& [pieceSlot, grades] : group.GroupedEquipments) {
        // Invalid switches the filter off, so that pieces of all slots are tried.
        if (slot != Shared::EquipmentSlot::Invalid && pieceSlot != slot)
            continue;
        for (const auto& [grade, rarities] : grades)
            for (const auto& [rarity, ids] : rarities)
                for (const auto& [id, pieces] : ids)
                    for (const auto* list : {&pieces.Equipped, &pieces.Unequipped})
                        for (const Shared::EquipmentData& piece : *list)
                            if (Shared::EquipmentCardLogic::HasCombineSourcesIn(piece, group))
                                return RedDotStatus::Updated;
    }
    return RedDotStatus::None;
}

// Puts the sensor in single piece mode. Group and slot are cleared too, as the same sensor may
// have served a slot before.
void EquipmentCardRedDotSensor::Initialize(const Shared::EquipmentData& equipmentData) {
    InitializeBase();
    _equipmentData = equipmentData;
    _equipmentsGroup = {};
    _isSlotMode = false;
    _slot = Shared::EquipmentSlot::Invalid;
    _lastCombineCheckAt = -SLOT_COMBINE_CHECK_PERIOD;
}

// Puts the sensor in slot mode. The group is kept as a snapshot: the combining answer follows
// later changes of the inventory only after another call, while the checks of single pieces read
// the current player data.
void EquipmentCardRedDotSensor::InitializeForSlot(Shared::EquipmentSlot slot,
                                                  std::optional<Shared::EquipmentData> equipmentData,
                                                  Shared::EquipmentsGroup equipmentsGroup) {
    InitializeBase();
    _equipmentData = std::move(equipmentData);
    _equipmentsGroup = std::move(equipmentsGroup);
    _isSlotMode = true;
    _slot = slot;
    // The next check recomputes the combining answer.
    _lastCombineCheckAt = -SLOT_COMBINE_CHECK_PERIOD;
}

// The order of the tests is the priority. An empty slot marks any piece that fits it, seen or not,
// and a worn piece that can be levelled up is marked likewise; only after these does it matter
// whether the player has seen the piece.
RedDotStatus EquipmentCardRedDotSensor::CheckEquipment(const Shared::UserGameData& data,
                                                       const Shared::EquipmentData& equipment) {
    const Shared::EquipmentStaticData& staticData = Equipments().Get(equipment.EquipmentId);
    const Shared::EquipmentInstanceId* worn = data.EquipmentSlots.Find(staticData.Slot);
    // This must come before the first use of *worn, which may be null until here.
    if (IsEmptySlot(data, staticData.Slot))
        return RedDotStatus::Updated;
    // Only the worn piece itself gets the level mark; another piece of the slot goes on to the
    // tests below, even if gold and elements would suffice for it.
    if (*worn == equipment.InstanceId && Shared::EquipmentCardLogic::IsEquipmentAbleToLevelUp(
                                             data.Gold, data.GetEquipmentElementAmount(staticData.Slot), equipment))
        return RedDotStatus::Updated;
    if (!SeenItems::IsNew(equipment.InstanceId))
        return RedDotStatus::None;
    // An unseen special piece is announced whatever its grade; others have to match the worn one.
    if (staticData.Rarity == Rarity::Special)
        return RedDotStatus::New;
    const Shared::EquipmentData* wornPiece = data.Equipments.Find(*worn);
    // An equal grade is enough: with an A2 piece worn, a new A2 is marked and a new B is not. If
    // the worn id has no piece in the inventory, nothing is marked.
    return wornPiece && equipment.Grade >= wornPiece->Grade ? RedDotStatus::New : RedDotStatus::None;
}

// Piece mode asks CheckEquipment once. Slot mode asks it for the pieces of the slot and turns to
// combining only if none of them has a status. Without cached player data there is no badge.
RedDotStatus EquipmentCardRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data)
        return RedDotStatus::None;
    if (!_isSlotMode)
        return _equipmentData ? CheckEquipment(*data, *_equipmentData) : RedDotStatus::None;
    // The card that stands for all slots shows no badge of its own.
    if (_slot == Shared::EquipmentSlot::Invalid)
        return RedDotStatus::None;
    // The first piece with a status decides, in the order the inventory yields them.
    for (const auto& [id, piece] : data->Equipments) {
        if (Equipments().Get(piece.EquipmentId).Slot != _slot)
            continue;
        if (const RedDotStatus status = CheckEquipment(*data, piece); status != RedDotStatus::None)
            return status;
    }
    const float now = GameTime::Now();
    // The combining search walks the whole group, so it runs at most once per period and its
    // answer is kept in between. After a check at 12.0 a call at 15.0 returns the stored status,
    // and one at 17.1 searches again.
    if (now - _lastCombineCheckAt > SLOT_COMBINE_CHECK_PERIOD) {
        _lastCombineCheckAt = now;
        _combineStatus = CheckCombine(_slot, _equipmentsGroup);
    }
    return _combineStatus;
}

// Marks the held piece as clicked. An empty slot holds none, and without a running GameService the
// tap leaves no trace in SeenItems.
void EquipmentCardRedDotSensor::OnClicked() {
    if (_equipmentData && ProcessWide<GameService>::TryGet())
        SeenItems::OnClicked(_equipmentData->InstanceId);
}

// Creates the parts once and keeps plain pointers to them; the widget tree holds the children.
// Texts and pictures stay blank here, so a card needs one of the Initialize methods before it is
// shown.
EquipmentCardButton::EquipmentCardButton() {
    Widget::SetSize({NaturalWidth, NaturalWidth});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _backgroundEffect = &Place(AddChild<RigView>("_backgroundEffect", RewardItemCard::EFFECT_BACK),
                               {.Pin = Anchor::Center, .Input = false});
    _background = &AddImage(*this, "_background", {.Input = false});
    _background->StretchOverParent();
    _icon = &AddImage(*this, "_icon", {.Input = false});
    _icon->StretchOverParent({22, 22, 22, 22});
    _frontEffect = &Place(AddChild<RigView>("_frontEffect", RewardItemCard::EFFECT_FRONT),
                          {.Pin = Anchor::Center, .Input = false});
    // The glows get the natural width as their fixed size. Smaller or larger cards change their
    // scale instead, in ScaleAndSynchronizeEffects.
    for (RigView* effect : {_backgroundEffect, _frontEffect})
        effect->Widget::SetSize({NaturalWidth, NaturalWidth});
    _slotBackground = &AddImage(*this, "_slotBackground", {.Size = {58, 58}, .Pin = {Anchor::TopLeft, {6, -6}}});
    _slotIcon = &AddImage(*_slotBackground, "_slotIcon", {.Input = false});
    _slotIcon->StretchOverParent({8, 8, 8, 8});
    _detailedGradeBackground =
        &AddImage(*this, "_detailedGradeBackground", {.Size = {52, 52}, .Pin = {Anchor::TopRight, {-6, -6}}});
    _detailedGradeText = &AddText(*_detailedGradeBackground, "_detailedGradeText", "", CaptionText().OnOneLine());
    _detailedGradeText->StretchOverParent();
    // The offset of 62 clears the detailed grade plate above: that one starts at 6 and is 52 high,
    // so it ends at 58 and leaves a gap of 4.
    _rarityIcon = &AddImage(*this, "_rarityIcon", {.Size = {48, 48}, .Pin = {Anchor::TopRight, {-6, -62}}});
    _levelText = &AddText(*this, "_levelText", "", CaptionText().OnOneLine(),
                          {.Size = {LevelTextWidth, 44}, .Pin = {Anchor::Bottom, {0, 6}}, .Input = false});
    _amountText = &AddText(*this, "_amountText", "", CaptionText().Aligned(TextAlign::Right).OnOneLine(),
                           {.Size = {120, 44}, .Pin = {Anchor::BottomRight, {-10, 6}}, .Input = false});
    _alchemyGradeDisplayer = &Place(AddChild<AlchemyGradeDisplayer>("_alchemyGradeDisplayer"),
                                    {.Pin = {Anchor::Bottom, {0, 44}}, .Input = false});
    // A green badge in the lower left corner, clear of the level and of the piece's picture.
    _equipStatusIcon = &AddImage(*this, "_equipStatusIcon",
                                 {.Size = {EquipBadgeSide, EquipBadgeSide},
                                  .Pin = {Anchor::BottomLeft, {EquipBadgeMargin, EquipBadgeMargin}},
                                  .Input = false});
    _equipStatusIcon->SetShape(Theme::PillShape(Theme::Colors::Positive));
    AddText(*_equipStatusIcon, "_equipStatusText", "E", CaptionText().OnOneLine(),
            {.Size = {40, 40}, .Pin = Anchor::Center, .Input = false});
    _darkScreen = &AddImage(*this, "_darkScreen", {.Input = false});
    _darkScreen->SetShape(Theme::ScrimShape());
    _darkScreen->StretchOverParent();
    _selectedCheckIcon =
        &AddText(*this, "_selectedCheckIcon", "✔", TitleText().Tinted(Theme::Colors::Positive).OnOneLine(),
                 {.Size = {100, 100}, .Pin = Anchor::Center, .Input = false});
    _redDotSensor = &Place(AddChild<EquipmentCardRedDotSensor>("_redDotSensor"), {.Pin = {Anchor::TopRight, {6, 6}}});
}

// Undoes any scale an earlier user left on the card or on its button. The variants call it before
// they set anything else.
void EquipmentCardButton::ResetScale() {
    SetLocalScale(1);
    _button->SetButtonScale({1, 1});
}

// The common path for a card that shows a real piece. It leaves level, badge and tap action
// switched on, so callers that want less must switch parts off after this call, not before.
void EquipmentCardButton::Initialize(const Shared::EquipmentStaticData& staticData,
                                     const Shared::EquipmentData& equipmentData, bool isEquipped, bool withEffect,
                                     Action buttonAction) {
    _isEquipped = isEquipped;
    _equipStatusIcon->SetActive(isEquipped);
    // A worn piece's level stands in the room right of its badge, so that on a small card neither covers the other.
    const float badgeRoom = isEquipped ? EquipBadgeMargin + EquipBadgeSide : 0;
    // With the badge the room is 8 + 46 = 54: the text shrinks from 170 to 116 and its centre
    // moves 27 to the right, which keeps its right edge where it was. Both values are set on every
    // call, so a card that is no longer worn gets its full width back.
    _levelText->SetWidth(LevelTextWidth - badgeRoom);
    _levelText->PinTo(Anchor::Bottom, {badgeRoom / 2, 6});
    TargetSlot = staticData.Slot;
    Grade = equipmentData.Grade;
    _equipmentData = equipmentData;
    IsMaterial = false;
    _redDotSensor->Initialize(equipmentData);
    _redDotSensor->TurnOn();
    _icon->SetActive(true);
    _slotIcon->SetActive(true);
    _levelText->SetActive(true);
    _levelText->SetText(Format("LV.{0}", equipmentData.Level));
    _darkScreen->SetActive(false);
    _selectedCheckIcon->SetActive(false);
    const bool isSpecial = staticData.Rarity == Rarity::Special;
    SetGradeBackground(staticData.Slot, equipmentData.Grade, isSpecial);
    SetPicture(*_icon, staticData.IconPath);
    SetSlotIcon(staticData.Slot);
    SetGradeEffect(equipmentData.Grade, withEffect);
    SetRarityIcon(isSpecial, staticData.Slot == Shared::EquipmentSlot::Watch);
    _amountText->SetActive(false);
    // A piece without alchemy data is treated as alchemy grade D.
    const Shared::AlchemyGrade alchemy =
        equipmentData.AlchemyData ? equipmentData.AlchemyGrade() : Shared::AlchemyGrade::D;
    _alchemyGradeDisplayer->Initialize(alchemy);
    _alchemyGradeDisplayer->SetActive(static_cast<int>(alchemy) > 0);
    SetTapAction(std::move(buttonAction), true);
    // Reads the member that SetTapAction has just filled, since the parameter was moved from. A
    // card without an action takes no taps.
    _button->SetInteractable(static_cast<bool>(_buttonAction));
}

// Replaces the tap handler. The old one has to be cleared first, or a reused card would run a
// handler for each of its former uses. The card's own action runs before the badge is told.
void EquipmentCardButton::SetTapAction(Action buttonAction, bool reportsToBadge) {
    _buttonAction = std::move(buttonAction);
    _button->onClick().Clear();
    _button->onClick().Add([this, reportsToBadge] {
        if (!_button->IsActive())
            return;
        if (_buttonAction)
            _buttonAction(*this);
        // Captured by value, so each use of the card keeps its own choice.
        if (reportsToBadge)
            _redDotSensor->OnClicked();
    });
}

void EquipmentCardButton::InitializeForInventory(const Shared::EquipmentStaticData& staticData,
                                                 const Shared::EquipmentData& equipmentData, bool isEquipped,
                                                 bool withEffect, bool showRedDot, Action buttonAction) {
    ResetScale();
    Initialize(staticData, equipmentData, isEquipped, withEffect, std::move(buttonAction));
    if (showRedDot)
        _redDotSensor->TurnOn();
    else
        _redDotSensor->TurnOff();
}

// Shows the piece with its glow, but without level, worn mark or badge, which Initialize has
// switched on or may have left on.
void EquipmentCardButton::InitializeForDetailIcon(const Shared::EquipmentStaticData& staticData,
                                                  const Shared::EquipmentData& equipmentData, Action buttonAction) {
    ResetScale();
    Initialize(staticData, equipmentData, false, true, std::move(buttonAction));
    _levelText->SetActive(false);
    _equipStatusIcon->SetActive(false);
    _redDotSensor->TurnOff();
}

// Passes false for worn although the piece sits in a slot: the card then has no "E" badge, and the
// level keeps its full width. IsEquipped() therefore also returns false for it.
void EquipmentCardButton::InitializeForSlot(const Shared::EquipmentStaticData& staticData,
                                            const Shared::EquipmentData& equipmentData,
                                            const Shared::EquipmentsGroup& equipmentsGroup, Action buttonAction) {
    ResetScale();
    Initialize(staticData, equipmentData, false, true, std::move(buttonAction));
    // Initialize has put the sensor in piece mode, so this call has to follow it to switch to the
    // whole slot.
    _redDotSensor->InitializeForSlot(staticData.Slot, equipmentData, equipmentsGroup);
    _redDotSensor->TurnOn();
}

// Does not go through Initialize, as there is no piece to read from, so it sets or hides each part
// that another use may have left visible.
void EquipmentCardButton::InitializeEmptySlot(Shared::EquipmentSlot slot,
                                              const Shared::EquipmentsGroup& equipmentsGroup, Action buttonAction) {
    ResetScale();
    // With no piece held, both combination queries return false for this card.
    _equipmentData.reset();
    TargetSlot = slot;
    Grade = Shared::Grade::D;
    IsMaterial = false;
    _isEquipped = false;
    SetPicture(*_background, slot == Shared::EquipmentSlot::Invalid ? ALL_SLOT_PATH : EMPTY_SLOT_PATH);
    _background->SetActive(true);
    _detailedGradeBackground->SetActive(false);
    _icon->SetActive(false);
    _equipStatusIcon->SetActive(false);
    // SetSlotIcon would only hide the plate for Invalid, and the plate is wanted here.
    if (slot != Shared::EquipmentSlot::Invalid)
        SetSlotIcon(slot);
    SetGradeEffect(Shared::Grade::D, false);
    // All slots have no symbol of their own, and a pooled card would still hold the last slot's: the plate stands
    // empty.
    _slotIcon->SetActive(slot != Shared::EquipmentSlot::Invalid);
    SetPicture(*_slotBackground, GradeExtension::SlotBackgroundPath(Shared::Grade::D));
    _slotBackground->SetActive(true);
    _levelText->SetActive(false);
    _levelText->SetText("");
    _rarityIcon->SetActive(false);
    _amountText->SetActive(false);
    _alchemyGradeDisplayer->SetActive(false);
    _darkScreen->SetActive(false);
    _selectedCheckIcon->SetActive(false);
    _redDotSensor->InitializeForSlot(slot, std::nullopt, equipmentsGroup);
    _redDotSensor->TurnOn();
    SetTapAction(std::move(buttonAction), true);
    // An empty slot takes taps even without an action.
    _button->SetInteractable(true);
}

// Shows a stack of material, which has a slot, a grade and an amount but no piece behind it.
// IsMaterial is what makes the combination and score methods take their other branch.
void EquipmentCardButton::InitializeForEquipmentMaterial(Shared::EquipmentSlot slot, Shared::Grade grade, int amount,
                                                         bool withEffect, Action buttonAction) {
    SetLocalScale(1);
    _equipmentData.reset();
    _isEquipped = false;
    _redDotSensor->TurnOff();
    // These come on before SetSlotIcon runs below, which can hide the plate again for slot
    // Invalid.
    for (Widget* part : std::initializer_list<Widget*>{_icon, _background, _slotIcon, _slotBackground})
        part->SetActive(true);
    for (Widget* part : std::initializer_list<Widget*>{_equipStatusIcon, _levelText, _darkScreen, _selectedCheckIcon})
        part->SetActive(false);
    // The sensor is switched off but not given new data, so it may still hold the piece of an
    // earlier use. Passing false keeps a tap on the material from marking that piece as clicked.
    SetTapAction(std::move(buttonAction), false);
    _button->SetInteractable(static_cast<bool>(_buttonAction));
    TargetSlot = slot;
    Grade = grade;
    IsMaterial = true;
    _amountText->SetText(std::to_string(amount));
    // A single item shows no number; a stack of 2 shows "2".
    _amountText->SetActive(amount > 1);
    SetPicture(*_icon, IconPathExtensions::MaterialIconPath(slot, grade));
    _alchemyGradeDisplayer->SetActive(false);
    SetSlotIcon(slot);
    SetGradeBackground(slot, grade, false);
    SetRarityIcon(false, slot == Shared::EquipmentSlot::Watch);
    SetGradeEffect(grade, withEffect);
}

// A darkened card for a source, without action, glow or badge. It can be neither tapped nor used
// as a source itself, because it holds no piece and is no material.
void EquipmentCardButton::InitializeForCombinePopupSourceEquipment(Shared::EquipmentSlot slot, Shared::Grade grade,
                                                                   int equipmentId) {
    SetLocalScale(1);
    _equipmentData.reset();
    _isEquipped = false;
    _redDotSensor->TurnOff();
    for (Widget* part : std::initializer_list<Widget*>{_icon, _background, _slotIcon, _slotBackground, _darkScreen})
        part->SetActive(true);
    for (Widget* part : std::initializer_list<Widget*>{_equipStatusIcon, _levelText, _selectedCheckIcon})
        part->SetActive(false);
    _buttonAction = nullptr;
    _button->onClick().Clear();
    _button->SetInteractable(false);
    TargetSlot = slot;
    Grade = grade;
    IsMaterial = false;
    bool isSpecial = false;
    // Without a particular piece the material picture of slot and grade stands in, and the card is
    // never special. Otherwise picture and rarity come from the static data of that id.
    if (equipmentId == -1) {
        SetPicture(*_icon, IconPathExtensions::MaterialIconPath(slot, grade));
    } else {
        const Shared::EquipmentStaticData& staticData = Equipments().Get(static_cast<Shared::EquipmentId>(equipmentId));
        SetPicture(*_icon, staticData.IconPath);
        isSpecial = staticData.Rarity == Rarity::Special;
    }
    SetGradeBackground(slot, grade, isSpecial);
    SetRarityIcon(isSpecial, slot == Shared::EquipmentSlot::Watch);
    _amountText->SetActive(false);
    _alchemyGradeDisplayer->SetActive(false);
    SetSlotIcon(slot);
    SetGradeEffect(grade, false);
}

// Sets the grade's colours on plate and frame. Watches have frames of their own, for which
// isSpecial plays no part.
void EquipmentCardButton::SetGradeBackground(Shared::EquipmentSlot slot, Shared::Grade grade, bool isSpecial) {
    SetPicture(*_slotBackground, GradeExtension::SlotBackgroundPath(grade));
    SetPicture(*_background, slot == Shared::EquipmentSlot::Watch
                                 ? GradeExtension::WatchBackgroundPath(grade)
                                 : GradeExtension::IconBackgroundPath(grade, isSpecial));
    const std::optional<int> detailed = GradeExtension::DetailedGrade(grade);
    _detailedGradeBackground->SetActive(detailed.has_value());
    // Grades without a detailed number only hide the mark; its old text and picture stay behind it
    // until a grade with a number replaces them.
    if (!detailed)
        return;
    _detailedGradeText->SetText(std::to_string(*detailed));
    SetPicture(*_detailedGradeBackground, GradeExtension::DetailedGradeBackgroundPath(grade, isSpecial));
}

void EquipmentCardButton::SetSlotIcon(Shared::EquipmentSlot slot) {
    if (slot == Shared::EquipmentSlot::Invalid) {
        // The slot icon is a child of this plate, so it needs no switching of its own here.
        _slotBackground->SetActive(false);
        return;
    }
    _slotBackground->SetActive(true);
    SetPicture(*_slotIcon, IconPathExtensions::IconPath(slot));
}

// Grades up to B have no glow. Above that the clip follows from the order of the enum values: up
// to A2 it is "Epic", up to S3 "Legendary" and up to SS3 "Unique". A grade added in between falls
// into the next higher band by itself.
void EquipmentCardButton::SetGradeEffect(Shared::Grade grade, bool withEffect) {
    if (grade <= Shared::Grade::B || !withEffect) {
        _backgroundEffect->SetActive(false);
        _frontEffect->SetActive(false);
        return;
    }
    // Reached only when a glow is asked for; the same grade without effect has returned above.
    if (grade > Shared::Grade::SS3)
        throw NotImplementedException(Format("등급 {0}에 대한 처리가 구현되지 않았습니다.", EnumName(grade)));
    const char* clip = grade <= Shared::Grade::A2 ? "Epic" : grade <= Shared::Grade::S3 ? "Legendary" : "Unique";
    for (RigView* effect : {_backgroundEffect, _frontEffect}) {
        effect->SetActive(true);
        effect->Play(clip, true);
    }
    // Has to follow Play, because it sets the time on the track entry that is current at that
    // moment.
    ScaleAndSynchronizeEffects();
}

// Special wins over watch, so a special watch shows the special icon.
void EquipmentCardButton::SetRarityIcon(bool isSpecial, bool isWatch) {
    _rarityIcon->SetActive(isSpecial || isWatch);
    if (isSpecial)
        SetPicture(*_rarityIcon, SPECIAL_RARITY_ICON);
    else if (isWatch)
        SetPicture(*_rarityIcon, WATCH_RARITY_ICON);
}

void EquipmentCardButton::Animate() {
    // The exact comparison of floats works because the stored value is a plain copy of the width,
    // not a computed one. It starts at 0, so the first call on a card with a width scales the
    // glows.
    if (Size().X != _effectsScaledForWidth)
        ScaleAndSynchronizeEffects();
}

// Every card on screen glows in step with the game's clock.
void EquipmentCardButton::ScaleAndSynchronizeEffects() {
    _effectsScaledForWidth = Size().X;
    // A card 95 wide gets the factor 0.5, and its alchemy stars 0.4; at the natural width of 190
    // these are 1 and 0.8.
    const float factor = Size().X / NaturalWidth;
    for (RigView* effect : {_backgroundEffect, _frontEffect}) {
        effect->SetLocalScale(factor);
        // A glow that plays nothing has no current entry; it is scaled all the same.
        if (TrackEntry* entry = effect->GetRig().GetCurrent(0))
            entry->TrackTime = GameTime::Now();
    }
    _alchemyGradeDisplayer->SetLocalScale(0.8f * factor);
}

// Material and pieces follow different rules. Material has no piece data, so it must be answered
// before the test for _equipmentData below, which would refuse it.
bool EquipmentCardButton::CanBeCombineSourceOf(const Shared::EquipmentData& target) const {
    if (IsMaterial) {
        const Shared::EquipmentCombinationStaticData* combination =
            Equipments().FindEquipmentCombinationData(target.Grade);
        // Material fits only if the target's grade has a combination, that one does not insist on
        // the same equipment, and the grades match.
        return combination && !combination->NeedsSameEquipments && Grade == combination->SourceEquipmentGrade;
    }
    // A piece that is worn is not offered up as a source.
    if (_isEquipped || !_equipmentData)
        return false;
    return Shared::EquipmentCardLogic::CanBeCombineSourceOf(*_equipmentData, target);
}

bool EquipmentCardButton::HasCombineSourcesIn(const Shared::EquipmentsGroup& equipmentsGroup) const {
    return !IsMaterial && _equipmentData &&
           Shared::EquipmentCardLogic::HasCombineSourcesIn(*_equipmentData, equipmentsGroup);
}

// Ranks by grade first and level second: grade value 3 at level 25 gives 30025. Levels must stay
// below GRADE_SCORE, or a level could outweigh a grade. Material scores 0.
int EquipmentCardButton::GetEquipmentScore() const {
    if (IsMaterial)
        return 0;
    return static_cast<int>(Grade) * GRADE_SCORE + (_equipmentData ? _equipmentData->Level : 0);
}

void EquipmentCardButton::SwitchDarkScreen(bool show) {
    _darkScreen->SetActive(show);
}

void EquipmentCardButton::SwitchCardSelectedDisplayer(bool show) {
    _selectedCheckIcon->SetActive(show);
}

void EquipmentCardButton::ShowLevelAndSlot(bool show) {
    _levelText->SetActive(show);
    _slotBackground->SetActive(show);
    _slotIcon->SetActive(show);
}

void RegisterEquipmentCardTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<EquipmentCardButton>(EquipmentCardButton::TEMPLATE_PATH);
}

}  // namespace Vexel
