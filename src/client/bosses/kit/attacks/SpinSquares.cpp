/*
 * Builds the square body by body: each of the four columns shares one offset and differs only in
 * its start angle, so the spiral itself turns one column into four sides.
 */
#include "client/bosses/kit/attacks/SpinSquares.h"

#include "client/stage/monsters/Monster.h"

namespace Vexel {

void FireSpinSquare(const Cast& cast, const SpinSquare& square, Vec2 centre, bool isLeftRotate, Vec2 side,
                    float damage) {
    const int SideSpinMoveObjectAmount = square.PerSide;
    // With four bodies of radius 0.5 the side is 4 long, j runs -3, -1, 1, 3, and the bodies stand
    // at 1.5, 0.5, -0.5 and -1.5, one unit off the centre towards `side`.
    const float length = 2 * square.AttackRadius * SideSpinMoveObjectAmount;
    for (int k = 0; k < 4; ++k)
        for (int j = 1 - SideSpinMoveObjectAmount; j < SideSpinMoveObjectAmount; j += 2) {
            SpiralParameters spiral = square.Spiral;
            spiral.StartAngle = 90 * static_cast<float>(k);
            if (!isLeftRotate)
                spiral = spiral.Mirrored();
            // Set after the mirroring, so that the offset itself stays unmirrored.
            spiral.OffsetPosition =
                Vec2{0, -1} * (static_cast<float>(j) / 2 * length / SideSpinMoveObjectAmount) + side * (length * 0.25f);
            CreateSpinMoveObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                   .Type = square.Type,
                                                   .Damage = damage,
                                                   .StartPosition = centre,
                                                   .LifeTime = square.LifeTime,
                                                   .AttackRadius = square.AttackRadius,
                                                   .Spiral = spiral,
                                                   .BodyPath = square.Body});
        }
}

}  // namespace Vexel
