/*
 * Builds a row with a grade badge on the left and the text of that grade's effect beside it. Both
 * Initialize overloads fetch the text from the grade effect repository and pass through the same
 * colouring for the locked or unlocked state. The hero path then turns the badge into stars, the
 * equipment path into the grade's name. The shared step has to run first, because both paths
 * overwrite part of what it sets.
 */
#include "client/ui/common/grades/GradeEffectDescription.h"

#include <algorithm>

#include "client/foundation/display/GradeExtension.h"
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

GradeEffectDescription::GradeEffectDescription() {
    SetSize({Width, Height});
    ReceivesInput = false;
    _backgroundImage = &AddImage(*this, "_backgroundImage");
    _backgroundImage->SetShape(Theme::PillShape(Color::White));
    _backgroundImage->StretchOverParent();
    _iconRectTransform = &AddChild<Widget>("_iconRectTransform");
    _gradeBackground = &AddImage(*_iconRectTransform, "_gradeBackground");
    _gradeBackground->SetShape(Theme::PillShape(Color::White));
    _gradeBackground->StretchOverParent(Insets(BadgeInset));
    _gradeText = &AddText(*_iconRectTransform, "_gradeText", "", CaptionText().OnOneLine());
    _gradeText->StretchOverParent({10, 0, 10, 0});
    _characterGradeStarDisplayer =
        &_iconRectTransform->AddChild<CharacterGradeStarDisplayer>("_characterGradeStarDisplayer");
    _characterGradeStarDisplayer->StretchOverParent();
    _lockerIcon = &AddText(*_iconRectTransform, "_lockerIcon", "🔒", CaptionText().OnOneLine());
    _lockerIcon->PinTo(Anchor::TopLeft, {-6, 6});
    _lockerIcon->SetSize({48, 48});
    // Dark type on the light row of an effect reached, so no outline.
    TextStyle description = BodyText().Sized(32).Aligned(TextAlign::Left);
    description.Outline = {};
    _descriptionText = &AddText(*this, "_descriptionText", "", description);
}

// Both arguments are fractions of the row's width: 0.14 and 0.16 give the badge the left 14% and
// let the text run from 16% to 97%, leaving a gap of 2% between them.
void GradeEffectDescription::SetShares(float badgeEnd, float textStart) {
    _iconRectTransform->StretchOverParent();
    _iconRectTransform->SetAnchors({0, 0}, {badgeEnd, 1});
    _descriptionText->StretchOverParent();
    _descriptionText->SetAnchors({textStart, 0}, {0.97f, 1});
}

void GradeEffectDescription::Initialize(const Shared::HeroGradeEffectStaticData& heroGradeEffect, bool isUnlocked) {
    const std::string text =
        Shared::StaticDataRepository::Instance().GradeEffects().MakeGradeEffectDescription(heroGradeEffect);
    InitializeHeroGradeEffect(text, heroGradeEffect.Grade, isUnlocked);
}

void GradeEffectDescription::Initialize(const Shared::EquipmentGradeEffectStaticData& equipmentGradeEffect,
                                        bool isUnlocked) {
    const std::string text =
        Shared::StaticDataRepository::Instance().GradeEffects().MakeGradeEffectDescription(equipmentGradeEffect);
    InitializeEquipmentGradeEffect(text, equipmentGradeEffect.EquipmentGrade, isUnlocked);
}

// Sets what both kinds of row share. The state of the grade text is provisional here, since each
// caller switches it on or off afterwards.
void GradeEffectDescription::InitializeDescriptionText(Grade grade, const std::string& description, bool isUnlocked) {
    const Color color = GradeExtension::ToColor(grade);
    _descriptionText->SetText(description);
    _gradeBackground->SetColor(color);
    _gradeText->SetEnabled(isUnlocked);
    _lockerIcon->SetEnabled(!isUnlocked);
    if (isUnlocked) {
        _descriptionText->SetColor({0, 0, 0, 1});
        _gradeText->SetColor({1, 1, 1, 1});
    } else {
        // While locked, the lock takes the grade's colour, and the description gives up its black
        // for the locked colour.
        _lockerIcon->SetColor(color);
        _descriptionText->SetColor(LOCKED_TEXT_COLOR);
        _gradeText->SetColor(LOCKED_TEXT_COLOR);
    }
}

void GradeEffectDescription::SetBackgroundColor(bool isUnlocked) {
    _backgroundImage->SetColor(isUnlocked ? Color{1, 1, 1, 1} : LOCKED_BACKGROUND_COLOR);
}

void GradeEffectDescription::InitializeHeroGradeEffect(const std::string& descriptionText, Grade grade,
                                                       bool isUnlocked) {
    InitializeDescriptionText(grade, descriptionText, isUnlocked);
    SetBackgroundColor(isUnlocked);
    _characterGradeStarDisplayer->SetActive(true);
    // No hollow stars are asked for, so the lit count equals the number of stars on view, which
    // the sizing below depends on.
    _characterGradeStarDisplayer->Initialize(grade, false);
    // Replaces the grade colour set by InitializeDescriptionText, so that the stars carry the
    // colour against black.
    _gradeBackground->SetColor({0, 0, 0, 1});
    _gradeText->SetEnabled(false);
    constexpr float badgeEnd = 0.14f;
    SetShares(badgeEnd, 0.16f);
    // The stars stand within the badge's pill, clear of its round ends: three silver or four red ones are drawn
    // smaller than one.
    const float room = Size().X * badgeEnd - 2 * (BadgeInset + StarsMargin);
    // At least one, so the division below can never be by zero.
    const int stars = std::max(1, _characterGradeStarDisplayer->EnabledStars());
    // With a room of 100, four stars get a side of 25, while a single one is held at 44. The side
    // starts from the constant and not from the last side used, so a row filled again can grow
    // back. It follows the width at this moment; a later resize leaves it unchanged until the next
    // call.
    _characterGradeStarDisplayer->SetStarSide(
        std::min(CharacterGradeStarDisplayer::StarSide, room / static_cast<float>(stars)));
}

void GradeEffectDescription::InitializeEquipmentGradeEffect(const std::string& descriptionText, Grade grade,
                                                            bool isUnlocked) {
    InitializeDescriptionText(grade, descriptionText, isUnlocked);
    SetBackgroundColor(isUnlocked);
    // The same row may have shown a hero's grade before, so its stars have to be put away.
    _characterGradeStarDisplayer->SetActive(false);
    // The grade's name shows also while locked, in the locked colour.
    _gradeText->SetEnabled(true);
    _gradeText->SetText(GradeExtension::ToDisplayText(grade));
    _gradeBackground->SetEnabled(true);
    // The name gets a wider badge than the stars do, 21% of the row, with the same 2% gap before
    // the text.
    SetShares(0.21f, 0.23f);
}

}  // namespace Vexel
