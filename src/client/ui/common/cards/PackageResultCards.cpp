/*
 * Builds two-sided result cards and turns them about their upright axis. The shared constructor
 * lays out a button with a front and a back group over it, and each derived Initialize then fills
 * both sides from the player's record and the static data. Initialize decides first whether the
 * item is new, then writes the progress, and lets ShowStartingSide pick the visible side last,
 * because the "NEW" text replaces the points label. That same flag later keeps Turn from doing
 * anything. Since the cards are pooled, Initialize has to overwrite whatever an earlier use left
 * behind.
 */
#include "client/ui/common/cards/PackageResultCards.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/ItemTypeExtension.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/heroes/ImagePathRepositories.h"

namespace Vexel {

using namespace ScreenKit;
namespace GameConstants = Shared::GameConstants;

namespace {

const Sprite* SpriteAt(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

}  // namespace

// `isKit` decides which grade widgets exist. A kit card has KitGrade while GradeStars and
// ElementIcon stay null; a hero card has those two while KitGrade stays null. Each derived
// Initialize may therefore touch only the widgets of its own kind.
PackageResultCard::PackageResultCard(bool isKit) {
    SetSize({Width, Height});
    _button = &Place(AddChild<VexelButton>("_button"), {.Size = {Width, Height}, .Pin = Anchor::Center});

    // Both sides cover the button completely, so neither takes input; a tap goes through the
    // visible side to the button below.
    Widget& front = Place(AddChild<Widget>("_foregraoundGroup"), {.Size = {Width, Height}, .Pin = Anchor::Center});
    front.ReceivesInput = false;
    _foreground._foregraoundGroup = &front;
    _foreground.Background = &AddImage(front, "Background", {.Size = {Width, Height}, .Pin = Anchor::Center});
    _foreground.Background->SetShape(Theme::CardShape(Theme::Colors::Gem));
    _foreground.Icon = &AddImage(front, "Icon", {.Size = {130, 130}, .Pin = {Anchor::Center, {0, 20}}});
    _foreground.PointText = &AddText(front, "PointText", "", NumberText().OnOneLine().Tinted(Theme::Colors::Gold),
                                     {.Size = {Width - 10, 50}, .Pin = {Anchor::Bottom, {0, 10}}});

    Widget& back = Place(AddChild<Widget>("_backgraoundGroup"), {.Size = {Width, Height}, .Pin = Anchor::Center});
    back.ReceivesInput = false;
    _background._backgraoundGroup = &back;
    _background.Background = &AddImage(back, "Background", {.Size = {Width, Height}, .Pin = Anchor::Center});
    _background.Background->SetShape(Theme::CardShape(Theme::Colors::Primary));
    _background.Icon = &AddImage(back, "Icon", {.Size = {120, 120}, .Pin = {Anchor::Top, {0, -14}}});
    _background.LineDecoration =
        &AddImage(back, "LineDecoration", {.Size = {Width - 30, 4}, .Pin = {Anchor::Bottom, {0, 92}}});
    _background.LineDecoration->SetShape(Theme::PillShape(Theme::Colors::TextDim));
    if (isKit) {
        _background.KitGrade = &Place(back.AddChild<DisguiseGradeDisplayer>("DisguiseGradeDisplayer"),
                                      {.Size = {Width, 44}, .Pin = {Anchor::Bottom, {0, 50}}});
    } else {
        _background.GradeStars = &Place(back.AddChild<CharacterGradeStarDisplayer>("CharacterGradeStarDisplayer"),
                                        {.Size = {Width - 50, 44}, .Pin = {Anchor::Bottom, {-20, 50}}});
        _background.ElementIcon =
            &AddImage(back, "ElementIcon", {.Size = {44, 44}, .Pin = {Anchor::BottomRight, {-8, 50}}});
    }
    _background.GaugeSlider = &Place(back.AddChild<Slider>("GaugeSlider", 3.0f),
                                     {.Size = {Width - 24, 36}, .Pin = {Anchor::Bottom, {0, 10}}, .Input = false});
    // A child of the gauge, not of the back itself, so the figure moves with the bar and is drawn
    // over its fill.
    _background.PointText = &AddText(*_background.GaugeSlider, "PointText", "", CaptionText().OnOneLine(),
                                     {.Size = {Width - 24, 36}, .Pin = Anchor::Center});
}

void PackageResultCard::SetProgress(std::int64_t points, std::int64_t pointsForNextGrade, bool isHighestGrade) {
    // A need of zero or less is treated like the top grade. That covers callers that have no next
    // step to name and keeps the division below from ever having a zero divisor.
    if (isHighestGrade || pointsForNextGrade <= 0) {
        _background.GaugeSlider->SetFillAmount(1);
        _background.PointText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
        return;
    }
    // The casts keep the fraction: 30 points of 120 fill 0.25 of the gauge, where integer division
    // would give 0. The label shows the points held, not the need.
    _background.GaugeSlider->SetFillAmount(static_cast<float>(points) / static_cast<float>(pointsForNextGrade));
    _background.PointText->SetPlainText(std::to_string(points));
}

void PackageResultCard::ShowStartingSide() {
    // A card taken for a new result may still be in the middle of a turn. Stopping the tween first
    // and then restoring the full width keeps it from staying narrow, or from being switched to
    // another side by a callback that had yet to run. The height scale is left as it is.
    Tweens::Kill(*this);
    SetLocalScale({1, LocalScale().Y});
    if (_isNew) {
        // Replaces the points that SetProgress wrote on this label, so SetProgress has to run
        // before this method.
        _background.PointText->SetPlainText("NEW");
        ShowBackground();
    } else {
        ShowForeground();
    }
}

void PackageResultCard::ShowForeground() {
    _foreground.Switch(true);
    _background.Switch(false);
}

void PackageResultCard::ShowBackground() {
    _foreground.Switch(false);
    _background.Switch(true);
}

void PackageResultCard::TurnToForeground() {
    Turn(true);
}

void PackageResultCard::TurnToBackground() {
    Turn(false);
}

// A quarter turn about the card's upright axis, seen from the front, is its width shrinking to nothing.
void PackageResultCard::Turn(bool toForeground) {
    // A new card stays on its back, where "NEW" stands, whichever direction is asked for.
    if (_isNew)
        return;
    // Two turns running at once would both drive the X scale and swap the sides against each
    // other, so the later call wins.
    Tweens::Kill(*this);
    // The side being left is put up first, so the turn looks right whatever was visible when it
    // was called. The sides are swapped at zero width, where the change cannot be seen. The whole
    // turn takes 0.3 + 0.3 = 0.6 seconds.
    Tweens::Sequence(*this)
        .AppendCallback([this, toForeground] { toForeground ? ShowBackground() : ShowForeground(); })
        .Append(Tweens::ScaleX(*this, 0, HalfTurnSeconds))
        .AppendCallback([this, toForeground] { toForeground ? ShowForeground() : ShowBackground(); })
        .Append(Tweens::ScaleX(*this, 1, HalfTurnSeconds));
}

PackageCharacterCard::PackageCharacterCard() : PackageResultCard(false) {}

// Judged by the record after the purchase: at the initial grade, 0 points means new, while a
// single point already makes the hero count as owned.
bool PackageCharacterCard::IsNewCharacter(const Shared::HeroStaticData& hero, const Shared::HeroData& heroData) {
    return heroData.Grade == GameConstants::InitialGrade(hero.Rarity) && heroData.PromotionPoint == 0;
}

void PackageCharacterCard::Initialize(const Shared::HeroStaticData& acquiredHero,
                                      const Shared::HeroData& currentHeroData, std::int64_t acquiredPromotionPoints) {
    const auto& data = Shared::StaticDataRepository::Instance();
    // Both flags are set before ShowStartingSide and the choice of the popup's item below, which
    // read `_isNew`.
    _isNewCharacter = _isNew = IsNewCharacter(acquiredHero, currentHeroData);
    _foreground.Icon->SetSprite(SpriteAt(data.CharacterImagePaths().Get(acquiredHero.HeroType).DatachipIconPath));
    _foreground.PointText->SetPlainText(Format("+{0}", acquiredPromotionPoints));

    const Shared::DisguiseKitId defaultKit = data.Disguises().GetDefaultKitId(acquiredHero.HeroType);
    _background.Icon->SetSprite(SpriteAt(data.Disguises().GetDisguiseKitImagePath(defaultKit).SD_FaceImagePath));
    _background.GradeStars->Initialize(currentHeroData.Grade, false);
    _background.ElementIcon->SetSprite(SpriteAt(IconPathExtensions::IconPath(acquiredHero.ElementType)));
    // At the top grade the promotion data is not looked up at all; 0 goes to SetProgress instead,
    // which then shows the full gauge.
    const bool isHighest = currentHeroData.Grade >= GameConstants::IMPLEMENTED_MAX_GRADE;
    SetProgress(currentHeroData.PromotionPoint,
                isHighest ? 0 : data.Heroes().GetHeroPromotionData(currentHeroData.Grade).PromotionPointsForNextGrade,
                isHighest);
    ShowStartingSide();
    // The card shows the hero as it now is: the lobby need not reveal it again, even when its own reveal was skipped.
    GameClient::AddLastCheckedDistinctHero(acquiredHero.HeroType);
    GameClient::AddLastCheckedHeroesGrades(acquiredHero.HeroType, currentHeroData.Grade);

    // Settled now and captured by value: a tap on a new hero's card describes the hero, a tap on
    // any other describes its promotion points.
    const Shared::ItemType itemType =
        _isNew ? Shared::ItemTypeExtension::ToItemType(acquiredHero.HeroType)
               : Shared::ItemTypeExtension::ToCharacterPromotionPointItemType(acquiredHero.HeroType);
    // Without this, each reuse of the card would add one more popup to the same tap.
    _button->onClick().Clear();
    _button->onClick().Add([this, itemType] { BriefPopup::AddBriefPopupToUIRoot(itemType, *this); });
}

PackageDisguiseKitCard::PackageDisguiseKitCard() : PackageResultCard(true) {}

// Unlike the hero's check, the grade is compared with a fixed first entry, the same for every kit,
// and any grade below it qualifies too.
bool PackageDisguiseKitCard::IsNewDisguiseKit(const Shared::DisguiseKitData& disguiseKit) {
    return disguiseKit.Grade <= GameConstants::DISGUISE_GRADES_WITH_EFFECT.front() && disguiseKit.PromotionPoint < 1;
}

void PackageDisguiseKitCard::Initialize(const Shared::DisguiseKitData& disguiseKit,
                                        std::int64_t acquiredPromotionPoints) {
    const auto& disguises = Shared::StaticDataRepository::Instance().Disguises();
    _isNewDisguiseKit = _isNew = IsNewDisguiseKit(disguiseKit);
    const auto& images = disguises.GetDisguiseKitImagePath(disguiseKit.Id);
    _foreground.Icon->SetSprite(SpriteAt(images.PromotionPointIconPath));
    _foreground.PointText->SetPlainText(Format("+{0}", acquiredPromotionPoints));
    _background.Icon->SetSprite(SpriteAt(images.SD_FaceImagePath));
    _background.KitGrade->Initialize(disguiseKit.Grade);
    const bool isHighest = disguiseKit.Grade >= GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE;
    // The lookup answers with a pointer. Both the top grade and a grade without a promotion entry
    // end up as a need of 0, and so as a full gauge.
    const auto* promotion = isHighest ? nullptr : disguises.FindDisguiseKitPromotion(disguiseKit.Grade);
    SetProgress(disguiseKit.PromotionPoint, promotion ? promotion->PromotionPointsForNextGrade : 0, isHighest);
    ShowStartingSide();
    GameClient::AddLastCheckedDisguiseKitId(disguiseKit.Id);
    GameClient::AddLastCheckedDisguiseKitGrade(disguiseKit.Id, disguiseKit.Grade);
    _button->onClick().Clear();
}

// Ties each card type to its path, under which the pool can then create and reuse it.
void RegisterPackageResultCardTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<PackageCharacterCard>(PackageCharacterCard::TEMPLATE_PATH);
    pool.RegisterTemplate<PackageDisguiseKitCard>(PackageDisguiseKitCard::TEMPLATE_PATH);
}

}  // namespace Vexel
