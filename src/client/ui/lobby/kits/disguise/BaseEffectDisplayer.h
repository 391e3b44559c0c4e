// The fixed effect that a disguise kit brings whatever its slots hold, always written in black.
#pragma once

#include "engine/ui/Label.h"
#include "shared/user_data/DisguiseEffectData.h"

namespace Vexel {

using namespace Engine;

class BaseEffectDisplayer final : public Widget {
public:
    BaseEffectDisplayer();
    void Initialize(const Shared::DisguiseEffectData& baseEffectData);

    Image* _background = nullptr;
    Label* _descriptionText = nullptr;
};

}  // namespace Vexel
