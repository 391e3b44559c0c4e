/*
 * Builds the popup that shows what a combination produced and fills it with a comparison of the
 * new grade against the one below it. The constructor creates the widgets and Initialize supplies
 * the texts, so Initialize has to run for each result, as CombinePopup does right after activating
 * the popup. Two free helpers turn a stat into its label and its figure.
 */
#include "base/Errors.h"
#include "client/foundation/Localize.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

}  // namespace

// Knows two stat types and throws for any other, so a new stat type needs its own branch here
// before a piece with it can be shown.
std::string EquipmentStatLabel(Shared::StatType type) {
    if (type == Shared::StatType::AttackPower)
        return Localize("UI_AVATAR_ATTACK_POWER");
    if (type == Shared::StatType::MaxHP)
        return Localize("UI_AVATAR_MAX_HP_TEXT");
    throw NotImplementedException(Format("StatType[{0}]이 구현되지 않았습니다.", EnumName(type)));
}

std::string EquipmentStatValueText(float value) {
    return Format("{0}", value);
}

CombineResultPopup::CombineResultPopup() {
    StretchOverParent();
    Image& scrim = AddImage(*this, "_scrim");
    scrim.SetShape(Theme::ScrimShape());
    scrim.StretchOverParent();
    Image& panel = Place(Theme::AddPanel(*this, "_panel"), {.Size = {900, 0}, .Pin = Anchor::Center});
    // Hug takes the panel's height from its contents, which is why the size above gives a height
    // of 0.
    panel.SetHeightMode(Sizing::Hug);
    _gradeText = &AddText(panel, "_gradeText", "", TitleText().OnOneLine(), {.Size = {800, 110}});
    _equipmentCard = &Place(panel.AddChild<EquipmentCardButton>("_equipmentCard"), {.Size = {240, 240}});
    // Builds one comparison line and stores its labels through the pointer references. Called with
    // "_maxLevel" it adds _maxLevelLabel, _maxLevelBefore, _maxLevelArrow and _maxLevelAfter; the
    // arrow's text is fixed, so it is not handed back.
    const auto row = [&panel](const char* name, Label*& label, Label*& before, Label*& after) {
        Widget& line = Theme::AddRow(panel, name);
        label = &AddText(line, std::string(name) + "Label", "", BodyText().Aligned(TextAlign::Left).OnOneLine(),
                         {.Size = {260, 64}});
        before = &AddText(line, std::string(name) + "Before", "", NumberText().OnOneLine(), {.Size = {200, 64}});
        AddText(line, std::string(name) + "Arrow", "▶", BodyText().Tinted(Colors::Positive).OnOneLine(),
                {.Size = {60, 64}});
        after = &AddText(line, std::string(name) + "After", "", NumberText().Tinted(Colors::Positive).OnOneLine(),
                         {.Size = {200, 64}});
    };
    row("_maxLevel", _maxLevelLabelText, _previousMaxLevelText, _nextMaxLevelText);
    row("_stat", _statLabelText, _previousStatText, _nextStatText);
    _newGradeEffectText =
        &AddText(panel, "_newGradeEffectText", "", HeadingText().Tinted(Colors::Gold), {.Size = {800, 70}});
    _newGradeEffectDescription = &panel.AddChild<GradeEffectDescription>("_newGradeEffectDescription");
    _newGradeEffectDescription->SetSize({820, 90});
    AddCloseScreen(panel);
}

void CombineResultPopup::Initialize(const Shared::EquipmentData& result, std::function<void()> closeAction) {
    const Shared::EquipmentStaticData& staticData = Equipments().Get(result.EquipmentId);
    // Grade D has nothing below it, so previous stays empty and both earlier figures show "-". For
    // higher grades it is the enum value one lower, which relies on the grades being numbered
    // without gaps.
    const std::optional<Grade> previous =
        result.Grade > Grade::D ? std::optional(static_cast<Grade>(static_cast<int>(result.Grade) - 1)) : std::nullopt;
    _gradeText->SetText(GradeExtension::ToDisplayText(result.Grade));
    TintWithGrade(*_gradeText, result.Grade);
    _equipmentCard->InitializeForInventory(staticData, result, false, true, false, {});
    _maxLevelLabelText->SetText(Localize("UI_AVATAR_MAX_LEVEL_TEXT"));
    _previousMaxLevelText->SetText(previous ? std::to_string(Shared::GameConstants::EquipmentMaxLevel(*previous))
                                            : "-");
    _nextMaxLevelText->SetText(std::to_string(Shared::GameConstants::EquipmentMaxLevel(result.Grade)));
    const Shared::EquipmentStat next = Shared::AvatarLogic::CalculateEquipmentStat(result);
    _statLabelText->SetText(EquipmentStatLabel(next.Type));
    // The earlier grade is calculated with the result's own level, so the two figures differ only
    // by what the grade adds.
    _previousStatText->SetText(
        previous ? EquipmentStatValueText(Shared::AvatarLogic::CalculateEquipmentStat(
                                              staticData.Slot, staticData.Rarity, *previous, result.Level)
                                              .Value)
                 : "-");
    _nextStatText->SetText(EquipmentStatValueText(next.Value));
    const Shared::EquipmentGradeEffectStaticData* effect =
        Equipments().GetEquipmentGradeEffect(result.EquipmentId, result.Grade);
    // A grade may bring no effect. Heading and description are then hidden together, and the
    // description is not filled, as it needs an effect to read.
    _newGradeEffectText->SetActive(effect != nullptr);
    _newGradeEffectDescription->SetActive(effect != nullptr);
    _newGradeEffectText->SetText(Localize("UI_AVATAR_NEW_GRADE_EFFECT"));
    if (effect)
        _newGradeEffectDescription->Initialize(*effect, true);
    FlashAndWaitForTap(std::move(closeAction), [this] { PlayWipe(); });
}

}  // namespace Vexel
