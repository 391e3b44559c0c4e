// The one card that shows a piece of equipment, a stack of material, a slot or a combination source that is still
// missing: grade frame and glow, picture, slot mark, level, alchemy stars and marks for worn, selected and special.
// Lists take cards from the pool under TEMPLATE_PATH and initialise them afresh for each use.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/grades/AlchemyGradeDisplayer.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/RigView.h"
#include "shared/types/AlchemyTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/Inventories.h"

namespace Shared {
struct EquipmentStaticData;
}  // namespace Shared

namespace Vexel {

// The badge of a card, for one piece or for a whole slot.
class EquipmentCardRedDotSensor final : public RedDotSensorBase {
public:
    static constexpr float SLOT_COMBINE_CHECK_PERIOD = 5;

    EquipmentCardRedDotSensor() : RedDotSensorBase(true) {}
    void Initialize(const Shared::EquipmentData& equipmentData);
    void InitializeForSlot(Shared::EquipmentSlot slot, std::optional<Shared::EquipmentData> equipmentData,
                           Shared::EquipmentsGroup equipmentsGroup);
    RedDotStatus Check() override;
    void OnClicked();

    // The rule of one piece against the player's data.
    static RedDotStatus CheckEquipment(const Shared::UserGameData& data, const Shared::EquipmentData& equipment);
    // Some piece of the slot, or of any slot for `Invalid`, has every source it needs to be combined.
    static RedDotStatus CheckCombine(Shared::EquipmentSlot slot, const Shared::EquipmentsGroup& group);

private:
    bool _isSlotMode = false;
    Shared::EquipmentSlot _slot = Shared::EquipmentSlot::Invalid;
    std::optional<Shared::EquipmentData> _equipmentData;
    Shared::EquipmentsGroup _equipmentsGroup;
    float _lastCombineCheckAt = -SLOT_COMBINE_CHECK_PERIOD;
    RedDotStatus _combineStatus = RedDotStatus::None;
};

class EquipmentCardButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/EquipmentCardButton";
    static constexpr const char* EMPTY_SLOT_PATH = "Commons/CardIcons/EmptySlot";
    static constexpr const char* ALL_SLOT_PATH = "Commons/CardIcons/AllSlot";
    static constexpr const char* SPECIAL_RARITY_ICON = "Commons/CardIcons/SpecialEquipmentIcon";
    static constexpr const char* WATCH_RARITY_ICON = "Commons/CardIcons/WatchEquipmentIcon";
    static constexpr int GRADE_SCORE = 10000;
    // At this width the glows stand at their own size.
    static constexpr float NaturalWidth = 190;
    static constexpr float LevelTextWidth = 170;
    // The green badge of a worn piece, in the lower left corner.
    static constexpr float EquipBadgeSide = 46;
    static constexpr float EquipBadgeMargin = 8;

    using Action = std::function<void(EquipmentCardButton&)>;

    EquipmentCardButton();
    void Initialize(const Shared::EquipmentStaticData& staticData, const Shared::EquipmentData& equipmentData,
                    bool isEquipped, bool withEffect, Action buttonAction);
    void InitializeForInventory(const Shared::EquipmentStaticData& staticData,
                                const Shared::EquipmentData& equipmentData, bool isEquipped, bool withEffect,
                                bool showRedDot, Action buttonAction);
    void InitializeForDetailIcon(const Shared::EquipmentStaticData& staticData,
                                 const Shared::EquipmentData& equipmentData, Action buttonAction);
    void InitializeForSlot(const Shared::EquipmentStaticData& staticData, const Shared::EquipmentData& equipmentData,
                           const Shared::EquipmentsGroup& equipmentsGroup, Action buttonAction);
    // Slot `Invalid` is the button for every slot.
    void InitializeEmptySlot(Shared::EquipmentSlot slot, const Shared::EquipmentsGroup& equipmentsGroup,
                             Action buttonAction);
    void InitializeForEquipmentMaterial(Shared::EquipmentSlot slot, Shared::Grade grade, int amount, bool withEffect,
                                        Action buttonAction);
    // An id of -1 stands for any piece of that slot and grade.
    void InitializeForCombinePopupSourceEquipment(Shared::EquipmentSlot slot, Shared::Grade grade, int equipmentId);

    bool CanBeCombineSourceOf(const Shared::EquipmentData& target) const;
    bool HasCombineSourcesIn(const Shared::EquipmentsGroup& equipmentsGroup) const;
    int GetEquipmentScore() const;
    void SwitchDarkScreen(bool show);
    void SwitchCardSelectedDisplayer(bool show);
    void ShowLevelAndSlot(bool show);
    bool IsDark() const { return _darkScreen->IsActive(); }
    bool IsEquipped() const { return _isEquipped; }
    const std::optional<Shared::EquipmentData>& EquipmentData() const { return _equipmentData; }
    // Rescales the glows whenever the card's width changes.
    void Animate() override;
    void OnEnable() override { ScaleAndSynchronizeEffects(); }

    Shared::EquipmentSlot TargetSlot = Shared::EquipmentSlot::Invalid;
    Shared::Grade Grade = Shared::Grade::D;
    bool IsMaterial = false;

    Image* _background = nullptr;
    Image* _detailedGradeBackground = nullptr;
    Label* _detailedGradeText = nullptr;
    Image* _icon = nullptr;
    Image* _slotIcon = nullptr;
    Image* _slotBackground = nullptr;
    Image* _equipStatusIcon = nullptr;
    Label* _levelText = nullptr;
    VexelButton* _button = nullptr;
    EquipmentCardRedDotSensor* _redDotSensor = nullptr;
    Image* _darkScreen = nullptr;
    Label* _selectedCheckIcon = nullptr;
    RigView* _backgroundEffect = nullptr;
    RigView* _frontEffect = nullptr;
    Image* _rarityIcon = nullptr;
    Label* _amountText = nullptr;
    AlchemyGradeDisplayer* _alchemyGradeDisplayer = nullptr;

private:
    void ResetScale();
    void SetGradeBackground(Shared::EquipmentSlot slot, Shared::Grade grade, bool isSpecial);
    void SetSlotIcon(Shared::EquipmentSlot slot);
    void SetGradeEffect(Shared::Grade grade, bool withEffect);
    void SetRarityIcon(bool isSpecial, bool isWatch);
    void SetTapAction(Action buttonAction, bool reportsToBadge);
    void ScaleAndSynchronizeEffects();

    bool _isEquipped = false;
    std::optional<Shared::EquipmentData> _equipmentData;
    Action _buttonAction;
    float _effectsScaledForWidth = 0;
};

void RegisterEquipmentCardTemplates(class ResourcePool& pool);

}  // namespace Vexel
