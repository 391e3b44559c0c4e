// The lower half of the avatar page while it shows equipment: the cards of one slot, or of all, sorted by grade or
// level, with the buttons that combine and that put the best piece of every slot on the hero on show.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/EquipmentCardButton.h"

namespace Vexel {

class AvatarPage;

VEXEL_ENUM(SortingCriterion, Grade = 0, Level = 1);

// Lit while some piece of the slot has every source it needs to be combined.
class CombiningButtonRedDotSensor final : public RedDotSensorBase {
public:
    static constexpr float CHECK_PERIOD = 3;

    CombiningButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(Shared::EquipmentSlot targetSlot, Shared::EquipmentsGroup equipmentsGroup);
    void SetTargetSlot(Shared::EquipmentSlot slot);
    RedDotStatus Check() override;
    // The rule itself; slot `Invalid` looks at every slot.
    static RedDotStatus Check(Shared::EquipmentSlot targetSlot, const Shared::EquipmentsGroup& equipmentsGroup);

private:
    Shared::EquipmentSlot _slot = Shared::EquipmentSlot::Invalid;
    Shared::EquipmentsGroup _equipmentsGroup;
    float _combineLastCheckedAt = 0;
    RedDotStatus _lastStatus = RedDotStatus::None;
};

// The grid of the cards on show: five to a row, never fewer than three rows high.
class EquipmentCardGroup final : public Widget {
public:
    static constexpr int Columns = 5;
    static constexpr int MinRows = 3;
    static constexpr float CardSize = 180;
    static constexpr float Spacing = 14;
    static constexpr float PaddingY = 20;

    EquipmentCardGroup();
    void AttachEquipmentCardButtons(const std::vector<EquipmentCardButton*>& ordered);
    float CalculateHeight() const;
    void Resize();

    std::vector<EquipmentCardButton*> _equipmentCardButtons;
};

class EquipmentCardTabGroup final : public Widget {
public:
    // Added to the grid's height, and taken off again by the page.
    static constexpr float ExtraHeight = 150;

    EquipmentCardTabGroup();
    void Initialize(AvatarPage& page, Shared::EquipmentSlot targetSlot, std::function<void()> contentSizeUpdater);
    void InitializeCardButtons(const Shared::UserInventory& inventory);
    void SortByCriterion(SortingCriterion criterion);
    void ShowEquipmentsForSlot(Shared::EquipmentSlot slot, Shared::HeroInstanceId displayingHero);
    void Refresh(const Shared::UserInventory& inventory);
    EquipmentCardButton& InstantiateOneEquipmentCardButton(std::size_t index);
    void PutBackExcessEquipmentCardButtons(std::size_t index);
    EquipmentCardButton* GetHighestScoreEquipmentCardButton(Shared::EquipmentSlot slot,
                                                            const std::optional<Shared::EquipmentData>& onSlot) const;
    void EquipHighestScoreEquipments(const Shared::UserInventory& inventory);
    void EquipEquipment(const Shared::EquipmentData& toEquip, const std::optional<Shared::EquipmentData>& toUnequip);

    float TabContentHeight() const { return _tabContentHeight; }
    Shared::EquipmentSlot TargetSlot() const { return _targetSlot; }
    const std::vector<EquipmentCardButton*>& EquipmentCardButtons() const { return _equipmentCardButtons; }
    VexelButton& CombiningButton() const { return *_combiningButton; }
    VexelButton& AutoEquipButton() const { return *_autoEquipButton; }

    VexelButton* _sortingButton = nullptr;
    VexelButton* _combiningButton = nullptr;
    CombiningButtonRedDotSensor* _combiningButtonRedDot = nullptr;
    VexelButton* _autoEquipButton = nullptr;
    EquipmentCardGroup* _equipmentCardGroup = nullptr;

private:
    void OpenDetail(const Shared::UserInventory& inventory, const Shared::EquipmentData& piece);

    AvatarPage* _page = nullptr;
    std::vector<EquipmentCardButton*> _equipmentCardButtons;
    Shared::EquipmentSlot _targetSlot = Shared::EquipmentSlot::Armor;
    SortingCriterion _currentSortingCriterion = SortingCriterion::Grade;
    Shared::HeroInstanceId _displayingHero = Shared::HeroInstanceId::Invalid;
    std::function<void()> _avatarPageContentSizeUpdater;
    int _autoEquipRequestedCount = 0;
    int _autoEquipResponsedCount = 0;
    float _tabContentHeight = 0;
};

}  // namespace Vexel
