// Firing projectiles: each is taken from the stage's projectile pool by its body template, set up, placed, and
// flies from the stage's next projectile update.
#pragma once

#include <string>
#include <vector>

#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {

struct ProjectileLaunch {
    std::string BodyResourcePath;
    Vec2 SpawnPosition;
    ProjectileSetup Setup;
};

ProjectileObject& CreateProjectile(Stage& stage, const ProjectileLaunch& launch);
ProjectileObject& CreateWaveProjectile(Stage& stage, const ProjectileLaunch& launch, const WaveSetup& wave);
ProjectileObject& CreateCurveProjectile(Stage& stage, const ProjectileLaunch& launch, const CurveSetup& curve);

// A fan of `projectileCount` shots about the launch's direction, `fireAngle` degrees wide in steps of
// fireAngle / count, counter-clockwise from the right.
std::vector<ProjectileObject*> CreateMultipleProjectile(Stage& stage, const ProjectileLaunch& launch,
                                                        int projectileCount, float fireAngle);

}  // namespace Vexel
