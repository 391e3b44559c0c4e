// A shop item of the anniversary event that trades one leftover trophy sculpture for a fixed bundle of gems and star
// candies, for players who already own every kit the sculpture buys.
#pragma once

#include <cstdint>

#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/types/EventTypes.h"

namespace Vexel {

class RemainingSculptureExchangeButton final : public Widget {
public:
    static constexpr const char* REWARD_ITEM_WRAPPER_ID = "SculptureExchangeReward";
    static constexpr Color SHORT_PRICE_COLOR{1, 0, 0, 1};

    RemainingSculptureExchangeButton();
    // Only the two anniversary sculptures are taken.
    void Initialize(Shared::SculptureId sculptureId);
    void Update() override;
    void ShowConfirmExchangePopup();
    void RequestExchangeSculptureForItemWrapper();
    // The player around `from` holds them, or the signed-in one.
    static std::int64_t GetSculptureAmount(Shared::SculptureId sculptureId, const Node* from = nullptr);

    Image* _sculptureIcon = nullptr;
    Image* _priceSculptureIcon = nullptr;
    Label* _sculptureNameText = nullptr;
    Label* _sculptureAmountText = nullptr;
    Label* _descriptionText = nullptr;
    RewardItemCard* _gemRewardItemCard = nullptr;
    RewardItemCard* _starCandyRewardItemCard = nullptr;
    VexelButton* _exchangeButton = nullptr;
    Label* _exchangeText = nullptr;
    Label* _priceText = nullptr;

private:
    Shared::SculptureId _sculptureId{};
};

}  // namespace Vexel
