// The spinning square: four columns of bodies about a point that turn about it as their spiral widens. The earth
// guardians, the investment kings and Torvane fire it with their own bodies and spirals.
#pragma once

#include "client/bosses/kit/BossSkill.h"
#include "client/stage/area_effects/AreaEffectType.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"

namespace Vexel {

// Sixteen balls in four columns of four about the centre, one ball's width apart and a quarter of the square's side
// off it towards `side` (left or right), each column turned a quarter from the one before; they turn about the centre
// as the spiral widens, counter-clockwise or, mirrored, clockwise. The columns keep their offset when mirrored, so a
// clockwise square drawn off to the left starts as a cross through the centre.
struct SpinSquare {
    // A kind of its own draws its own body; the generic kind draws `Body`.
    AreaEffectType Type = AreaEffectType::SpinMoveObject;
    // Bodies in each column.
    int PerSide = 4;
    float AttackRadius = 0.5f;
    float LifeTime = 15;
    const char* Body = "Stages/Projectiles/LaserBallRadius0_5";
    SpiralParameters Spiral;
};
void FireSpinSquare(const Cast& cast, const SpinSquare& square, Vec2 centre, bool isLeftRotate, Vec2 side,
                    float damage);

}  // namespace Vexel
