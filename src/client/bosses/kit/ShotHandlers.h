// Shots that do something of their own when they touch someone or end: a star that bursts where it hits instead of
// hurting, or a ball that hurts and then leaves a mark. The handlers get the shot's owner as he was remembered when it
// left, so they outlive the skill that fired the shot and go on once he has fallen.
#pragma once

#include <functional>

#include "client/bosses/kit/Bodies.h"

namespace Vexel {

struct ShotHandlers {
    // Runs on each character the shot touches, where it touched; true spends a hit chance.
    std::function<bool(Stage& stage, const RememberedBoss& boss, Character& hit, Vec2 at)> OnHit;
    // Whether the shot's ordinary hit comes first, the handler running only when that hit counted.
    bool CallsStandardHit = false;
    // Whether the handler is told where the shot itself is as it touches, rather than the point it touched.
    bool AtTheShot = false;
    // Runs once as the shot ends, where it ended, with whether it ended with travel left: a hit, or being taken away.
    std::function<void(Stage& stage, const RememberedBoss& boss, Vec2 at, bool endedEarly)> OnFinish;
};
ProjectileObject& Fire(const Cast& cast, const Straight& body, Vec2 from, Vec2 direction, float damage,
                       const ShotHandlers& handlers);
ProjectileObject& Fire(const Cast& cast, const Wave& body, Vec2 from, Vec2 direction, float damage,
                       const ShotHandlers& handlers);

// A shot that bursts into a spiral ring where it touches someone, or where it has flown all its way; one taken away
// with travel left and no touch does not burst. Its own touch hurts only where it is told to.
struct StarBurst {
    SpiralRing Ring;
    // Of the boss's special attack power, for each body of the ring.
    float DamageRatio = 1;
    bool Mirrored = false;
    bool TouchHurts = false;
    // A touch bursts it where the shot itself is, not at the point it touched.
    bool AtTheShot = false;
};
ShotHandlers BurstingInto(const StarBurst& burst);

}  // namespace Vexel
