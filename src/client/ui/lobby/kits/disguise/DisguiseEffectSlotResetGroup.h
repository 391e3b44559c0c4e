// A slot's current effect and its rerolled candidate, with the reroll, lock and apply actions. The server decides
// what a reroll draws; the group only refuses what the player cannot pay or has locked.
#pragma once

#include <optional>

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/kits/IdentityContent.h"
#include "shared/user_data/DisguiseEffectData.h"

namespace Vexel {

// Forward declarations suffice because the class holds only pointers to these; the source file
// includes the full types.
class DisguiseEffectDisplayer;
class DisguiseGradeDisplayer;

// The public pointers refer to child widgets that the constructor creates in the widget tree. They
// are null only until it has run, and the other methods use them without checking.
class DisguiseEffectSlotResetGroup final : public Widget {
public:
    static constexpr const char* LOCKED_ICON = "Lobbys/UIs/Identities/Sprites/LockedIcon";
    static constexpr const char* UNLOCKED_ICON = "Lobbys/UIs/Identities/Sprites/UnlockedIcon";
    static constexpr const char* RESET_SOUND_EFFECT = "Sounds/SoundEffects/UIs/LevelUp_SFX";
    static constexpr float TwinkleSeconds = 0.3f;

    DisguiseEffectSlotResetGroup();
    // Sets the common state but adds no click handlers, so on its own it leaves the buttons
    // without effect. Use one of the two variants below, which call it themselves.
    void Initialize(Shared::DisguiseGrade slotGrade);
    void InitializeWithoutDisguiseEffect(Shared::DisguiseGrade slotGrade);
    // An empty newDisguiseEffect means there is no candidate to apply. The callback is kept in the
    // button handlers and is called with the kit's id after each change the server accepts.
    void InitializeWithDisguiseEffect(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
                                      const Shared::DisguiseEffectData& currentDisguiseEffect,
                                      const std::optional<Shared::DisguiseEffectData>& newDisguiseEffect,
                                      bool isResetLockedSlot, const ReinitializePopup& initializeDisguisePopup);
    // isResetLockedSlot is the state the slot is in now, not the one wanted; passing true unlocks
    // it.
    void RequestLockDisguiseEffectSlot(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
                                       bool isResetLockedSlot, const ReinitializePopup& initializeDisguisePopup);
    void RequestResetDisguiseEffectSlot(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
                                        const ReinitializePopup& initializeDisguisePopup);
    void RequestApplyDisguiseEffectCandidate(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
                                             const ReinitializePopup& initializeDisguisePopup);
    // Does nothing if there is no lobby, no cached player data or no such kit.
    void ShowRerollLimitPopup(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade);

    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    Label* _resetDisguiseEffectSlotText = nullptr;
    Label* _currentDisguiseEffectText = nullptr;
    DisguiseEffectDisplayer* _currentDisguiseEffectDisplayer = nullptr;
    // Lies over its displayer with an alpha of 0 while at rest.
    Image* _currentDisguiseEffectDisplayerTwinkle = nullptr;
    Label* _newDisguiseEffectText = nullptr;
    DisguiseEffectDisplayer* _newDisguiseEffectDisplayer = nullptr;
    Image* _newDisguiseEffectDisplayerTwinkle = nullptr;
    VexelButton* _confirmButton = nullptr;
    VexelButton* _lockButton = nullptr;
    Image* _lockIcon = nullptr;
    Label* _lockText = nullptr;
    // Held as a plain Widget because it is only switched on and off; the object behind it is a
    // text.
    Widget* _checkIcon = nullptr;
    Label* _resetDescriptionText = nullptr;
    VexelButton* _resetButton = nullptr;
    Label* _resetText = nullptr;
    // Parent of the three price rows. Hiding it removes them all at once, while each row also
    // hides by itself when its price is 0.
    Widget* _requiredCurrencies = nullptr;
    Widget* _requiredGold = nullptr;
    Label* _requiredGoldAmountText = nullptr;
    Widget* _requiredGem = nullptr;
    Label* _requiredGemAmountText = nullptr;
    Widget* _requiredStarCandy = nullptr;
    Label* _requiredStarCandyAmountText = nullptr;
    VexelButton* _showRerollLimitButton = nullptr;

private:
    // Tells Send which request to build and whether the current effect twinkles too.
    enum class Action { Reroll, Apply };
    void SetActionsEnabled(bool enabled);
    void Send(Action action, Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
              const ReinitializePopup& initializeDisguisePopup);
    // Rebuilds the group from the kit the server sent and lets the popup behind follow.
    void OnKitChanged(const Shared::DisguiseKitData& kit, Shared::DisguiseGrade slotGrade,
                      const ReinitializePopup& initializeDisguisePopup);
    void Twinkle(Image& twinkle);
};

}  // namespace Vexel
