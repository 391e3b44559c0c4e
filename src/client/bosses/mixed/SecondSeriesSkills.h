// What the mixed-era bosses of the later chapters share beyond the kit.
#pragma once

#include <vector>

#include "client/bosses/kit/BossSkill.h"
#include "client/bosses/kit/OutsideDash.h"

namespace Vexel {

// Stones that warn, fall and, as they land, throw a ring of thorns whether or not they hit anyone.
struct ThornStones {
    int Count = 8;
    float Radius = 2;
    float IndicatorTime = 6;
    float DropTime = 1;
    int Thorns = 6;
    float ThornDamageCoefficient = 0.5f;
    const char* ThornBody = "Stages/Projectiles/BlackThorn_Radius0_3";
    float ThornRadius = 0.3f;
};
// The stones' spots on cells kept apart in the middle nine tenths of the arena, drawn now.
std::vector<Vec2> ThornStonePositions(const Cast& cast, const ThornStones& stones);
void DropThornStones(Cast& cast, const ThornStones& stones, const std::vector<Vec2>& positions);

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
