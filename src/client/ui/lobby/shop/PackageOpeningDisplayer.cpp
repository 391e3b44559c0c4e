/*
 * Shows one opened item at a time, a hero or a piece of equipment, as a pooled card with the
 * item's name and grade under it. Both initializers follow the same path: hand the card on show
 * back to ResourcePool, take one of the right kind, fill it, parent it to the region and remember
 * it. Because each starts with that clearing, at most one of the two card pointers is set, and the
 * displayer can go from item to item without being rebuilt.
 */
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shop/PackageResultPopup.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

PackageOpeningDisplayer::PackageOpeningDisplayer() {
    SetSize({600, 760});
    Image& panel = AddImage(*this, "_panel", {.Input = false});
    panel.StretchOverParent();
    panel.SetShape(Theme::CardShape(Theme::Colors::PanelBorder));
    _itemObjectRegion = &Place(AddChild<Widget>("_itemObjectRegion"),
                               {.Size = {420, 520}, .Pin = {Anchor::Top, {0, -30}}, .Input = false});
    // Fixed sizing on both axes keeps the region at 420 by 520 whichever card is put into it.
    _itemObjectRegion->SetWidthMode(Sizing::Fixed);
    _itemObjectRegion->SetHeightMode(Sizing::Fixed);
    _itemNameText = &AddText(*this, "_itemNameText", "", HeadingText().OnOneLine(),
                             {.Size = {560, 80}, .Pin = {Anchor::Bottom, {0, 90}}, .Input = false});
    _gradeText = &AddText(*this, "_gradeText", "", BodyText().OnOneLine(),
                          {.Size = {560, 60}, .Pin = {Anchor::Bottom, {0, 30}}, .Input = false});
}

// Each card goes back under the same path it was taken with, detached and inactive, so that it no
// longer hangs under this region while the pool has it. Setting the pointer to null makes a second
// call do nothing and keeps a card from being returned twice.
void PackageOpeningDisplayer::ClearItemCard() {
    ResourcePool& pool = ResourcePool::Instance();
    if (_characterCard) {
        _characterCard->SetParent(nullptr, Keep::Local);
        _characterCard->SetActive(false);
        pool.PutBackInstance(PackageCharacterCard::TEMPLATE_PATH, *_characterCard);
        _characterCard = nullptr;
    }
    if (_equipmentCard) {
        _equipmentCard->SetParent(nullptr, Keep::Local);
        _equipmentCard->SetActive(false);
        pool.PutBackInstance(RewardItemCard::TEMPLATE_PATH, *_equipmentCard);
        _equipmentCard = nullptr;
    }
}

void PackageOpeningDisplayer::InitializeWithCharacter(const Shared::HeroData& acquiredHero,
                                                      const Shared::HeroData& finalHeroData) {
    ClearItemCard();
    const auto& hero = Shared::StaticDataRepository::Instance().Heroes().Get(acquiredHero.HeroType);
    auto& card =
        ResourcePool::Instance().InstantiateFromResource<PackageCharacterCard>(PackageCharacterCard::TEMPLATE_PATH);
    card.SetAnchoredPosition({});
    // The card is filled from the hero's final record, while the compensation points come from the
    // acquired one. Those points depend on the hero's rarity alone, not on the grade the record
    // holds.
    card.Initialize(hero, finalHeroData, CompensationPointsOf(acquiredHero));
    card.SetParent(_itemObjectRegion, Keep::Local);
    card.PinTo(Anchor::Center, {0, 0});
    card.SetLocalScale(1);
    card.SetActive(true);
    _characterCard = &card;
    // The label names the grade that heroes of this rarity start at, so a hero the player has
    // already promoted is still labelled with the starting grade.
    const Shared::Grade grade = Shared::GameConstants::InitialGrade(hero.Rarity);
    _itemNameText->SetPlainText(hero.HeroName);
    _gradeText->SetPlainText(EnumName(grade));
    TintWithGrade(*_gradeText, grade);
}

void PackageOpeningDisplayer::InitializeWithEquipment(const Shared::EquipmentStaticData& staticData,
                                                      Shared::Grade grade) {
    ClearItemCard();
    auto& card = ResourcePool::Instance().InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
    card.SetAnchoredPosition({});
    card.InitializeForEquipment(staticData.Id, grade, 1);
    card.SetParent(_itemObjectRegion, Keep::Local);
    card.PinTo(Anchor::Center, {0, 0});
    card.SetLocalScale(1);
    card.SetActive(true);
    _equipmentCard = &card;
    _itemNameText->SetPlainText(staticData.Name);
    _gradeText->SetPlainText(EnumName(grade));
    TintWithGrade(*_gradeText, grade);
}

}  // namespace Vexel
