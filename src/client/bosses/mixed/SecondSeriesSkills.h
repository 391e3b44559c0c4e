// What the mixed-era bosses of the later chapters share beyond the kit.
#pragma once

#include <vector>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/bosses/kit/attacks/OutsideDash.h"

namespace Vexel {

// A thorn of the later chapters' falling stones, thrown out as its stone lands.
constexpr Straight StoneThorn(const char* body, float radius) {
    return {.Body = body,
            .Radius = radius,
            .Speed = 12,
            .Acceleration = 0.1f,
            .KnockBack = 0.1f,
            .AliveDistance = 60,
            .RemovableBySpinBlade = false};
}
// Their common stone: a second's fall onto a radius of 2 and a ring of six small thorns.
inline constexpr ThornRock ThornStone{.DropTime = 1,
                                      .Radius = 2,
                                      .DamageRatio = 1,
                                      .Thorns = 6,
                                      .Thorn = StoneThorn("Stages/Projectiles/BlackThorn_Radius0_3", 0.3f),
                                      .ThornDamageRatio = 0.5f};

// Rings of slow shots from the boss's centre, one every interval from the moment on, each turned a step further
// counter-clockwise than the last, so that together they make a spiral.
struct RingSpiral {
    int Rings = 0;
    float Interval = 0;
    float AngleSpacing = 0;
    int Amount = 0;
    const char* Body = "";
    float Speed = 0;
    float Radius = 0;
    float DamageCoefficient = 0;
};
void FireRingSpiral(BossSkill& skill, float from, const RingSpiral& spiral);

// Out of the arena away from the hero, three dashes across it at him, each until the boss has left a rectangle twice
// the arena's size about where it began, a volley to both sides every half second of each, and a last warned dash
// onto his spot; the clips and the volley are the boss's own.
void DashAcrossThenOntoHero(BossSkill& skill, OutsideDash dash);

}  // namespace Vexel
