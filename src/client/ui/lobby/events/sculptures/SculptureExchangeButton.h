// One disguise kit that an event's sculpture buys: its name and figure, and the exchange, a slot still to come, or the
// kit shown as taken.
#pragma once

#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/RigView.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/ItemType.h"

namespace Vexel {

// Whether the player owns the kit at the highest grade the game has.
bool IsDisguiseKitMaxed(Shared::DisguiseKitId kit);
// A kit's large figure, every one on screen in the same phase of its idle.
void ShowKitIllustration(RigView& view, Shared::DisguiseKitId kit);

class SculptureExchangeButton final : public Widget {
public:
    using ExchangeAction = std::function<void(Shared::SculptureId, Shared::DisguiseKitId)>;
    static constexpr Vec2 SlotSize{200, 310};

    SculptureExchangeButton();
    void Initialize(Shared::SculptureId sculptureId, Shared::DisguiseKitId disguiseKitId,
                    ExchangeAction exchangeButtonAction);
    void EmptyForTavickEvent(const std::string& emptyImagePath, int openWeek);
    void Complete(Shared::DisguiseKitId disguiseKitId);
    bool ShouldDisplayRedDot() const;

    Label* _nameText = nullptr;
    Image* _emptyImage = nullptr;
    Label* _emptyText = nullptr;
    Image* _background = nullptr;
    Image* _frame = nullptr;
    Image* _completedIcon = nullptr;
    RigView* _illustration = nullptr;
    VexelButton* _exchangeButton = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    void ShowKit(Shared::DisguiseKitId kit, Color tint);

    Shared::SculptureId _sculptureId{};
    Shared::DisguiseKitId _disguiseKitId{};
};

}  // namespace Vexel
