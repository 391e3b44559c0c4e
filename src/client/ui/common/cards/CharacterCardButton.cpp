/*
 * Builds the card's widgets once in the constructor and fills them from a hero's static and player
 * data in Initialize, which the hero bar and DPS viewer variants call with their own fixed
 * options. Ownership is read from the instance id of the stored hero copy, so that copy is set
 * before the lock and the stars are decided. Grade stars need three things at once: the caller
 * asked for them, the hero is owned, and the selection overlay is off. A tap runs the stored
 * action with the stored hero, not with the arguments of the call.
 */
#include "client/ui/common/cards/CharacterCardButton.h"

#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/ui/framework/UIServices.h"
#include "engine/ui/Theme.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace Engine::Theme;

// The Invalid instance id is what marks the record as not owned: IsOwned on the cards tests
// nothing else. Level and grade are there only so that the record can be shown and scored like a
// real one.
Shared::HeroData PlaceholderHero(HeroType heroType, DateTime now) {
    const auto& hero = Shared::StaticDataRepository::Instance().Heroes().Get(heroType);
    return {.InstanceId = Shared::HeroInstanceId::Invalid,
            .HeroType = heroType,
            .Grade = Shared::GameConstants::InitialGrade(hero.Rarity),
            .PromotionPoint = 0,
            .Level = 1,
            .CreatedAt = now};
}

CharacterCardButton::CharacterCardButton() {
    SetSize({CardSize, CardSize});
    _button = &AddChild<VexelButton>("_button");
    _button->StretchOverParent();
    _button->SetShape(std::nullopt);
    _background = &_button->AddChild<Image>("_background");
    _background->StretchOverParent();
    // The pictures lie inside the button and give up input, so that a tap on them reaches the
    // button.
    _background->ReceivesInput = false;
    _icon = &_button->AddChild<Image>("_icon");
    _icon->StretchOverParent({16, 16, 16, 30});
    _icon->ReceivesInput = false;
    _frame = &_button->AddChild<Image>("_frame");
    _frame->StretchOverParent();
    _frame->ReceivesInput = false;
    _elementIcon = &_button->AddChild<Image>("_elementIcon");
    _elementIcon->SetSize({64, 64});
    _elementIcon->PinTo(Anchor::TopLeft, {6, -6});
    _elementIcon->ReceivesInput = false;
    _levelText = &AddText(*_button, "_levelText", "", CaptionText().OnOneLine());
    _levelText->SetSize({130, 44});
    _levelText->PinTo(Anchor::TopRight, {-6, -6});
    _characterGradeStarDisplayer = &_button->AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    _characterGradeStarDisplayer->PinTo(Anchor::Bottom, {0, 6});
    _selectStatusIcon = &AddText(*_button, "_selectStatusIcon", "✔", BodyText().Tinted(Colors::Positive).OnOneLine());
    _selectStatusIcon->SetSize({56, 56});
    _selectStatusIcon->PinTo(Anchor::BottomRight, {-6, 40});
    _lockScreen = &_button->AddChild<Image>("_lockScreen", Shape{.Top = {0, 0, 0, 0.6f}, .Radius = 24});
    _lockScreen->StretchOverParent();
    _lockScreen->ReceivesInput = false;
    AddText(*_lockScreen, "_lockIcon", "🔒", HeadingText().OnOneLine()).StretchOverParent();
    _cardSlotSelectedDisplayer =
        &_button->AddChild<Image>("_cardSlotSelectedDisplayer",
                                  Shape{.Top = Color::Clear, .Radius = 24, .Border = Colors::Gold, .BorderWidth = 8});
    _cardSlotSelectedDisplayer->StretchOverParent();
    _cardSlotSelectedDisplayer->ReceivesInput = false;
}

void CharacterCardButton::Initialize(const Shared::HeroStaticData& heroStaticData, const Shared::HeroData& heroData,
                                     bool isSelectedCharacter, bool displayGradeStar, bool displayLevel,
                                     std::function<void(const Shared::HeroStaticData&)> buttonAction) {
    IsSelected = isSelectedCharacter;
    // Only the address is kept, so the static data must outlive the card; the player's hero data
    // is copied on the next line and may be a temporary.
    _characterStaticData = &heroStaticData;
    _characterData = heroData;
    _buttonAction = std::move(buttonAction);
    _displayGradeStar = displayGradeStar;
    const bool special = heroStaticData.Rarity == Shared::Rarity::Special;
    ResourcePool& pool = ResourcePool::Instance();
    _background->SetSprite(pool.LoadResource<Sprite>(special ? SPECIAL_BACKGROUND : NORMAL_BACKGROUND));
    _frame->SetSprite(pool.LoadResource<Sprite>(special ? SPECIAL_FRAME : NORMAL_FRAME));
    // These pictures are public members that other code can switch off, so a card used again turns
    // them back on.
    _icon->SetEnabled(true);
    _frame->SetEnabled(true);
    _elementIcon->SetEnabled(true);
    _selectStatusIcon->SetActive(isSelectedCharacter);
    _levelText->SetActive(displayLevel);
    _levelText->SetPlainText(Format("LV.{0}", heroData.Level));
    ChangeIconByHero(heroData.HeroType);
    ChangeElementIcon(heroStaticData.ElementType);
    if (displayGradeStar)
        UpdateGradeStars(heroData.Grade);
    else
        TurnOffGradeStars();
    // This runs after the star choice above because the overlay hides the stars. For an owned hero
    // with displayGradeStar true, a selected card ends with the overlay and no stars, an
    // unselected one with stars and no overlay.
    SwitchSlotSelectedDisplayer(isSelectedCharacter);
    _lockScreen->SetActive(!IsOwned());
    if (!IsOwned())
        TurnOffGradeStars();
    _button->SetEnabled(static_cast<bool>(_buttonAction));
    // Initialize may run many times on one card; without the clear, a single tap would run one
    // handler for each past call.
    _button->onClick().Clear();
    _button->onClick().Add([this] {
        if (_buttonAction && _characterStaticData)
            _buttonAction(*_characterStaticData);
    });
}

void CharacterCardButton::InitializeForCharacterSelectBar(
    const Shared::HeroStaticData& heroStaticData, const std::optional<Shared::HeroData>& heroData, bool isSelected,
    std::function<void(const Shared::HeroData&)> displayCharacter) {
    const Shared::HeroData hero =
        heroData ? *heroData : PlaceholderHero(heroStaticData.HeroType, UIServices::Current().UtcNow());
    // The action reads CharacterData() at the time of the tap, since the local hero is gone by
    // then. It is non-empty even when displayCharacter is empty, so the inner test is what makes
    // such a tap do nothing.
    auto action = [this, displayCharacter = std::move(displayCharacter)](const Shared::HeroStaticData&) {
        if (displayCharacter)
            displayCharacter(CharacterData());
    };
    Initialize(heroStaticData, hero, isSelected, true, false, std::move(action));
    _button->SetEnabled(true);
}

void CharacterCardButton::InitializeForDPSViewer(const Shared::HeroStaticData& heroStaticData,
                                                 const Shared::HeroData& heroData,
                                                 std::function<void(const Shared::HeroStaticData&)> buttonAction) {
    Initialize(heroStaticData, heroData, false, true, false, std::move(buttonAction));
    // Initialize disables the button when there is no action; here it stays enabled either way,
    // and the handler's own test lets a tap without an action pass quietly.
    _button->SetEnabled(true);
    SetLocalScale(1);
}

// The face of the hero's own kit, whichever kit is worn.
void CharacterCardButton::ChangeIconByHero(HeroType heroType) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    const Shared::DisguiseKitId kit = Shared::DisguiseExtension::GetDefaultKitId(heroType);
    _icon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(disguises.GetDisguiseKitImagePath(kit).SD_FaceImagePath));
}

// Changes the sprite alone; the stored hero and static data stay, so the card still answers a tap
// with the hero given to Initialize.
void CharacterCardButton::ChangeElementIcon(Shared::ElementType element) {
    _elementIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(element)));
}

// The grade is shown but not stored. Once the overlay has been switched on and off again, the
// stars go back to the grade in the stored hero data.
void CharacterCardButton::UpdateGradeStars(Grade grade) {
    if (!IsOwned()) {
        TurnOffGradeStars();
        return;
    }
    _characterGradeStarDisplayer->SetActive(true);
    _characterGradeStarDisplayer->Initialize(grade, false);
}

void CharacterCardButton::TurnOffGradeStars() {
    _characterGradeStarDisplayer->SetActive(false);
}

// Moves the overlay and the stars only: IsSelected and the tick keep what Initialize gave them.
// Before the first Initialize there is no static data, so the stars stay off.
void CharacterCardButton::SwitchSlotSelectedDisplayer(bool show) {
    _cardSlotSelectedDisplayer->SetActive(show);
    if (show) {
        TurnOffGradeStars();
        return;
    }
    // A card asked to show no stars keeps them off when its overlay goes.
    if (_displayGradeStar && _characterStaticData && _characterData.HeroType != HeroType::Invalid)
        UpdateGradeStars(_characterData.Grade);
    else
        TurnOffGradeStars();
}

}  // namespace Vexel
