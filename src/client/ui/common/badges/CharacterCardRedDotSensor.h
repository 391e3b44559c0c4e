// The badge of a hero's card: new until the player has looked at the hero, then lit while the main hero can level up.
#pragma once

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "shared/user_data/HeroData.h"

namespace Shared {
struct UserGameData;
}  // namespace Shared

namespace Vexel {

class CharacterCardRedDotSensor final : public RedDotSensorBase {
public:
    CharacterCardRedDotSensor() : RedDotSensorBase(true) {}
    void Initialize(const Shared::HeroData& heroData);
    RedDotStatus Check() override;
    // A tap counts the hero as seen.
    void OnClicked();

    static RedDotStatus Check(const Shared::HeroData& heroData, const Shared::UserGameData* userGameData);

private:
    Shared::HeroData _heroData;
};

}  // namespace Vexel
