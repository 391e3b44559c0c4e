// One rolled effect of a disguise kit.
#pragma once

#include <string>

#include "base/JsonBinding.h"
#include "shared/types/DisguiseTypes.h"

namespace Shared {

struct DisguiseEffectData {
    DisguiseEffectType Type = DisguiseEffectType::AddMaxHp;
    DisguiseEffectTier Tier = DisguiseEffectTier::Low;

    DisguiseEffectData() = default;
    // Throws for the type Invalid.
    DisguiseEffectData(DisguiseEffectType type, DisguiseEffectTier tier);

    bool IsCrownDisguiseEffect() const;
    // The effect's text with the parameters and the colour of its tier.
    std::string Description() const;

    bool operator==(const DisguiseEffectData&) const = default;
    VEXEL_FIELDS(Type, Tier)
};

}  // namespace Shared
