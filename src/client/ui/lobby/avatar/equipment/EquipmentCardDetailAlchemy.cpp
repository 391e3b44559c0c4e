// The alchemy half of the equipment detail popup: a top-grade piece shows its alchemy lines in place of its grade
// effects, with the way to alchemise it and to roll its additional effects again.
#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameService.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/alchemy/AlchemyEffectDisplayers.h"
#include "client/ui/lobby/avatar/alchemy/ChangeAlchemyAdditionalEffectParameterPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::AlchemyStaticDataRepository& Alchemies() {
    return Shared::StaticDataRepository::Instance().Alchemies();
}

// Counts as not opened while there is no GameService, which keeps the red dot conditions true and
// the grade effects in front.
bool HasOpenedAlchemizeEquipmentPopup() {
    GameService* service = ProcessWide<GameService>::TryGet();
    return service && service->ReadHasOpenedAlchemizeEquipmentPopup();
}

// The alchemy lines are offered once the player owns a piece that alchemy takes.
bool OwnsAlchemizablePiece(const Shared::UserGameData& data) {
    // One piece has to pass both tests: a top-grade piece that alchemy refuses and a lower-grade
    // piece of a fitting kind do not add up.
    for (const auto& [id, piece] : data.Equipments)
        if (Alchemies().IsAlchemyTargetEquipment(piece.EquipmentId) &&
            Shared::AlchemyStaticDataRepository::IsAlchemyTargetGrade(piece.Grade))
            return true;
    return false;
}

}  // namespace

// Needs _gradeEffectGroup to exist already, as it places its widgets around it: the toggle takes
// that group's position and pushes it one down, then the alchemy group goes right after it. With
// the grade group at 3, the order becomes toggle 3, grade group 4, alchemy group 5.
void EquipmentCardDetailPopup::BuildAlchemyGroup(Widget& panel) {
    _alchemyToggleButton = &Place(SecondaryButton(panel, "_alchemyToggleButton"), {.Size = {340, 90}});
    _alchemyToggleButton->SetMinSize({});
    _alchemyToggleButton->EditChildLayout()->Padding = Insets(84, 0, 16, 8);
    _alchemyToggleButton->SetSiblingIndex(_gradeEffectGroup->SiblingIndex());
    _alchemyToggleText = _alchemyToggleButton->ButtonText();
    // Left out of the button's layout so that it does not push the text aside; the inset of 84 set
    // above keeps room for it.
    AddImage(*_alchemyToggleButton, "_alchemyToggleImage",
             {.Size = {64, 64}, .Pin = {Anchor::Left, {14, 0}}, .Input = false})
        .SetIgnoresLayout(true);
    _alchemyToggleButtonRedDotSensor = &Place(_alchemyToggleButton->AddChild<CustomFuncRedDotSensor>("_redDotSensor"),
                                              {.Pin = {Anchor::TopRight, {-6, -6}}});
    _alchemyEffectGroup = &Theme::AddColumn(panel, "_alchemyEffectGroup");
    _alchemyEffectGroup->EditChildLayout()->Spacing = 8;
    _alchemyEffectGroup->SetSiblingIndex(_gradeEffectGroup->SiblingIndex() + 1);
    Widget& bar = Theme::AddRow(*_alchemyEffectGroup, "_alchemyBar");
    bar.EditChildLayout()->Vertical = Align::Center;
    _alchemyLabel = &AddText(bar, "_alchemyLabel", "", BodyText().OnOneLine(), {.Size = {240, 64}});
    _alchemyGradeDisplayer = &Place(bar.AddChild<AlchemyGradeDisplayer>("_alchemyGradeDisplayer"), {.Size = {300, 64}});
    _alchemizeButton = &SecondaryButton(bar, "_alchemizeButton");
    _alchemizeButton->SetMinSize({});
    _alchemizeButton->SetSize({280, 90});
    _alchiemizeButtonRedDotSensor = &Place(_alchemizeButton->AddChild<CustomFuncRedDotSensor>("_redDotSensor"),
                                           {.Pin = {Anchor::TopRight, {-6, -6}}});
    // One displayer for each entry of ALCHEMY_GRADES_WITH_EFFECT, in that order, because
    // UpdateAlchemyEffectGroup pairs them by index.
    for (std::size_t i = 0; i < Shared::GameConstants::ALCHEMY_GRADES_WITH_EFFECT.size(); ++i)
        _alchemyEffectDisplayer.push_back(
            &_alchemyEffectGroup->AddChild<AlchemyEffectDisplayer>("_alchemyEffectDisplayer" + std::to_string(i)));
}

void EquipmentCardDetailPopup::UpdateAlchemyEffectGroup(const Shared::EquipmentData& equipment) {
    const bool offered = Alchemies().IsAlchemyTargetEquipment(equipment.EquipmentId) && OwnsAlchemizablePiece(Data());
    _alchemyToggleButton->SetActive(offered);
    if (!offered) {
        // The popup is drawn again for other pieces: the toggle keeps nothing of an alchemy piece shown before.
        _alchemyToggleButton->SetInteractable(false);
        _alchemyToggleButton->onClick().Clear();
        ShowAlchemyEffectGroup(false);
        return;
    }
    const auto& grades = Shared::GameConstants::ALCHEMY_GRADES_WITH_EFFECT;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const Shared::AlchemyGrade grade = grades[i];
        // Reads _equipmentData when tapped and not now, so it works on the piece's latest data.
        auto change = [this, grade] {
            AddChangeAlchemyAdditionalEffectParameterPopup(_page->Root(), *_page, grade, _equipmentData, Refresher());
        };
        // An effect is locked only below its grade; a piece with exactly this alchemy grade
        // already gets the open form.
        if (equipment.AlchemyGrade() < grade)
            _alchemyEffectDisplayer[i]->Lock(grade, equipment, std::move(change));
        else
            _alchemyEffectDisplayer[i]->Initialize(grade, equipment, std::move(change));
    }
    _alchemyGradeDisplayer->Initialize(equipment.AlchemyGrade());
    _alchemyToggleButton->SetInteractable(true);
    // Without the Clear, a second redraw would leave two handlers, and one tap would switch the
    // groups and switch them straight back.
    _alchemyToggleButton->onClick().Clear();
    _alchemyToggleButton->onClick().Add([this] { ShowAlchemyEffectGroup(!_alchemyEffectGroup->IsActive()); });
    // Only one of the two groups is visible at a time, so the two conditions never hold together:
    // the dot belongs on the toggle while the grade effects show and on the alchemise button once
    // the alchemy lines are open. Both end when the alchemise popup has been opened.
    _alchiemizeButtonRedDotSensor->Initialize(
        [this] { return _alchemyEffectGroup->IsActive() && !HasOpenedAlchemizeEquipmentPopup(); });
    _alchemyToggleButtonRedDotSensor->Initialize(
        [this] { return _gradeEffectGroup->IsActive() && !HasOpenedAlchemizeEquipmentPopup(); });
    // Chosen anew at each redraw, whatever the toggle last showed.
    ShowAlchemyEffectGroup(Shared::AlchemyStaticDataRepository::IsAlchemyTargetGrade(equipment.Grade) &&
                           HasOpenedAlchemizeEquipmentPopup());
}

// Keeps exactly one of the two groups active, which the toggle's click handler and both sensors
// rely on. The image is found by the name given in BuildAlchemyGroup, so the two names have to
// stay the same.
void EquipmentCardDetailPopup::ShowAlchemyEffectGroup(bool show) {
    _gradeEffectGroup->SetActive(!show);
    _alchemyEffectGroup->SetActive(show);
    static_cast<Image&>(*_alchemyToggleButton->FindDescendant("_alchemyToggleImage"))
        .SetSprite(
            ResourcePool::Instance().LoadResource<Sprite>(show ? "Lobbys/UIs/AvatarPages/Sprites/AlchemyToggleOn"
                                                               : "Lobbys/UIs/AvatarPages/Sprites/AlchemyToggleOff"));
}

}  // namespace Vexel
