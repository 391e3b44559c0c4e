// Shots that do something of their own when they touch someone or end: a star that bursts where it hits instead of
// hurting, or a ball that hurts and then leaves a mark. The handlers get a cast of the shot's owner, for as long as
// the owner is known, so they outlive the skill that fired the shot.
#pragma once

#include <functional>

#include "client/bosses/kit/Bodies.h"

namespace Vexel {

struct ShotHandlers {
    // Runs on each character the shot touches, where it touched; true spends a hit chance.
    std::function<bool(Cast& cast, Character& hit, Vec2 at)> OnHit;
    // Whether the shot's ordinary hit comes first, the handler running only when that hit counted.
    bool CallsStandardHit = false;
    // Runs once as the shot ends, where it ended, with whether it ended with travel left: a hit, or being taken away.
    std::function<void(Cast& cast, Vec2 at, bool endedEarly)> OnFinish;
};
ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage,
                       const ShotHandlers& handlers);
ProjectileObject& Fire(const Cast& cast, const Wave& body, Vec2 from, Vec2 direction, float damage,
                       const ShotHandlers& handlers);

}  // namespace Vexel
