// Alchemy lifts a top-grade piece's alchemy grade one step by sacrificing up to three other pieces of its slot; their
// points over the grade's guaranteed point are the chance of success. On failure the materials are lost all the same.
#pragma once

#include "client/ui/common/CommonWidgets.h"
#include "client/ui/lobby/avatar/alchemy/AlchemyEffectDisplayers.h"
#include "client/ui/lobby/avatar/alchemy/AlchemyMaterialPicker.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentResultPopupBase.h"

namespace Vexel {

// What the outcomes of alchemy and of a new roll share: the piece on a panel, its grade, and the mark of a success or
// the word of a failure.
class AlchemyResultPopupBase : public EquipmentResultPopupBase {
public:
    Label* _gradeText = nullptr;
    EquipmentCardButton* _equipmentCard = nullptr;
    Widget* _success = nullptr;
    Label* _failedText = nullptr;
    Image* _lineGlow = nullptr;

protected:
    AlchemyResultPopupBase();
    Image& Panel() const { return *_panel; }
    void ShowOutcome(std::function<void()> closeAction, const Shared::EquipmentData& piece, bool hasSucceeded);

private:
    Image* _panel = nullptr;
};

// 0 goes on; a stale session and a server fault go to their own handlers, and any other refusal is taken for a
// request the game would never send.
bool IsAlchemyAnswerAccepted(int resultCode, const std::string& codeName, const char* requestName);
template <class Code>
bool IsAlchemyAnswerAccepted(Code resultCode, const char* requestName) {
    return IsAlchemyAnswerAccepted(static_cast<int>(resultCode), EnumName(resultCode), requestName);
}

// The outcome of one attempt, over the alchemy popup, until the player taps.
class AlchemizeEquipmentResultPopup final : public AlchemyResultPopupBase {
public:
    AlchemizeEquipmentResultPopup();
    void Initialize(std::function<void()> closeAction, const Shared::EquipmentData& piece, bool hasSucceeded);

    Label* _newAlchemyEffectText = nullptr;
    AlchemyEffectDisplayer* _newAlchemyEffectDisplayer = nullptr;
};

class AlchemizeEquipmentPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/AlchemizeEquipmentPopup";
    static constexpr const char* BACKGROUND_EFFECT_PATH = "Lobbys/UIs/AvatarPages/AlchemyProbabilityEffect";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};

    AlchemizeEquipmentPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, AvatarPage& page,
                    const Shared::EquipmentData& targetEquipment,
                    RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);
    void SetTargetEquipment(const Shared::EquipmentData& piece);
    void UpdateAlchemySuccessProbability();
    void RequestAlchemizeEquipment();
    // The looping clip behind the chance for a chance of `probability`; empty for none.
    static const char* BackgroundEffectOf(float probability);
    AlchemyMaterialPicker& Materials() { return _materials; }

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    RigView* _backgroundEffect = nullptr;
    EquipmentCardButton* _targetEquipmentCard = nullptr;
    Label* _successRewardsText = nullptr;
    AlchemyGradeDisplayer* _successAlchemyGradeDisplayer = nullptr;
    Label* _successRewwardsDescriptionText = nullptr;
    std::vector<Widget*> _focusingIndicators;
    std::vector<EquipmentCardButton*> _materialEquipmentCards;
    Image* _probabilityStringGlowEffect = nullptr;
    Label* _probabilityStringText = nullptr;
    Image* _probabilityPercentageGlowEffect = nullptr;
    Label* _probabilityPercentageText = nullptr;
    VexelButton* _alchemizeButton = nullptr;
    VexelButton* _clearButton = nullptr;
    ScrollView* _candidateEquipmentInventory = nullptr;
    AlchemizeEquipmentResultPopup* _alchemizeEquipmentResultPopup = nullptr;

private:
    void OnAnswered(const Shared::AlchemizeEquipmentResponse& response);

    AvatarPage* _page = nullptr;
    Shared::EquipmentData _targetEquipment;
    AlchemyMaterialPicker _materials;
    RefreshEquipmentCardDetail _refreshEquipmentCardDetailPopup;
};

// Opens nothing but a notice for a piece that cannot be alchemised.
void AddAlchemizeEquipmentPopup(LobbySceneUIRoot& root, AvatarPage& page, const Shared::EquipmentData& targetEquipment,
                                RefreshEquipmentCardDetail refreshEquipmentCardDetailPopup);

}  // namespace Vexel
