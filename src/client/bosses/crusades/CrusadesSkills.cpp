/*
 * Turns a shove into a timed status effect on the character caught, and restarts a reusable effect
 * node at the boss; neither function keeps state of its own.
 */
#include "client/bosses/crusades/CrusadesSkills.h"

#include <cmath>

#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {

void PushAway(const Cast& cast, Character& character, Vec2 from, Vec2 at) {
    static constexpr float PushDuration = 0.3f, PushPower = 50;
    // Only its angle is used, not its length: (0, 0) to (0, 2) gives pi/2, and equal points give
    // 0.
    const Vec2 away = at - from;
    character.StatusEffects().AddOrUpdateStatusEffect(cast.GetStage(), character, StatusEffectType::PushedBack,
                                                      PushDuration, cast.Now, std::atan2(away.Y, away.X), PushPower);
}

void ShowAtFeet(Engine::Node& effect, const Cast& cast, const char* clip) {
    effect.SetLocalScale({1, 1});
    effect.SetPosition(cast.Feet());
    auto& rig = effect.GetComponent<Engine::Rig>();
    // The cast is unchecked, so the owner must have a skeletal controller.
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
    effect.SetActive(true);
    rig.SetAnimation(0, clip, false);
}

}  // namespace Vexel
