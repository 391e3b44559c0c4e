// Combining raises a piece by one grade: the player picks a target and one or two sources among the pieces and
// materials of a slot, sees the piece it becomes, and combines; or combines every set of three low pieces at once.
// The outcome shows over the popup; a guide explains the combinations of each grade.
#pragma once

#include "client/ui/common/CommonWidgets.h"
#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/combine/CombinationGuidePopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentResultPopupBase.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/types/StatType.h"

namespace Shared {
// Declared only, since the popup holds nothing more than a pointer to it; code that reads its
// fields needs the full definition.
struct EquipmentCombinationStaticData;
}  // namespace Shared

namespace Vexel {

// A forward declaration is enough for the pointer in CombineResultPopup. Files that use the widget
// include its own header.
class GradeEffectDescription;

// The name of a piece's stat, and its value as the combining screens write it.
std::string EquipmentStatLabel(Shared::StatType type);
std::string EquipmentStatValueText(float value);

// The outcome of one combination, over the combining popup, until the player taps.
class CombineResultPopup final : public EquipmentResultPopupBase {
public:
    CombineResultPopup();
    void Initialize(const Shared::EquipmentData& result, std::function<void()> closeAction);

    Label* _gradeText = nullptr;
    EquipmentCardButton* _equipmentCard = nullptr;
    Label* _maxLevelLabelText = nullptr;
    Label* _previousMaxLevelText = nullptr;
    Label* _nextMaxLevelText = nullptr;
    Label* _statLabelText = nullptr;
    Label* _previousStatText = nullptr;
    Label* _nextStatText = nullptr;
    Label* _newGradeEffectText = nullptr;
    GradeEffectDescription* _newGradeEffectDescription = nullptr;
};

// Works on cards rather than on pieces: the selection is kept as pointers to cards in the grid,
// and the pieces are read from those cards when needed. It chooses what to combine in steps, and
// each step can be undone by tapping the chosen card again.
class CombinePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/CombinePopup";
    // Given to Kind as the popups its back key waits for. The guide and the common message both
    // open from here; a new popup opened over this one belongs in the list too.
    static constexpr const char* OpensOverIt[] = {CombinationGuidePopup::TEMPLATE_PATH, CommonPopup::TEMPLATE_PATH,
                                                  RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{
        .TemplatePath = TEMPLATE_PATH, .BackKeyOrder = BackKeyOrder::Combine, .BackKeyWaitsFor = OpensOverIt};
    // Shared by the auto-combine code as a fixed number, so it is kept here with the other
    // constants.
    static constexpr int AutoCombineSets = 24;
    static constexpr int Columns = 5;
    static constexpr float CardSize = 160;
    static constexpr float Spacing = 12;
    static constexpr float GridPaddingY = 12;
    // Five cards of 160 and four gaps of 12 make 848. That leaves 132 of the 980, which
    // GridPaddingX below splits into 66 on each side.
    static constexpr float ListWidth = 980;
    // The grid stands in the middle of its list, as wide a margin on its right as on its left.
    static constexpr float GridPaddingX = (ListWidth - (Columns * CardSize + (Columns - 1) * Spacing)) / 2;
    // A material counts as this level when cards are ordered.
    static constexpr int MaterialLevel = 500;

    // The order matters: the first source slot's handler compares states with >, so a later step
    // must keep a larger value.
    enum class CombineState { TargetSelecting = 0, TargetSelected = 1, Source1Selected = 2, Source2Selected = 3 };
    enum class SortingCriteria { Grade = 0, Level = 1 };

    CombinePopup();
    // Starts with no target chosen. Passing an Invalid slot loads the pieces and materials of
    // every slot.
    void Initialize(AvatarPage& page, Shared::EquipmentSlot targetSlot, CloseRequester closeRequester,
                    bool isCloseOnOutsideClick);
    // Starts with the given piece already chosen as the target, in the grid of that piece's slot,
    // and always closes on a click outside.
    void Initialize(AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                    RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup, CloseRequester closeRequester);
    // Call this after the inventory changes: it rebuilds every card and goes back to picking a
    // target, but keeps the sorting order.
    void Refresh(const Shared::UserInventory& inventory);
    VexelButton& CombineButton() const { return *_combineButton; }
    // Holds every loaded card, including those the filter has hidden. Refresh replaces the cards,
    // so pointers taken from here must not be kept across it.
    const std::vector<EquipmentCardButton*>& EquipmentCardButtons() const { return _equipmentCardButtons; }
    CombineState State() const { return _combineState; }

    Label* _titleText = nullptr;
    ScrollView* _cardScrollRect = nullptr;
    VexelButton* _sortingButton = nullptr;
    VexelButton* _autoCombineButton = nullptr;
    VexelButton* _combineButton = nullptr;
    VexelButton* _cancelButton = nullptr;
    VexelButton* _combinationGuideButton = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _selectGuideText = nullptr;
    Label* _initialGuideText = nullptr;
    VexelButton* _targetSlotButton = nullptr;
    VexelButton* _sourceSlot1Button = nullptr;
    VexelButton* _sourceSlot2Button = nullptr;
    EquipmentCardButton* _targetEquipmentCard = nullptr;
    EquipmentCardButton* _sourceEquipmentCard1 = nullptr;
    EquipmentCardButton* _sourceEquipmentCard2 = nullptr;
    Image* _targetEquipmentGuideGlow = nullptr;
    Image* _sourceEquipment1GuideGlow = nullptr;
    Image* _sourceEquipment2GuideGlow = nullptr;
    // The holder of the whole second source slot, kept apart from its button and card so that
    // frame and all can disappear when one source is enough.
    Widget* _sourceSlot2Background = nullptr;
    EquipmentCardButton* _resultEquipmentCard = nullptr;
    Label* _resultEquipmentGradeText = nullptr;
    Label* _itemNameText = nullptr;
    Label* _resultEffectDescriptionText = nullptr;
    Widget* _resultPreview = nullptr;
    CombineResultPopup* _resultPopup = nullptr;

private:
    void BuildLayout();
    void LoadGrid(const Shared::UserInventory& inventory);
    void Sort(SortingCriteria criteria);
    void Attach(const std::vector<EquipmentCardButton*>& cards);
    void EnterTargetSelecting();
    void SelectTarget(EquipmentCardButton& card);
    void ChooseSource1(EquipmentCardButton& card);
    void ChooseSource2(EquipmentCardButton& card);
    void FilterForTarget();
    void ShowState();
    void ShowSource(EquipmentCardButton& slotCard, const EquipmentCardButton& chosen);
    void OnCardTouched(EquipmentCardButton& card);
    void OnCombineButton();
    void RequestCombine();
    void OnCombined(const Shared::CombineEquipmentResponse& response,
                    const std::vector<Shared::EquipmentData>& sentSources);
    void OnResultClosed(const Shared::EquipmentData& result);
    void AutoCombine();
    std::string ResultDescription(const Shared::EquipmentData& target) const;
    int RequiredSources() const;

    AvatarPage* _page = nullptr;
    // Taken from the resource pool and given back to it by LoadGrid, so these cards are not
    // deleted here. They stay in load order, whatever order the grid shows.
    std::vector<EquipmentCardButton*> _equipmentCardButtons;
    Shared::EquipmentSlot _targetSlot = Shared::EquipmentSlot::Invalid;
    CombineState _combineState = CombineState::TargetSelecting;
    SortingCriteria _sortingCriteria = SortingCriteria::Grade;
    // These three point at cards in _equipmentCardButtons, or are null. They fill in order, target
    // first, and clearing one also clears those after it.
    EquipmentCardButton* _selectedTargetEquipmentCard = nullptr;
    EquipmentCardButton* _selectedSourceEquipmentCard1 = nullptr;
    EquipmentCardButton* _selectedSourceEquipmentCard2 = nullptr;
    // Null while a target is being picked, and also when no combination is found for the target's
    // grade. RequiredSources turns null into 0.
    const Shared::EquipmentCombinationStaticData* _equipmentCombinationData = nullptr;
    // Set only when the popup is opened for a given piece; opening it for a slot leaves it empty,
    // so test it before calling.
    RefreshEquipmentCardDetail _refreshEquipmentCardDetailPopup;
    // Taken from the inventory in Initialize and Refresh. It gives the number of material cards
    // and tells which cards have sources, so it has to match the inventory the grid was loaded
    // from.
    Shared::EquipmentsGroup _equipmentsGroup;
};

void AddCombinePopup(LobbySceneUIRoot& root, AvatarPage& page, Shared::EquipmentSlot targetSlot);
void AddCombinePopup(LobbySceneUIRoot& root, AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                     RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);

}  // namespace Vexel
