// The daily roulette: an eight-slot wheel with a free spin a day and one for an advert, then at times a special wheel
// sold in the store for a while. The server draws every prize; the wheel only turns to the slot of the prize it was
// told and shows it.
#pragma once

#include <array>
#include <functional>

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/popups/CommonPopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/WatchAdPopup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RigView.h"
#include "shared/static_data/events/RouletteStaticDataRepository.h"
#include "shared/user_data/EventStatusData.h"

namespace Vexel {

using DailyRouletteStatusChanged = std::function<void(const Shared::DailyRouletteStatusData&)>;

// Lit while today's free spin or a special wheel waits.
class DailyRouletteRedDotSensor final : public RedDotSensorBase {
public:
    DailyRouletteRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize() { InitializeBase(); }
    RedDotStatus Check() override;
};

// The first slot whose reward is exactly the prize, and slot 0 when none is.
int DailyRouletteTargetSlot(const Shared::RouletteStaticData& roulette, std::int64_t rewardGems,
                            std::int64_t rewardGolds, std::int64_t rewardSupplyBoxes);
// Where the wheel stops: the slot's turn plus whole turns.
float DailyRouletteAngle(int slot, int extraTurns);
// "hh:mm:ss" to the end of the special wheel's sale, or else to the next UTC midnight.
std::string DailyRouletteLeftTimeText(const Shared::DailyRouletteStatusData& status, bool isSpecialRouletteOnSale,
                                      DateTime utcNow);
// The special wheel's odds, highest prize first, one "{0} Gems: {1:0.00}%" line each.
std::string SpecialRouletteProbabilityText(const Shared::RouletteStaticData& roulette);

class DailyRoulettePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/DailyRoulettes/DailyRoulettePopup";
    static constexpr const char* OpensOverIt[] = {WatchAdPopup::TEMPLATE_PATH, CommonPopup::TEMPLATE_PATH,
                                                  RewardDisplayerPopup::TEMPLATE_PATH};
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH,
                                         .Gate = Shared::ContentType::DailyRoulette,
                                         .BackKeyOrder = BackKeyOrder::DailyRoulette,
                                         .BackKeyWaitsFor = OpensOverIt};
    static constexpr const char* NORMAL_ROULETTE_BACK_PATH = "Lobbys/UIs/DailyRoulettes/NormalRoulette/Back.png";
    static constexpr const char* NORMAL_ROULETTE_FRONT_PATH = "Lobbys/UIs/DailyRoulettes/NormalRoulette/Front.png";
    static constexpr const char* NORMAL_ROULETTE_CENTER_PATH = "Lobbys/UIs/DailyRoulettes/NormalRoulette/Center.png";
    static constexpr const char* SPECIAL_ROULETTE_BACK_PATH = "Lobbys/UIs/DailyRoulettes/SpecialRoulette/Back.png";
    static constexpr const char* SPECIAL_ROULETTE_FRONT_PATH = "Lobbys/UIs/DailyRoulettes/SpecialRoulette/Front.png";
    static constexpr const char* SPECIAL_ROULETTE_CENTER_PATH = "Lobbys/UIs/DailyRoulettes/SpecialRoulette/Center.png";
    static constexpr const char* SPECIAL_GEM_PATH = "Lobbys/UIs/DailyRoulettes/SpecialRoulette/SpecialGem.png";
    static constexpr const char* YELLOW_BUTTON_PATH = "Commons/Buttons/YellowButton.png";
    static constexpr const char* MINT_BUTTON_PATH = "Commons/Buttons/MintButton.png";
    static constexpr const char* LIGHTING_PATH = "Lobbys/UIs/DailyRoulettes/Lighting";
    static constexpr const char* RESULT_EFFECT_PATH = "Lobbys/UIs/DailyRoulettes/ResultEffect";
    static constexpr const char* LIGHTING_IDLE_ANIMATION_NAME = "idle";
    static constexpr const char* LIGHTING_READY_ANIMATION_NAME = "Begin";
    static constexpr const char* LIGHTING_TWINKLE_ANIMATION_NAME = "Repeat";
    static constexpr const char* LIGHTING_END_ANIMATION_NAME = "End";
    static constexpr const char* RESULT_EFFECT_IDLE_ANIMATION_NAME = "idle";
    static constexpr const char* RESULT_EFFECT_BLINK_ANIMATION_NAME = "Begin";
    static constexpr std::int64_t SPECIAL_GEM_CARD_LEAST_GEMS = 6000;
    static constexpr float WheelSize = 720;

    DailyRoulettePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                    Shared::DailyRouletteStatusData& status, DailyRouletteStatusChanged onDailyRouletteStatusChanged);
    void Update() override;
    void SetRoulette(const Shared::DailyRouletteStatusData& status);
    void SpinRouletteWheel(Shared::RouletteId targetRoulette, const Shared::DailyRouletteStatusData& status,
                           std::int64_t rewardGems, std::int64_t rewardGolds, std::int64_t rewardSupplyBoxes,
                           std::int64_t resultGems, std::int64_t resultGolds);
    void RequestSpinNormalRoulette();
    void RequestPurchaseAndSpinSpecialRoulette();
    float WheelAngle() const;
    bool IsSpinning() const { return _spin.IsActive(); }

    Widget* _normalTitleGroup = nullptr;
    Label* _normalTitleText = nullptr;
    Widget* _specialTitleGroup = nullptr;
    Label* _specialTitleText = nullptr;
    Image* _rouletteBack = nullptr;
    Image* _rouletteFront = nullptr;
    Image* _rouletteCenter = nullptr;
    RigView* _lightingAnimation = nullptr;
    std::array<RewardItemCard*, Shared::RouletteStaticData::ROULETTE_REWARDS_COUNT> _rewardItemCards{};
    Image* _maskedWhiteImage = nullptr;
    RigView* _resultEffectAnimation = nullptr;
    Label* _resultText = nullptr;
    Widget* _buttonsGroup = nullptr;
    VexelButton* _closeButton = nullptr;
    Label* _closeButtonText = nullptr;
    VexelButton* _spinButtonWidget = nullptr;
    VexelAdButton* _spinButton = nullptr;
    Label* _spinButtonText = nullptr;
    Label* _adIcon = nullptr;
    Label* _vvipTwinkle = nullptr;
    Label* _vvipAdIcon = nullptr;
    Label* _vvipSkipText = nullptr;
    VexelButton* _probabilityButton = nullptr;
    Label* _leftTimeDescriptionText = nullptr;
    Label* _leftTimeText = nullptr;
    VexelButton* _skipButton = nullptr;
    DailyRouletteRedDotSensor* _redDotSensor = nullptr;

private:
    void FillSlots(const Shared::RouletteStaticData& roulette, bool isSpecial);
    void SetSpinButton(const Shared::DailyRouletteStatusData& status);
    void ShowVVIP(bool shown);
    void SetPriceText();
    void ShowProbabilities();
    void ChangeStatus(const Shared::DailyRouletteStatusData& status);

    LobbySceneUIRoot* _root = nullptr;
    Shared::DailyRouletteStatusData* _status = nullptr;
    DailyRouletteStatusChanged _onDailyRouletteStatusChanged;
    bool _isSpecialRouletteOnSale = false;
    bool _isPriceTextUpdated = false;
    bool _isPurchasing = false;
    Tween _spin;
};

// Opens the roulette while it is unlocked; null otherwise or while one is open.
DailyRoulettePopup* AddDailyRoulettePopup(LobbySceneUIRoot& root, Shared::DailyRouletteStatusData& status,
                                          DailyRouletteStatusChanged onDailyRouletteStatusChanged);

// The main page's roulette button.
Widget& BuildDailyRouletteButton(LobbySceneUIRoot& root, Widget& parent);

}  // namespace Vexel
