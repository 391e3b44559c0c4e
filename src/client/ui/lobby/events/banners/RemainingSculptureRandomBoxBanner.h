// The banner that trades leftover sculptures for a random box late in an event, one sculpture a box.
#pragma once

#include <cstdint>
#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/types/EventTypes.h"

namespace Vexel {

class RemainingSculptureRandomBoxBanner final : public Widget {
public:
    RemainingSculptureRandomBoxBanner();
    void Initialize(Shared::SculptureId alphaSculptureId, std::int64_t alphaExchangePrice,
                    Shared::SculptureId betaSculptureId, std::int64_t betaExchangePrice, bool isEnabled,
                    std::function<void()> onExchangeComplete);
    void Update() override;
    // "<color=…>held</color> / price", red while short.
    static std::string PriceText(std::int64_t held, std::int64_t price);

    struct Side {
        VexelButton* ExchangeButton = nullptr;
        Label* Description = nullptr;
        Label* Price = nullptr;
        CustomFuncRedDotSensor* Badge = nullptr;
        Shared::SculptureId Sculpture{};
        std::int64_t ExchangePrice = 0;
    };

    Label* _descriptionText = nullptr;
    Label* _titleText = nullptr;
    VexelButton* _informationButton = nullptr;
    Side _alpha;
    Side _beta;

private:
    Side BuildSide(Widget& parent, const std::string& prefix);
    void CheckExchange(Shared::SculptureId sculpture);
    void RequestExchange(Shared::SculptureId sculpture);
    void SetTakingTaps(bool taking);
    std::int64_t Held(Shared::SculptureId sculpture) const;

    std::function<void()> _onExchangeComplete;
};

}  // namespace Vexel
