/*
 * Runs the detail popup of one equipment piece: builds its widgets, fills them from the piece and
 * the player's data, and sends the equip, unequip and level-up requests. Initialize binds page,
 * piece and buttons, and UpdateReinforcementAndResettingStates redraws what depends on the piece,
 * also when an answer or a popup opened from here brings newer data. _equipmentData is the shared
 * state that button callbacks read when tapped. Answers can arrive after the popup has gone, so
 * their handlers go through handles. The red dot sensors work separately, from the cached player
 * data.
 */
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"

#include "base/Errors.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/foundation/display/IconPathExtensions.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/AvatarRequests.h"
#include "client/ui/lobby/avatar/alchemy/AlchemizeEquipmentPopup.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "client/ui/lobby/avatar/equipment/ResetEquipmentPopup.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

const char* const EquipmentCardDetailPopup::OpensOverIt[3] = {
    ResetEquipmentPopup::TEMPLATE_PATH, AlchemizeEquipmentPopup::TEMPLATE_PATH, CombinePopup::TEMPLATE_PATH};

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

// The tests run from low to high and depend on the enum order: after B, the test against A2 takes
// what is left up to and including A2, and the next one does the same up to S3. Grades above S3
// share the last colour.
Color GradeBarColor(Grade grade) {
    if (grade <= Grade::D)
        return Color::FromHex(0x000000);
    if (grade == Grade::C)
        return Color::FromHex(0x399E11);
    if (grade == Grade::B)
        return Color::FromHex(0x4174F4);
    if (grade <= Grade::A2)
        return Color::FromHex(0xCB1E2B);
    if (grade <= Grade::S3)
        return Color::FromHex(0x59037B);
    return Color::FromHex(0xEFBB2A);
}

// The slot's ticket count; a slot outside the six has none.
std::int64_t TicketsOf(const Shared::UserGameData& data, Shared::EquipmentSlot slot) {
    // Indexes 0 to 5 pass; 6 or a negative value throws before the player data is asked.
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= 6)
        throw NotImplementedException("EquipmentSlot " + EnumName(slot) + " is NOT implemented");
    return data.GetEquipmentElementAmount(slot);
}

// The figures settle from left to right while the ones still to come flicker.
std::string Scrambled(const std::string& text, float shown, std::int64_t frame) {
    // Example: "1250" with shown 0.5 has 2 settled characters; at frame 10 the third becomes (70 +
    // 6) % 10 = 6 and the fourth (70 + 9) % 10 = 9, giving "1269". Points and letters are not
    // digits and stay as they are. At shown 1 the loop does not run, so the true text remains.
    // shown must not be negative, because it is cast to an unsigned index.
    std::string out = text;
    const auto settled = static_cast<std::size_t>(shown * static_cast<float>(text.size()));
    for (std::size_t i = settled; i < out.size(); ++i)
        if (out[i] >= '0' && out[i] <= '9')
            out[i] = static_cast<char>('0' + (frame * 7 + static_cast<std::int64_t>(i) * 3) % 10);
    return out;
}

}  // namespace

void EquipEquipmentButtonRedDotSensor::Initialize(const Shared::EquipmentData& equipment) {
    InitializeBase();
    _equipment = equipment;
}

// Lights the dot when the slot this piece belongs to is empty. There is none before Initialize has
// been given a piece or while no player data is cached.
RedDotStatus EquipEquipmentButtonRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || !_equipment)
        return RedDotStatus::None;
    const Shared::EquipmentInstanceId* worn = data->EquipmentSlots.Find(Equipments().Get(_equipment->EquipmentId).Slot);
    // An empty slot can appear in two ways, as no entry at all or as an entry holding the Invalid
    // id, and both count.
    return !worn || *worn == Shared::EquipmentInstanceId::Invalid ? RedDotStatus::Updated : RedDotStatus::None;
}

void EquipmentLevelUpButtonRedDotSensor::Initialize(const Shared::EquipmentData& equipment) {
    InitializeBase();
    _equipment = equipment;
}

// Lights the dot only for a worn piece that the player's gold and tickets can level up.
RedDotStatus EquipmentLevelUpButtonRedDotSensor::Check() {
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    if (!data || !_equipment)
        return RedDotStatus::None;
    bool worn = false;
    for (const auto& [slot, id] : data->EquipmentSlots)
        worn |= id == _equipment->InstanceId;
    if (!worn)
        return RedDotStatus::None;
    // The player's own record is used for the level check, since the copy kept from Initialize may
    // be older. A piece that is no longer owned gives null and no dot.
    const Shared::EquipmentData* piece = data->Equipments.Find(_equipment->InstanceId);
    const Shared::EquipmentSlot slot = Equipments().Get(_equipment->EquipmentId).Slot;
    return piece && Shared::EquipmentCardLogic::IsEquipmentAbleToLevelUp(data->Gold,
                                                                         data->GetEquipmentElementAmount(slot), *piece)
               ? RedDotStatus::Updated
               : RedDotStatus::None;
}

Image& AddGradeTitleBackground(Label& title) {
    Image& background = AddImage(title, "_titleBackground", {.Input = false});
    // The negative insets let the background reach 20 past the title at the sides and 6 above and
    // below.
    background.StretchOverParent({-20, -6, -20, -6});
    background.SetAlpha(0.5f);
    return background;
}

void ShowGradeTitleBackground(Image& background, Grade grade) {
    background.SetSprite(ResourcePool::Instance().LoadResource<Sprite>(GradeExtension::TitleBackgroundPath(grade)));
}

EquipmentCardDetailPopup::EquipmentCardDetailPopup() {
    BuildLayout();
}

// Rows and columns take their children in the order they are added, so the order of these blocks
// is the order on the screen; BuildAlchemyGroup is the one step that moves its widgets afterwards.
void EquipmentCardDetailPopup::BuildLayout() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 980);
    Image& panel = frame.Panel;
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _titleBackground = &AddGradeTitleBackground(*_titleText);

    Widget& head = Theme::AddRow(panel, "_head");
    head.EditChildLayout()->Vertical = Align::Start;
    _cardIconButton = &head.AddChild<EquipmentCardButton>("_cardIconButton");
    Widget& about = Theme::AddColumn(head, "_about");
    about.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 8, .Horizontal = Align::Start});
    _equippedStatusText =
        &AddText(about, "_equippedStatusText", "",
                 CaptionText().Tinted(Colors::Positive).Aligned(TextAlign::Left).OnOneLine(), {.Size = {640, 50}});
    Widget& stat = Theme::AddRow(about, "_stat");
    stat.EditChildLayout()->Vertical = Align::Center;
    _basicEffectIcon = &AddImage(stat, "_basicEffectIcon", {.Size = {64, 64}});
    _basicEffectText =
        &AddText(stat, "_basicEffectText", "", NumberText().Aligned(TextAlign::Left).OnOneLine(), {.Size = {380, 70}});
    _levelUpBlinkImage = &AddImage(*_basicEffectText, "_levelUpBlinkImage", {.Input = false});
    _levelUpBlinkImage->SetShape(Theme::PillShape(Color::White));
    _levelUpBlinkImage->StretchOverParent();
    _levelText = &AddText(stat, "_levelText", "", HeadingText().OnOneLine(), {.Size = {170, 70}});
    _levelTextGlowImage = &AddImage(*_levelText, "_levelTextGlowImage", {.Input = false});
    _levelTextGlowImage->SetShape(Theme::PillShape(Colors::Gold));
    _levelTextGlowImage->StretchOverParent();
    _levelUpEffectParticle = &_levelText->AddChild<RigView>("_levelUpEffectParticle", LEVEL_UP_PARTICLE_PATH);
    _levelUpEffectParticle->ReceivesInput = false;
    _levelUpEffectParticle->StretchOverParent({-50, -50, -50, -50});
    _levelUpEffectParticle->SetActive(false);
    _shortDescriptionText =
        &AddText(about, "_shortDescriptionText", "", CaptionText().Tinted(Colors::TextDim).Aligned(TextAlign::Left),
                 {.Size = {640, 110}});

    _gradeEffectGroup = &Theme::AddColumn(panel, "_gradeEffectGroup");
    _gradeEffectGroup->EditChildLayout()->Spacing = 8;
    Widget& gradeBar = Theme::AddRow(*_gradeEffectGroup, "_gradeBar");
    _gradeBarBackground = &AddImage(gradeBar, "_gradeBarBackground", {.Input = false});
    _gradeBarBackground->SetShape(Theme::PillShape(Color::White));
    _gradeBarBackground->StretchOverParent();
    _gradeLabel = &AddText(gradeBar, "_gradeLabel", "", BodyText().OnOneLine(), {.Size = {240, 64}});
    _gradeText = &AddText(gradeBar, "_gradeText", "", HeadingText().OnOneLine(), {.Size = {300, 64}});
    _combineButton = &SecondaryButton(gradeBar, "_combineButton");
    _combineButton->SetMinSize({});
    _combineButton->SetSize({280, 90});
    // The rows follow GRADES_WITH_EFFECT, and the redraw finds each row by the same index, so both
    // loops have to use the same list.
    for (std::size_t i = 0; i < Shared::GameConstants::GRADES_WITH_EFFECT.size(); ++i) {
        auto& row = _gradeEffectGroup->AddChild<GradeEffectDescription>("_gradeEffectDescription" + std::to_string(i));
        row.SetSize({900, 84});
        _gradeEffectDescriptions.push_back(&row);
    }
    // Has to come after the grade effect group is built, because it reads that group's position.
    BuildAlchemyGroup(panel);

    Widget& wallet = Theme::AddRow(panel, "_remaining");
    wallet.EditChildLayout()->Vertical = Align::Center;
    AddImage(wallet, "_goldRemainingIcon", {.Size = {56, 56}})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gold_Icon"));
    _goldRemainingAmountText =
        &AddText(wallet, "_goldRemainingAmountText", "", NumberText().OnOneLine(), {.Size = {200, 60}});
    _elementRemainingIcon = &AddImage(wallet, "_elementRemainingIcon", {.Size = {56, 56}});
    _elementRemainingAmountText =
        &AddText(wallet, "_elementRemainingAmountText", "", NumberText().OnOneLine(), {.Size = {200, 60}});

    Widget& buttons = Theme::AddRow(panel, "_buttons");
    buttons.EditChildLayout()->Vertical = Align::Center;
    _resetEquipmentButton = &SecondaryButton(buttons, "_resetEquipmentButton", "🔄");
    _resetEquipmentButton->SetMinSize({});
    _resetEquipmentButton->SetSize({130, 150});
    _equipButton = &SecondaryButton(buttons, "_equipButton");
    _equipButton->SetSize({290, 150});
    _equipButtonRedDot = &Place(_equipButton->AddChild<EquipEquipmentButtonRedDotSensor>("_redDotSensor"),
                                {.Pin = {Anchor::TopRight, {-10, -10}}});
    _reinforceButton = &PrimaryButton(buttons, "_reinforceButton");
    _reinforceButton->SetSize({420, 150});
    // The button's own text is hidden because the face below replaces it with a caption and the
    // costs.
    _reinforceButton->ButtonText()->SetActive(false);
    Widget& face = _reinforceButton->AddChild<Widget>("_face");
    face.SetChildLayout({.Kind = LayoutKind::Column, .Horizontal = Align::Center, .Vertical = Align::Center});
    face.StretchOverParent({0, 0, 0, 12});
    // Lets taps on the face through to the button under it.
    face.ReceivesInput = false;
    // Not kept in a member: UpdateReinforceButton looks this label up by its name.
    AddText(face, "_reinforceButtonText", "", ButtonText().OnOneLine(), {.Size = {390, 56}});
    Widget& costs = Theme::AddRow(face, "_costs");
    costs.EditChildLayout()->Spacing = 8;
    costs.EditChildLayout()->Vertical = Align::Center;
    AddImage(costs, "_requiredGoldIcon", {.Size = {44, 44}})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gold_Icon"));
    _requiredGoldText = &AddText(costs, "_requiredGoldText", "", CaptionText().OnOneLine(), {.Size = {130, 48}});
    _elementCostBarObject = &Theme::AddRow(costs, "_elementCostBarObject");
    _elementCostBarObject->EditChildLayout()->Spacing = 8;
    _requiredElementIcon = &AddImage(*_elementCostBarObject, "_requiredElementIcon", {.Size = {44, 44}});
    _requiredElementsText =
        &AddText(*_elementCostBarObject, "_requiredElementsText", "", CaptionText().OnOneLine(), {.Size = {110, 48}});
    _levelUpButtonGlowImage = &AddImage(*_reinforceButton, "_levelUpButtonGlowImage", {.Input = false});
    _levelUpButtonGlowImage->SetShape(Theme::PillShape(Colors::Gold));
    _levelUpButtonGlowImage->StretchOverParent();
    _reinforceButtonRedDot = &Place(_reinforceButton->AddChild<EquipmentLevelUpButtonRedDotSensor>("_redDotSensor"),
                                    {.Pin = {Anchor::TopRight, {-10, -10}}});
}

// Usable only once Initialize has set _page.
const Shared::UserGameData& EquipmentCardDetailPopup::Data() const {
    return _page->Root().PlayerData();
}

// Gives the popups opened from here a way to hand back changed data. The handle turns the call
// into a no-op once this popup is gone, so the callback may outlive it.
RefreshEquipmentCardDetail EquipmentCardDetailPopup::Refresher() {
    return [handle = Handle<EquipmentCardDetailPopup>(this)](const Shared::EquipmentData& equipment) {
        if (EquipmentCardDetailPopup* popup = handle.Get())
            popup->UpdateReinforcementAndResettingStates(equipment);
    };
}

// Can run more than once on the same popup, because AddOrUpdateEquipmentCardDetailPopup reuses an
// open one. That is why it clears the click lists before adding to them and switches off whatever
// a level-up effect left visible.
void EquipmentCardDetailPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, AvatarPage& page,
                                          const EquipmentDetailTarget& target) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _page = &page;
    // Must be set before the redraw at the end, which closes the popup when the instance ids
    // differ.
    _equipmentData = target.Equipment;
    const Shared::EquipmentStaticData& staticData = Equipments().Get(target.Equipment.EquipmentId);
    _titleText->SetText(staticData.Name);
    CloseOnClick(*_closeButton, false);
    const Shared::EquipmentStatStaticData& stat = Equipments().GetEquipmentStat(target.Equipment);
    _basicEffectIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::IconPath(stat.StatType)));
    _equippedStatusText->SetActive(target.IsEquipped);
    _equippedStatusText->SetText(Localize("UI_AVATAR_EQUIPPED_NOW"));
    _gradeLabel->SetText(Localize("UI_AVATAR_GRADE_LABEL_TEXT"));
    _levelUpButtonGlowImage->SetActive(false);
    _levelTextGlowImage->SetActive(false);
    _levelUpBlinkImage->SetActive(false);
    StopLevelUpEffectParticle();
    _equipButtonRedDot->Initialize(target.Equipment);
    _equipButton->SetEnabled(true);
    _equipButton->ButtonText()->SetText(Localize(target.IsEquipped ? "UI_UNEQUIP" : "UI_EQUIP"));
    _equipButton->onClick().Clear();
    // The hero, the worn state and the piece on the slot are those captured in target at opening,
    // but the piece to equip comes from _equipmentData, so a level gained meanwhile counts in
    // EquipEquipment's comparison.
    _equipButton->onClick().Add([this, target, slot = staticData.Slot] {
        // The page's flag also blocks the tap while a change sent from an earlier detail popup is
        // unanswered; the button state covers only this popup.
        if (!_equipButton->IsActive() || !_equipButton->IsEnabled() || _page->IsChangingEquipment())
            return;
        if (target.IsEquipped)
            UnequipEquipment(target.TargetHero, slot);
        else
            EquipEquipment(target.TargetHero, _equipmentData, target.EquipmentOnSlot);
    });
    _combineButton->SetInteractable(true);
    _combineButton->ButtonText()->SetText(Localize("UI_COMBINING_BUTTON"));
    _combineButton->onClick().Clear();
    _combineButton->onClick().Add([this] { AddCombinePopup(_page->Root(), *_page, _equipmentData, Refresher()); });
    _alchemyLabel->SetText(Localize("UI_ALCHEMY"));
    _alchemizeButton->SetInteractable(true);
    _alchemizeButton->ButtonText()->SetText(Localize("UI_ALCHEMIZE"));
    _alchemizeButton->onClick().Clear();
    _alchemizeButton->onClick().Add(
        [this] { AddAlchemizeEquipmentPopup(_page->Root(), *_page, _equipmentData, Refresher()); });
    _alchemyToggleText->SetText(Localize("UI_ALCHEMY"));
    UpdateReinforcementAndResettingStates(target.Equipment);
}

// Redraws what depends on the piece's grade, level or alchemy. It is reached from Initialize, from
// other popups through Refresher, and after a level-up, where the flag asks for the animation.
void EquipmentCardDetailPopup::UpdateReinforcementAndResettingStates(const Shared::EquipmentData& equipment,
                                                                     bool playLevelUpEffect) {
    // A piece that a combination used up is no longer this popup's.
    if (equipment.InstanceId != _equipmentData.InstanceId) {
        Close(true);
        return;
    }
    // The button callbacks read this member when tapped, so storing the newer piece here is enough
    // to bring them up to date.
    _equipmentData = equipment;
    const Shared::EquipmentStaticData& staticData = Equipments().Get(equipment.EquipmentId);
    _cardIconButton->InitializeForDetailIcon(staticData, equipment, {});
    ShowGradeTitleBackground(*_titleBackground, equipment.Grade);
    _shortDescriptionText->SetText(staticData.Description);
    _levelText->SetText(Format("{0}/{1}", equipment.Level, Shared::GameConstants::EquipmentMaxLevel(equipment.Grade)));
    _requiredElementIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::TicketIconPath(staticData.Slot)));
    // May be null for a piece without grade effects; the rows below then all take the error
    // branch.
    const auto* effects = Equipments().GetEquipmentGradeEffects(equipment.EquipmentId);
    for (std::size_t i = 0; i < Shared::GameConstants::GRADES_WITH_EFFECT.size(); ++i) {
        const Grade grade = Shared::GameConstants::GRADES_WITH_EFFECT[i];
        const Shared::EquipmentGradeEffectStaticData* effect = effects ? effects->Find(grade) : nullptr;
        if (!effect) {
            // Missing data for one grade is logged and the loop goes on, so the other rows are
            // still filled.
            Log::I().Error(Format("{0}에 {1} 등급효과가 없음. 데이터 연결해주세요.", EnumName(equipment.EquipmentId),
                                  EnumName(grade)));
            continue;
        }
        // The flag is true for effects up to the piece's own grade: a B piece has reached an
        // effect of grade C or B, but not one of A2.
        _gradeEffectDescriptions[i]->Initialize(*effect, equipment.Grade >= grade);
    }
    _gradeText->SetText(GradeExtension::ToDisplayText(equipment.Grade));
    _gradeBarBackground->SetColor(GradeBarColor(equipment.Grade));
    UpdateAlchemyEffectGroup(equipment);
    UpdateRemainingInfo(staticData.Slot);
    UpdateReinforceButton(equipment, staticData.Slot);
    _resetEquipmentButton->SetInteractable(true);
    _resetEquipmentButton->onClick().Clear();
    _resetEquipmentButton->onClick().Add(
        [this] { AddResetEquipmentPopup(_page->Root(), *_page, _equipmentData, Refresher()); });
    // Both ways end in SetBasicEffectText; the animation calls it on completion.
    if (playLevelUpEffect)
        PlayLevelUpStatIncreasingAnimation(equipment);
    else
        SetBasicEffectText(equipment);
}

// Writes the current value followed by the stat's increment in green: a value of 12 with an
// increment of 3 reads 12 (+3).
void EquipmentCardDetailPopup::SetBasicEffectText(const Shared::EquipmentData& equipment) {
    const float value = Shared::AvatarLogic::CalculateEquipmentStat(equipment).Value;
    const float step = Equipments().GetEquipmentStat(equipment).IncrementalValue;
    _basicEffectText->SetText(Shared::NumericText::ToShortNumericText(value) + " <color=green>(+" +
                              Shared::NumericText::ToShortNumericText(step) + ")</color>");
}

void EquipmentCardDetailPopup::UpdateRemainingInfo(Shared::EquipmentSlot slot) {
    const Shared::UserGameData& data = Data();
    _goldRemainingAmountText->SetText(Shared::NumericText::ToShortNumericText(data.Gold));
    _elementRemainingIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>(IconPathExtensions::TicketIconPath(slot)));
    _elementRemainingAmountText->SetText(Shared::NumericText::ToShortNumericText(TicketsOf(data, slot)));
}

// Sets the button up for one of two cases, a further level or the maximum. The click list is
// cleared before the choice, so a piece at its maximum level is left without a handler.
void EquipmentCardDetailPopup::UpdateReinforceButton(const Shared::EquipmentData& equipment,
                                                     Shared::EquipmentSlot slot) {
    auto& text = static_cast<Label&>(*_reinforceButton->FindDescendant("_reinforceButtonText"));
    _reinforceButton->onClick().Clear();
    if (equipment.Level < Shared::GameConstants::EquipmentMaxLevel(equipment.Grade)) {
        // Costs are looked up by the level to be reached: a level 9 piece reads the entry for 10.
        // The test above keeps that level within the grade's maximum.
        const Shared::EquipmentReinforcementCostStaticData& cost =
            Equipments().GetReinforcementCostForTargetLevel(equipment.Level + 1);
        const Shared::UserGameData& data = Data();
        // Having exactly the cost is enough. Each figure is coloured by its own test, so the
        // player sees which one is short, while the button needs both.
        const bool goldEnough = data.Gold >= cost.RequiredGoldsForReinforcement;
        const bool ticketsEnough = TicketsOf(data, slot) >= cost.RequiredElementsForReinforcement;
        _requiredGoldText->SetText(std::to_string(cost.RequiredGoldsForReinforcement));
        _requiredGoldText->SetColor(goldEnough ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
        _requiredElementsText->SetText(std::to_string(cost.RequiredElementsForReinforcement));
        _requiredElementsText->SetColor(ticketsEnough ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1});
        text.SetText(Localize("UI_AVATAR_LEVELUP_BUTTON_TEXT"));
        _reinforceButton->SetInteractable(goldEnough && ticketsEnough);
        _reinforceButton->SetEnabled(goldEnough && ticketsEnough);
        // Levels that cost no tickets hide the icon and the figure instead of showing 0.
        _elementCostBarObject->SetActive(cost.RequiredElementsForReinforcement > 0);
        _reinforceButton->onClick().Add([this] {
            if (_reinforceButton->IsActive())
                ReinforceEquipment(_equipmentData);
        });
    } else {
        _requiredGoldText->SetText("-");
        _requiredElementsText->SetText("-");
        _reinforceButton->SetInteractable(false);
        _reinforceButton->SetEnabled(false);
        text.SetText(Localize("UI_AVATAR_MAX_LEVEL_TEXT"));
    }
    _reinforceButtonRedDot->Initialize(equipment);
}

void EquipmentCardDetailPopup::PlayLevelUpStatIncreasingAnimation(const Shared::EquipmentData& equipment) {
    // Calculated now and captured by value, because the tween writes it over later frames.
    const std::string value =
        Shared::NumericText::ToShortNumericText(Shared::AvatarLogic::CalculateEquipmentStat(equipment).Value);
    // A quick second level-up would otherwise have two sequences writing the same label and fading
    // the same images.
    if (_levelUpEffectAnimation.IsActive()) {
        _levelUpEffectAnimation.Pause();
        _levelUpEffectAnimation.Kill(true);
    }
    StopLevelUpEffectParticle();
    Label& text = *_basicEffectText;
    // The first callback makes the images visible and opaque, and the fades start from there. The
    // joined tweens run together with the blink: the figures settle in 0.4 seconds and the glows
    // take 0.6, so the figures stand still before the glow is gone.
    _levelUpEffectAnimation = Tweens::Sequence(*this)
                                  .AppendCallback([this] {
                                      _levelUpButtonGlowImage->SetActive(true);
                                      _levelTextGlowImage->SetActive(true);
                                      _levelUpBlinkImage->SetActive(true);
                                      _levelUpBlinkImage->SetColor({1, 1, 1, 1});
                                      _levelUpButtonGlowImage->SetAlpha(1);
                                      _levelTextGlowImage->SetAlpha(1);
                                  })
                                  .Append(Tweens::Fade(*_levelUpBlinkImage, 0, LevelUpSeconds))
                                  .Join(Tweens::Value(*this, 0, 1, 0.4f,
                                                      [&text, value](float shown) {
                                                          // Only the value is scrambled; the increment is
                                                          // absent until SetBasicEffectText writes the full
                                                          // text at the end.
                                                          text.SetText(Scrambled(value, shown, GameTime::FrameCount()));
                                                      }))
                                  .Join(Tweens::Fade(*_levelTextGlowImage, 0, 0.6f))
                                  .Join(Tweens::Fade(*_levelUpButtonGlowImage, 0, 0.6f))
                                  .OnComplete([this, equipment] {
                                      _levelUpBlinkImage->SetActive(false);
                                      _levelUpButtonGlowImage->SetActive(false);
                                      _levelTextGlowImage->SetActive(false);
                                      SetBasicEffectText(equipment);
                                  });
    // The particle is not part of the sequence, so it hides itself when its own clip completes.
    _levelUpEffectParticle->SetActive(true);
    _levelUpEffectParticle->Play(LEVEL_UP_PARTICLE_CLIP, false).OnComplete = [this] {
        _levelUpEffectParticle->SetActive(false);
    };
}

// Used when the popup is filled and before a new effect, so the particle begins without tracks
// from an earlier run.
void EquipmentCardDetailPopup::StopLevelUpEffectParticle() {
    _levelUpEffectParticle->GetRig().ClearTracks();
    _levelUpEffectParticle->SetActive(false);
}

// Common end of equipping and unequipping, for either response's result code type. It works on
// handles alone, since the popup or the page may have gone while the request was out, and
// whichever is left is still put in order. The button and the page's change flag are released
// first, for failures as well, because a refused request would otherwise keep blocking further
// changes.
template <class Code>
void EquipmentCardDetailPopup::FinishEquipmentChange(Handle<EquipmentCardDetailPopup> handle, Handle<AvatarPage> page,
                                                     Code resultCode, const char* requestName) {
    if (EquipmentCardDetailPopup* popup = handle.Get())
        popup->_equipButton->SetEnabled(true);
    if (AvatarPage* avatarPage = page.Get())
        avatarPage->EndEquipmentChange();
    // After a refusal the popup stays open and nothing is redrawn.
    if (!IsAnsweredWithSuccess(resultCode, requestName))
        return;
    if (AvatarPage* avatarPage = page.Get()) {
        avatarPage->Refresh(false);
        // Also a detail popup opened again while the request was out, which shows the piece as it was before.
        avatarPage->Root().ClosePopupOfKind(EquipmentCardDetailPopup::TEMPLATE_PATH, false);
    }
    // The handle is asked again, as the closing by kind above may already have reached this popup;
    // IsClosing prevents a second close.
    if (EquipmentCardDetailPopup* popup = handle.Get(); popup && !popup->IsClosing())
        popup->Close(false);
}

// The request may go out at once or only after a question about the level, so the sending sits in
// a lambda shared by both answers and the direct way.
void EquipmentCardDetailPopup::EquipEquipment(Shared::HeroInstanceId targetHero, const Shared::EquipmentData& toEquip,
                                              const std::optional<Shared::EquipmentData>& toUnequip) {
    // Turned off even before the question is asked; FinishEquipmentChange turns it on again once
    // an answer has come.
    _equipButton->SetEnabled(false);
    // The back key may take this popup away under the level question; an answer given after that still equips.
    const auto send = [handle = Handle<EquipmentCardDetailPopup>(this), page = Handle<AvatarPage>(_page), targetHero,
                       id = toEquip.InstanceId](bool inheritLevel) {
        Shared::EquipEquipmentRequest request;
        request.TargetHero = targetHero;
        request.EquipmentToEquip = id;
        request.InheritLevel = inheritLevel;
        // Marks the page as changing only when the request really goes out, not while the question
        // is open.
        if (AvatarPage* avatarPage = page.Get())
            avatarPage->BeginEquipmentChange();
        GameClient::Instance().CS().Call(
            std::move(request),
            [handle, page](Shared::EquipEquipmentResponse& response) {
                FinishEquipmentChange(handle, page, response.ResultCode, "EquipEquipmentRequest");
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    };
    // Asks only if a worn piece has a higher level and the new one can still rise. Level 3 of at
    // most 20 against a worn 12 asks; equal levels, an empty slot or a new piece already at its
    // maximum send false without asking.
    if (toUnequip && toEquip.Level < toUnequip->Level &&
        toEquip.Level < Shared::GameConstants::EquipmentMaxLevel(toEquip.Grade)) {
        _page->Root().AddOKCancelPopup(
            Localize("UI_MOVE_EQUIPMENT_LEVEL_POPUP_TITLE"), Localize("UI_MOVE_EQUIPMENT_LEVEL_POPUP_DESCRIPTION"),
            Localize("UI_YES"), [send] { send(true); }, Localize("UI_NO"), [send] { send(false); });
        return;
    }
    send(false);
}

// Has nothing to ask, so the page is marked as changing at once and the request follows directly.
void EquipmentCardDetailPopup::UnequipEquipment(Shared::HeroInstanceId targetHero, Shared::EquipmentSlot slot) {
    _equipButton->SetEnabled(false);
    _page->BeginEquipmentChange();
    Shared::UnequipEquipmentRequest request;
    request.TargetHero = targetHero;
    request.EquipmentSlot = slot;
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<EquipmentCardDetailPopup>(this),
         page = Handle<AvatarPage>(_page)](Shared::UnequipEquipmentResponse& response) {
            FinishEquipmentChange(handle, page, response.ResultCode, "UnequipEquipmentRequest");
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void EquipmentCardDetailPopup::ReinforceEquipment(const Shared::EquipmentData& equipment) {
    // Blocks further taps until the answer, whose handler turns the button on again.
    _reinforceButton->SetInteractable(false);
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::CachedPlayerData());
    // Copied before sending, since equipment refers to _equipmentData, which a successful answer
    // replaces with the new level. The log wants the level before: a rise from 7 to 8 is logged as
    // "Lv.7".
    const int levelBefore = equipment.Level;
    Shared::ReinforceEquipmentRequest request;
    request.TargetEquipment = equipment.InstanceId;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<EquipmentCardDetailPopup>(this), noted,
         levelBefore](Shared::ReinforceEquipmentResponse& response) {
            using Code = Shared::ReinforceEquipmentResultCode;
            const CSClient& cs = GameClient::Instance().CS();
            // Logged before the handle test, because the level-up has been paid for even if the
            // popup has closed meanwhile.
            if (response.ResultCode == Code::Success)
                AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::EquipmentReinforcement,
                                                         MoneyChangeCategory::Content, Format("Lv.{0}", levelBefore),
                                                         levelBefore, noted, GameClient::CachedPlayerData());
            if (response.ResultCode == Code::InvalidSessionInfo) {
                ReactToInvalidSession("ReinforceEquipmentRequest");
                return;
            }
            if (!handle.Get())
                return;
            // Comes before the redraw on success: UpdateReinforceButton then sets the state again
            // from the next level's cost. The other way round, the button would be left on even
            // when gold or tickets fall short.
            _reinforceButton->SetInteractable(true);
            switch (response.ResultCode) {
                case Code::Success:
                    _page->Refresh(false);
                    if (response.ResultEquipment)
                        UpdateReinforcementAndResettingStates(*response.ResultEquipment, true);
                    EngineGlobal::Sounds().PlayBySoundTemplate("Sounds/SoundEffects/UIs/LevelUp_SFX", {});
                    break;
                case Code::InvalidEquipmentInstanceId:
                    _page->Refresh(false);
                    ShowRestartPopup(EnumName(response.ResultCode), "ReinforceEquipmentRequest");
                    break;
                case Code::InsufficientGold:
                    ShowCommonMessage(Localize("UI_SHORT_ON_GOLD"), Localize("UI_NOT_ENOUGH_GOLD_TO_REINFORCEMENT"),
                                      Localize("UI_OK"));
                    break;
                case Code::InsufficientElement:
                    ShowCommonMessage(Localize("UI_SHORT_ON_EQUIPMENT_TICKET"),
                                      Localize("UI_NOT_ENOUGH_REINFORCEMENT ELEMENTS"), Localize("UI_OK"));
                    break;
                case Code::MaxLevel:
                    ShowCommonMessage(Localize("UI_MAX_LEVEL"), Localize("UI_MAX_LEVEL ELEMENTS"), Localize("UI_OK"));
                    break;
                // Codes without a message of their own are only logged; the page is redrawn and
                // this popup stays open.
                default:
                    _page->Refresh(false);
                    Log::I().Error(Format("아이템 강화에 실패하였습니다. 에러코드[{0}] AccountId[{1}]",
                                          EnumName(response.ResultCode), cs.CachedAccountId()));
                    break;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// AddPopupOfKind receives close to fill in, and the popup is then given it as its way to be
// closed. A null result leaves nothing to initialize, so the call ends quietly.
void AddEquipmentCardDetailPopup(LobbySceneUIRoot& root, AvatarPage& page, const EquipmentDetailTarget& target) {
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind, close))
        popup->Initialize(close, true, page, target);
}

// Fills an open detail popup with the new target instead of stacking a second one, and adds one
// only if none is open. The requester made by AddPopupOfKind is not at hand for an open popup, so
// a new one that closes by kind is passed in its place.
void AddOrUpdateEquipmentCardDetailPopup(LobbySceneUIRoot& root, AvatarPage& page,
                                         const EquipmentDetailTarget& target) {
    if (auto* open = root.OpenPopupOfKind<EquipmentCardDetailPopup>(EquipmentCardDetailPopup::Kind)) {
        open->Initialize(
            [&root](bool skipAnimation) {
                root.ClosePopupOfKind(EquipmentCardDetailPopup::TEMPLATE_PATH, skipAnimation);
            },
            true, page, target);
        return;
    }
    AddEquipmentCardDetailPopup(root, page, target);
}

}  // namespace Vexel
