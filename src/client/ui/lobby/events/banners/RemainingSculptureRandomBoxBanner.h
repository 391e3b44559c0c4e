// The banner that trades leftover sculptures for a random box late in an event, one sculpture a box.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

// What the random box's preview shows: the wrapper's own heroes, equipment and kits, then those that each of its
// package boxes displays, in order, each once.
struct RandomBoxPreviewItems {
    std::vector<Shared::HeroType> Heroes;
    std::vector<std::pair<Shared::EquipmentId, Shared::Grade>> Equipments;
    std::vector<Shared::DisguiseKitId> DisguiseKits;
};
RandomBoxPreviewItems RandomBoxPreviewItemsOf(std::string_view itemWrapperId);

class RemainingSculptureRandomBoxBanner final : public Widget {
public:
    RemainingSculptureRandomBoxBanner();
    void Initialize(Shared::SculptureId alphaSculptureId, std::int64_t alphaExchangePrice,
                    Shared::SculptureId betaSculptureId, std::int64_t betaExchangePrice, bool isEnabled,
                    std::string_view targetItemWrapperId, std::function<void()> onExchangeComplete);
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
    VexelButton* _previewButton = nullptr;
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
