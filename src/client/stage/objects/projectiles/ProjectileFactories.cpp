/*
 * Turns a launch into a flying projectile: an object for the body path is taken from the stage's
 * pool, initialised for its kind of flight, then placed and handed to the stage. The fan repeats
 * the straight variant with turned directions.
 */
#include "client/stage/objects/projectiles/ProjectileFactories.h"

#include "client/stage/objects/projectiles/ProjectilePool.h"

namespace Vexel {
namespace {

ProjectileObject& Take(Stage& stage, const ProjectileLaunch& launch) {
    return stage.Extension<ProjectilePool>().TakeOneFromPool(launch.BodyResourcePath);
}

// Activation comes last, so a reused object, left inactive by its return to the pool, appears
// already set up and at its spawn point.
ProjectileObject& Place(Stage& stage, ProjectileObject& projectile, const ProjectileLaunch& launch) {
    projectile.GetNode().SetPosition(launch.SpawnPosition);
    stage.AddProjectile(projectile);
    projectile.GetNode().SetActive(true);
    return projectile;
}

}  // namespace

ProjectileObject& CreateProjectile(Stage& stage, const ProjectileLaunch& launch) {
    ProjectileObject& projectile = Take(stage, launch);
    projectile.InitializeProjectile(launch.Setup);
    return Place(stage, projectile, launch);
}

ProjectileObject& CreateWaveProjectile(Stage& stage, const ProjectileLaunch& launch, const WaveSetup& wave) {
    ProjectileObject& projectile = Take(stage, launch);
    ProjectileSetup setup = launch.Setup;
    // Waves keep the template's own size, whatever rate the launch carries.
    setup.BodyResourceSizeRate = 1;
    projectile.InitializeWaveProjectile(setup, wave);
    return Place(stage, projectile, launch);
}

ProjectileObject& CreateCurveProjectile(Stage& stage, const ProjectileLaunch& launch, const CurveSetup& curve) {
    ProjectileObject& projectile = Take(stage, launch);
    projectile.InitializeCurveProjectile(launch.Setup, curve);
    return Place(stage, projectile, launch);
}

std::vector<ProjectileObject*> CreateMultipleProjectile(Stage& stage, const ProjectileLaunch& launch,
                                                        int projectileCount, float fireAngle) {
    std::vector<ProjectileObject*> projectiles;
    // Integer halving puts shot number `centre` on the launch's direction: 3 shots over 60 degrees
    // turn by -20, 0 and 20, while 4 turn by -30, -15, 0 and 15.
    const int centre = projectileCount / 2;
    ProjectileLaunch each = launch;
    for (int i = 0; i < projectileCount; ++i) {
        each.Setup.Direction = launch.Setup.Direction.Rotated(fireAngle / static_cast<float>(projectileCount) *
                                                              static_cast<float>(i - centre));
        projectiles.push_back(&CreateProjectile(stage, each));
    }
    return projectiles;
}

}  // namespace Vexel
