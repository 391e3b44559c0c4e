// One collection of an event: its name, whether it is complete, the effect it grants and the gems it pays once.
#pragma once

#include "client/ui/common/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/static_data/account/CollectionStaticDataRepository.h"

namespace Vexel {

class CollectionItemDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/Collections/CollectionItemDisplayer";

    CollectionItemDisplayer();
    void Initialize(const Shared::CollectionStaticData& collection, bool isCompleted, bool isRewarded);

    Shared::CollectionId CollectionId() const { return _collectionId; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsRewarded() const { return _isRewarded; }

    Image* _background = nullptr;
    Label* _titleText = nullptr;
    Label* _completionStatusText = nullptr;
    VexelButton* _claimButton = nullptr;
    Label* _effectText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    Shared::CollectionId _collectionId{};
    bool _isCompleted = false;
    bool _isRewarded = false;
};

}  // namespace Vexel
