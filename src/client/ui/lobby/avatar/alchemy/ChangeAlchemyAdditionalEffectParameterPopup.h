// Rolls the additional effect of one alchemy grade of a piece again: up to four other pieces of its slot are
// sacrificed, and their points set the chance of each tier. The screen stays open for further rolls.
#pragma once

#include "client/ui/lobby/avatar/alchemy/AlchemizeEquipmentPopup.h"

namespace Vexel {

// The value before and after a roll, over the change popup, until the player taps.
class ChangeAlchemyAdditionalEffectParameterResultPopup final : public AlchemyResultPopupBase {
public:
    ChangeAlchemyAdditionalEffectParameterResultPopup();
    // The piece passed in already carries the new value, so the old one must be kept by the caller
    // and given separately.
    void Initialize(std::function<void()> closeAction, const Shared::EquipmentData& piece,
                    Shared::AlchemyAdditionalEffectType type, Shared::AlchemyGrade grade, float oldValue,
                    float newValue);

    Label* _newAlchemyAdditionalEffectText = nullptr;
    AlchemyAdditionalEffectDisplayer* _newAlchemyAdditionalEffectDisplayer = nullptr;
    AlchemyAdditionalEffectDisplayer* _oldAlchemyAdditionalEffectDisplayer = nullptr;
};

// The constructor builds the widgets and Initialize binds them to one piece and grade. The
// picker's callbacks capture this object, so it must stay at its address while they are in use.
class ChangeAlchemyAdditionalEffectParameterPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/ChangeAlchemyAdditionalEffectParameterPopup";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    ChangeAlchemyAdditionalEffectParameterPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, Shared::AlchemyGrade alchemyGrade,
                    AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                    RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);
    // Recomputes the tier rows, the MAX tag and the change button from the picker's current
    // points.
    void UpdateProbabilitesByTier();
    // Does nothing while the change button is off, which covers both an empty choice and a request
    // under way.
    void RequestChangeAlchemyAdditionalEffectParameter();
    // Gives the live picker, so changes made through it redraw this popup too.
    AlchemyMaterialPicker& Materials() { return _materials; }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _targetAlchemyAdditionalEffectText = nullptr;
    AlchemyAdditionalEffectDisplayer* _targetAlchemyAdditionalEffectDisplayer = nullptr;
    Label* _candidateAlchemyAdditionalEffectsText = nullptr;
    // Held in reverse tier order: element 0 shows the last tier of
    // ALCHEMY_ADDITIONAL_EFFECT_TIERS.
    std::vector<AlchemyAdditionalEffectDisplayer*> _candidateAlchemyAdditionalEffectsDisplayers;
    Widget* _topTierProbabilityMaxTag = nullptr;
    Label* _materialEquipmentDescriptionText = nullptr;
    // Paired by index with _materialEquipmentCards; the picker works on copies of the same
    // pointers.
    std::vector<Widget*> _focusingIndicators;
    std::vector<EquipmentCardButton*> _materialEquipmentCards;
    VexelButton* _changeButton = nullptr;
    VexelButton* _clearButton = nullptr;
    ScrollView* _candidateEquipmentInventory = nullptr;
    ChangeAlchemyAdditionalEffectParameterResultPopup* _changeAlchemyAdditionalEffectParameterResultPopup = nullptr;

private:
    Shared::AlchemyAdditionalEffectType EffectType() const;
    float CurrentValue() const;
    bool MayTakeMaterials() const;
    void OnAnswered(const Shared::ChangeAlchemyAdditionalEffectParameterResponse& response, float oldValue);

    // Null until Initialize. Taps on materials and server answers use it without a check.
    AvatarPage* _page = nullptr;
    Shared::AlchemyGrade _alchemyGrade = Shared::AlchemyGrade::C;
    // A copy, replaced by the piece in each accepted answer. The picker's target must be updated
    // along with it.
    Shared::EquipmentData _targetEquipment;
    AlchemyMaterialPicker _materials;
    // May be empty; it is tested before each call.
    RefreshEquipmentCardDetail _refreshEquipmentCardDetailPopup;
};

void AddChangeAlchemyAdditionalEffectParameterPopup(LobbySceneUIRoot& root, AvatarPage& page,
                                                    Shared::AlchemyGrade alchemyGrade,
                                                    const Shared::EquipmentData& targetEquipment,
                                                    RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);

}  // namespace Vexel
