// The event roulette: a ticket a spin, a wheel that turns to a segment of the points the server drew, the points adding
// up to rewards that are claimed one after the other, and a panel that tells how the roulette works.
#pragma once

#include <vector>

#include "client/ui/lobby/events/roulette/EventRouletteRewardItemCard.h"
#include "client/ui/lobby/events/shop/EventPeriodicProductDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "engine/tween/Tween.h"

namespace Vexel {

class EventRoulettePopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EventRoulettes/EventRoulettePopup";
    static constexpr const char* ROULETTE_BACK_PATH = "Lobbys/UIs/EventRoulettes/RouletteBack.png";
    static constexpr const char* ROULETTE_CENTER_PATH = "Lobbys/UIs/EventRoulettes/RouletteCenter.png";
    static constexpr LobbyPopupKind Kind{.TemplatePath = TEMPLATE_PATH};
    static constexpr std::array PERIODIC_PRODUCT_IDS{
        Shared::PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level1,
        Shared::PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level2,
        Shared::PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level3,
        Shared::PeriodicProductId::LunarNewYear2026_EventRouletteTicket_Level4};
    // The wheel turns 7 to 9 whole turns before it settles.
    static constexpr int LeastExtraTurns = 7;
    static constexpr int MostExtraTurns = 9;
    // The shop panel opens once the points are past this.
    static constexpr std::int64_t ShopOpensAbovePoints = 9;

    EventRoulettePopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, Shared::EventRouletteId id);
    // Redraws from the player's status of the roulette.
    void Initialize();
    void RequestSpinEventRoulette();
    void RequestClaimEventRouletteReward();
    void SpinRouletteWheel(std::int64_t rewardPoints);
    const std::vector<EventRouletteRewardItemCard*>& RewardCards() const { return _rewardCards; }
    float WheelAngle() const;

    // The lines of the probability list: highest points first, each with its share of the weights.
    static std::vector<std::string> ProbabilityLines(const std::vector<Shared::EventRoulettePointStaticData>& rows);
    // The first unclaimed row, or the last when all are claimed.
    static std::size_t FocusIndex(const std::vector<Shared::EventRouletteRewardStaticData>& rows,
                                  std::int64_t lastRewardedPoints);

    Label* _titleText = nullptr;
    VexelButton* _closeButton = nullptr;
    RewardItemCard* _totalPointsIcon = nullptr;
    Label* _totalPointsText = nullptr;
    Widget* _rewardsStrip = nullptr;
    Widget* _rouletteBack = nullptr;
    Image* _rouletteCenter = nullptr;
    RewardItemCard* _ticketIcon = nullptr;
    Label* _ticketText = nullptr;
    VexelButton* _spinButton = nullptr;
    VexelButton* _skipButton = nullptr;
    VexelButton* _probabilityButton = nullptr;
    Label* _warningText = nullptr;
    VexelButton* _informationOpenButton = nullptr;
    Widget* _informationPanel = nullptr;
    Label* _informationTitleText = nullptr;
    Label* _informationDescriptionText = nullptr;
    VexelButton* _informationCloseButton = nullptr;
    VexelButton* _shopOpenButton = nullptr;
    Widget* _shopPanel = nullptr;
    Label* _shopTitleText = nullptr;
    Label* _shopDescriptionText = nullptr;
    VexelButton* _shopCloseButton = nullptr;
    std::array<EventPeriodicProductDisplayer*, PERIODIC_PRODUCT_IDS.size()> _productDisplayers{};

private:
    void BuildWheel();
    void ShowProbabilities();
    // The roulette ended while its popup stood open: the player is told, and the popup goes.
    static void ShowEnded(EventRoulettePopup* popup, const char* requestName);
    void InitializeShop();
    const Shared::EventRouletteStatusData* Status() const;

    Shared::EventRouletteId _id{};
    std::vector<EventRouletteRewardItemCard*> _rewardCards;
    Tween _wheelSequence;
    Tween _centerSequence;
    bool _isClaiming = false;
};

// Opens the roulette with the player's status of it, made empty when the player has none yet.
void AddEventRoulettePopup(LobbySceneUIRoot& root, Shared::EventRouletteId id);

}  // namespace Vexel
