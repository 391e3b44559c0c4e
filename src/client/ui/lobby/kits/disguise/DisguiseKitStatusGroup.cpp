/*
 * Shows the state of the focused kit: its grade and promotion progress or a one-line status, then
 * its base effect and its graded effect slots. The constructor builds one fixed column, and one of
 * three initializers fills it for a default, an owned or a lacking kit. Each of them sets the
 * visibility of every part that can be hidden, so the group can go from one kind of kit to another
 * without a reset. Effect displayers and the grades in DISGUISE_GRADES_WITH_EFFECT are paired by
 * index throughout.
 */
#include "client/ui/lobby/kits/disguise/DisguiseKitStatusGroup.h"

#include "client/foundation/Localize.h"
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitGauge.h"
#include "client/ui/lobby/kits/disguise/BaseEffectDisplayer.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GameConstants::DISGUISE_GRADES_WITH_EFFECT;

// The order in which children are added is their order in the column. The grade row and the status
// text are both created here although only one shows at a time.
DisguiseKitStatusGroup::DisguiseKitStatusGroup() {
    SetSize({1000, 690});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 10, .Horizontal = Align::Center, .Vertical = Align::Start});
    _gradeRow = &Theme::AddRow(*this, "_gradeRow");
    Widget& gradeRow = *_gradeRow;
    gradeRow.EditChildLayout()->Vertical = Align::Center;
    _disguiseGradeDisplayer =
        &Place(gradeRow.AddChild<DisguiseGradeDisplayer>("_disguiseGradeDisplayer"), {.Size = {80, 80}});
    Widget& gauge = Place(gradeRow.AddChild<Widget>("_gradeGauge"), {.Size = {760, 90}});
    _disguiseGradeText = &AddText(gauge, "_disguiseGradeText", "", CaptionText().OnOneLine(),
                                  {.Size = {760, 44}, .Pin = {Anchor::Top, {0, 0}}, .Input = false});
    _disguiseGradeSlider = &Place(gauge.AddChild<Slider>("_disguiseGradeSlider"),
                                  {.Size = {760, 36}, .Pin = {Anchor::Bottom, {0, 0}}, .Input = false});
    // The slider takes a fraction, so callers divide the points themselves and a full bar is 1.
    _disguiseGradeSlider->SetRange(0, 1);
    StyleKitGauge(*_disguiseGradeSlider, Theme::Colors::Primary);
    _disguiseKitStatusText =
        &AddText(*this, "_disguiseKitStatusText", "", HeadingText().OnOneLine(), {.Size = {900, 70}, .Input = false});
    _baseEffectText = &AddText(*this, "_baseEffectText", "", HeadingText().Sized(34).Aligned(TextAlign::Left),
                               {.Size = {960, 56}, .Input = false});
    _baseEffectDisplayer = &AddChild<BaseEffectDisplayer>("_baseEffectDisplayer");
    _disguiseEffectsText = &AddText(*this, "_disguiseEffectsText", "", HeadingText().Sized(34).Aligned(TextAlign::Left),
                                    {.Size = {960, 56}, .Input = false});
    // Names are numbered from 0, as in "_disguiseEffectDisplayer0", and the same number picks the
    // grade each displayer is given later.
    for (std::size_t i = 0; i < _disguiseEffectDisplayers.size(); ++i)
        _disguiseEffectDisplayers[i] =
            &AddChild<DisguiseEffectDisplayer>("_disguiseEffectDisplayer" + std::to_string(i));
}

// Switches the two together, so that the grade row and the status text neither show at once nor
// vanish at once.
void DisguiseKitStatusGroup::ShowGrade(bool show) {
    _gradeRow->SetActive(show);
    _disguiseKitStatusText->SetActive(!show);
}

// Looks the effect up by kit id in static data, not in the player's data, so it works for a kit
// the player lacks. A kit without a base effect hides both the caption and the displayer.
void DisguiseKitStatusGroup::ShowBaseEffect(Shared::DisguiseKitId disguiseKitId) {
    const auto effect = Shared::StaticDataRepository::Instance().Disguises().FindBaseEffect(disguiseKitId);
    _baseEffectText->SetActive(effect.has_value());
    _baseEffectDisplayer->SetActive(effect.has_value());
    if (!effect)
        return;
    _baseEffectText->SetText(Localize("UI_BASE_EFFECT"));
    _baseEffectDisplayer->Initialize(*effect);
}

// Hides the base effect directly, without looking one up. The slots are set to Empty, not Lock,
// and receive no opener for the reset popup.
void DisguiseKitStatusGroup::InitializeWithDefaultKit() {
    ShowGrade(false);
    _disguiseKitStatusText->SetText(Localize("UI_DEFAULT_KIT_SELECTED"));
    _baseEffectText->SetActive(false);
    _baseEffectDisplayer->SetActive(false);
    _disguiseEffectsText->SetText(Localize("UI_DISGUISE_EFFECTS"));
    for (std::size_t i = 0; i < _disguiseEffectDisplayers.size(); ++i)
        _disguiseEffectDisplayers[i]->Empty(DISGUISE_GRADES_WITH_EFFECT[i]);
}

void DisguiseKitStatusGroup::InitializeWithOwnedDisguiseKit(
    const Shared::DisguiseKitData& disguiseKit,
    const DisguiseEffectDisplayer::SlotResetOpener& addDisguiseEffectSlotResetPopup) {
    ShowGrade(true);
    _disguiseGradeDisplayer->Initialize(disguiseKit.Grade);
    // Compared with the highest implemented grade, so a kit at or above it takes the other branch
    // and shows a full bar with no point count.
    if (disguiseKit.Grade < Shared::GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE) {
        // The result is dereferenced without a test, so static data must hold a promotion entry
        // for each grade below the implemented maximum.
        const std::int64_t next = Shared::StaticDataRepository::Instance()
                                      .Disguises()
                                      .FindDisguiseKitPromotion(disguiseKit.Grade)
                                      ->PromotionPointsForNextGrade;
        _disguiseGradeText->SetText(
            Localize("UI_DISGUISE_KIT_PROMOTION_POINT_FOR_NEXT_GRADE", disguiseKit.PromotionPoint, next));
        // With 30 points of 120 the bar stands at 0.25. The casts come before the division, as
        // whole numbers would give 0 for anything short of the next grade. The points needed must
        // not be zero.
        _disguiseGradeSlider->SetValue(static_cast<float>(disguiseKit.PromotionPoint) / static_cast<float>(next));
    } else {
        _disguiseGradeText->SetText(Localize("UI_ACHIEVED_HIGHEST_GRADE"));
        _disguiseGradeSlider->SetValue(1);
    }
    ShowBaseEffect(disguiseKit.Id);
    _disguiseEffectsText->SetText(Localize("UI_DISGUISE_EFFECTS"));
    for (std::size_t i = 0; i < _disguiseEffectDisplayers.size(); ++i) {
        const Shared::DisguiseGrade grade = DISGUISE_GRADES_WITH_EFFECT[i];
        // An effect stored for the grade fills the displayer; a missing one locks it. Both calls
        // pass the opener on, so a locked displayer receives it as well.
        if (const Shared::DisguiseEffectData* slot = disguiseKit.DisguiseEffectSlots.Find(grade))
            _disguiseEffectDisplayers[i]->Initialize(grade, *slot, addDisguiseEffectSlotResetPopup);
        else
            _disguiseEffectDisplayers[i]->Lock(grade, addDisguiseEffectSlotResetPopup);
    }
}

// The base effect is still shown, so the player can see what the kit would bring. There is no kit
// data to read slots from, so every displayer is locked, with the grade it stands for and the
// opener.
void DisguiseKitStatusGroup::InitializeWithNotOwnedDisguiseKit(
    Shared::DisguiseKitId disguiseKitId,
    const DisguiseEffectDisplayer::SlotResetOpener& addDisguiseEffectSlotResetPopup) {
    ShowGrade(false);
    _disguiseKitStatusText->SetText(Localize("UI_DISGUISE_KIT_NOT_OWNED"));
    ShowBaseEffect(disguiseKitId);
    _disguiseEffectsText->SetText(Localize("UI_DISGUISE_EFFECTS"));
    for (std::size_t i = 0; i < _disguiseEffectDisplayers.size(); ++i)
        _disguiseEffectDisplayers[i]->Lock(DISGUISE_GRADES_WITH_EFFECT[i], addDisguiseEffectSlotResetPopup);
}

}  // namespace Vexel
