#include "client/bosses/crusades/CrusadesSkills.h"

#include <cmath>

#include "client/stage/characters/StatusEffect.h"

namespace Vexel {

void PushAway(const Cast& cast, Character& character, Vec2 from, Vec2 at) {
    static constexpr float PushDuration = 0.3f, PushPower = 50;
    const Vec2 away = at - from;
    character.StatusEffects().AddOrUpdateStatusEffect(cast.GetStage(), character, StatusEffectType::PushedBack,
                                                      PushDuration, cast.Now, std::atan2(away.Y, away.X), PushPower);
}

}  // namespace Vexel
