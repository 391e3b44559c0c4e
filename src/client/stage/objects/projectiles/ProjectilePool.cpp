/*
 * Builds the projectiles its inner pool hands out, one node with one component for each new
 * object, keyed by body path.
 */
#include "client/stage/objects/projectiles/ProjectilePool.h"

namespace Vexel {

ProjectilePool::ProjectilePool(Stage&)
    : _projectilePool([this](const std::string& path) -> ProjectileObject& { return AllocateProjectile(path); }) {}

ProjectileObject& ProjectilePool::AllocateProjectile(const std::string& projectileBodyResourcePath) {
    // The node is named after the last part of the path: "a/b/Arrow" gives "Arrow".
    const auto slash = projectileBodyResourcePath.rfind('/');
    Node& node = Node::Create(slash == std::string::npos ? projectileBodyResourcePath
                                                         : projectileBodyResourcePath.substr(slash + 1));
    try {
        auto& projectile = node.AddComponent<ProjectileObject>();
        projectile.AllocateSharedResources(projectileBodyResourcePath, *this);
        return projectile;
    } catch (...) {
        // Wrapping the body can throw, for one neither sprite nor rig; the half-built node is
        // destroyed before the error goes on.
        node.Destroy();
        throw;
    }
}

}  // namespace Vexel
