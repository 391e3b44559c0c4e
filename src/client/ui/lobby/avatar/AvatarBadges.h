// The badges of the avatar page's hero buttons: each keeps the hero on show and asks its own rule of the cached
// player data.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "shared/user_data/HeroData.h"

namespace Vexel {

class HeroRedDotSensor : public RedDotSensorBase {
public:
    HeroRedDotSensor() : RedDotSensorBase(false) {}
    void Initialize(const Shared::HeroData& heroData) {
        InitializeBase();
        _heroData = heroData;
    }

protected:
    Shared::HeroData _heroData;
};

// Lit while the main hero can be levelled now.
class CharacterLevelUpButtonRedDotSensor final : public HeroRedDotSensor {
public:
    RedDotStatus Check() override;
};

// Lit when the hero on show has a higher grade than the main hero.
class SelectMainCharacterButtonRedDotSensor final : public HeroRedDotSensor {
public:
    RedDotStatus Check() override;
};

// Lit when some sub hero has a lower grade than the hero on show.
class SelectSubCharacterButtonRedDotSensor final : public HeroRedDotSensor {
public:
    RedDotStatus Check() override;
};

}  // namespace Vexel
