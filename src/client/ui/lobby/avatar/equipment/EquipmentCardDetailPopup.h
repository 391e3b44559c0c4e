// One owned piece in full: card, name, stat with what a level adds, level against the grade's cap, grade effects and
// the cost of the next level. From here the piece is worn or taken off, reinforced, reset or disassembled, combined
// and alchemised; the popups it opens hand the changed piece back so that it redraws.
#pragma once

#include "client/ui/common/cards/EquipmentCardButton.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"

namespace Vexel {

class AlchemyEffectDisplayer;
class AvatarPage;
class CustomFuncRedDotSensor;
class GradeEffectDescription;

// The redraw that a popup opened from the detail popup calls with the piece as it now is.
using RefreshEquipmentCardDetail = std::function<void(const Shared::EquipmentData&)>;

// The plate behind the title of a popup about one piece, half seen through, in the colour of the piece's grade.
Image& AddGradeTitleBackground(Label& title);
void ShowGradeTitleBackground(Image& background, Grade grade);

// Lit while the main hero wears nothing on the piece's slot.
class EquipEquipmentButtonRedDotSensor final : public RedDotSensorBase {
public:
    EquipEquipmentButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(const Shared::EquipmentData& equipment);
    RedDotStatus Check() override;

private:
    std::optional<Shared::EquipmentData> _equipment;
};

// Lit while the main hero wears the piece and can pay for its next level.
class EquipmentLevelUpButtonRedDotSensor final : public RedDotSensorBase {
public:
    EquipmentLevelUpButtonRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(const Shared::EquipmentData& equipment);
    RedDotStatus Check() override;

private:
    std::optional<Shared::EquipmentData> _equipment;
};

struct EquipmentDetailTarget {
    Shared::HeroInstanceId TargetHero;
    Shared::EquipmentData Equipment;
    // What the target hero wears on the piece's slot.
    std::optional<Shared::EquipmentData> EquipmentOnSlot;
    bool IsEquipped = false;
};

class EquipmentCardDetailPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/AvatarPages/EquipmentCardDetailPopup";
    // The equipment reset, the alchemy and the combining, whose headers include this one; filled beside the popup's
    // code. Its questions are not among them: they still act once the detail has gone.
    static const char* const OpensOverIt[3];
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .BackKeyOrder = BackKeyOrder::EquipmentCardDetail,
                                         .BackKeyWaitsFor = OpensOverIt};
    static constexpr float LevelUpSeconds = 0.7f;
    // The burst over the level of a reinforcement: the reward popup's sparkle, played once.
    static constexpr const char* LEVEL_UP_PARTICLE_PATH = "Commons/UIEffects/IconEffects/fx_icon_wave";
    static constexpr const char* LEVEL_UP_PARTICLE_CLIP = "Gem_fx";

    EquipmentCardDetailPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, AvatarPage& page,
                    const EquipmentDetailTarget& target);
    void UpdateReinforcementAndResettingStates(const Shared::EquipmentData& equipment, bool playLevelUpEffect = false);
    void UpdateRemainingInfo(Shared::EquipmentSlot slot);
    void SetBasicEffectText(const Shared::EquipmentData& equipment);
    void UpdateReinforceButton(const Shared::EquipmentData& equipment, Shared::EquipmentSlot slot);
    void PlayLevelUpStatIncreasingAnimation(const Shared::EquipmentData& equipment);
    void UpdateAlchemyEffectGroup(const Shared::EquipmentData& equipment);
    // The alchemy lines in place of the grade effects, or back.
    void ShowAlchemyEffectGroup(bool show);
    void EquipEquipment(Shared::HeroInstanceId targetHero, const Shared::EquipmentData& toEquip,
                        const std::optional<Shared::EquipmentData>& toUnequip);
    void UnequipEquipment(Shared::HeroInstanceId targetHero, Shared::EquipmentSlot slot);
    void ReinforceEquipment(const Shared::EquipmentData& equipment);
    // The redraw to hand to the popups opened from here; it does nothing once this popup is gone.
    RefreshEquipmentCardDetail Refresher();
    VexelButton& EquipButton() const { return *_equipButton; }
    VexelButton& ReinforceButton() const { return *_reinforceButton; }

    Label* _titleText = nullptr;
    Image* _titleBackground = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _equippedStatusText = nullptr;
    EquipmentCardButton* _cardIconButton = nullptr;
    Image* _basicEffectIcon = nullptr;
    Label* _basicEffectText = nullptr;
    Image* _levelUpBlinkImage = nullptr;
    Label* _shortDescriptionText = nullptr;
    Label* _levelText = nullptr;
    Label* _requiredGoldText = nullptr;
    Image* _requiredElementIcon = nullptr;
    Label* _requiredElementsText = nullptr;
    Widget* _elementCostBarObject = nullptr;
    VexelButton* _equipButton = nullptr;
    EquipEquipmentButtonRedDotSensor* _equipButtonRedDot = nullptr;
    VexelButton* _reinforceButton = nullptr;
    EquipmentLevelUpButtonRedDotSensor* _reinforceButtonRedDot = nullptr;
    VexelButton* _resetEquipmentButton = nullptr;
    Widget* _gradeEffectGroup = nullptr;
    Label* _gradeLabel = nullptr;
    Label* _gradeText = nullptr;
    Image* _gradeBarBackground = nullptr;
    VexelButton* _combineButton = nullptr;
    std::vector<GradeEffectDescription*> _gradeEffectDescriptions;
    Widget* _alchemyEffectGroup = nullptr;
    Label* _alchemyLabel = nullptr;
    AlchemyGradeDisplayer* _alchemyGradeDisplayer = nullptr;
    VexelButton* _alchemizeButton = nullptr;
    CustomFuncRedDotSensor* _alchiemizeButtonRedDotSensor = nullptr;
    std::vector<AlchemyEffectDisplayer*> _alchemyEffectDisplayer;
    Label* _alchemyToggleText = nullptr;
    VexelButton* _alchemyToggleButton = nullptr;
    CustomFuncRedDotSensor* _alchemyToggleButtonRedDotSensor = nullptr;
    Image* _levelUpButtonGlowImage = nullptr;
    Image* _levelTextGlowImage = nullptr;
    // Hidden while stopped.
    RigView* _levelUpEffectParticle = nullptr;
    Label* _goldRemainingAmountText = nullptr;
    Image* _elementRemainingIcon = nullptr;
    Label* _elementRemainingAmountText = nullptr;

private:
    void BuildLayout();
    void BuildAlchemyGroup(Widget& panel);
    const Shared::UserGameData& Data() const;
    void StopLevelUpEffectParticle();
    // The server's answer to a change of what the hero wears: the button comes back while the popup stands, and a
    // yes redraws the page and closes the popup. The page is redrawn even when the popup has gone, as the level
    // question outlives it.
    template <class Code>
    static void FinishEquipmentChange(Handle<EquipmentCardDetailPopup> handle, Handle<AvatarPage> page, Code resultCode,
                                      const char* requestName);

    AvatarPage* _page = nullptr;
    Shared::EquipmentData _equipmentData;
    Tween _levelUpEffectAnimation;
};

void AddEquipmentCardDetailPopup(LobbySceneUIRoot& root, AvatarPage& page, const EquipmentDetailTarget& target);
// Re-initialises an open one instead of leaving it as it is.
void AddOrUpdateEquipmentCardDetailPopup(LobbySceneUIRoot& root, AvatarPage& page, const EquipmentDetailTarget& target);

}  // namespace Vexel
