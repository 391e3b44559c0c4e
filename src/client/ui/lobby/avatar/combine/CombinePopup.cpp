/*
 * Drives the choice of a target piece and its sources through four states, redrawing the slots,
 * the preview and the card grid after each step. A tap on a card reaches OnCardTouched, which
 * moves on or back through EnterTargetSelecting, SelectTarget, ChooseSource1 or ChooseSource2.
 * These set the state and the selected cards first, then call ShowState, then refill the grid
 * through Sort or FilterForTarget, which both lay the cards out with Attach. The combination data
 * found for the target decides whether one or two sources are needed, so it is set before
 * ShowState runs. Initialize loads the cards and binds the buttons.
 */
#include "client/ui/lobby/avatar/combine/CombinePopup.h"

#include <algorithm>

#include "base/Errors.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/grades/GradeEffectDescription.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "engine/tween/Tweens.h"
#include "shared/game_logic/AvatarLogic.h"
#include "shared/game_logic/EquipmentCardLogic.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/static_data/heroes/GradeEffectStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

// The level used for ordering. A material has no level of its own and counts as 500, so it stands
// above a piece of the same grade at level 30; a card with no piece data counts as 0.
int LevelKey(const EquipmentCardButton& card) {
    if (card.IsMaterial)
        return CombinePopup::MaterialLevel;
    return card.EquipmentData() ? card.EquipmentData()->Level : 0;
}

// Compares card objects, not the pieces on them, so two materials of the same slot and grade stay
// distinct. Two null pointers do not match, which keeps an empty selection from matching anything.
bool IsSameCard(const EquipmentCardButton* a, const EquipmentCardButton* b) {
    return a && a == b;
}

}  // namespace

CombinePopup::CombinePopup() {
    BuildLayout();
}

void CombinePopup::BuildLayout() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 1040);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 14, .Padding = 24, .Horizontal = Align::Center});
    Widget& header = Theme::AddRow(panel, "_header");
    header.EditChildLayout()->Vertical = Align::Center;
    _combinationGuideButton = &Place(SecondaryButton(header, "_combinationGuideButton", "?"),
                                     {.Size = {SmallButtonHeight, SmallButtonHeight}});
    _combinationGuideButton->SetMinSize({});
    _titleText = &AddText(header, "_titleText", "", TitleText().OnOneLine(), {.Size = {700, 110}});
    _closeButton =
        &Place(SecondaryButton(header, "_closeButton", "X"), {.Size = {SmallButtonHeight, SmallButtonHeight}});
    _closeButton->SetMinSize({});

    Widget& slots = Place(Theme::AddRow(panel, "_slots"), {.Size = {980, 230}});
    slots.EditChildLayout()->Vertical = Align::Center;
    // Builds one slot: frame, glow, card and a button stretched over the whole holder. The widgets
    // come back through the reference parameters. The holder is returned because ShowState hides
    // the second source slot as a whole when only one source is needed.
    const auto slot = [&slots](const char* button, const char* card, const char* glow, VexelButton*& slotButton,
                               EquipmentCardButton*& slotCard, Image*& slotGlow) -> Widget& {
        Widget& holder = Place(slots.AddChild<Widget>(std::string(button) + "Holder"), {.Size = {200, 200}});
        Image& frame = AddImage(holder, std::string(button) + "Frame", {.Input = false});
        frame.SetShape(Theme::InsetShape());
        frame.StretchOverParent();
        // The slot that waits for the next pick is lit round its edge, its well left clear.
        slotGlow = &AddImage(holder, glow, {.Input = false});
        slotGlow->SetShape(Shape{.Top = Color::Clear,
                                 .Radius = 24,
                                 .Border = Colors::Primary,
                                 .BorderWidth = 6,
                                 .Halo = Colors::Primary.WithAlpha(0.5f),
                                 .HaloWidth = 14});
        slotGlow->StretchOverParent();
        slotCard = &Place(holder.AddChild<EquipmentCardButton>(card), {.Size = {180, 180}, .Pin = Anchor::Center});
        slotButton = &holder.AddChild<VexelButton>(button);
        slotButton->StretchOverParent();
        return holder;
    };
    slot("_targetSlotButton", "_targetEquipmentCard", "_targetEquipmentGuideGlow", _targetSlotButton,
         _targetEquipmentCard, _targetEquipmentGuideGlow);
    AddText(slots, "_plus", "+", TitleText().OnOneLine(), {.Size = {50, 100}});
    slot("_sourceSlot1Button", "_sourceEquipmentCard1", "_sourceEquipment1GuideGlow", _sourceSlot1Button,
         _sourceEquipmentCard1, _sourceEquipment1GuideGlow);
    _sourceSlot2Background = &slot("_sourceSlot2Button", "_sourceEquipmentCard2", "_sourceEquipment2GuideGlow",
                                   _sourceSlot2Button, _sourceEquipmentCard2, _sourceEquipment2GuideGlow);
    // The arrow and the result card share one row, so ShowState can hide both with a single call
    // while no target is chosen.
    _resultPreview = &Theme::AddRow(slots, "_resultPreview");
    _resultPreview->EditChildLayout()->Vertical = Align::Center;
    AddText(*_resultPreview, "_resultDescriptionArrow", "▶", TitleText().Tinted(Colors::Positive).OnOneLine(),
            {.Size = {50, 100}});
    _resultEquipmentCard = &Place(_resultPreview->AddChild<EquipmentCardButton>("_resultEquipmentCard"),
                                  {.Size = {180, 180}, .Input = false});

    Widget& result = Theme::AddColumn(panel, "_resultDescriptionBackground");
    result.EditChildLayout()->Spacing = 4;
    _itemNameText = &AddText(result, "_itemNameText", "", HeadingText().OnOneLine(), {.Size = {940, 64}});
    _resultEquipmentGradeText =
        &AddText(result, "_resultEquipmentGradeText", "", BodyText().OnOneLine(), {.Size = {940, 56}});
    _resultEffectDescriptionText =
        &AddText(result, "_resultEffectDescriptionText", "", CaptionText(), {.Size = {940, 150}});
    _selectGuideText = &AddText(panel, "_selectGuideText", "", BodyText().Tinted(Colors::TextDim), {.Size = {940, 70}});
    _initialGuideText =
        &AddText(panel, "_initialGuideText", "", BodyText().Tinted(Colors::TextDim), {.Size = {940, 70}});

    _cardScrollRect = &Place(panel.AddChild<ScrollView>("_cardScrollRect", Axis::Y), {.Size = {ListWidth, 700}});
    _cardScrollRect->Content().SetChildLayout({.Kind = LayoutKind::Grid,
                                               .Spacing = Spacing,
                                               .Padding = Insets(GridPaddingX, GridPaddingY),
                                               .Horizontal = Align::Start,
                                               .Vertical = Align::Start,
                                               .Columns = Columns,
                                               .CellSize = {CardSize, CardSize}});

    Widget& buttons = Theme::AddRow(panel, "_buttons");
    _sortingButton = &SecondaryButton(buttons, "_sortingButton");
    _autoCombineButton = &SecondaryButton(buttons, "_autoCombineButton");
    _cancelButton = &SecondaryButton(buttons, "_cancelButton");
    _combineButton = &PrimaryButton(buttons, "_combineButton");
    // Four buttons of 310 would need 1240, more than the 1040 wide panel. ShowState shows exactly
    // one of sorting, cancel and combine at a time, so next to the auto-combine button at most two
    // stand in the row, 620 wide before spacing.
    for (VexelButton* button : {_sortingButton, _autoCombineButton, _cancelButton, _combineButton}) {
        button->SetMinSize({});
        button->SetSize({310, 130});
    }
    _resultPopup = &AddChild<CombineResultPopup>("_resultPopup");
}

// Gives 0 when there is no combination data, which is the case while the target is still being
// picked. Callers ask whether the number is at least 2, so 0 is treated like a single source.
int CombinePopup::RequiredSources() const {
    return _equipmentCombinationData ? _equipmentCombinationData->RequiredSourceEquipmentsAmount : 0;
}

void CombinePopup::Initialize(AvatarPage& page, Shared::EquipmentSlot targetSlot, CloseRequester closeRequester,
                              bool isCloseOnOutsideClick) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _page = &page;
    _targetSlot = targetSlot;
    _refreshEquipmentCardDetailPopup = nullptr;
    // Has to be set before LoadGrid, which reads the material counts from it, and before Sort,
    // which uses it to tell which cards have sources.
    _equipmentsGroup = page.EquipmentInventory().EquipmentsGroup();
    _titleText->SetText(Localize("UI_COMBINE_TITLE"));
    _initialGuideText->SetText(Localize("UI_COMBINE_INITIAL_GUIDE"));
    _selectGuideText->SetText(Localize("UI_COMBINE_SELECT_GUIDE"));
    _resultPopup->SetActive(false);
    LoadGrid(page.EquipmentInventory());
    Sort(SortingCriteria::Grade);
    // Old handlers are cleared before the new one is added, so running Initialize again on the
    // same popup does not make one click act twice. A null text leaves the label alone: Sort
    // writes the sorting button's label, and the slot buttons are given none.
    const auto bind = [](VexelButton& button, const char* text, std::function<void()> action) {
        if (text)
            button.ButtonText()->SetText(Localize(text));
        button.onClick().Clear();
        button.onClick().Add(std::move(action));
    };
    // Sort lays out the whole grid again and clears the selection marks, so it is allowed only
    // while no target is chosen; later the grid belongs to FilterForTarget.
    bind(*_sortingButton, nullptr, [this] {
        if (_combineState == CombineState::TargetSelecting)
            Sort(_sortingCriteria == SortingCriteria::Grade ? SortingCriteria::Level : SortingCriteria::Grade);
    });
    bind(*_autoCombineButton, "UI_COMBINING_AUTOCOMBINE_BUTTON", [this] { AutoCombine(); });
    bind(*_combineButton, "UI_COMBINING_BUTTON", [this] { OnCombineButton(); });
    _combineButton->SetInteractable(true);
    _autoCombineButton->SetEnabled(true);
    bind(*_cancelButton, "UI_CANCEL", [this] { EnterTargetSelecting(); });
    bind(*_combinationGuideButton, nullptr, [this] { AddCombinationGuidePopup(_page->Root()); });
    CloseOnClick(*_closeButton, true);
    bind(*_targetSlotButton, nullptr, [this] { EnterTargetSelecting(); });
    // The slot buttons step back. Tapping the first source slot selects the same target again,
    // which drops both sources; tapping the second keeps the first source and drops only the
    // second.
    bind(*_sourceSlot1Button, nullptr, [this] {
        if (_combineState > CombineState::TargetSelected && _selectedTargetEquipmentCard)
            SelectTarget(*_selectedTargetEquipmentCard);
    });
    bind(*_sourceSlot2Button, nullptr, [this] {
        if (_combineState == CombineState::Source2Selected && _selectedSourceEquipmentCard1)
            ChooseSource1(*_selectedSourceEquipmentCard1);
    });
    // Comes last because it shows the first state, which needs the loaded cards and the texts set
    // above.
    EnterTargetSelecting();
}

void CombinePopup::Initialize(AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                              RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup,
                              CloseRequester closeRequester) {
    // Opens on the slot of the given piece, then picks that piece as if its card had been tapped.
    // If no card carries its InstanceId, the popup simply stays at picking a target.
    Initialize(page, Equipments().Get(targetEquipment.EquipmentId).Slot, std::move(closeRequester), true);
    for (EquipmentCardButton* card : _equipmentCardButtons)
        if (card->EquipmentData() && card->EquipmentData()->InstanceId == targetEquipment.InstanceId) {
            SelectTarget(*card);
            break;
        }
    // Must follow the other Initialize, which resets this callback to null; set earlier, it would
    // be lost.
    _refreshEquipmentCardDetailPopup = std::move(refreshEquipmentCardDetailPopup);
}

void CombinePopup::LoadGrid(const Shared::UserInventory& inventory) {
    // Cards go back to the pool before new ones are taken. From here on the old selection pointers
    // no longer stand for cards of this grid, so both callers, Initialize and Refresh, end by
    // calling EnterTargetSelecting to clear them.
    for (EquipmentCardButton* card : _equipmentCardButtons)
        ResourcePool::Instance().PutBackInstance(EquipmentCardButton::TEMPLATE_PATH, *card);
    _equipmentCardButtons.clear();
    const auto make = [this]() -> EquipmentCardButton& {
        auto& card =
            ResourcePool::Instance().InstantiateFromResource<EquipmentCardButton>(EquipmentCardButton::TEMPLATE_PATH);
        card.SetParent(&_cardScrollRect->Content(), Keep::Local);
        card.Widget::SetSize({CardSize, CardSize});
        card.SetLocalScale(1);
        _equipmentCardButtons.push_back(&card);
        return card;
    };
    const auto touched = [this](EquipmentCardButton& card) { OnCardTouched(card); };
    for (const auto& [id, piece] : inventory.Equipments()) {
        const Shared::EquipmentStaticData& staticData = Equipments().Get(piece.EquipmentId);
        // An Invalid target slot means no filter: pieces and materials of every slot are loaded.
        if (_targetSlot != Shared::EquipmentSlot::Invalid && staticData.Slot != _targetSlot)
            continue;
        make().InitializeForInventory(staticData, piece, inventory.IsEquipped(id), false, false, touched);
    }
    for (const Shared::EquipmentSlot slot : Shared::GameConstants::VALID_EQUIPMENT_SLOTS) {
        if (_targetSlot != Shared::EquipmentSlot::Invalid && slot != _targetSlot)
            continue;
        // Materials come only in grades A and S here, and each unit gets a card of its own. An
        // amount of 3 gives three cards showing 1, so that two of them can be picked as separate
        // sources.
        for (const Grade grade : {Grade::A, Grade::S})
            for (int i = 0; i < _equipmentsGroup.EquipmentMaterialsData.GetAmount(slot, grade); ++i)
                make().InitializeForEquipmentMaterial(slot, grade, 1, false, touched);
    }
}

// Shows exactly these cards, in this order, and sizes the grid for them.
void CombinePopup::Attach(const std::vector<EquipmentCardButton*>& cards) {
    // Every loaded card is hidden first, then only the given ones are shown. The rest stay in
    // _equipmentCardButtons, so going back to the full list needs no reload.
    for (EquipmentCardButton* card : _equipmentCardButtons)
        card->SetActive(false);
    int index = 0;
    for (EquipmentCardButton* card : cards) {
        card->SetActive(true);
        // The grid places its children by sibling order, so the index is what puts the sorted
        // order on screen.
        card->SetSiblingIndex(index++);
        card->SetLocalScale(1);
    }
    // Whole division plus one: 12 cards give 12 / 5 + 1 = 3 rows, and the content is 3 * (160 +
    // 12) + 2 * 12 = 540 high. An empty list still counts one row, 196 high.
    const int rows = static_cast<int>(cards.size()) / Columns + 1;
    _cardScrollRect->Content().SetHeight(static_cast<float>(rows) * (CardSize + Spacing) + 2 * GridPaddingY);
    _cardScrollRect->Content().RebuildLayout();
}

void CombinePopup::Sort(SortingCriteria criteria) {
    _sortingCriteria = criteria;
    _sortingButton->ButtonText()->SetText(
        Localize(criteria == SortingCriteria::Grade ? "UI_GRADE_SORTING_BUTTON" : "UI_LEVEL_SORTING_BUTTON"));
    // Sorts a copy, so _equipmentCardButtons keeps its load order. The sort is stable, so cards
    // equal in every key stay in that order and do not jump between calls.
    std::vector<EquipmentCardButton*> cards = _equipmentCardButtons;
    const auto hasSources = [this](const EquipmentCardButton* card) {
        return card->HasCombineSourcesIn(_equipmentsGroup);
    };
    std::ranges::stable_sort(cards, [&](const EquipmentCardButton* a, const EquipmentCardButton* b) {
        // Cards that have what they need to combine come first under either criterion; grade and
        // level only order the cards within the two groups.
        const int sa = hasSources(a) ? 0 : 1;
        const int sb = hasSources(b) ? 0 : 1;
        if (sa != sb)
            return sa < sb;
        // Both criteria use the same two keys in swapped order, larger first. A grade 4 piece at
        // level 10 stands before a grade 3 piece at level 30 by grade, and after it by level. By
        // level, a material with its 500 stands before both. The slot settles what is left.
        const int first[2] = {static_cast<int>(a->Grade), LevelKey(*a)};
        const int second[2] = {static_cast<int>(b->Grade), LevelKey(*b)};
        const bool byGrade = criteria == SortingCriteria::Grade;
        const int a1 = byGrade ? first[0] : first[1], b1 = byGrade ? second[0] : second[1];
        const int a2 = byGrade ? first[1] : first[0], b2 = byGrade ? second[1] : second[0];
        if (a1 != b1)
            return a1 > b1;
        if (a2 != b2)
            return a2 > b2;
        return static_cast<int>(a->TargetSlot) > static_cast<int>(b->TargetSlot);
    });
    Attach(cards);
    for (EquipmentCardButton* card : cards) {
        // Undoes the marks FilterForTarget may have left on the same cards, then darkens the ones
        // that have no sources to combine with.
        card->SwitchCardSelectedDisplayer(false);
        card->SwitchDarkScreen(!hasSources(card));
    }
}

void CombinePopup::Refresh(const Shared::UserInventory& inventory) {
    // The new group has to be in place before the grid is rebuilt from it. The player's sorting
    // choice is kept, while the selection is dropped because its cards went back to the pool.
    _equipmentsGroup = inventory.EquipmentsGroup();
    LoadGrid(inventory);
    Sort(_sortingCriteria);
    EnterTargetSelecting();
}

void CombinePopup::EnterTargetSelecting() {
    _combineState = CombineState::TargetSelecting;
    // All selections and the combination data are cleared before ShowState, which reads the number
    // of sources. The closing Sort brings back the cards that FilterForTarget had hidden.
    _selectedTargetEquipmentCard = nullptr;
    _selectedSourceEquipmentCard1 = nullptr;
    _selectedSourceEquipmentCard2 = nullptr;
    _equipmentCombinationData = nullptr;
    ShowState();
    _cardScrollRect->SetActive(true);
    _initialGuideText->SetActive(false);
    _selectGuideText->SetActive(true);
    Sort(_sortingCriteria);
}

// What shows in each state and, for one source or two, who is required.
void CombinePopup::ShowState() {
    // With one source the path is TargetSelected, then Source1Selected, where the combine button
    // already shows and the second slot stays hidden. With two, Source1Selected still shows cancel
    // and lights the second slot, and combine waits for Source2Selected. While the target is being
    // picked the second slot always shows, since the number of sources is not known yet.
    const CombineState state = _combineState;
    const bool two = RequiredSources() >= 2;
    const bool selecting = state == CombineState::TargetSelecting;
    const bool source1 = state == CombineState::Source1Selected;
    const bool source2 = state == CombineState::Source2Selected;
    _cancelButton->SetActive(state == CombineState::TargetSelected || (source1 && two));
    _combineButton->SetActive((source1 && !two) || source2);
    _sortingButton->SetActive(selecting);
    _targetEquipmentGuideGlow->SetActive(selecting);
    _targetEquipmentCard->SetActive(!selecting);
    _sourceSlot1Button->SetActive(source1 || source2);
    _sourceEquipment1GuideGlow->SetActive(state == CombineState::TargetSelected);
    _sourceEquipmentCard1->SetActive(!selecting);
    _sourceSlot2Background->SetActive(selecting || (state == CombineState::TargetSelected && two) || (source1 && two) ||
                                      source2);
    _sourceSlot2Button->SetActive(source2);
    _sourceEquipment2GuideGlow->SetActive(source1 && two);
    _sourceEquipmentCard2->SetActive((state == CombineState::TargetSelected && two) || (source1 && two) || source2);
    _resultPreview->SetActive(!selecting);
    _itemNameText->SetActive(!selecting);
    _resultEquipmentGradeText->SetActive(!selecting);
    _resultEffectDescriptionText->SetActive(!selecting);
}

std::string CombinePopup::ResultDescription(const Shared::EquipmentData& target) const {
    // Relies on a target below the top grade, which SelectTarget checks before it asks for this
    // text.
    const Grade next = static_cast<Grade>(static_cast<int>(target.Grade) + 1);
    const Shared::EquipmentStaticData& staticData = Equipments().Get(target.EquipmentId);
    std::string text =
        Format("{0}: {1} <#00ff00>▶ {2}</color>", Localize("UI_AVATAR_MAX_LEVEL_TEXT"),
               Shared::GameConstants::EquipmentMaxLevel(target.Grade), Shared::GameConstants::EquipmentMaxLevel(next));
    const Shared::EquipmentStat now = Shared::AvatarLogic::CalculateEquipmentStat(target);
    // The stat after combining is worked out for the next grade at the same level, so the two
    // numbers differ by the grade alone.
    const Shared::EquipmentStat then =
        Shared::AvatarLogic::CalculateEquipmentStat(staticData.Slot, staticData.Rarity, next, target.Level);
    text += Format("\n{0}: {1} <#00ff00>▶ {2}</color>", EquipmentStatLabel(now.Type), EquipmentStatValueText(now.Value),
                   EquipmentStatValueText(then.Value));
    // Not every piece gains an effect at the next grade; without one the text ends after the stat
    // line.
    if (const auto* effect = Equipments().GetEquipmentGradeEffect(target.EquipmentId, next))
        text += "\n\n<#00ff00>" +
                Shared::StaticDataRepository::Instance().GradeEffects().MakeGradeEffectDescription(*effect) +
                "</color>";
    return text;
}

void CombinePopup::SelectTarget(EquipmentCardButton& card) {
    // The top grade has nothing above it, and a material has no piece to raise. Both are turned
    // away before any field changes, so the state stays as it was until the player closes the
    // message.
    if (card.Grade >= Shared::GameConstants::IMPLEMENTED_MAX_GRADE || !card.EquipmentData()) {
        ShowCommonMessage(Localize("UI_COMBINE_FAIL_TITLE"), Localize("UI_COMBINE_FAIL_MAX_GRADE"), Localize("UI_OK"),
                          [handle = Handle<CombinePopup>(this)] {
                              // The popup may be gone by the time the message is closed, so the
                              // callback holds a handle and looks the popup up again instead of
                              // keeping a bare this.
                              if (CombinePopup* popup = handle.Get())
                                  popup->EnterTargetSelecting();
                          });
        return;
    }
    _combineState = CombineState::TargetSelected;
    _selectedTargetEquipmentCard = &card;
    _selectedSourceEquipmentCard1 = nullptr;
    _selectedSourceEquipmentCard2 = nullptr;
    // Looked up before ShowState, because RequiredSources reads it to choose the layout for one
    // source or two. It can be null, and then the source slots are not filled in below.
    _equipmentCombinationData = Equipments().FindEquipmentCombinationData(card.Grade);
    ShowState();
    const Shared::EquipmentData& target = *card.EquipmentData();
    if (_equipmentCombinationData) {
        // When the combination asks for the same piece, its id is passed on; otherwise -1 takes
        // that place. Both source slots then show what kind of source is wanted before one is
        // picked.
        const int sameId = _equipmentCombinationData->NeedsSameEquipments ? static_cast<int>(target.EquipmentId) : -1;
        _sourceEquipmentCard1->InitializeForCombinePopupSourceEquipment(
            card.TargetSlot, _equipmentCombinationData->SourceEquipmentGrade, sameId);
        if (RequiredSources() >= 2)
            _sourceEquipmentCard2->InitializeForCombinePopupSourceEquipment(
                card.TargetSlot, _equipmentCombinationData->SourceEquipmentGrade, sameId);
    }
    _initialGuideText->SetActive(false);
    _selectGuideText->SetActive(false);
    const Shared::EquipmentStaticData& staticData = Equipments().Get(target.EquipmentId);
    _targetEquipmentCard->InitializeForInventory(staticData, target, false, true, false, {});
    // The check at the top guarantees a grade below the maximum, so one more never passes
    // IMPLEMENTED_MAX_GRADE.
    const Grade next = static_cast<Grade>(static_cast<int>(target.Grade) + 1);
    // A piece made up only for the preview: it has no instance in the inventory, so its id is
    // Invalid. It keeps the target's level and changes only the grade.
    const Shared::EquipmentData preview{.InstanceId = Shared::EquipmentInstanceId::Invalid,
                                        .EquipmentId = target.EquipmentId,
                                        .Grade = next,
                                        .Level = target.Level,
                                        .CreateAt = UIServices::Current().UtcNow()};
    _resultEquipmentCard->InitializeForInventory(staticData, preview, false, true, false, {});
    _itemNameText->SetText(staticData.Name);
    TintWithGrade(*_itemNameText, next);
    _resultEquipmentGradeText->SetText(GradeExtension::ToDisplayText(next));
    TintWithGrade(*_resultEquipmentGradeText, next);
    _resultEffectDescriptionText->SetText(ResultDescription(target));
    FilterForTarget();
    // The filtered list is shorter and has the target and its possible sources at the top, so an
    // old scroll position could leave them out of sight.
    _cardScrollRect->SetOffset(0);
}

void CombinePopup::ShowSource(EquipmentCardButton& slotCard, const EquipmentCardButton& chosen) {
    slotCard.SetActive(true);
    // A material card is drawn from its slot and grade, a piece from its own data. A card with
    // neither leaves the slot as it was.
    if (chosen.IsMaterial)
        slotCard.InitializeForEquipmentMaterial(chosen.TargetSlot, chosen.Grade, 1, true, {});
    else if (chosen.EquipmentData())
        slotCard.InitializeForInventory(Equipments().Get(chosen.EquipmentData()->EquipmentId), *chosen.EquipmentData(),
                                        false, true, false, {});
}

void CombinePopup::ChooseSource1(EquipmentCardButton& card) {
    // Also used to step back from two sources, so the second is cleared here. Picking another card
    // while one source is enough simply replaces the first.
    _selectedSourceEquipmentCard1 = &card;
    _combineState = CombineState::Source1Selected;
    _selectedSourceEquipmentCard2 = nullptr;
    ShowState();
    if (RequiredSources() >= 2)
        _sourceEquipmentCard2->SwitchDarkScreen(true);
    ShowSource(*_sourceEquipmentCard1, card);
    FilterForTarget();
}

void CombinePopup::ChooseSource2(EquipmentCardButton& card) {
    // Leaves the target and the first source untouched, so calling it again with another card
    // swaps only the second source.
    _selectedSourceEquipmentCard2 = &card;
    _combineState = CombineState::Source2Selected;
    ShowState();
    _sourceEquipment1GuideGlow->SetActive(false);
    _sourceEquipment2GuideGlow->SetActive(false);
    ShowSource(*_sourceEquipmentCard2, card);
    FilterForTarget();
}

void CombinePopup::FilterForTarget() {
    if (!_selectedTargetEquipmentCard || !_selectedTargetEquipmentCard->EquipmentData())
        return;
    const EquipmentCardButton& targetCard = *_selectedTargetEquipmentCard;
    const Shared::EquipmentData& target = *targetCard.EquipmentData();
    const bool sameOnly = _equipmentCombinationData && _equipmentCombinationData->NeedsSameEquipments;
    std::vector<EquipmentCardButton*> kept;
    for (EquipmentCardButton* card : _equipmentCardButtons) {
        // Only cards of the target's slot are kept, even when the popup was opened for every slot.
        if (card->TargetSlot != targetCard.TargetSlot)
            continue;
        // When the combination needs the same piece, materials and other pieces of the slot are
        // left out as well, even those of a fitting grade.
        if (sameOnly &&
            (card->IsMaterial || !card->EquipmentData() || card->EquipmentData()->EquipmentId != target.EquipmentId))
            continue;
        kept.push_back(card);
    }
    // The bonuses make three groups: the target, then possible sources, then the rest. A grade 3
    // piece at level 20 scores 3020, as a source 53020, and as the target at least 103020. This
    // holds while grade * 1000 plus level stays below 50000.
    const auto score = [&](const EquipmentCardButton* card) {
        int value = static_cast<int>(card->Grade) * 1000 + LevelKey(*card);
        if (IsSameCard(card, _selectedTargetEquipmentCard))
            value += 100000;
        if (card->CanBeCombineSourceOf(target))
            value += 50000;
        return value;
    };
    std::ranges::stable_sort(kept, [&](const auto* a, const auto* b) { return score(a) > score(b); });
    Attach(kept);
    for (EquipmentCardButton* card : kept) {
        // Chosen cards are marked and darkened too, though they could still serve as sources;
        // cards that cannot be sources are darkened without the mark.
        const bool selected = IsSameCard(card, _selectedTargetEquipmentCard) ||
                              IsSameCard(card, _selectedSourceEquipmentCard1) ||
                              IsSameCard(card, _selectedSourceEquipmentCard2);
        card->SwitchCardSelectedDisplayer(selected);
        card->SwitchDarkScreen(selected || !card->CanBeCombineSourceOf(target));
    }
}

void CombinePopup::OnCardTouched(EquipmentCardButton& card) {
    // Tapping a chosen card undoes that choice and those made after it. These three tests must
    // come before the source check below, or a chosen source could pass it and be picked a second
    // time.
    if (IsSameCard(&card, _selectedTargetEquipmentCard)) {
        EnterTargetSelecting();
        return;
    }
    if (IsSameCard(&card, _selectedSourceEquipmentCard1)) {
        SelectTarget(*_selectedTargetEquipmentCard);
        return;
    }
    if (IsSameCard(&card, _selectedSourceEquipmentCard2)) {
        ChooseSource1(*_selectedSourceEquipmentCard1);
        return;
    }
    if (_combineState == CombineState::TargetSelecting) {
        // A material can only be a source, so tapping one while picking a target does nothing.
        if (!card.IsMaterial)
            SelectTarget(card);
        return;
    }
    if (!_selectedTargetEquipmentCard || !_selectedTargetEquipmentCard->EquipmentData() ||
        !card.CanBeCombineSourceOf(*_selectedTargetEquipmentCard->EquipmentData()))
        return;
    // With one source needed, each further tap replaces it. With two, the first tap fills slot
    // one, the second fills slot two, and later taps replace the second.
    if (_combineState == CombineState::TargetSelected)
        ChooseSource1(card);
    else if (_combineState == CombineState::Source1Selected && RequiredSources() < 2)
        ChooseSource1(card);
    else if (_combineState == CombineState::Source1Selected)
        ChooseSource2(card);
    else
        ChooseSource2(card);
}

void AddCombinePopup(LobbySceneUIRoot& root, AvatarPage& page, Shared::EquipmentSlot targetSlot) {
    BasePopup::CloseRequester close;
    // When no popup comes back, nothing is initialized. The layout already exists from the
    // constructor; Initialize adds the cards and the handlers.
    if (auto* popup = root.AddPopupOfKind<CombinePopup>(CombinePopup::Kind, close))
        popup->Initialize(page, targetSlot, close, true);
}

void AddCombinePopup(LobbySceneUIRoot& root, AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                     RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup) {
    BasePopup::CloseRequester close;
    // The callback is moved in, and the popup calls it its own only after the slot overload of
    // Initialize has run.
    if (auto* popup = root.AddPopupOfKind<CombinePopup>(CombinePopup::Kind, close))
        popup->Initialize(page, targetEquipment, std::move(refreshEquipmentCardDetailPopup), close);
}

}  // namespace Vexel
