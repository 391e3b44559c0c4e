// The two columns of slot cards beside the hero on show, with the button for every slot, and the small panel that a
// filled slot opens: inspect the piece or take it off.
#pragma once

#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/framework/BasePopup.h"
#include "engine/tween/Tween.h"

namespace Vexel {

// The header names the page only by reference and pointer, so this declaration is enough and the
// page's own header stays out.
class AvatarPage;

class EquipmentSidePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/EquipmentSidePopup";
    static constexpr float SequenceSeconds = 0.1f;

    EquipmentSidePopup();
    // The page arrives as a reference but is kept in `_page`, a plain pointer that is null until
    // then and keeps nothing alive, so the page has to outlive the popup's use of it.
    void Initialize(AvatarPage& page);
    void AttachEquipmentSidePopup(Shared::EquipmentSlot targetSlot, EquipmentCardButton& equipmentCardButton,
                                  Shared::HeroInstanceId targetHero);
    void DetachEquipmentSidePopup();
    void UnequipEquipment(Shared::HeroInstanceId targetHero, Shared::EquipmentSlot slot);
    // Dereferences without a check, so `_inspectButton` must be set before the first call.
    VexelButton& InspectButton() const { return *_inspectButton; }

    // `Invalid` stands for no slot until one is given.
    Shared::EquipmentSlot TargetSlot = Shared::EquipmentSlot::Invalid;
    Image* _backgroundRectTransform = nullptr;
    VexelButton* _inspectButton = nullptr;
    VexelButton* _unequipButton = nullptr;

private:
    AvatarPage* _page = nullptr;
    Tween _openSequence;
    Tween _closeSequence;
};

class EquipmentSlotGroup final : public Widget {
public:
    static constexpr float SlideDistance = 220;
    static constexpr float SlideSeconds = 0.3f;
    // A third shorter than the ordinary slide, 0.2 seconds against 0.3.
    static constexpr float QuickSlideSeconds = 0.2f;
    static constexpr float SlotSize = 130;
    static constexpr float SlotSpacing = 16;

    EquipmentSlotGroup();
    void Initialize(AvatarPage& page, Shared::HeroInstanceId hero, bool isSelected,
                    const Shared::EquippedEquipments& equipped, const Shared::EquipmentsGroup& equipmentsGroup);
    void InitializeEquipmentSlotButtons(const Shared::EquippedEquipments& equipped,
                                        const Shared::EquipmentsGroup& equipmentsGroup);
    // The result is a reference, so a slot with no button cannot be reported as null. Pass a real
    // slot here; the meaning of all slots that `Invalid` has for MarkAsSeenEquipments does not
    // carry over.
    EquipmentCardButton& GetSlotButton(Shared::EquipmentSlot slot) const;
    Widget& GetSlotButtonTransform(Shared::EquipmentSlot slot) const;
    Widget& GetCardSlotSelectedDisplayer(Shared::EquipmentSlot slot) const;
    void TurnOnSelectedDisplayer(Shared::EquipmentSlot slot, bool isSidePopupOpen);
    void TurnOffAllSelectedDisplayer();
    void EquipmentSlotTouched(Shared::EquipmentSlot slot);
    // Every owned piece of the slot, or of all slots for `Invalid`, counts as seen.
    static void MarkAsSeenEquipments(const Shared::UserGameData& data, Shared::EquipmentSlot slot);
    bool IsDisplaying() const { return _isDisplaying; }

    std::vector<EquipmentCardButton*> _equipmentSlots;
    std::vector<Image*> _cardSlotSelectedDisplayers;
    VexelButton* _allButton = nullptr;
    Widget* _leftGroup = nullptr;
    Widget* _rightGroup = nullptr;

private:
    Tween Slide(float x, float seconds);

    AvatarPage* _page = nullptr;
    // Starts in step with the hero below: nothing displayed and no valid hero.
    bool _isDisplaying = false;
    Shared::HeroInstanceId _displayingHeroInstanceId = Shared::HeroInstanceId::Invalid;
    Tween _displaySequence;
};

}  // namespace Vexel
