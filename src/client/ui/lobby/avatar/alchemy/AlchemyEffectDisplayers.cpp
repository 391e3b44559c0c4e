/*
 * Fills the rows that describe alchemy effects, taking the wording from the static data and the
 * rolled numbers from the piece. Both row types build all their widgets once in the constructor;
 * their Initialize and Lock methods then set texts, colours and visibility, so a row can be filled
 * again for another grade or state. Nothing readable is shown until one of those methods has run.
 */
#include "client/ui/lobby/avatar/alchemy/AlchemyEffectDisplayers.h"

#include "client/foundation/Localize.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/user_data/EquipmentData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::AlchemyStaticDataRepository& Alchemies() {
    return Shared::StaticDataRepository::Instance().Alchemies();
}

// Dark type on a light row, so no outline.
TextStyle RowText(float size) {
    TextStyle style = BodyText().Sized(size).Aligned(TextAlign::Left);
    style.Outline = {};
    return style;
}

// Has to be called before the row's other children are added, so that they lie on top of it. The
// shape is white, so the colour set later shows as given, and stretching makes it follow the size
// of the row.
Image& AddRowBackground(Widget& row) {
    Image& background = AddImage(row, "_background", {.Input = false});
    background.SetShape(Theme::PillShape(Color::White));
    background.StretchOverParent();
    return background;
}

}  // namespace

// The static data decides which additional effect the piece has at this grade, and the piece
// supplies the rolled number. If it has no alchemy data, or none for this grade, the description
// is written with 0.
std::string AlchemyAdditionalEffectText(const Shared::EquipmentData& piece, Shared::AlchemyGrade grade) {
    const Shared::EquipmentAlchemyEffectStaticData& record =
        Alchemies().GetEquipmentAlchemyEffect(piece.EquipmentId, grade);
    const float* value = piece.AlchemyData ? piece.AlchemyData->AdditionalEffectParametersByGrade.Find(grade) : nullptr;
    return Alchemies()
        .GetAlchemyAdditionalEffectParameters(record.AlchemyAdditionalEffectType, grade)
        .GetDescription(value ? *value : 0);
}

// The columns share a width of 900: the grade badge covers 20 to 130, the texts 140 to 700, and
// the button, 180 wide and 16 from the right edge, 704 to 884. Wider texts would run under the
// button.
AlchemyEffectDisplayer::AlchemyEffectDisplayer() {
    SetSize(Size);
    _background = &AddRowBackground(*this);
    _alchemyGradeDisplayer = &Place(AddChild<AlchemyGradeDisplayer>("_alchemyGradeDisplayer"),
                                    {.Size = {110, 40}, .Pin = {Anchor::Left, {20, 0}}});
    _alchemyEffectDescriptionText = &AddText(*this, "_alchemyEffectDescriptionText", "", RowText(30),
                                             {.Size = {560, 80}, .Pin = {Anchor::TopLeft, {140, -8}}, .Input = false});
    _alchemyAdditionalEffectDescriptionText =
        &AddText(*this, "_alchemyAdditionalEffectDescriptionText", "", RowText(28),
                 {.Size = {560, 56}, .Pin = {Anchor::BottomLeft, {140, 8}}, .Input = false});
    _changeButton =
        &Place(SecondaryButton(*this, "_changeButton"), {.Size = {180, 86}, .Pin = {Anchor::Right, {-16, 0}}});
    _changeButton->SetMinSize({});
}

// The part that open and locked rows have in common. The additional effect line is left untouched,
// so the caller must set it, or a reused row would keep the old one.
void AlchemyEffectDisplayer::ShowEffect(Shared::AlchemyGrade grade, const Shared::EquipmentData& piece) {
    const Shared::EquipmentAlchemyEffectStaticData& record =
        Alchemies().GetEquipmentAlchemyEffect(piece.EquipmentId, grade);
    _alchemyGradeDisplayer->Initialize(grade);
    _alchemyEffectDescriptionText->SetText(Alchemies().GetAlchemyEffect(record.AlchemyEffectType).GetDescription());
}

// An empty action hides the button. Old handlers are cleared in either case, so a row filled again
// cannot run the action of its former content. The action is moved only after both tests of it, as
// a moved-from function can no longer be relied on to tell whether it was set.
void AlchemyEffectDisplayer::SetChangeAction(std::function<void()> changeAction) {
    _changeButton->SetActive(static_cast<bool>(changeAction));
    _changeButton->SetInteractable(true);
    _changeButton->ButtonText()->SetText(Localize("UI_ALCHEMY_CHANGE"));
    _changeButton->onClick().Clear();
    if (changeAction)
        _changeButton->onClick().Add(std::move(changeAction));
}

void AlchemyEffectDisplayer::SetColors(Color background, Color text) {
    _background->SetColor(background);
    _alchemyEffectDescriptionText->SetColor(text);
    _alchemyAdditionalEffectDescriptionText->SetColor(text);
}

// The grade is passed separately from the piece and need not be the piece's current one, which
// lets a single piece be listed as several rows, one for each grade.
void AlchemyEffectDisplayer::Initialize(Shared::AlchemyGrade grade, const Shared::EquipmentData& piece,
                                        std::function<void()> changeAction) {
    ShowEffect(grade, piece);
    _alchemyAdditionalEffectDescriptionText->SetText(AlchemyAdditionalEffectText(piece, grade));
    SetColors({1, 1, 1, 1}, {0, 0, 0, 1});
    SetChangeAction(std::move(changeAction));
}

// Locking changes the colours and the second line but not the button: it still appears if an
// action is given, so pass an empty one for a locked row without it.
void AlchemyEffectDisplayer::Lock(Shared::AlchemyGrade grade, const Shared::EquipmentData& piece,
                                  std::function<void()> changeAction) {
    ShowEffect(grade, piece);
    _alchemyAdditionalEffectDescriptionText->SetText(Localize("UI_ALCHEMY_ADDITIONAL_EFFECT_SLOT_NOT_OPENED"));
    SetColors(GradeEffectDescription::LOCKED_BACKGROUND_COLOR, GradeEffectDescription::LOCKED_TEXT_COLOR);
    SetChangeAction(std::move(changeAction));
}

// The badge covers 20 to 130 from the left and the slider 16 to 166, so they occupy the same place
// and only one may be active at a time. The description starts at 180, clear of both, and ends at
// 880 of the 900.
AlchemyAdditionalEffectDisplayer::AlchemyAdditionalEffectDisplayer() {
    SetSize(Size);
    _background = &AddRowBackground(*this);
    _alchemyGradeDisplayer = &Place(AddChild<AlchemyGradeDisplayer>("_alchemyGradeDisplayer"),
                                    {.Size = {110, 40}, .Pin = {Anchor::Left, {20, 0}}});
    _probabilitySlider = &Place(AddChild<Slider>("_probabilitySlider", 4.0f),
                                {.Size = {150, 40}, .Pin = {Anchor::Left, {16, 0}}, .Input = false});
    _probabilitySlider->SetShape(Theme::InsetShape());
    _probabilitySlider->FillImage().SetShape(Theme::PillShape(Theme::Colors::Gold));
    _probabilityText = &AddText(*_probabilitySlider, "_probabilityText", "", CaptionText().OnOneLine(),
                                {.Size = {150, 40}, .Pin = Anchor::Center, .Input = false});
    _descriptionText = &AddText(*this, "_descriptionText", "", RowText(30),
                                {.Size = {700, 80}, .Pin = {Anchor::Left, {180, 0}}, .Input = false});
}

// Trailing zeros are dropped, unlike in the alchemy popup with its fixed two decimals: 0.3 becomes
// 30% and 0.0125 becomes 1.25%.
std::string AlchemyAdditionalEffectDisplayer::ProbabilityText(float probability) {
    return Format("{0:0.##}%", probability * 100);
}

void AlchemyAdditionalEffectDisplayer::SetColors(Color background, Color text) {
    _background->SetColor(background);
    _descriptionText->SetColor(text);
}

// The form for a value already rolled. Like the other overload and Lock, it sets the visibility of
// slider, chance label and badge each time, so a row can change form without leftovers.
void AlchemyAdditionalEffectDisplayer::Initialize(Shared::AlchemyAdditionalEffectType type, Shared::AlchemyGrade grade,
                                                  float value) {
    _probabilitySlider->SetActive(false);
    _probabilityText->SetActive(false);
    _alchemyGradeDisplayer->SetActive(true);
    _alchemyGradeDisplayer->Initialize(grade);
    _descriptionText->SetText(Alchemies().GetAlchemyAdditionalEffectParameters(type, grade).GetDescription(value));
    SetColors({1, 1, 1, 1}, {0, 0, 0, 1});
}

// The form for a possible outcome. The slider takes the plain fraction and the label the
// percentage, so 0.25 is written as 25%. As no value exists yet, the description gives the range
// of the tier.
void AlchemyAdditionalEffectDisplayer::Initialize(float probability, Shared::AlchemyAdditionalEffectType type,
                                                  Shared::AlchemyGrade grade,
                                                  Shared::AlchemyAdditionalEffectTier tier) {
    _probabilitySlider->SetActive(true);
    _probabilitySlider->SetValue(probability, false);
    _probabilityText->SetActive(true);
    _probabilityText->SetText(ProbabilityText(probability));
    _alchemyGradeDisplayer->SetActive(false);
    _descriptionText->SetText(
        Alchemies().GetAlchemyAdditionalEffectParameters(type, grade).GetDescriptionWithMinMaxRange(tier));
    SetColors({1, 1, 1, 1}, {0, 0, 0, 1});
}

// Takes no effect type, because a slot that is not open has no additional effect to describe; the
// grade badge alone tells which slot it is.
void AlchemyAdditionalEffectDisplayer::Lock(Shared::AlchemyGrade grade) {
    _probabilitySlider->SetActive(false);
    _probabilityText->SetActive(false);
    _alchemyGradeDisplayer->SetActive(true);
    _alchemyGradeDisplayer->Initialize(grade);
    _descriptionText->SetText(Localize("UI_ALCHEMY_ADDITIONAL_EFFECT_SLOT_NOT_OPENED"));
    SetColors(GradeEffectDescription::LOCKED_BACKGROUND_COLOR, GradeEffectDescription::LOCKED_TEXT_COLOR);
}

}  // namespace Vexel
