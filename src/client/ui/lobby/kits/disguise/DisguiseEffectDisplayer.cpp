/*
 * Shows one effect row in one of four states, each set by its own public method: filled slot, pool
 * entry, empty slot or locked slot. All four go through SetUnlockedLook and SetResetButton and set
 * the visibility of the star, the chance and the crown. That completeness matters because
 * DisguiseEffectPoolGroup takes rows from a resource pool, where an instance may still carry the
 * state of its last use.
 */
#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "client/foundation/Localize.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

DisguiseEffectDisplayer::DisguiseEffectDisplayer() {
    SetSize({960, 110});
    _background = &AddImage(*this, "_background", {.Input = false});
    _background->SetShape(Theme::PillShape(Color::White));
    _background->StretchOverParent();
    _disguiseGradeDisplayer = &Place(AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"),
                                     {.Size = {84, 84}, .Pin = {Anchor::Left, {24, 0}}});
    TextStyle probability = NumberText().Sized(30).OnOneLine();
    probability.Outline = {};
    // Shares the left edge with the grade star, so each state shows one of the two and hides the
    // other.
    _probabilityText = &AddText(*this, "_probabilityText", "", probability,
                                {.Size = {130, 80}, .Pin = {Anchor::Left, {20, 0}}, .Input = false});
    _probabilityText->SetColor({0, 0, 0, 1});
    _crownIcon = &AddText(*this, "_crownIcon", "👑", CaptionText().OnOneLine(),
                          {.Size = {56, 56}, .Pin = {Anchor::Left, {150, 0}}, .Input = false});
    TextStyle description = BodyText().Sized(30).Aligned(TextAlign::Left);
    description.Outline = {};
    _descriptionText = &AddText(*this, "_descriptionText", "", description,
                                {.Size = {520, 100}, .Pin = {Anchor::Left, {215, 0}}, .Input = false});
    _resetButton =
        &Place(SecondaryButton(*this, "_resetButton"), {.Size = {190, 86}, .Pin = {Anchor::Right, {-20, 0}}});
    // Drops the button's minimum size, so that it cannot override the 190 by 86 given above.
    _resetButton->SetMinSize({});
}

// Takes a fraction, not a percentage: 0.125 becomes 12.5% and 0.5 becomes 50%. At most two
// decimals are kept, so a tiny chance such as 0.00001 reads 0%.
std::string DisguiseEffectDisplayer::ProbabilityText(float probability) {
    return Format("{0:0.##}%", probability * 100);
}

// Returns a localization key, which the caller still has to pass through Localize. D and C share
// the beginner text; a grade without a case throws instead of showing a wrong text.
const char* DisguiseEffectDisplayer::LockTextKey(Shared::DisguiseGrade grade) {
    switch (grade) {
        case Shared::DisguiseGrade::D:
        case Shared::DisguiseGrade::C: return "UI_BEGINNER_DISGUISE_EFFECT_SLOT_LOCKED";
        case Shared::DisguiseGrade::B: return "UI_INTERMEDIATE_DISGUISE_EFFECT_SLOT_LOCKED";
        case Shared::DisguiseGrade::A: return "UI_ADVANCED_DISGUISE_EFFECT_SLOT_LOCKED";
        default: throw NotImplementedException(Format("변장 등급 {0}가 구현되지 않았습니다.", grade));
    }
}

// Sets both colours in either case, since a reused row may hold the opposite look. Empty slots use
// the locked colours too, so only the text tells them from locked ones.
void DisguiseEffectDisplayer::SetUnlockedLook(bool unlocked) {
    _background->SetColor(unlocked ? Color{1, 1, 1, 1} : GradeEffectDescription::LOCKED_BACKGROUND_COLOR);
    _descriptionText->SetColor(unlocked ? Color{0, 0, 0, 1} : GradeEffectDescription::LOCKED_TEXT_COLOR);
}

void DisguiseEffectDisplayer::SetResetButton(Shared::DisguiseGrade grade,
                                             const SlotResetOpener& addDisguiseEffectSlotResetPopup) {
    // Handlers add up, so without this a row initialized twice would open the popup twice on one
    // click. Clearing before the early return also removes the old handler from a row that no
    // longer offers a reset.
    _resetButton->onClick().Clear();
    // A std::function converts to true only when it holds a target, so an empty opener hides the
    // button.
    _resetButton->SetActive(static_cast<bool>(addDisguiseEffectSlotResetPopup));
    if (!addDisguiseEffectSlotResetPopup)
        return;
    _resetButton->SetInteractable(true);
    _resetButton->ButtonText()->SetText(Localize("UI_DISGUISE_EFFECT_SLOT_RESET"));
    // Captures the opener by value, because the click comes long after the caller's reference may
    // have ended.
    _resetButton->onClick().Add([addDisguiseEffectSlotResetPopup, grade] { addDisguiseEffectSlotResetPopup(grade); });
}

void DisguiseEffectDisplayer::Initialize(Shared::DisguiseGrade grade, const Shared::DisguiseEffectData& effect,
                                         const SlotResetOpener& addDisguiseEffectSlotResetPopup) {
    _disguiseGradeDisplayer->SetActive(true);
    _disguiseGradeDisplayer->Initialize(grade);
    _probabilityText->SetActive(false);
    _crownIcon->SetActive(effect.IsCrownDisguiseEffect());
    _descriptionText->SetText(effect.Description());
    SetUnlockedLook(true);
    SetResetButton(grade, addDisguiseEffectSlotResetPopup);
}

// The pool entry form: the chance, a fraction of 1, takes the place of the grade star.
void DisguiseEffectDisplayer::Initialize(float probability, const Shared::DisguiseEffectData& effect) {
    _disguiseGradeDisplayer->SetActive(false);
    _probabilityText->SetActive(true);
    _probabilityText->SetText(ProbabilityText(probability));
    _crownIcon->SetActive(effect.IsCrownDisguiseEffect());
    _descriptionText->SetText(effect.Description());
    SetUnlockedLook(true);
    // The grade is only a filler here; with an empty opener SetResetButton returns before using
    // it.
    SetResetButton(Shared::DisguiseGrade::D, {});
}

// For a slot that is reached but holds no effect. It never offers a reset, whereas Lock does when
// it is given an opener.
void DisguiseEffectDisplayer::Empty(Shared::DisguiseGrade grade) {
    _disguiseGradeDisplayer->SetActive(true);
    _disguiseGradeDisplayer->Initialize(grade);
    _probabilityText->SetActive(false);
    _crownIcon->SetActive(false);
    _descriptionText->SetText(Localize("UI_DISGUISE_EFFECT_SLOT_EMPTY"));
    SetUnlockedLook(false);
    SetResetButton(grade, {});
}

void DisguiseEffectDisplayer::Lock(Shared::DisguiseGrade grade,
                                   const SlotResetOpener& addDisguiseEffectSlotResetPopup) {
    _disguiseGradeDisplayer->SetActive(true);
    _disguiseGradeDisplayer->Initialize(grade);
    _probabilityText->SetActive(false);
    _crownIcon->SetActive(false);
    // The grade picks the text as well as the star, so the player reads which stage the slot
    // belongs to.
    _descriptionText->SetText(Localize(LockTextKey(grade)));
    SetUnlockedLook(false);
    SetResetButton(grade, addDisguiseEffectSlotResetPopup);
}

}  // namespace Vexel
