/*
 * Fills a row with one button for each hero type except Invalid, taking the player's record where
 * there is one and a placeholder where there is none. Initialize takes buttons from the resource
 * pool and returns the earlier ones; Refresh refills the same buttons, and both end with a sort.
 * The order of _characterCards is the order on screen, and the lookups walk it from the front.
 * Size, colours and sprites come from a button's Initialize, while its scale and whether it takes
 * a tap are set only through the displayed indicator methods, which the holder of the bar calls
 * separately.
 */
#include "client/ui/common/cards/CharacterSelectionBar.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/ui/common/badges/CharacterCardRedDotSensor.h"
#include "client/ui/common/cards/CharacterCardButton.h"
#include "client/ui/framework/UIServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

// A picture gives up input so that a tap on it reaches the button it lies in.
Image& Picture(Widget& parent, std::string name) {
    Image& image = parent.AddChild<Image>(std::move(name));
    image.ReceivesInput = false;
    return image;
}

const Sprite* SpriteAt(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

CharacterSelectionButton::CharacterSelectionButton() {
    SetSize({Width, Height});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(std::nullopt);
    _background = &_button->AddChild<Image>("_background", Shape{.Top = Color::White, .Radius = 24});
    _background->StretchOverParent();
    _background->ReceivesInput = false;
    _characterImage = &Picture(*_button, "_characterImage");
    _characterImage->StretchOverParent({14, 40, 14, 14});
    _border = &Picture(*_button, "_border");
    _border->StretchOverParent();
    _elementBackground = &Picture(*_button, "_elementBackground");
    _elementBackground->SetSize({64, 64});
    _elementBackground->PinTo(Anchor::TopLeft, {6, -6});
    _elementIcon = &Picture(*_elementBackground, "_elementIcon");
    // Insets of 8 on each side leave the icon 48 by 48 inside the 64 by 64 background.
    _elementIcon->StretchOverParent({8, 8, 8, 8});
    _characterGradeStarDisplayer = &_button->AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    _characterGradeStarDisplayer->PinTo(Anchor::Bottom, {0, 8});
    _selectedIndicator = &_button->AddChild<Image>("_selectedIndicator", Shape{.Top = Color::White, .Radius = 8});
    _selectedIndicator->SetSize({120, 14});
    _selectedIndicator->PinTo(Anchor::Top, {0, 10});
    _selectedIndicator->ReceivesInput = false;
    _notOwnedIndicator = &_button->AddChild<Image>("_notOwnedIndicator", Shape{.Top = {0, 0, 0, 0.55f}, .Radius = 24});
    _notOwnedIndicator->StretchOverParent();
    _notOwnedIndicator->ReceivesInput = false;
    AddText(*_notOwnedIndicator, "_lockIcon", "🔒", HeadingText().OnOneLine()).StretchOverParent();
    _redDotSensor = &_button->AddChild<CharacterCardRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {6, 6});
}

void CharacterSelectionButton::Initialize(const Shared::HeroData& heroData, Shared::DisguiseKitId disguiseKitId,
                                          bool isMain, bool isSelected, DisplayCharacterAction displayCharacter) {
    // The copy comes first: IsOwned below reads the instance id from it, and the tap handler later
    // hands out this member.
    HeroData = heroData;
    IsMain = isMain;
    IsSelected = isSelected;
    const auto& data = Shared::StaticDataRepository::Instance();
    const Shared::HeroStaticData& hero = data.Heroes().Get(heroData.HeroType);
    // A hero not owned shows its initial grade.
    _characterGradeStarDisplayer->Initialize(heroData.Grade, false);
    _notOwnedIndicator->SetActive(!IsOwned());
    // The main hero is also a selected one, so isMain has to be tested first or it would take the
    // sub hero colour.
    _background->SetColor(isMain       ? MAIN_CHARACTER_BACKGROUND_COLOR
                          : isSelected ? SUB_CHARACTER_BACKGROUND_COLOR
                                       : NOT_SELECTED_CHARACTER_BACKGROUND_COLOR);
    _characterImage->SetSprite(SpriteAt(data.Disguises().GetDisguiseKitImagePath(disguiseKitId).SD_WholeBodyImagePath));
    // A new rarity needs its own border and element background here. Any other value throws, so a
    // pooled button does not silently keep the sprites of the hero it showed before.
    switch (hero.Rarity) {
        case Shared::Rarity::Common:
            _border->SetSprite(SpriteAt(NORMAL_BORDER_PATH));
            _elementBackground->SetSprite(SpriteAt(NORMAL_ELEMENT_BACKGROUND_PATH));
            break;
        case Shared::Rarity::Special:
            _border->SetSprite(SpriteAt(SPECIAL_BORDER_PATH));
            _elementBackground->SetSprite(SpriteAt(SPECIAL_ELEMENT_BACKGROUND_PATH));
            break;
        default: throw NotImplementedException(Format("희귀도 {0}이(가) 구현되지 않았습니다.", EnumName(hero.Rarity)));
    }
    _elementIcon->SetSprite(SpriteAt(IconPathExtensions::IconPath(hero.ElementType)));
    // Only the width follows the selection, 210 for a team hero and 190 for the others; the height
    // is kept.
    SetSize({isSelected ? SelectedWidth : Width, Size().Y});
    _redDotSensor->Initialize(heroData);
    // Refresh calls Initialize again on the same button, so the old handler must go or one tap
    // would ask for the hero several times.
    _button->onClick().Clear();
    _button->onClick().Add([this, displayCharacter = std::move(displayCharacter)] {
        // The sensor hears of the tap first, and does so even when there is no display action.
        _redDotSensor->OnClicked();
        if (displayCharacter)
            displayCharacter(HeroData);
    });
    _selectedIndicator->SetColor(isMain ? MAIN_CHARACTER_INDICATOR_COLOR : SUB_CHARACTER_INDICATOR_COLOR);
    _selectedIndicator->SetActive(isSelected);
}

void CharacterSelectionButton::ToggleDisplayedIndicator(bool isDisplayed) {
    _button->SetInteractable(!isDisplayed, false);
    // A main hero stays at 1 whether or not it is on show; another hero goes to 1 when shown and
    // to 0.8 when not.
    const Vec2 target = isDisplayed || IsMain ? Vec2{1, 1} : Vec2{NotDisplayedScale, NotDisplayedScale};
    // The squared distance is compared, so 1e-10 means a distance of 0.00001: a button already at
    // its target starts no tween.
    if ((LocalScale() - target).SqrMagnitude() < 1e-10f)
        return;
    // A tween still running towards the other size would fight the new one over the same scale.
    Tweens::Kill(*this);
    // Unscaled time lets the change take its 0.3 s even while the game clock is slowed or stopped.
    // The button gets its own scale value only at the end, once the widget has reached the target.
    Tweens::Scale(*this, target, IndicatorSeconds).SetUnscaled().OnComplete([this, target] {
        _button->SetButtonScale(target);
    });
}

CharacterSelectionBar::CharacterSelectionBar() {
    SetChildLayout({.Kind = LayoutKind::Stack});
    _horizontalContent = &AddRow(*this, "_horizontalContent");
    _horizontalContent->EditChildLayout()->Vertical = Align::Center;
    _horizontalContent->EditChildLayout()->Spacing = 12;
}

// Buttons go back under the same template path they were taken from. The list is emptied at once
// because the pool may hand those widgets to someone else.
void CharacterSelectionBar::ClearCharacterCards() {
    for (CharacterSelectionButton* button : _characterCards)
        ResourcePool::Instance().PutBackInstance(CharacterSelectionButton::TEMPLATE_PATH, button);
    _characterCards.clear();
}

void CharacterSelectionBar::InitializeButton(CharacterSelectionButton& button, const Shared::HeroData& hero,
                                             const Shared::UserInventory& heroInventory,
                                             const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                                             const std::set<Shared::DisguiseKitId>& hiddenDisguiseKits) {
    // A placeholder can be neither main nor selected, so the inventory is asked about an instance
    // id only when that id is real.
    const bool isOwned = hero.InstanceId != Shared::HeroInstanceId::Invalid;
    button.Initialize(
        hero,
        Shared::DisguiseExtension::GetDisplayedDisguiseKitId(selectedDisguiseKits, hiddenDisguiseKits, hero.HeroType),
        isOwned && heroInventory.MainHero().InstanceId == hero.InstanceId,
        isOwned && heroInventory.IsSelected(hero.InstanceId), _displayCharacter);
}

void CharacterSelectionBar::Initialize(const Shared::UserInventory& heroInventory,
                                       const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                                       const std::set<Shared::DisguiseKitId>& hiddenDisguiseKits,
                                       DisplayCharacterAction displayCharacter) {
    // Stored before the loop, because InitializeButton passes it to each button; Refresh reuses
    // it, which is why it takes no action of its own.
    _displayCharacter = std::move(displayCharacter);
    ClearCharacterCards();
    // Read once, so that all placeholders made in this call share one creation time.
    const DateTime now = UIServices::Current().UtcNow();
    for (const HeroType heroType : EnumValues<HeroType>()) {
        if (heroType == HeroType::Invalid)
            continue;
        const Shared::HeroData* owned = heroInventory.FindHero(heroType);
        const Shared::HeroData hero = owned ? *owned : PlaceholderHero(heroType, now);
        auto& button = ResourcePool::Instance().InstantiateFromResource<CharacterSelectionButton>(
            CharacterSelectionButton::TEMPLATE_PATH);
        InitializeButton(button, hero, heroInventory, selectedDisguiseKits, hiddenDisguiseKits);
        button.SetParent(_horizontalContent, Keep::Local);
        _characterCards.push_back(&button);
    }
    SortCharacterCardsByCharacterScore();
}

void CharacterSelectionBar::Refresh(const Shared::UserInventory& heroInventory,
                                    const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                                    const std::set<Shared::DisguiseKitId>& hiddenDisguiseKits) {
    for (CharacterSelectionButton* button : _characterCards) {
        const Shared::HeroData* owned = heroInventory.FindHero(button->HeroData.HeroType);
        // A hero missing from the inventory keeps the record its button already holds, so a
        // placeholder need not be made again. Once the player gains the hero, the real record
        // replaces it and the following sort moves the button among the owned.
        const Shared::HeroData hero = owned ? *owned : button->HeroData;
        InitializeButton(*button, hero, heroInventory, selectedDisguiseKits, hiddenDisguiseKits);
    }
    SortCharacterCardsByCharacterScore();
}

// With a rarity value of 1, grade 3 and level 45, an owned hero scores 10000 + 1000 + 300 + 45 =
// 11345, and the same hero not owned scores 1000. Grade outranks level only while levels differ by
// less than 100, and rarity outranks both only while Grade * 100 + Level differs by less than
// 1000. A change to those ranges needs new weights.
int CharacterSelectionBar::GetCharacterScore(const Shared::HeroData& heroData, bool isOwned) {
    const int rarity =
        static_cast<int>(Shared::StaticDataRepository::Instance().Heroes().Get(heroData.HeroType).Rarity);
    if (!isOwned)
        return rarity * 1000;
    return 10000 + rarity * 1000 + static_cast<int>(heroData.Grade) * 100 + heroData.Level;
}

// Sorts from the highest score down. The sort is stable, so equal scores keep their earlier order:
// that of the enum after Initialize, that of the last sort after Refresh.
void CharacterSelectionBar::SortCharacterCardsByCharacterScore() {
    std::ranges::stable_sort(_characterCards, std::greater<>(), [](const CharacterSelectionButton* button) {
        return GetCharacterScore(button->HeroData, button->IsOwned());
    });
    // Sending each button to the end in turn leaves the row's children in the order of the list.
    for (CharacterSelectionButton* button : _characterCards)
        button->SetAsLastSibling();
}

// Skips the hero on show instead of shrinking it, so a following TurnOnDisplayedIndicators for the
// same hero does not have to undo a change.
void CharacterSelectionBar::TurnOffAllDisplayedIndicators(HeroType displayingHero) {
    for (CharacterSelectionButton* button : _characterCards)
        if (button->HeroData.HeroType != displayingHero)
            button->ToggleDisplayedIndicator(false);
}

// Each hero type has one button, so the search stops at the first match; a type without a button
// changes nothing.
void CharacterSelectionBar::TurnOnDisplayedIndicators(HeroType displayingHero) {
    for (CharacterSelectionButton* button : _characterCards)
        if (button->HeroData.HeroType == displayingHero) {
            button->ToggleDisplayedIndicator(true);
            return;
        }
}

// Copies in screen order, with the placeholders included; a caller that wants owned heroes only
// has to test the instance id. A later Refresh does not alter the returned list.
std::vector<Shared::HeroData> CharacterSelectionBar::OrderedHeroes() const {
    std::vector<Shared::HeroData> heroes;
    for (const CharacterSelectionButton* button : _characterCards)
        heroes.push_back(button->HeroData);
    return heroes;
}

// Nothing before the first Initialize, since the list is still empty then, and nothing when no
// button was marked as main.
CharacterSelectionButton* CharacterSelectionBar::FindMainCharacterCard() const {
    for (CharacterSelectionButton* button : _characterCards)
        if (button->IsMain)
            return button;
    return nullptr;
}

CharacterSelectionButton* CharacterSelectionBar::FindCharacterCard(HeroType character) const {
    for (CharacterSelectionButton* button : _characterCards)
        if (button->HeroData.HeroType == character)
            return button;
    return nullptr;
}

Widget& CharacterSelectionBar::GetMainCharacterCardTransform() const {
    if (CharacterSelectionButton* button = FindMainCharacterCard())
        return *button;
    throw LogicErrorException("The hero bar has no main hero.");
}

Widget& CharacterSelectionBar::GetCharacterCardTransform(HeroType character) const {
    if (CharacterSelectionButton* button = FindCharacterCard(character))
        return *button;
    throw LogicErrorException("The hero bar has no button for " + EnumName(character) + ".");
}

// The list is sorted by score, so the first match is the strongest owned hero outside the team.
// Ownership has to be tested as well, because a placeholder is never selected either.
Widget* CharacterSelectionBar::GetUnselectedCharacterCardTransform() const {
    for (CharacterSelectionButton* button : _characterCards)
        if (button->IsOwned() && !button->IsSelected)
            return button;
    return nullptr;
}

// The path registered here is the one under which the bar takes and returns its buttons, so it has
// to be registered before a bar is initialised.
void RegisterCharacterSelectionTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<CharacterSelectionButton>(CharacterSelectionButton::TEMPLATE_PATH);
}

}  // namespace Vexel
